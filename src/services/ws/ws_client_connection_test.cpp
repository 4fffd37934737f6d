// The client's connection: addresses, losses, reconnects, heartbeat, the server's kill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ws/ws_peer_world.h"

namespace TavPlugin::RPC {
namespace {

using Testing::Answer;
using Testing::Object;
using Testing::WsPeerWorld;

constexpr const char* kNeverAnswers = R"({"actions": {"Wait.Call": {"never": true}}})";

TEST(WsClientConnectionTest, AnAddressThatIsNoWsUrlDisablesTheClient) {
  const char* urls[] = {"wss://127.0.0.1:9000/rpc", "", "http://127.0.0.1/", "ws://"};
  for (const char* url : urls) {
    WsPeerWorld world;
    ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
    std::string good = world.Client().URL;
    world.Client().URL = url;
    world.Client().Connect();
    EXPECT_TRUE(world.Logs().Contains(std::string("[WS] URL错误:") + url)) << url;
    EXPECT_FALSE(world.Client().Enabled()) << url;
    EXPECT_EQ(world.Client().ConnectTries(), 0) << url;
    // Until it is connected again with a good address.
    world.Client().URL = good;
    ASSERT_TRUE(world.Connect()) << url;
    EXPECT_TRUE(world.Client().Enabled());
  }
}

TEST(WsClientConnectionTest, AHostOtherThanThisMachineIsWarnedAbout) {
  WsPeerWorld world;
  world.Client().URL = "ws://192.0.2.1:9/rpc";
  world.Client().AutoReconnect = false;
  world.Client().Connect();
  EXPECT_TRUE(world.Logs().Contains("[WS] frames to 192.0.2.1 travel unencrypted"));
  WsPeerWorld local;
  ASSERT_TRUE(local.StartServer());
  ASSERT_TRUE(local.Connect());
  EXPECT_FALSE(local.Logs().Contains("travel unencrypted"));
}

TEST(WsClientConnectionTest, ADropFailsAwaitedRequestsAndTheClientReconnectsASecondLater) {
  WsPeerWorld world(kNeverAnswers);
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  world.Client().WriteLog = true;
  world.Client().AutoPing = false;
  ASSERT_TRUE(world.Connect());
  std::vector<Answer> first;
  std::vector<Answer> now;
  world.Client().Req("Wait.Call", nullptr, world.Record(first));
  world.Client().ReqNow("Wait.Call", nullptr, world.Record(now));
  ASSERT_TRUE(world.RunUntil([&] { return world.PeerReceived("Req").size() == 2; }));
  // A frame from the peer, so that this is a loss and not a failed attempt.
  ASSERT_TRUE(world.Control("/_control/send", R"({"T":"Push","ID":1,"A":"Nobody.Here"})"));
  ASSERT_TRUE(world.RunUntil([&] { return world.Logs().Contains("[WS] << Nobody.Here"); }));

  ASSERT_TRUE(world.Control("/_control/drop"));
  ASSERT_TRUE(world.RunUntil([&] { return world.Closed() == 1; }));
  for (auto* answers : {&first, &now}) {
    ASSERT_EQ(answers->size(), 1u);
    EXPECT_EQ(answers->at(0).error, "与服务器的连接已断开");
    EXPECT_TRUE(answers->at(0).isNetErr);
  }
  EXPECT_TRUE(world.Logs().Contains("[WS] 连接已断开"));
  EXPECT_FALSE(world.Client().IsConnected());

  world.Frame(0.5f);
  EXPECT_EQ(world.PeerCount("connections"), 1);
  world.Frame(0.5f);
  ASSERT_TRUE(world.RunUntil([&] { return world.Connected() == 2; }));
  std::vector<Answer> later;
  world.Client().Req("Room.Join", Object(R"({"again":true})"), world.Record(later));
  ASSERT_TRUE(world.RunUntil([&] { return !later.empty(); }));
  EXPECT_TRUE(later[0].success);
  EXPECT_EQ(later[0].ret, R"({"again":true})");
}

TEST(WsClientConnectionTest, AServerThatIsDownIsTriedEverySecondUntilItIsBack) {
  WsPeerWorld world;
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  world.Client().WriteLog = true;
  world.Client().AutoPing = false;
  ASSERT_TRUE(world.Connect());
  world.Server().Stop();
  ASSERT_TRUE(world.RunUntil([&] { return world.Closed() == 1; }));
  for (int attempt = 1; attempt <= 3; ++attempt) {
    world.Frame(1);
    EXPECT_EQ(world.Client().ConnectTries(), attempt);
    ASSERT_TRUE(world.RunUntil([&] { return world.Closed() == attempt + 1; }));
  }
  EXPECT_TRUE(world.Logs().Contains("[WS] 连接失败"));
  ASSERT_TRUE(world.Server().Start()) << world.Server().Problem();
  world.Frame(1);
  ASSERT_TRUE(world.RunUntil([&] { return world.Connected() == 2; }));
  EXPECT_EQ(world.Client().ConnectTries(), 0);
  std::vector<Answer> later;
  world.Client().Req("Room.Join", Object(R"({"back":1})"), world.Record(later));
  ASSERT_TRUE(world.RunUntil([&] { return !later.empty(); }));
  EXPECT_TRUE(later[0].success);
}

TEST(WsClientConnectionTest, AfterThirtyFailedAttemptsTheNextWaitsThirtySeconds) {
  WsPeerWorld world;
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  world.Server().Stop();
  world.Client().Connect();
  ASSERT_TRUE(world.RunUntil([&] { return world.Closed() == 1; }));
  while (world.Client().ConnectTries() < WsClient::kQuickReconnects) {
    int closed = world.Closed();
    world.Frame(1);
    ASSERT_TRUE(world.RunUntil([&] { return world.Closed() == closed + 1; }));
  }
  ASSERT_EQ(world.Client().ConnectTries(), 30);
  world.PassSeconds(29);
  EXPECT_EQ(world.Client().ConnectTries(), 30);
  world.Frame(1);
  EXPECT_EQ(world.Client().ConnectTries(), 31);
}

TEST(WsClientConnectionTest, ThirtySecondsOfSilenceEndTheConnection) {
  WsPeerWorld world(R"({"pong": false, "actions": {"Wait.Call": {"never": true}}})");
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  world.Client().AutoReconnect = false;
  // The answer below arrives at real time 0: a time like any other.
  ASSERT_TRUE(world.Connect());
  std::vector<Answer> hello;
  world.Client().Req("Room.Join", nullptr, world.Record(hello));
  ASSERT_TRUE(world.RunUntil([&] { return !hello.empty(); }));
  std::vector<Answer> waiting;
  world.Client().Req("Wait.Call", nullptr, world.Record(waiting));
  world.PassSeconds(29);
  EXPECT_TRUE(world.Client().IsConnected());
  ASSERT_TRUE(world.RunUntil([&] { return world.PeerReceived("Ping").size() >= 29; }));
  world.Frame(1);
  EXPECT_TRUE(world.Logs().Contains("[WS] 心跳超时，连接断开"));
  EXPECT_FALSE(world.Client().IsConnected());
  world.Frame(0);
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting[0].error, "与服务器的连接已断开");
  EXPECT_EQ(world.Closed(), 1);
}

TEST(WsClientConnectionTest, TheServersKillClosesWithItsReason) {
  WsPeerWorld world(kNeverAnswers);
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  world.Client().AutoReconnect = false;
  world.Client().WriteLog = true;
  std::vector<std::string> reasons;
  world.Client().OnServerKill.Add([&](const std::string& reason) { reasons.push_back(reason); });
  ASSERT_TRUE(world.Connect());
  std::vector<Answer> waiting;
  world.Client().Req("Wait.Call", nullptr, world.Record(waiting));
  ASSERT_TRUE(world.Control("/_control/send", R"({"T":"Kill","R":"maintenance"})"));
  ASSERT_TRUE(world.RunUntil([&] { return world.Closed() == 1; }));
  EXPECT_EQ(reasons, std::vector<std::string>{"maintenance"});
  EXPECT_TRUE(world.Logs().Contains("服务器要求断开连接：maintenance"));
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting[0].error, "与服务器的连接已断开");
  EXPECT_FALSE(world.Client().IsConnected());
}

