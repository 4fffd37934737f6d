// The client's own requests against the RPC peer: answers, order, time-outs, encryption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ws/ws_peer_world.h"

namespace TavPlugin::RPC {
namespace {

using Testing::Answer;
using Testing::Object;
using Testing::WsPeerWorld;
namespace Json = Data::Json;

// Each case splices its entry into the peer's script, so it needs a world, a server and a
// connection of its own. The entry {"reply": 42} gives the script {"actions": {"Room.Join":
// {"reply": 42}}}, and the callback must see the text 42.
TEST(WsClientRequestsTest, TheAnswerReachesTheCallbackAsScripted) {
  struct Case {
    const char* entry;
    Answer expected;
  };
  // The expected values follow Answer's order: success, error, ret, isNetErr. An error sent by the
  // peer is not a network error, and Record writes null where a response has no return value. The
  // last row shows that an error and a return value can arrive together.
  const Case cases[] = {
      {R"({"reply": {"coins": 5}})", {true, "", R"({"coins":5})", false}},
      {R"({"reply": 42})", {true, "", "42", false}},
      {"{}", {true, "", R"({"room":3})", false}},  // unscripted: the peer echoes the parameters
      {R"({"error": "no room"})", {false, "no room", "null", false}},
      {R"({"error": "full", "reply": [1]})", {false, "full", "[1]", false}},
  };
  for (const Case& c : cases) {
    WsPeerWorld world(std::string(R"({"actions": {"Room.Join": )") + c.entry + "}}");
    ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
    ASSERT_TRUE(world.Connect()) << c.entry;
    std::vector<Answer> answers;
    world.Client().Req("Room.Join", Object(R"({"room":3})"), world.Record(answers));
    // The ASSERT guards answers[0] below: if the deadline passes without an answer, the test ends
    // here.
    ASSERT_TRUE(world.RunUntil([&] { return !answers.empty(); })) << c.entry;
    EXPECT_EQ(answers[0].success, c.expected.success) << c.entry;
    EXPECT_EQ(answers[0].error, c.expected.error) << c.entry;
    EXPECT_EQ(answers[0].ret, c.expected.ret) << c.entry;
    EXPECT_FALSE(answers[0].isNetErr) << c.entry;
    EXPECT_EQ(world.Client().AwaitingCount(), 0u);
  }
}

TEST(WsClientRequestsTest, AnAnswersExtraDataReachesTheCallback) {
  WsPeerWorld world(R"({"actions": {"Room.Join": {"reply": 1, "extra": {"server": "a"}}}})");
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  ASSERT_TRUE(world.Connect());
  std::string extra;
  // A missing Extra is recorded as "none", so the wait ends in that case too and the comparison
  // shows what was wrong, not just a passed deadline.
  world.Client().Req("Room.Join", nullptr,
                     [&](const RPCResp& resp) { extra = resp.Extra ? resp.Extra->ToString() : "none"; });
  ASSERT_TRUE(world.RunUntil([&] { return !extra.empty(); }));
  EXPECT_EQ(extra, R"({"server":"a"})");
}

TEST(WsClientRequestsTest, QueuedRequestsGoOutOneAtATimeAndReqNowGoesAtOnce) {
  // The 200 ms leave time for Fast.Call to reach the peer early if the queue failed to hold it
  // back; the peer's log would then show two "in Req" in a row.
  WsPeerWorld world(
      R"({"actions": {"Slow.Call": {"delayMs": 200, "reply": "slow"}, "Wait.Call": {"never": true}}})");
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  ASSERT_TRUE(world.Connect());
  // The connection is already up here, so a ping may have gone out before this line; the loop over
  // the peer's log skips such frames.
  world.Client().AutoPing = false;
  std::vector<std::string> order;
  world.Client().Req("Slow.Call", nullptr, [&](const RPCResp&) { order.push_back("slow"); });
  world.Client().Req("Fast.Call", nullptr, [&](const RPCResp&) { order.push_back("fast"); });
  world.Client().Push("Note.Done", nullptr);
  // Slow.Call has left the queue and is awaited, so Fast.Call and Note.Done are the 2 that remain.
  EXPECT_EQ(world.Client().QueuedCount(), 2u);
  // The push was queued last, so its arrival means that both requests before it have had their
  // turn.
  ASSERT_TRUE(world.RunUntil([&] { return world.PeerReceived("Push").size() == 1; }));
  EXPECT_EQ(order, (std::vector<std::string>{"slow", "fast"}));
  // The peer saw each request only after it had answered the one before.
  auto log = world.Server().Log();
  std::vector<std::string> seen;
  for (int i = 0; i < log->Count(); ++i) {
    // The log keeps each frame as text, so it is parsed again to read its kind. An entry becomes a
    // text such as "in Req", where "in" means that the peer received the frame.
    auto frame = Object(log->Item(i)->Item("frame")->OptString());
    if (frame->Item("T")->OptString() == "Ping") continue;
    seen.push_back(log->Item(i)->Item("dir")->OptString() + " " + frame->Item("T")->OptString());
  }
  // The list ends with the push, as a push gets no answer.
  EXPECT_EQ(seen, (std::vector<std::string>{"in Req", "out Resp", "in Req", "out Resp", "in Push"}));

  // A request that is never answered holds the queue, but not ReqNow.
  std::vector<Answer> now;
  // Wait.Call takes the queue's turn and keeps it, so the Fast.Call after it stays queued.
  world.Client().Req("Wait.Call", nullptr, [](const RPCResp&) {});
  world.Client().Req("Fast.Call", nullptr, [](const RPCResp&) {});
  world.Client().ReqNow("Now.Call", Object(R"({"n":1})"), world.Record(now));
  ASSERT_TRUE(world.RunUntil([&] { return !now.empty(); }));
  // Now.Call is not in the script, so the peer echoes its parameters.
  EXPECT_EQ(now[0].ret, R"({"n":1})");
  EXPECT_EQ(world.Client().QueuedCount(), 1u);
  // Slow.Call, the first Fast.Call, Wait.Call and Now.Call make 4. The second Fast.Call is the one
  // still counted as queued above.
  EXPECT_EQ(world.PeerReceived("Req").size(), 4u);
}

TEST(WsClientRequestsTest, PushNowGoesOutPastAnAwaitedRequest) {
  WsPeerWorld world(R"({"actions": {"Wait.Call": {"never": true}}})");
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  ASSERT_TRUE(world.Connect());
  world.Client().Req("Wait.Call", nullptr, [](const RPCResp&) {});
  // Issued before Now.Push, yet it has to wait behind the unanswered Wait.Call. The first push the
  // peer sees must therefore be Now.Push, with Queued.Push still in the queue.
  world.Client().Push("Queued.Push", nullptr);
  world.Client().PushNow("Now.Push", Object(R"({"x":1})"));
  ASSERT_TRUE(world.RunUntil([&] { return world.PeerReceived("Push").size() == 1; }));
  auto push = world.PeerReceived("Push")[0];
  EXPECT_EQ(push->Item("A")->OptString(), "Now.Push");
  EXPECT_EQ(push->Item("P")->ToString(), R"({"x":1})");
  EXPECT_EQ(world.Client().QueuedCount(), 1u);
}

TEST(WsClientRequestsTest, ManyFramesSentAtOnceArriveWholeAndInOrder) {
  WsPeerWorld world;
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  // Switched off before connecting because framesIn counts pings as well: a single ping could end
  // the wait below one push too early.
  world.Client().AutoPing = false;
  ASSERT_TRUE(world.Connect());
  // Sent faster than the I/O thread writes them: each must wait for the one before.
  constexpr int kCount = 2000;
  // The parameters are built beforehand, so that the sending loop does nothing but send and the
  // frames pile up.
  std::vector<Json::JObjectPtr> params;
  for (int i = 0; i < kCount; ++i)
    params.push_back(Object("{\"n\":" + std::to_string(i) + "}"));
  for (const auto& param : params)
    world.Client().PushNow("Note.Seq", param);
  // The second condition ends the wait as soon as the peer has no open connection. A broken stream
  // then fails at the size check at once and does not use up the 20 second deadline.
  ASSERT_TRUE(
      world.RunUntil([&] { return world.PeerCount("framesIn") >= kCount || world.PeerCount("open") == 0; }));
  auto pushes = world.PeerReceived("Push");
  ASSERT_EQ(pushes.size(), static_cast<std::size_t>(kCount));
  // The default of -1 matches no index. With a default of 0, a push that had lost its n would pass
  // as the first one.
  for (int i = 0; i < kCount; ++i)
    EXPECT_EQ(pushes[static_cast<std::size_t>(i)]->Get("P.n")->OptInt(-1), i);
}

TEST(WsClientRequestsTest, ADuplicateAnswerRunsTheCallbackOnce) {
  WsPeerWorld world(R"({"actions": {"Room.Join": {"duplicate": true, "reply": 1}}})");
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  ASSERT_TRUE(world.Connect());
  std::vector<Answer> answers;
  world.Client().Req("Room.Join", nullptr, world.Record(answers));
  // The first copy settles the request, so the second finds nothing waiting under its id and is
  // logged as an answer to the unknown request ID 1. The text relies on Room.Join getting the
  // client's first id, which is 1.
  ASSERT_TRUE(world.RunUntil([&] { return world.Logs().Contains("收到未知请求ID 1 的回复"); }));
  // A later answer proves that both copies have been read.
  std::vector<Answer> later;
  world.Client().Req("Other.Call", nullptr, world.Record(later));
  ASSERT_TRUE(world.RunUntil([&] { return !later.empty(); }));
  EXPECT_EQ(answers.size(), 1u);
}

TEST(WsClientRequestsTest, AnAnswerForAnUnknownIdIsLoggedAndTheRequestWaitsOn) {
  WsPeerWorld world(R"({"actions": {"Room.Join": {"unknownId": true}}})");
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  ASSERT_TRUE(world.Connect());
  std::vector<Answer> answers;
  world.Client().Req("Room.Join", nullptr, world.Record(answers));
  // The peer answers under id 1000001, which the client did not hand out. The stray answer may
  // only produce this log line; it must not settle Room.Join, which stays awaited with its
  // callback not run.
  ASSERT_TRUE(world.RunUntil([&] { return world.Logs().Contains("收到未知请求ID 1000001 的回复"); }));
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(world.Client().AwaitingCount(), 1u);
}

TEST(WsClientRequestsTest, ThirtySecondsWithoutAnAnswerTimeOutAndTheQueueGoesOn) {
  WsPeerWorld world(R"({"actions": {"Wait.Call": {"never": true}}})");
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  // Keeps the client's own pings out of the thirty seconds that pass below.
  world.Client().AutoPing = false;
  ASSERT_TRUE(world.Connect());
  std::vector<Answer> answers;
  std::vector<Answer> next;
  world.Client().Req("Wait.Call", nullptr, world.Record(answers));
  world.Client().Req("Next.Call", Object(R"({"k":2})"), world.Record(next));
  // RunUntil steps frames of zero length, so waiting for the peer uses up none of the thirty
  // seconds. Only Wait.Call may have arrived; Next.Call is queued behind it.
  ASSERT_TRUE(world.RunUntil([&] { return world.PeerReceived("Req").size() == 1; }));
  // After 29 frames of one second the request is still pending. One more frame makes 30, and the
  // time-out must come in exactly that frame, not in a later one.
  world.PassSeconds(29);
  EXPECT_TRUE(answers.empty());
  world.Frame(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].success);
  // The text says that the request timed out. Unlike an error sent by the peer, a time-out counts
  // as a network error, and it brings no return value.
  EXPECT_EQ(answers[0].error, "请求超时");
  EXPECT_TRUE(answers[0].isNetErr);
  EXPECT_EQ(answers[0].ret, "null");
  // The time-out freed the queue: the next request goes out and is answered.
  ASSERT_TRUE(world.RunUntil([&] { return !next.empty(); }));
  EXPECT_EQ(next[0].ret, R"({"k":2})");
}

TEST(WsClientRequestsTest, ACallbackThatThrowsIsLoggedAndTheQueueGoesOn) {
  WsPeerWorld world;
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  ASSERT_TRUE(world.Connect());
  std::vector<Answer> next;
  // The exception must neither leave the frame that runs the callback nor keep Second.Call from
  // being sent. The answer to Second.Call shows both, and the log must hold the fixed text as well
  // as the exception's own message.
  world.Client().Req("First.Call", nullptr,
                     [](const RPCResp&) { throw std::runtime_error("callback broke"); });
  world.Client().Req("Second.Call", nullptr, world.Record(next));
  ASSERT_TRUE(world.RunUntil([&] { return !next.empty(); }));
  EXPECT_TRUE(world.Logs().Contains("RPC回调发生异常"));
  EXPECT_TRUE(world.Logs().Contains("callback broke"));
}

TEST(WsClientRequestsTest, SendingWhileDisconnectedFailsAtOnceAndStartsAConnection) {
  WsPeerWorld world;
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  std::vector<Answer> answers;
  // There has been no Connect yet. The callback must have run by the time Req returns, since no
  // frame is stepped before the check that follows.
  world.Client().Req("Room.Join", nullptr, world.Record(answers));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].error, "与服务器的连接已断开");
  EXPECT_TRUE(answers[0].isNetErr);
  // The failed send has itself started the one attempt; the test makes no call to Connect, and the
  // wait below relies on that attempt to open the connection.
  EXPECT_EQ(world.Client().ConnectTries(), 1);
  ASSERT_TRUE(world.RunUntil([&] { return world.Connected() == 1; }));
  std::vector<Answer> later;
  world.Client().Req("Room.Join", Object(R"({"a":1})"), world.Record(later));
  ASSERT_TRUE(world.RunUntil([&] { return !later.empty(); }));
  EXPECT_TRUE(later[0].success);
}

