#include "services/ws/rpc_resp.h"

#include <utility>

namespace TavPlugin::RPC {

namespace Json = Data::Json;

RPCResp::RPCResp(RPCReqPtr req, std::optional<std::string> error, Json::JTokenPtr ret, Json::JObjectPtr extra,
                 bool isNetErr)
    : Req(std::move(req)),
      Error(std::move(error)),
      Ret(std::move(ret)),
      Extra(std::move(extra)),
      IsNetErr(isNetErr) {}

RPCResp RPCResp::FromFrame(RPCReqPtr req, const Json::JObject& frame) {
  RPCResp resp;
  resp.Req = std::move(req);
  resp.Error = frame.Item("E")->GetString();
  resp.Ret = frame.Item("P");
  resp.Extra = frame.Item("EX")->GetObject();
  return resp;
}

Json::JObjectPtr RPCResp::ToJson() const {
  auto json = Json::MakeToken<Json::JObject>();
  json->Set("T", "Resp");
  if (Req) json->Set("ID", Req->ID);
  if (Error) json->Set("E", *Error);
  if (Ret && !Ret->IsNone()) json->Set("P", Ret);
  if (Extra) json->Set("EX", Extra);
  return json;
}

}  // namespace TavPlugin::RPC
