#pragma once
// The answer to one RPC request: a result, or an error text. IsNetErr marks the failures the
// client makes up itself (connection lost, time-out), as opposed to errors the peer answered.

#include <optional>
#include <string>

#include "foundation/json/i_to_json.h"
#include "foundation/json/json.h"
#include "services/ws/rpc_req.h"

namespace TavPlugin::RPC {

class RPCResp final : public Data::Json::IToJson {
 public:
  RPCResp() = default;
  RPCResp(RPCReqPtr req, std::optional<std::string> error, Data::Json::JTokenPtr ret,
          Data::Json::JObjectPtr extra = nullptr, bool isNetErr = false);
  // From a received "Resp" frame: "E" when it is a string, "P" as it stands (a JNone when
  // absent), "EX" when it is an object.
  static RPCResp FromFrame(RPCReqPtr req, const Data::Json::JObject& frame);

  RPCReqPtr Req;
  std::optional<std::string> Error;
  Data::Json::JTokenPtr Ret;
  Data::Json::JObjectPtr Extra;
  bool IsNetErr = false;

  bool Success() const { return !Error.has_value(); }

  // {"T": "Resp", "ID" of the request, "E" when set, "P" when there is a result, "EX" when set}
  Data::Json::JObjectPtr ToJson() const override;
};

}  // namespace TavPlugin::RPC