TEST(WsClientRequestsTest, ALostConnectionFailsAWholeQueueInTurnWithoutNesting) {
  WsPeerWorld world(R"({"actions": {"Wait.Call": {"never": true}}})");
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  // Keeps the client from reconnecting by itself once the server is gone.
  world.Client().AutoReconnect = false;
  ASSERT_TRUE(world.Connect());
  // Each failure's callback serves the next queued request, which fails at once in turn: deep
  // enough to overflow the stack if every turn nested inside the one before.
  constexpr int kQueued = 50000;
  int failed = 0;
  world.Client().Req("Wait.Call", nullptr, [&](const RPCResp&) { ++failed; });
  for (int i = 0; i < kQueued; ++i)
    world.Client().Req("Room.Join", nullptr, [&](const RPCResp&) { ++failed; });
  // Wait.Call has to reach the peer before the server stops, so that the loss hits a request that
  // is awaited while all the others are still queued.
  ASSERT_TRUE(world.RunUntil([&] { return world.PeerReceived("Req").size() == 1; }));
  // Down, so that no new connection opens while the queue fails.
  world.Server().Stop();
  // The awaited Wait.Call and the 50000 queued requests make 50001 failures, one callback for
  // each.
  ASSERT_TRUE(world.RunUntil([&] { return failed == kQueued + 1; }));
  EXPECT_EQ(world.Client().QueuedCount(), 0u);
}

