/*
 * Drives the statistics module with a desktop native side that records each reported event, and a
 * game-service link whose hooks note their calls. Events are sent directly or through the
 * StatEvent sink and compared with that record. Init is checked for the order of its steps and for
 * the identity it hands over. The VantorConfig test uses no fixture and checks only how version
 * texts are put together.
 */
#include "services/analytics/analytcs_module.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/stat_event.h"
#include "engine/platform/platform_device.h"
#include "engine/platform/preferences.h"
#include "engine/testing/temporary_folder.h"
#include "foundation/security/cipher_keys.h"
#include "foundation/tables/json_lite_db.h"
#include "platform/desktop/desktop_native_side.h"
#include "platform/native_bridge_locator.h"
#include "services/analytics/game_service_link.h"
#include "services/analytics/vantor_config.h"
#include "services/native/native_module.h"

namespace GameClient {
namespace {

using Platform::NativeMap;
using Platform::Desktop::ReportedEvent;

// A statistics module on the desktop native side (whose record the tests read), with a scratch
// preference store for the device id.
class AnalytcsModuleTest : public testing::Test {
 protected:
  // These settings are process-wide, so they are made before each test body. Forgetting the device
  // id keeps a value remembered from an earlier test from hiding "device-7". The members, native_
  // included, are already built when the bridge is installed here.
  AnalytcsModuleTest() {
    Engine::Preferences::Default().Load(folder_.Path());
    TavPlugin::Security::CipherKeys::SetDefaultKeys("AESKey", {"test-key-16bytes", "test-iv-16-bytes"});
    Engine::SystemInfo::SetDeviceUniqueIdentifierForTests("device-7");
    NativeModule::ForgetDeviceIDForTests();
    Platform::SetNativeBridge(phone_);
  }
  // The link's hooks may refer to locals of the finished test body, and the sink to this fixture,
  // so both are emptied before another test can call them.
  ~AnalytcsModuleTest() override {
    GameServiceLink::Set({});
    StatEvent::SetSink({});
    Platform::SetNativeBridge(nullptr);
    NativeModule::ForgetDeviceIDForTests();
    Engine::SystemInfo::SetDeviceUniqueIdentifierForTests("");
    TavPlugin::Security::CipherKeys::ClearDefaultKeys();
  }