TEST(WsClientConnectionTest, ACloseAndConnectInOneFrameKeepTheNewSocket) {
  WsPeerWorld world;
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  world.Client().AutoReconnect = false;
  ASSERT_TRUE(world.Connect());
  world.Client().Close();
  world.Client().Connect();
  ASSERT_TRUE(world.RunUntil([&] { return world.Connected() == 2; }));
  EXPECT_EQ(world.Closed(), 1);
  std::vector<Answer> later;
  world.Client().Req("Room.Join", Object(R"({"n":1})"), world.Record(later));
  ASSERT_TRUE(world.RunUntil([&] { return !later.empty(); }));
  EXPECT_TRUE(later[0].success);
  EXPECT_EQ(world.PeerCount("open"), 1);
}

TEST(WsClientConnectionTest, ARequestOnTheNewSocketOutlivesTheOldSocketsClose) {
  WsPeerWorld world(R"({"actions": {"Room.Join": {"delayMs": 100}}})");
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  world.Client().AutoReconnect = false;
  ASSERT_TRUE(world.Connect());
  world.Client().Close();
  world.Client().Connect();
  // No frame runs meanwhile: the old socket's close is still queued when the request goes out.
  ASSERT_TRUE(world.WaitFor([&] { return world.Client().IsConnected(); }));
  std::vector<Answer> answers;
  world.Client().ReqNow("Room.Join", Object(R"({"n":2})"), world.Record(answers));
  ASSERT_TRUE(world.RunUntil([&] { return !answers.empty(); }));
  EXPECT_TRUE(answers[0].success) << answers[0].error;
  EXPECT_EQ(answers[0].ret, R"({"n":2})");
  EXPECT_FALSE(world.Logs().Contains("收到未知请求ID"));
}

