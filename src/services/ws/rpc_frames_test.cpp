// The frames of requests and answers, written and read.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/json/json.h"
#include "services/ws/rpc_req.h"
#include "services/ws/rpc_resp.h"

namespace TavPlugin::RPC {
namespace {

namespace Json = Data::Json;

Json::JObjectPtr Object(std::string_view text) {
  return Json::JToken::Parse(text)->AsObject();
}

Json::JObjectPtr Params() {
  return Object(R"({"room":3})");
}

// Whether a callback was given decides between Req and Push; whether there are parameters decides
// if "P" is written at all.
TEST(RPCFramesTest, ARequestIsAReqWithACallbackAndAPushWithout) {
  struct Case {
    bool callback;
    bool params;
    const char* frame;
  };
  const Case cases[] = {
      {true, true, R"({"T":"Req","ID":5,"A":"Room.Join","P":{"room":3}})"},
      {true, false, R"({"T":"Req","ID":5,"A":"Room.Join"})"},
      {false, true, R"({"T":"Push","ID":5,"A":"Room.Join","P":{"room":3}})"},
      {false, false, R"({"T":"Push","ID":5,"A":"Room.Join"})"},
  };
  for (const Case& c : cases) {
    OnRPCResp cb;
    // Without this line cb stays empty, which makes the request a push.
    if (c.callback) cb = [](const RPCResp&) {};
    auto req = RPCReq::Make(5, "Room.Join", c.params ? Params() : nullptr, cb);
    EXPECT_EQ(req->NeedResp(), c.callback);
    EXPECT_EQ(req->ToJson()->ToString(), c.frame);
  }
}

TEST(RPCFramesTest, AReceivedRequestNeedsItsIdAndAction) {
  struct Case {
    const char* frame;
    bool valid;
    const char* params;  // the parameters read, when valid
  };
  // The first four are valid: a "P" that is missing, an array or a text reads as an empty object,
  // so a handler finds a Param in each case. ID and A are strict: the text "7" is no ID and the
  // number 12 is no action.
  const Case cases[] = {
      {R"({"T":"Req","ID":7,"A":"Game.Start","P":{"level":2}})", true, R"({"level":2})"},
      {R"({"T":"Req","ID":7,"A":"Game.Start"})", true, "{}"},
      {R"({"T":"Req","ID":7,"A":"Game.Start","P":[1,2]})", true, "{}"},
      {R"({"T":"Req","ID":7,"A":"Game.Start","P":"text"})", true, "{}"},
      {R"({"T":"Req","A":"Game.Start"})", false, ""},
      {R"({"T":"Req","ID":"7","A":"Game.Start"})", false, ""},
      {R"({"T":"Req","ID":7})", false, ""},
      {R"({"T":"Req","ID":7,"A":12})", false, ""},
  };
  for (const Case& c : cases) {
    auto frame = Object(c.frame);
    if (!c.valid) {
      // A refused frame throws and yields no request, so there are no fields to compare.
      EXPECT_THROW(RPCReq::FromFrame(*frame), Json::JsonException) << c.frame;
      continue;
    }
    auto req = RPCReq::FromFrame(*frame);
    EXPECT_EQ(req->ID, 7) << c.frame;
    EXPECT_EQ(req->Action, "Game.Start") << c.frame;
    EXPECT_EQ(req->Param->ToString(), c.params) << c.frame;
    // The frame says "Req", but reading it sets no callback, and NeedResp looks only at that.
    EXPECT_FALSE(req->NeedResp());
  }
}

TEST(RPCFramesTest, AReceivedAnswerSucceedsUnlessItCarriesAnErrorText) {
  struct Case {
    const char* frame;
    bool success;
    std::optional<std::string> error;
    const char* ret;  // ToString of Ret
    bool extra;
  };
  // Only a text in "E" makes a failure: the number 3 is ignored and the answer succeeds. "P" is
  // kept even beside an error, and "EX" only when it is an object.
  const Case cases[] = {
      {R"({"T":"Resp","ID":1,"P":{"coins":5}})", true, std::nullopt, R"({"coins":5})", false},
      {R"({"T":"Resp","ID":1,"P":42})", true, std::nullopt, "42", false},
      {R"({"T":"Resp","ID":1})", true, std::nullopt, "null", false},
      {R"({"T":"Resp","ID":1,"E":"no room"})", false, "no room", "null", false},
      {R"({"T":"Resp","ID":1,"E":"no room","P":[1]})", false, "no room", "[1]", false},
      {R"({"T":"Resp","ID":1,"E":3,"P":1})", true, std::nullopt, "1", false},
      {R"({"T":"Resp","ID":1,"P":1,"EX":{"t":2}})", true, std::nullopt, "1", true},
      {R"({"T":"Resp","ID":1,"P":1,"EX":[2]})", true, std::nullopt, "1", false},
  };
  auto req = RPCReq::Make(1, "Room.Join", nullptr, [](const RPCResp&) {});
  for (const Case& c : cases) {
    RPCResp resp = RPCResp::FromFrame(req, *Object(c.frame));
    EXPECT_EQ(resp.Success(), c.success) << c.frame;
    EXPECT_EQ(resp.Error, c.error) << c.frame;
    EXPECT_EQ(resp.Ret->ToString(), c.ret) << c.frame;
    EXPECT_EQ(resp.Extra != nullptr, c.extra) << c.frame;
    // An answer that arrived is no network error, even when it carries an error text.
    EXPECT_FALSE(resp.IsNetErr);
    // Compares the pointers: the answer holds the very request it was read for.
    EXPECT_EQ(resp.Req, req);
  }
  // The text "null" in the table doesn't show that the value was absent, so a missing "P" is
  // checked here to be a none token.
  EXPECT_TRUE(RPCResp::FromFrame(req, *Object(R"({"T":"Resp","ID":1})")).Ret->IsNone());
}

TEST(RPCFramesTest, AnAnswerLeavesOutWhatItDoesNotHave) {
  auto req = RPCReq::Make(9, "Game.Start", nullptr, nullptr);
  struct Case {
    RPCResp resp;
    const char* frame;
  };
  // A null ret leaves out "P", no error leaves out "E", and a null request leaves out "ID", so the
  // last case is an answer that belongs to no known request.
  const Case cases[] = {
      {RPCResp(req, std::nullopt, nullptr), R"({"T":"Resp","ID":9})"},
      {RPCResp(req, std::nullopt, Json::JToken::Create(3)), R"({"T":"Resp","ID":9,"P":3})"},
      {RPCResp(req, std::string("bad"), nullptr), R"({"T":"Resp","ID":9,"E":"bad"})"},
      {RPCResp(req, std::nullopt, Json::JToken::Create(1), Object(R"({"x":1})")),
       R"({"T":"Resp","ID":9,"P":1,"EX":{"x":1}})"},
      {RPCResp(nullptr, std::string("bad"), nullptr), R"({"T":"Resp","E":"bad"})"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.resp.ToJson()->ToString(), c.frame);
}

TEST(RPCFramesTest, AHandlersAnswerReachesTheCallbackOnlyForARequest) {
  // Stays empty until the callback runs, so it shows both whether an answer came and what it held.
  std::optional<RPCResp> got;
  auto req = RPCReq::Make(4, "Game.Start", nullptr, [&](const RPCResp& resp) { got = resp; });
  req->RetError("busy", Json::JToken::Create(2));
  ASSERT_TRUE(got);
  EXPECT_EQ(got->Req, req);
  EXPECT_EQ(got->Error, "busy");
  EXPECT_EQ(got->Ret->ToString(), "2");
  EXPECT_EQ(got->Extra, nullptr);
  EXPECT_FALSE(got->IsNetErr);

  // Cleared so that the check after RetSuccess can't pass on the earlier error.
  got.reset();
  req->RetSuccess(Json::JToken::Create(5));
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->Success());

  // A push has no callback, so both calls below must return without doing anything; the test
  // passes if they do.
  auto push = RPCReq::Make(5, "Game.Start", nullptr, nullptr);
  push->RetSuccess();
  push->RetError("ignored");
}

}  // namespace
}  // namespace TavPlugin::RPC