TEST(WsClientRequestsTest, EncryptedFramesMakeTheRoundTrip) {
  // Key and IV have 16 characters each, which suits AES with a 128 bit key and its 16 byte block.
  // The peer's script and the client must get the same pair.
  constexpr const char* kKey = "0123456789abcdef";
  constexpr const char* kIv = "fedcba9876543210";
  WsPeerWorld world(std::string(R"({"aes": {"key": ")") + kKey + R"(", "iv": ")" + kIv +
                    R"("}, "actions": {"Room.Join": {"reply": {"seat": 4}}}})");
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  // Set before connecting, so that encryption covers the first frame too: the loop below expects
  // cipher text from every frame in the peer's log, in both directions.
  world.Client().EncryptKey = kKey;
  world.Client().EncryptIV = kIv;
  // Switched on so that the search for key and IV at the end also covers what the client logs with
  // this setting.
  world.Client().WriteLog = true;
  world.Client().Router.Register("Game.Hello",
                                 [](const RPCReqPtr& req) { req->RetSuccess(Json::JToken::Create(7)); });
  ASSERT_TRUE(world.Connect());
  std::vector<Answer> answers;
  world.Client().Req("Room.Join", Object(R"({"room":3})"), world.Record(answers));
  ASSERT_TRUE(world.RunUntil([&] { return !answers.empty(); }));
  EXPECT_EQ(answers[0].ret, R"({"seat":4})");

  // The other direction: the peer sends a request of its own, and the client has to decrypt it and
  // encrypt the answer.
  ASSERT_TRUE(world.Control("/_control/send", R"({"T":"Req","ID":50,"A":"Game.Hello"})"));
  ASSERT_TRUE(world.RunUntil([&] { return !world.PeerReceived("Resp").empty(); }));
  EXPECT_EQ(world.PeerReceived("Resp")[0]->ToString(), R"({"T":"Resp","ID":50,"P":7})");

  // On the wire every frame is cipher text; the plain frames are what the peer decrypted.
  auto log = world.Server().Log();
  // With an empty log the loop below would pass without having checked a single frame.
  ASSERT_GT(log->Count(), 0);
  for (int i = 0; i < log->Count(); ++i) {
    std::string wire = log->Item(i)->Item("wire")->OptString();
    // Cipher text must not parse as JSON, so a null result is the expected one.
    EXPECT_EQ(Json::JToken::OptParse(wire), nullptr) << wire;
    EXPECT_NE(wire, log->Item(i)->Item("frame")->OptString());
  }
  EXPECT_EQ(world.PeerReceived("Req")[0]->Item("A")->OptString(), "Room.Join");
  // Neither the key nor the IV may appear in any log line of the test.
  for (const auto& line : world.Logs().Lines()) {
    EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(kIv), std::string::npos) << line.text;
  }
}

TEST(WsClientRequestsTest, AWrongKeyMakesFramesUnreadable) {
  WsPeerWorld world(R"({"aes": {"key": "0123456789abcdef", "iv": "fedcba9876543210"}})");
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  world.Client().EncryptKey = "0123456789abcdef";
  // The key is the peer's; the IV alone differs. That must be enough to turn the peer's ping into
  // a frame the client reports as badly formatted.
  world.Client().EncryptIV = "0000000000000000";
  world.Client().AutoPing = false;
  ASSERT_TRUE(world.Connect());
  ASSERT_TRUE(world.Control("/_control/send", R"({"T":"Ping","P":1})"));
  ASSERT_TRUE(world.RunUntil([&] { return world.Logs().Contains("[WS] 收到数据格式异常："); }));
}

}  // namespace
}  // namespace TavPlugin::RPC
