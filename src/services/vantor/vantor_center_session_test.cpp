// The game-service client's records and files, without a server: sessions, rotation, the
// pending list, damaged files, the old version's preferences and the feedback address.

#include <gtest/gtest.h>

#include "services/vantor/vantor_center.h"
#include "services/vantor/vantor_test_world.h"

namespace TavPlugin::VantorCenter {
namespace {

using namespace Data::Json;
using Testing::kStartSeconds;
using Testing::TestConfig;
using Testing::VantorWorld;

// Every record in the event files, oldest file first.
std::vector<JTokenPtr> AllRecords(const VantorWorld& world) {
  // Reads the disk, not the client's memory: a record still in the pending list does not show up
  // here.
  std::vector<JTokenPtr> records;
  for (std::int64_t id : world.EventFiles()) {
    auto read = Files::ReadRecords(world.Store(), Files::EventPath(id));
    for (const auto& record : read.records->Items())
      records.push_back(record);
  }
  return records;
}

// Joins the types with commas, as in "open,login"; no records give "", which the case tables use
// for "nothing was written".
std::string Types(const std::vector<JTokenPtr>& records) {
  std::string types;
  for (const auto& record : records)
    types += (types.empty() ? "" : ",") + record->Item("type")->OptString();
  return types;
}

// Call before Init, whose first call reads the stored session. The fixed id lets a test tell a
// resumed session from a new one.
void WriteSession(const VantorWorld& world, std::int64_t start, std::int64_t last) {
  auto session = MakeToken<JObject>();
  session->Set("se", "0123456789abcdef0123456789abcdef");
  session->Set("start", start);
  session->Set("last", last);
  world.Store().Save(Files::kSession, session->ToString());
}

TEST(VantorCenterSession, ASessionGoesOnOnlyWhenItsLastTimeIsRecentAndPossible) {
  struct Case {
    const char* name;
    std::int64_t startAgo, lastAgo;  // seconds before now; negative: in the future
    const char* records;
    bool sameSession;
  };
  // The limit of 30 s is inclusive. The last two cases hold impossible times (with 10 and 20,
  // "last" lies 10 s before "start"), so the old session gets no "close" and only the new "open"
  // is written.
  const Case cases[] = {
      {"30 s ago: goes on", 100, 30, "", true},
      {"31 s ago: closed", 100, 31, "close,open", false},
      {"last in the future", 100, -5, "open", false},
      {"last before start", 10, 20, "open", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VantorWorld world;
    std::int64_t now = Engine::WallClock::NowUnixSeconds();
    WriteSession(world, now - c.startAgo, now - c.lastAgo);
    VantorCenter::Init(TestConfig());
    auto records = AllRecords(world);
    EXPECT_EQ(Types(records), c.records);
    EXPECT_EQ(*VantorCenter::SessionID() == "0123456789abcdef0123456789abcdef", c.sameSession);
    // The "close" belongs to the old session: it carries the stored id and the stored "last" (now
    // - 31 here), not the time at which Init found it too old.
    if (std::string(c.records) == "close,open") {
      EXPECT_EQ(records[0]->ToString(),
                R"({"type":"close","sid":"0123456789abcdef0123456789abcdef","time":)" +
                    std::to_string(now - c.lastAgo) + "}");
    }
  }
}

TEST(VantorCenterSession, AccountsAndValidityAreRecordedOnce) {
  VantorWorld world;
  VantorCenter::Init(TestConfig());
  VantorCenter::SetAccount("u1", "none");
  VantorCenter::SetAccount("u1", "again");
  VantorCenter::SetAccount("u2", "other");
  VantorCenter::SetValid();
  VantorCenter::SetValid();
  auto records = AllRecords(world);
  // Three SetAccount calls give two logins: the second "u1" differs only in its name, and the name
  // is not compared. So index 2 is the login of "u2" and index 3 the "valid" record.
  EXPECT_EQ(Types(records), "open,login,login,valid");
  EXPECT_EQ(records[2]->Item("name")->OptString(), "other");
  EXPECT_EQ(records[3]->Item("uid")->OptString(), "u2");
  // Compared as text, so the key order counts too; the interval is still 0 because no server has
  // answered.
  EXPECT_EQ(world.Store().Read(Files::kParam).value_or(""), R"({"hbInterval":0,"isValid":true})");
}

TEST(VantorCenterSession, FilesRotateAtFiftyRecordsWithIdsOneApartInTheSameSecond) {
  VantorWorld world;
  VantorCenter::Init(TestConfig());
  for (int i = 0; i < 100; ++i)
    VantorCenter::SetAccount("u" + std::to_string(i), "none");
  // 101 records in one second: files of 50, 50 and 1, named now, now + 1, now + 2.
  std::int64_t now = Engine::WallClock::NowUnixSeconds();
  // The ids are seconds, so a file begun in the same second as the one before takes the next free
  // number. now is read after the loop, hence the clock must not have moved on since Init.
  EXPECT_EQ(world.EventFiles(), (std::vector<std::int64_t>{now, now + 1, now + 2}));
  EXPECT_EQ(Files::ReadRecords(world.Store(), Files::EventPath(now)).records->Count(), 50);
  EXPECT_EQ(Files::ReadRecords(world.Store(), Files::EventPath(now + 2)).records->Count(), 1);
}

TEST(VantorCenterSession, RotationPurgesFilesFourteenDaysOld) {
  VantorWorld world;
  std::int64_t now = Engine::WallClock::NowUnixSeconds();
  // 1209600 s is 14 * 86400: a file of exactly that age goes, while one a second younger stays.
  world.Store().Save(Files::EventPath(now - 1209600), R"([{"type":"login","time":1}])");
  world.Store().Save(Files::EventPath(now - 1209599), R"([{"type":"login","time":2}])");
  VantorCenter::Init(TestConfig());
  // With Init's "open" these 60 logins make 61 new records, past the 50 a file holds, which forces
  // the rotation that does the purge.
  for (int i = 0; i < 60; ++i)
    VantorCenter::SetAccount("u" + std::to_string(i), "none");
  auto ids = world.EventFiles();
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.front(), now - 1209599);
}

TEST(VantorCenterSession, ADamagedEventFileIsKeptAsideAndNeverWrittenOver) {
  VantorWorld world;
  std::int64_t now = Engine::WallClock::NowUnixSeconds();
  std::string damaged = Files::EventPath(now - 10);
  // The JSON breaks off inside a key, so it cannot be parsed. The bytes must survive unchanged
  // under ".bad", and the new "open" goes to another file.
  world.Store().Save(damaged, R"([{"type":"login","ti)");
  VantorCenter::Init(TestConfig());
  EXPECT_FALSE(world.Store().IsFileExist(damaged));
  EXPECT_EQ(world.Store().Read(damaged + ".bad").value_or(""), R"([{"type":"login","ti)");
  EXPECT_EQ(Types(AllRecords(world)), "open");
}

TEST(VantorCenterSession, PendingRecordsOfAnEndedProcessJoinTheEventFiles) {
  VantorWorld world;
  world.Store().Save(Files::kPending, R"([{"type":"login","time":5,"sid":"s","uid":"p","name":"none"}])");
  VantorCenter::Init(TestConfig());
  EXPECT_FALSE(world.Store().IsFileExist(Files::kPending));
  // The pending login comes before "open": Init takes over the leftovers before it writes its own
  // record. The pending file has to be gone by then, or the next start would add the same login
  // again.
  EXPECT_EQ(Types(AllRecords(world)), "login,open");
}

TEST(VantorCenterSession, WithoutABackendRecordsStayOnDisk) {
  VantorWorld world;  // no address configured
  VantorCenter::Init(TestConfig());
  VantorCenter::SetAccount("u", "none");
  for (int i = 0; i < 20; ++i)
    world.Frame();
  EXPECT_EQ(Types(AllRecords(world)), "open,login");
  EXPECT_FALSE(VantorCenter::IsSendingLog());
  // The callback holds these locals by reference, which works only because RequestAPI answers
  // before it returns when there is no backend.
  bool answered = false;
  std::optional<std::string> netErr;
  VantorCenter::RequestAPI("Order.GetList", nullptr, [&](const auto& n, const auto&, const auto&) {
    answered = true;
    netErr = n;
  });
  EXPECT_TRUE(answered) << "a request without a backend fails at once";
  EXPECT_EQ(netErr.value_or(""), "not configured");
  EXPECT_EQ(VantorCenter::CheckUpdateURL(), "");
}

TEST(VantorCenterSession, TheOldVersionsPreferencesMoveIntoFilesOnce) {
  VantorWorld world;
  std::int64_t now = Engine::WallClock::NowUnixSeconds();
  world.Prefs().SetInt("TAV_HB_INTERVAL", 45);
  world.Prefs().SetString("TAV_CONFIG", R"({"is_level":9})");
  world.Prefs().SetString("TAV_ALIVE", std::to_string(now - 10));
  // The old format is "id,start" in one string, with TAV_ALIVE as the "last" time.
  world.Prefs().SetString("TAV_SESSION_NOW", "oldsession," + std::to_string(now - 100));
  world.Prefs().SetString("TAV_SESSION_LOG", R"([{"type":"login","time":3}])");
  VantorCenter::Init(TestConfig());

  EXPECT_EQ(VantorCenter::HeartbeatInterval(), 45);
  EXPECT_EQ(VantorCenter::Config()->ToString(), R"({"is_level":9})");
  // The old session was alive 10 s ago: it goes on.
  EXPECT_EQ(VantorCenter::SessionID().value_or(""), "oldsession");
  // Only the moved login is there: a session that goes on writes no "open".
  EXPECT_EQ(Types(AllRecords(world)), "login");
  for (const char* key :
       {"TAV_HB_INTERVAL", "TAV_CONFIG", "TAV_ALIVE", "TAV_SESSION_NOW", "TAV_SESSION_LOG"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(world.Prefs().HasKey(key));
  }

  // A second start finds nothing more to move.
  world.RestartClient();
  VantorCenter::Init(TestConfig());
  // A repeated move would show as "login,login", and a session that was not resumed as an added
  // "open".
  EXPECT_EQ(Types(AllRecords(world)), "login");
}

TEST(VantorCenterSession, TheFeedbackAddressEncodesItsValues) {
  VantorWorld world;
  GameClient::Services::ServiceAddresses::SetForTests(GameClient::Services::Service::GameService,
                                                      "https://games.example.com/");
  // No Init has run yet, so the address below has a uid but neither appId nor udid.
  VantorCenter::SetAccount("a b&c=d", "none");
  // Unencoded, the "&" would end the uid at "a b" and start a parameter "c" of its own.
  EXPECT_EQ(VantorCenter::FeedBackURL(), "https://games.example.com/feedback?uid=a%20b%26c%3Dd");
  VantorConfig config = TestConfig();
  config.AppID = "app/1?";
  VantorCenter::Init(config);
  EXPECT_EQ(VantorCenter::FeedBackURL(),
            "https://games.example.com/feedback?appId=app%2F1%3F&udid=device-1&uid=a%20b%26c%3Dd");
  EXPECT_EQ(VantorCenter::CheckUpdateURL(), "https://games.example.com/api/update/check");
}

TEST(VantorCenterSession, AResumeAfterMoreThanThirtySecondsClosesTheSession) {
  struct Case {
    const char* name;
    std::int64_t pausedSeconds;
    const char* records;  // after the first "open"
  };
  const Case cases[] = {
      {"a short pause goes on", 20, ""},
      {"a long pause closes", 40, ",close,open"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VantorWorld world;
    VantorCenter::Init(TestConfig());
    // One frame is enough, since the component's alive timer starts at 100, far past its 5 s.
    world.Frame();  // the session's "last" is now
    std::int64_t last = Engine::WallClock::NowUnixSeconds();
    world.Runtime().Pause(true);
    EXPECT_EQ(world.Prefs().GetString("TAV_ALIVE"), std::to_string(last));
    // No frame runs during the pause, so "last" stays put while the clock moves: 20 s is within
    // the limit of 30, 40 s is beyond it.
    world.Clock().AdvanceSeconds(c.pausedSeconds);
    world.Runtime().Pause(false);
    auto records = AllRecords(world);
    EXPECT_EQ(Types(records), std::string("open") + c.records);
    // Only the long pause leaves three records; after the short one there is just the "open", and
    // index 1 would be out of range.
    if (records.size() == 3) {
      EXPECT_EQ(records[1]->Item("time")->OptLong(), last) << "the close carries the session's last time";
    }
  }
}

}  // namespace
}  // namespace TavPlugin::VantorCenter
