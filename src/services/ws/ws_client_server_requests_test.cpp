// The server's own frames: requests and pushes routed to handlers, pings, and frames that do
// not read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ws/ws_peer_world.h"

namespace TavPlugin::RPC {
namespace {

using Testing::Object;
using Testing::WsPeerWorld;
namespace Json = Data::Json;

// Every test starts with an open connection and the client's own pings switched off, so that the
// frames the peer receives are those the test brings about.
class WsServerRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world_.StartServer()) << world_.Server().Problem();
    world_.Client().AutoPing = false;
    ASSERT_TRUE(world_.Connect());
  }
  // Has the peer send the frame and waits for the client's answer of that id.
  Json::JObjectPtr AnswerTo(const std::string& frame, int id) {
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so only fit
    // functions that return void.
    EXPECT_TRUE(world_.Control("/_control/send", frame));
    Json::JObjectPtr found;
    // The outcome of the wait is not checked here. If the deadline passes, found is still null, so
    // callers have to test the result before they use it.
    world_.RunUntil([&] {
      for (auto& resp : world_.PeerReceived("Resp")) {
        if (resp->Item("ID")->OptInt() == id) found = resp;
      }
      return found != nullptr;
    });
    return found;
  }

  WsPeerWorld world_;
};

TEST_F(WsServerRequestsTest, ARequestIsAnsweredByItsHandler) {
  struct Case {
    const char* frame;
    OnRPCReq handler;
    const char* answer;
  };
  // The null handler of the first case means that nothing is registered, and the error text says
  // that the RPC request is not supported. In the second case n = 3 comes back as P = 4. A success
  // carries no E, and an error carries P only if the handler gave it a value.
  const Case cases[] = {
      {R"({"T":"Req","ID":7,"A":"Nobody.Here"})", nullptr, R"({"T":"Resp","ID":7,"E":"RPC请求不支持"})"},
      {R"({"T":"Req","ID":8,"A":"Game.Level","P":{"n":3}})",
       [](const RPCReqPtr& req) {
         req->RetSuccess(Json::JToken::Create(req->Param->Item("n")->AsInt() + 1));
       },
       R"({"T":"Resp","ID":8,"P":4})"},
      {R"({"T":"Req","ID":9,"A":"Game.Level"})", [](const RPCReqPtr& req) { req->RetError("no level"); },
       R"({"T":"Resp","ID":9,"E":"no level"})"},
      {R"({"T":"Req","ID":10,"A":"Game.Level"})",
       [](const RPCReqPtr& req) { req->RetError("partly", Object(R"({"got":1})")); },
       R"({"T":"Resp","ID":10,"E":"partly","P":{"got":1}})"},
  };
  for (const Case& c : cases) {
    // The cases share one client, so the handler of the case before has to go.
    world_.Client().Router.RemoveAll();
    if (c.handler) world_.Client().Router.Register("Game.Level", c.handler);
    // Each case has an id of its own because the peer's log keeps earlier answers: with a repeated
    // id, AnswerTo could return the answer of a former case.
    auto id = Object(c.frame)->Item("ID")->AsInt();
    auto answer = AnswerTo(c.frame, id);
    ASSERT_NE(answer, nullptr) << c.frame;
    // The expected text is parsed and written out again as well, so differences in spacing do not
    // matter.
    EXPECT_EQ(answer->ToString(), Object(c.answer)->ToString()) << c.frame;
  }
}

TEST_F(WsServerRequestsTest, AHandlerMayAnswerLater) {
  // Holding the pointer keeps the request alive after its handler has returned.
  RPCReqPtr held;
  world_.Client().Router.Register("Game.Later", [&](const RPCReqPtr& req) { held = req; });
  ASSERT_TRUE(world_.Control("/_control/send", R"({"T":"Req","ID":21,"A":"Game.Later"})"));
  ASSERT_TRUE(world_.RunUntil([&] { return held != nullptr; }));
  // The handler is done but gave no answer, and the client must not send one in its place.
  EXPECT_TRUE(world_.PeerReceived("Resp").empty());
  held->RetSuccess(Json::JToken::Create("done"));
  ASSERT_TRUE(world_.RunUntil([&] { return !world_.PeerReceived("Resp").empty(); }));
  EXPECT_EQ(world_.PeerReceived("Resp")[0]->ToString(), R"({"T":"Resp","ID":21,"P":"done"})");
}

