#pragma once
// One request or push of the websocket RPC, in either direction. A request names a handler as
// "Module.Method" and carries an object of parameters; it needs an answer when it has a callback
// (a push has none). For a request from the server the callback sends the answer back, so a
// handler answers with RetSuccess / RetError, at once or later.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/json/i_to_json.h"
#include "foundation/json/json.h"

namespace TavPlugin::RPC {

class RPCReq;
class RPCResp;
using RPCReqPtr = std::shared_ptr<RPCReq>;
using OnRPCReq = std::function<void(const RPCReqPtr&)>;
using OnRPCResp = std::function<void(const RPCResp&)>;

class RPCReq final : public Data::Json::IToJson, public std::enable_shared_from_this<RPCReq> {
 public:
  static RPCReqPtr Make(int id, std::string action, Data::Json::JObjectPtr param, OnRPCResp onResp);
  // From a received "Req" or "Push" frame: "ID" and "A" are read with As accessors, so a frame
  // without them throws a JsonException; "P" that is no object becomes a new empty object.
  static RPCReqPtr FromFrame(const Data::Json::JObject& frame);

  int ID = 0;
  std::string Action;
  Data::Json::JObjectPtr Param;
  OnRPCResp OnResp;
  // Real seconds when it was sent; what its time-out counts from.
  float StartTime = 0;

  bool NeedResp() const { return static_cast<bool>(OnResp); }

  // {"T": "Req" or "Push", "ID", "A", "P" when there are parameters}
  Data::Json::JObjectPtr ToJson() const override;

  // A handler's answer: the callback gets an answer for this request (no extra data). A push
  // ignores both.
  void RetSuccess(Data::Json::JTokenPtr ret = nullptr);
  void RetError(std::string_view error, Data::Json::JTokenPtr ret = nullptr);
};

}  // namespace TavPlugin::RPC
