// The game-service client against the stand-in: what goes over the wire, and that every record
// arrives, once, whatever the server or the process does meanwhile.

#include <gtest/gtest.h>

#include "client/client_config.h"
#include "engine/web/web_reachability.h"
#include "services/vantor/client_config_link.h"
#include "services/vantor/vantor_center.h"
#include "services/vantor/vantor_test_world.h"

namespace TavPlugin::VantorCenter {
namespace {

using namespace Data::Json;
using Testing::TestConfig;
using Testing::VantorWorld;

// Each new account is one "login" record.
void MakeLogins(int count, int& made, const std::string& prefix = "user") {
  for (int i = 0; i < count; ++i)
    VantorCenter::SetAccount(prefix + std::to_string(made++), "none");
}

bool AllArrived(VantorWorld& world, int made) {
  return world.ServerCount("records") - world.ServerCount("duplicates") >= made &&
         world.EventFiles().empty() && !VantorCenter::IsSendingLog();
}

TEST(VantorCenterUpload, SendsRawDeflatedBatchesWithTheServiceHeaders) {
  VantorWorld world;
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  VantorCenter::Init(TestConfig());
  VantorCenter::SetAccount("device-1", "none");
  ASSERT_TRUE(world.RunUntil([&] { return AllArrived(world, 2); }));

  auto log = world.Server().Log();
  ASSERT_GE(log->Count(), 1);
  auto upload = (*log)[0];
  EXPECT_EQ(upload->Item("path")->OptString(), "/api/report/upload");
  EXPECT_EQ(upload->Item("method")->OptString(), "POST");
  EXPECT_EQ(upload->Item("contentType")->OptString(), "application/json");
  EXPECT_EQ(upload->Item("contentEncoding")->OptString(), "deflate");
  EXPECT_EQ(upload->Item("transferEncoding")->OptString(), "") << "the body must go with a Content-Length";
  EXPECT_FALSE(upload->Item("headers")->Item("Content-Length")->OptString().empty());

  JObjectPtr body = JObject::OptParse(upload->Item("body")->OptString());
  JTokenPtr p = (*body)["P"];
  ASSERT_TRUE(p->IsObject()) << upload->Item("body")->OptString();
  // With an "open" record the batch says who is sending.
  EXPECT_EQ(p->Item("appId")->OptString(), "app-1");
  EXPECT_EQ(p->Item("pkgType")->OptString(), "test");
  EXPECT_EQ(p->Item("pkgVersion")->OptString(), "3.-1");
  EXPECT_EQ(p->Item("udid")->OptString(), "device-1");
  EXPECT_EQ(p->Item("info")->ToString(), R"({"model":"desktop"})");
  EXPECT_GT(p->Item("time")->OptLong(), Testing::kStartSeconds);
  auto logs = p->Item("logs")->GetArray();
  ASSERT_TRUE(logs);
  ASSERT_EQ(logs->Count(), 2);
  auto open = (*logs)[0];
  EXPECT_EQ(open->ToString(), R"({"type":"open","sid":")" + *VantorCenter::SessionID() + R"(","time":)" +
                                  std::to_string(VantorCenter::SessionStart()) + "}");
  EXPECT_EQ((*logs)[1]->Item("type")->OptString(), "login");
  EXPECT_EQ((*logs)[1]->Item("uid")->OptString(), "device-1");
  EXPECT_EQ(VantorCenter::SessionID()->size(), 32u);
  EXPECT_EQ(VantorCenter::SessionID()->find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(VantorCenterUpload, RecordsMadeWhileTheServerIsDownAndAcrossARestartAllArriveOnce) {
  VantorWorld world;
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  world.Server().Stop();  // down: connection refused

  int logins = 0;
  VantorCenter::Init(TestConfig());
  MakeLogins(70, logins, "a");
  // Several rounds fail meanwhile; nothing is lost.
  for (int i = 0; i < 20; ++i)
    world.Frame();
  ASSERT_FALSE(world.EventFiles().empty());

  // The process goes: state gone, files kept. The new process continues the session.
  world.RestartClient();
  VantorCenter::Init(TestConfig());
  MakeLogins(65, logins, "b");
  for (int i = 0; i < 10; ++i)
    world.Frame();

  ASSERT_TRUE(world.Server().Restart()) << world.Server().Problem();
  const int made = 1 + logins;
  ASSERT_TRUE(world.RunUntil([&] { return AllArrived(world, made); }));
  EXPECT_EQ(world.ServerCount("records"), made);
  EXPECT_EQ(world.ServerCount("duplicates"), 0);
  EXPECT_TRUE(world.EventFiles().empty());
  RecordProperty("records_made", made);
  RecordProperty("uploads", world.ServerCount("uploads"));
}

TEST(VantorCenterUpload, ALostReplyDuplicatesOnlyThatBatch) {
  VantorWorld world;
  ASSERT_TRUE(world.StartServer(R"({"Report.Upload": [{}, {"storeThenDrop": true}, {}]})"))
      << world.Server().Problem();
  int logins = 0;
  VantorCenter::Init(TestConfig());
  MakeLogins(119, logins);  // 120 records: batches of 50, 50, 20
  const int made = 120;
  ASSERT_TRUE(world.RunUntil([&] { return AllArrived(world, made); }));
  EXPECT_EQ(world.ServerCount("records"), made + 50);
  EXPECT_EQ(world.ServerCount("duplicates"), 50);
  // The second batch went twice, then the rest in order.
  EXPECT_EQ(world.Server().State()->Item("batches")->ToString(), "[50,50,50,20]");
}

TEST(VantorCenterUpload, AHungUploadTimesOutAndTheNextGoesOut) {
  VantorWorld world;
  ASSERT_TRUE(world.StartServer(R"({"Report.Upload": [{"hang": true}, {}]})")) << world.Server().Problem();
  VantorCenter::Tuning().requestTimeoutSeconds = 1;
  int logins = 0;
  VantorCenter::Init(TestConfig());
  MakeLogins(3, logins);
  ASSERT_TRUE(world.RunUntil([&] { return world.Server().State()->Item("held")->OptInt() == 1; }));
  // Made while the hung upload is under way: they wait in the pending file.
  MakeLogins(2, logins);
  EXPECT_TRUE(world.Store().IsFileExist(Files::kPending));

  ASSERT_TRUE(world.RunUntil([&] { return !VantorCenter::IsSendingLog(); })) << "the upload never timed out";
  // From the time-out on, frames (one second each) until the next upload goes out.
  int frames = 0;
  while (!VantorCenter::IsSendingLog() && frames < 60) {
    world.Frame();
    ++frames;
  }
  EXPECT_LE(frames, 6);
  RecordProperty("seconds_from_time_out_to_next_upload", frames);

  const int made = 1 + logins;
  ASSERT_TRUE(world.RunUntil([&] { return AllArrived(world, made); }));
  EXPECT_EQ(world.ServerCount("records"), made);
  EXPECT_EQ(world.ServerCount("duplicates"), 0);
  EXPECT_FALSE(world.Store().IsFileExist(Files::kPending));
  world.Server().Release();
}

TEST(VantorCenterUpload, KeepsTheBatchUnlessTheServerAnswered) {
  struct Case {
    const char* name;
    const char* firstAnswer;
    // Of the first batch (3 records): what the server ends up holding, and how many twice.
    int stored;
    int duplicates;
  };
  const Case cases[] = {
      {"status 500", R"({"status": 500})", 3, 0},
      {"an HTML page", R"({"raw": "<html><body>proxy</body></html>"})", 3, 0},
      {"a JSON array", R"({"raw": "[1,2]"})", 3, 0},
      {"connection dropped", R"({"drop": true})", 3, 0},
      // Stored, then the answer is cut off: the batch goes again.
      {"cut short", R"({"truncated": true})", 6, 3},
      // The server refused it for good: it counts as delivered.
      {"an E answer", R"({"error": "bad batch"})", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VantorWorld world;
    ASSERT_TRUE(world.StartServer(std::string(R"({"Report.Upload": [)") + c.firstAnswer + ", {}]}"))
        << world.Server().Problem();
    int logins = 0;
    VantorCenter::Init(TestConfig());
    MakeLogins(2, logins);
    ASSERT_TRUE(
        world.RunUntil([&] { return world.Server().Log()->Count() >= 1 && !VantorCenter::IsSendingLog(); }));
    // Later records prove that uploads go on after the first answer.
    MakeLogins(2, logins, "later");
    ASSERT_TRUE(world.RunUntil([&] {
      return world.EventFiles().empty() && !VantorCenter::IsSendingLog() &&
             world.ServerCount("records") >= c.stored + 2;
    }));
    EXPECT_EQ(world.ServerCount("records"), c.stored + 2);
    EXPECT_EQ(world.ServerCount("duplicates"), c.duplicates);
  }
}

TEST(VantorCenterUpload, TheServersHeartbeatAndConfigReachTheClientConfig) {
  VantorWorld world;
  ASSERT_TRUE(world.StartServer(
      R"({"Report.Upload": [{"reply": {"hbTime": 2, "config": {"is_level": 7, "share_url": "s"}}}, {"reply": {}}]})"))
      << world.Server().Problem();
  GameClient::ClientConfig config;
  int link = LinkClientConfig([&config] { return &config; });
  VantorCenter::Init(TestConfig());
  EXPECT_EQ(config.CheckUpdateURL, world.Server().Url("/api/update/check"));
  ASSERT_TRUE(world.RunUntil([&] { return config.is_level == 7; }));
  EXPECT_EQ(config.ShareURL, "s");
  EXPECT_EQ(VantorCenter::HeartbeatInterval(), 2);
  EXPECT_EQ(world.Store().Read(Files::kConfig).value_or(""), R"({"is_level":7,"share_url":"s"})");
  ASSERT_TRUE(world.RunUntil([&] { return world.ServerCount("alive") >= 2; }));

  // The next object answer has no "hbTime": the beat stops.
  VantorCenter::SetAccount("someone", "none");
  ASSERT_TRUE(world.RunUntil([&] { return VantorCenter::HeartbeatInterval() == 0; }));
  int beats = world.ServerCount("alive");
  for (int i = 0; i < 10; ++i)
    world.Frame();
  EXPECT_LE(world.ServerCount("alive"), beats + 1) << "at most one beat was already on its way";
  EXPECT_EQ(config.is_level, 7) << "an answer without config keeps the last one";
  UnlinkClientConfig(link);
}

TEST(VantorCenterUpload, RequestApiAnswersAsItsCallersRead) {
  struct Case {
    const char* name;
    const char* entry;
    bool netErr;
    const char* err;  // nullptr: none
    const char* ret;  // the text of ret, nullptr: null
  };
  const Case cases[] = {
      {"a reply", R"({"reply": {"id": 5}})", false, nullptr, R"({"id":5})"},
      {"an E answer", R"({"error": "no such order"})", false, "no such order", nullptr},
      {"an HTML page", R"({"raw": "<html></html>"})", false, "Response format error!", nullptr},
      {"status 500", R"({"status": 500})", true, nullptr, nullptr},
  };
  VantorWorld world;
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(world.Server().Script(std::string(R"({"Order.CreateOrder": )") + c.entry + "}"));
    bool answered = false;
    std::optional<std::string> netErr, err;
    JTokenPtr ret;
    auto p = MakeToken<JObject>();
    p->Set("id", 1);
    VantorCenter::RequestAPI("Order.CreateOrder", p, [&](const auto& n, const auto& e, const JTokenPtr& r) {
      answered = true;
      netErr = n;
      err = e;
      ret = r;
    });
    ASSERT_TRUE(world.RunUntil([&] { return answered; }));
    EXPECT_EQ(netErr.has_value(), c.netErr);
    EXPECT_EQ(err.value_or("<none>"), c.err ? c.err : "<none>");
    EXPECT_EQ(ret ? ret->ToString() : "<null>", c.ret ? c.ret : "<null>");
  }
  auto log = world.Server().Log();
  EXPECT_EQ((*log)[log->Count() - 1]->Item("path")->OptString(), "/api/order/createorder");
  EXPECT_EQ((*log)[log->Count() - 1]->Item("body")->OptString(), R"({"P":{"id":1}})");
}

TEST(VantorCenterUpload, ADamagedOlderFileIsKeptAsideAndTheOthersStillGo) {
  VantorWorld world;
  ASSERT_TRUE(world.StartServer()) << world.Server().Problem();
  std::int64_t now = Engine::WallClock::NowUnixSeconds();
  const std::string damaged = Files::EventPath(now - 100);
  world.Store().Save(damaged, "[{\"type\":\"login\",");
  world.Store().Save(Files::EventPath(now - 50), R"([{"type":"login","sid":"s","time":7,"uid":"old"}])");
  VantorCenter::Init(TestConfig());
  ASSERT_TRUE(world.RunUntil([&] { return AllArrived(world, 2); }));
  EXPECT_EQ(world.ServerCount("records"), 2);
  EXPECT_EQ(world.Store().Read(damaged + ".bad").value_or(""), "[{\"type\":\"login\",");
  // The newer file took the session's "open"; the damaged one never went as an empty batch.
  EXPECT_EQ(world.Server().State()->Item("batches")->ToString(), "[2]");
}

TEST(VantorCenterUpload, NothingGoesOutWhileTheInternetIsUnreachable) {
  VantorWorld world;
  ASSERT_TRUE(world.StartServer(R"({"Report.Upload": {"reply": {"hbTime": 1}}})"))
      << world.Server().Problem();
  Engine::SetReachabilityOverride(Engine::NetworkReachability::NotReachable);
  VantorCenter::Init(TestConfig());
  for (int i = 0; i < 20; ++i)
    world.Frame();
  EXPECT_EQ(world.Server().Log()->Count(), 0);
  EXPECT_FALSE(world.EventFiles().empty());

  Engine::SetReachabilityOverride(std::nullopt);
  ASSERT_TRUE(world.RunUntil([&] { return AllArrived(world, 1) && world.ServerCount("alive") >= 1; }));
  Engine::SetReachabilityOverride(Engine::NetworkReachability::NotReachable);
  int beats = world.ServerCount("alive");
  for (int i = 0; i < 10; ++i)
    world.Frame();
  EXPECT_LE(world.ServerCount("alive"), beats + 1) << "at most one beat was already on its way";
  Engine::SetReachabilityOverride(std::nullopt);
}

TEST(VantorCenterUpload, AFileOfMoreThanFiftySendsFiftyAndKeepsTheRestInPlace) {
  VantorWorld world;
  // The second upload hangs, so the file can be read between the two.
  ASSERT_TRUE(world.StartServer(R"({"Report.Upload": [{}, {"hang": true}]})")) << world.Server().Problem();
  std::int64_t now = Engine::WallClock::NowUnixSeconds();
  const std::string big = Files::EventPath(now - 100);
  auto records = MakeToken<JArray>();
  for (int i = 1; i <= 120; ++i) {
    auto record = MakeToken<JObject>();
    record->Set("type", "login");
    record->Set("time", i);
    records->Add(record);
  }
  world.Store().Save(big, records->ToString());
  VantorCenter::Init(TestConfig());
  ASSERT_TRUE(world.RunUntil([&] { return world.ServerCount("held") == 1; }));
  EXPECT_EQ(world.Server().State()->Item("batches")->ToString(), "[50]");
  auto rest = Files::ReadRecords(world.Store(), big).records;
  ASSERT_EQ(rest->Count(), 70);
  EXPECT_EQ((*rest)[0]->Item("time")->OptInt(), 51);
  EXPECT_EQ((*rest)[69]->Item("time")->OptInt(), 120);
  world.Server().Release();
}

}  // namespace
}  // namespace TavPlugin::VantorCenter