TEST_F(WsServerRequestsTest, APushRunsItsHandlerAndIsNeverAnswered) {
  std::vector<std::string> pushed;
  world_.Client().Router.Register("Chat.Say", [&](const RPCReqPtr& req) {
    pushed.push_back(req->Param->ToString());
    // Answering a push must have no effect on the wire; the count of answers at the end would show
    // it.
    req->RetSuccess(Json::JToken::Create(1));
  });
  // The second push has no handler. Unlike a request, it must not be answered with an error.
  ASSERT_TRUE(world_.Control("/_control/send", R"([{"T":"Push","ID":1,"A":"Chat.Say","P":{"t":"hi"}},
      {"T":"Push","ID":2,"A":"Nobody.Here"}])"));
  ASSERT_TRUE(world_.RunUntil([&] { return !pushed.empty(); }));
  // A request sent after the pushes is answered after them: nothing answered the pushes meanwhile.
  auto answer = AnswerTo(R"({"T":"Req","ID":3,"A":"Nobody.Here"})", 3);
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(pushed, std::vector<std::string>{R"({"t":"hi"})"});
  // The one answer is that to request 3.
  EXPECT_EQ(world_.PeerReceived("Resp").size(), 1u);
}

TEST_F(WsServerRequestsTest, AHandlerThatThrowsIsLoggedAndLeftUnanswered) {
  world_.Client().Router.Register("Game.Broken",
                                  [](const RPCReqPtr&) { throw std::runtime_error("handler broke"); });
  ASSERT_TRUE(world_.Control("/_control/send", R"({"T":"Req","ID":31,"A":"Game.Broken"})"));
  ASSERT_TRUE(world_.RunUntil([&] { return world_.Logs().Contains("RPC处理发生异常"); }));
  EXPECT_TRUE(world_.Logs().Contains("handler broke"));
  auto later = AnswerTo(R"({"T":"Req","ID":32,"A":"Nobody.Here"})", 32);
  ASSERT_NE(later, nullptr);
  // Request 32 accounts for the single answer; an answer to the broken request 31 would make it 2.
  EXPECT_EQ(world_.PeerReceived("Resp").size(), 1u);
}

TEST_F(WsServerRequestsTest, APingIsAnsweredWithItsOwnStamp) {
  ASSERT_TRUE(world_.Control("/_control/send", R"({"T":"Ping","P":1234})"));
  ASSERT_TRUE(world_.RunUntil([&] { return !world_.PeerReceived("Pong").empty(); }));
  EXPECT_EQ(world_.PeerReceived("Pong")[0]->ToString(), R"({"T":"Pong","P":1234})");
}

TEST_F(WsServerRequestsTest, APongMeasuresTheRoundTrip) {
  // Moves the client's time to 2 s, so a stamp of 500 ms gives 2000 - 500 = 1500. The frames of
  // RunUntil have zero length and add nothing to that.
  world_.Frame(2);
  // Stamped 1.5 s of real time ago.
  ASSERT_TRUE(world_.Control("/_control/send", R"({"T":"Pong","P":500})"));
  ASSERT_TRUE(world_.RunUntil([&] { return world_.Client().Ping() != 0; }));
  EXPECT_EQ(world_.Client().Ping(), 1500);
}

TEST_F(WsServerRequestsTest, AFrameThatDoesNotReadIsLoggedAndTheClientGoesOn) {
  const char* frames[] = {
      R"({"P":1})",                       // no kind
      R"({"T":5})",                       // kind not a text
      R"({"T":"Resp","P":1})",            // an answer without its id
      R"({"T":"Req","ID":4})",            // a request without its action
      R"({"T":"Req","A":"Game.Level"})",  // a request without its id
      R"({"T":"Pong","P":"soon"})",       // a stamp that is no number
      R"({"T":"Kill"})",                  // a kill without its reason
      R"([1,2])",                         // no object
      "not json",
      "",
  };
  for (const char* frame : frames) {
    // Without this, the line logged for the frame before would end the wait at once.
    world_.Logs().Clear();
    // These go through send-text because some of them are not JSON at all.
    ASSERT_TRUE(world_.Control("/_control/send-text", frame)) << frame;
    ASSERT_TRUE(world_.RunUntil([&] { return world_.Logs().Contains("[WS] 收到数据格式异常："); })) << frame;
  }
  EXPECT_TRUE(world_.Client().IsConnected());
  // Even the request with ID 4, which lacks only its action, gets no answer.
  EXPECT_TRUE(world_.PeerReceived("Resp").empty());
  // Frames of other kinds are ignored.
  ASSERT_TRUE(world_.Control("/_control/send", R"({"T":"Hello"})"));
  // The answer to a request sent after the Hello frame shows that the client is still reading.
  EXPECT_NE(AnswerTo(R"({"T":"Req","ID":40,"A":"Nobody.Here"})", 40), nullptr);
}

}  // namespace
}  // namespace TavPlugin::RPC