  Engine::Testing::TemporaryFolder folder_{"analytcs"};
  std::shared_ptr<Platform::Desktop::DesktopNativeSide> phone_ =
      std::make_shared<Platform::Desktop::DesktopNativeSide>();
  NativeModule native_{NativeModuleHost{}};
  // Declared after native_, whose address it hands out; the lookup runs only when the module is
  // used.
  AnalytcsModule module_{[this] { return &native_; }};
};

TEST_F(AnalytcsModuleTest, EventsReachTheNativeSideWithTheirIdAndTypedValues) {
  const StatMap levelAndWin = StatEvent::Param({"level", 12, "win", true});
  // 5000000000 is beyond a 32-bit int, whose maximum is 2147483647, so a narrowed long would show.
  // The text "12" must stay a text although it looks like a number.
  const StatMap kinds = {{"int", 3},       {"long", std::int64_t{5000000000}}, {"float", 2.5f},
                         {"double", 0.25}, {"text", std::string("12")},        {"no", false}};
  const StatMap empty;
  const struct {
    const char* name;
    const StatMap* params;
    ReportedEvent reported;
  } cases[] = {
      {"a number and a bool",
       &levelAndWin,
       {"Level_Start", NativeMap{{"level", 12.0}, {"win", std::string("True")}}}},
      {"every kind",
       &kinds,
       {"Level_Start", NativeMap{{"int", 3.0},
                                 {"long", 5000000000.0},
                                 {"float", 2.5},
                                 {"double", 0.25},
                                 {"text", std::string("12")},
                                 {"no", std::string("False")}}}},
      {"no parameters", &empty, {"Level_Start", NativeMap{}}},
      {"a null map", nullptr, {"Level_Start", NativeMap{}}},
  };
  for (const auto& each : cases) {
    module_.Event("Level_Start", "", each.params);
    ASSERT_FALSE(phone_->ReportedEvents().empty()) << each.name;
    EXPECT_EQ(phone_->ReportedEvents().back(), each.reported) << each.name;
  }
  // One report per case, so the null map is neither dropped nor sent twice.
  EXPECT_EQ(phone_->ReportedEvents().size(), std::size(cases));
}

TEST_F(AnalytcsModuleTest, TheCatalogueTriggersThroughTheSinkWithItsExactIds) {
  // Takes the place of the game's own wiring: Trigger calls this sink, which passes the id and the
  // parameters to the module.
  StatEvent::SetSink([this](const std::string& id, const StatMap* params) { module_.Event(id, "", params); });
  StatEvent::LevelSuccess.Trigger({"level", 1, "time", 12.5f});
  StatEvent::UserProperty.Trigger({"PlayDays", 1});
  StatEvent::AdRewardAnyFinish.Trigger(StatEvent::AdRewardAnyParams("LuckTurnDialog", true));
  // The reported id can differ from the constant's name: this one goes out as "new_user_fps". 59.5
  // and 12.5 are exact in a float, so the comparison with doubles holds.
  StatEvent::Newuserfps.Trigger({"Newuserfps", 59.5f});
  EXPECT_EQ(phone_->ReportedEvents(),
            (std::vector<ReportedEvent>{
                {"Level_Success", NativeMap{{"level", 1.0}, {"time", 12.5}}},
                {"UserProperty", NativeMap{{"PlayDays", 1.0}}},
                {"Ad_Reward_Any_Finish",
                 NativeMap{{"scenes", std::string("addDiamond")}, {"local", std::string("LuckTurnDialog")}}},
                {"new_user_fps", NativeMap{{"Newuserfps", 59.5}}}}));
}

TEST_F(AnalytcsModuleTest, InitStartsTheGameServiceWithThisGamesIdentityThenCallsBack) {
  // All three callbacks write to this one list, so it proves their order and not only that they
  // ran.
  std::vector<std::string> order;
  std::shared_ptr<const VantorConfig> config;
  GameServiceLink link;
  link.init = [&](std::shared_ptr<const VantorConfig> given) {
    order.push_back("init");
    // Keeps the config beyond the hook, so its values can be read after Init has returned.
    config = std::move(given);
  };
  link.setAccount = [&](const std::string& id, const std::string& name) {
    order.push_back("account " + id + " " + name);
  };
  GameServiceLink::Set(std::move(link));
  TavPlugin::Data::JsonLiteDB::JsonLiteDB db;
  // Init uses neither the database nor the JSON, so an empty one and null are enough.
  module_.Init(db, nullptr, [&] { order.push_back("cb"); });

  EXPECT_EQ(order, (std::vector<std::string>{"init", "account device-7 none", "cb"}));
  ASSERT_TRUE(config);
  EXPECT_EQ(config->AppID(), "4D4154434850555A5A4C453344303031");
  EXPECT_EQ(config->UDID(), "device-7");
  EXPECT_EQ(config->PkgType(), "desktop");
  EXPECT_EQ(config->PkgVersion(), "0.-1") << "no client: version code 0, no patch index";
  ASSERT_TRUE(config->DeviceInfo());
  EXPECT_EQ(config->DeviceInfo()->Item("os")->OptString(), "Linux");
}

// No link is set here; the test relies on the fixture's destructor having emptied the one left by
// an earlier test.
TEST_F(AnalytcsModuleTest, WithoutAGameServiceClientInitStillCallsBack) {
  TavPlugin::Data::JsonLiteDB::JsonLiteDB db;
  bool calledBack = false;
  module_.Init(db, nullptr, [&] { calledBack = true; });
  EXPECT_TRUE(calledBack);
}

TEST(VantorConfigTest, PackageVersionIsTheVersionCodeAndThePatchLevel) {
  // The two numbers are joined by a dot even when the patch is negative, so 105 and -1 give
  // "105.-1".
  const struct {
    int versionCode;
    int patch;
    const char* text;
  } cases[] = {{105, 3, "105.3"}, {105, -1, "105.-1"}, {105, 0, "105.0"}, {1, 12, "1.12"}};
  for (const auto& each : cases) {
    // The sources are the native lookup, left empty here, then the version code and the patch
    // level.
    VantorConfig config({{}, [&] { return each.versionCode; }, [&] { return each.patch; }});
    EXPECT_EQ(config.PkgVersion(), each.text);
    EXPECT_EQ(PkgVersionText(each.versionCode, each.patch), each.text);
  }
  EXPECT_EQ(VantorConfig(VantorConfig::ClientSources()).PkgVersion(), "0.-1")
      << "the patch level stays -1 until a patch index exists";
}

}  // namespace
}  // namespace GameClient
