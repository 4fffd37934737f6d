/*
 * Builds requests for sending or from a received frame, writes them as JSON, and hands a handler's
 * result to the stored callback. Both factories create the object in a shared_ptr, which the Ret
 * methods need for shared_from_this.
 */
#include "services/ws/rpc_req.h"

#include "services/ws/rpc_resp.h"

namespace TavPlugin::RPC {

namespace Json = Data::Json;

RPCReqPtr RPCReq::Make(int id, std::string action, Json::JObjectPtr param, OnRPCResp onResp) {
  auto req = std::make_shared<RPCReq>();
  req->ID = id;
  req->Action = std::move(action);
  req->Param = std::move(param);
  req->OnResp = std::move(onResp);
  return req;
}

RPCReqPtr RPCReq::FromFrame(const Json::JObject& frame) {
  auto req = std::make_shared<RPCReq>();
  // A missing or wrongly typed ID or action throws, so no half-read request gets out.
  req->ID = frame.Item("ID")->AsInt();
  req->Action = frame.Item("A")->AsString();
  req->Param = frame.Item("P")->GetObject();
  // Handlers can read Param without a null check.
  if (!req->Param) req->Param = Json::MakeToken<Json::JObject>();
  return req;
}

Json::JObjectPtr RPCReq::ToJson() const {
  auto json = Json::MakeToken<Json::JObject>();
  json->Set("T", NeedResp() ? "Req" : "Push");
  json->Set("ID", ID);
  json->Set("A", Action);
  if (Param) json->Set("P", Param);
  return json;
}

void RPCReq::RetSuccess(Json::JTokenPtr ret) {
  if (!OnResp) return;
  OnResp(RPCResp(shared_from_this(), std::nullopt, std::move(ret)));
}

void RPCReq::RetError(std::string_view error, Json::JTokenPtr ret) {
  if (!OnResp) return;
  OnResp(RPCResp(shared_from_this(), std::string(error), std::move(ret)));
}

}  // namespace TavPlugin::RPC