TEST(WsClientConnectionTest, AFrameAboveOneMebibyteEndsTheConnection) {
  WsPeerWorld world;
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  world.Client().AutoReconnect = false;
  world.Client().AutoPing = false;
  std::size_t received = 0;
  world.Client().Router.Register(
      "Big.Data", [&](const RPCReqPtr& req) { received = req->Param->Item("s")->AsString().size(); });
  ASSERT_TRUE(world.Connect());
  auto frameOf = [](std::size_t total) {
    std::string head = R"({"T":"Push","ID":1,"A":"Big.Data","P":{"s":")";
    std::string tail = R"("}})";
    return head + std::string(total - head.size() - tail.size(), 'x') + tail;
  };
  ASSERT_TRUE(world.Control("/_control/send-text", frameOf(WsTransport::kMaxMessageBytes)));
  ASSERT_TRUE(world.RunUntil([&] { return received > 0; }));
  EXPECT_TRUE(world.Client().IsConnected());
  ASSERT_TRUE(world.Control("/_control/send-text", frameOf(WsTransport::kMaxMessageBytes + 1)));
  ASSERT_TRUE(world.RunUntil([&] { return world.Closed() == 1; }));
  EXPECT_FALSE(world.Client().IsConnected());
}

TEST(WsClientConnectionTest, ACreatedClientLivesOnItsOwnPersistentObject) {
  WsPeerWorld world;
  EXPECT_EQ(world.Client().Name(), "WsClient");
  EXPECT_EQ(world.Client().GetSceneObject().GetScene(), &Engine::Runtime::Current()->PersistentScene());
}

TEST(WsClientConnectionTest, DisablingClosesAndMakesNoNewConnection) {
  WsPeerWorld world;
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  ASSERT_TRUE(world.Connect());
  world.Client().SetEnabled(false);
  EXPECT_FALSE(world.Client().IsConnected());
  ASSERT_TRUE(world.RunUntil([&] { return world.PeerCount("open") == 0; }));
  world.PassSeconds(3);
  EXPECT_EQ(world.PeerCount("connections"), 1);
  EXPECT_EQ(world.Client().ConnectTries(), 0);
  // Connecting again enables it.
  ASSERT_TRUE(world.Connect());
  EXPECT_TRUE(world.Client().Enabled());
}

TEST(WsClientConnectionTest, ThePeerRefusesAScriptItCannotRead) {
  const char* scripts[] = {
      "[1]",
      "not json",
      R"({"actions": {"Room.Join": 3}})",
      R"({"actions": {"Room.Join": [{"reply": 1}, 2]}})",
      R"({"aes": {"key": 1, "iv": "x"}})",
  };
  WsPeerWorld world;
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  for (const char* script : scripts)
    EXPECT_FALSE(world.Server().Script(script)) << script;
  EXPECT_TRUE(world.Server().Script(R"({"actions": {"Room.Join": {"reply": 1}}})"));
}

}  // namespace
}  // namespace TavPlugin::RPC
