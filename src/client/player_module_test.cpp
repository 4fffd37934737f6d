// The player module: its vibration behind the settings switch, its start stamps and the legacy
// prop counters it reads and writes directly.
#include "client/player_module.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/platform/preferences.h"
#include "engine/time/wall_clock.h"
#include "foundation/json/j_object.h"
#include "foundation/security/cipher_keys.h"
#include "foundation/storage/player_prefs_aes.h"
#include "foundation/storage/storage_test_support.h"
#include "foundation/tables/json_lite_db.h"

namespace GameClient {
namespace {

using TavPlugin::PlayerPrefsAES;

class PlayerModuleTest : public testing::Test {
 protected:
  PlayerModuleTest() : clock_(1709985600000), scopedClock_(clock_) {
    Engine::Preferences::Default().Load(folder_.Path());
    TavPlugin::Security::CipherKeys::SetDefaultKeys("AESKey", {"test-key-16bytes", "test-iv-16-bytes"});
    PlayerModule::Links links;
    links.vibrate = [this](int duration, int amplitude) { vibrations_.emplace_back(duration, amplitude); };
    module_.SetLinks(std::move(links));
  }
  ~PlayerModuleTest() override { TavPlugin::Security::CipherKeys::ClearDefaultKeys(); }

  TavPlugin::Testing::ScratchFolder folder_;
  Engine::FakeClock clock_;
  Engine::ScopedClockSource scopedClock_;
  PlayerModule module_;
  std::vector<std::pair<int, int>> vibrations_;
};

TEST_F(PlayerModuleTest, VibratesOnlyWhileTheSettingIsOn) {
  const struct {
    const char* name;
    std::optional<bool> setting;  // nothing stored: the default
    bool vibrates;
  } cases[] = {
      {"by default", std::nullopt, true}, {"switched off", false, false}, {"switched on", true, true}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    if (each.setting) PlayerPrefsAES::SetBool("SettingVibration", *each.setting);
    vibrations_.clear();
    module_.Vibration(10, 1);
    EXPECT_EQ(vibrations_, (each.vibrates ? std::vector<std::pair<int, int>>{{10, 1}}
                                          : std::vector<std::pair<int, int>>{}));
  }
}

TEST_F(PlayerModuleTest, InitStampsTheStartAndSavesNothing) {
  clock_.AdvanceSeconds(42);
  TavPlugin::Data::JsonLiteDB::JsonLiteDB db;
  bool calledBack = false;
  module_.Init(db, TavPlugin::Data::Json::JObject::Parse("{}"), [&] { calledBack = true; });
  EXPECT_TRUE(calledBack);
  EXPECT_EQ(module_.RunAppTime(), 1709985642);
  EXPECT_EQ(module_.LastShowInterAdsTime(), 1709985642);
  EXPECT_EQ(module_.ToJsonKey(), "");
  EXPECT_EQ(module_.ToJsonValue(), nullptr);
}

TEST_F(PlayerModuleTest, LegacyCountersStartAtFiveAndRefuseBelowOne) {
  struct Counter {
    const char* name;
    int (*read)();
    void (*write)(int);
    bool (*use)();
  };
  const Counter counters[] = {
      {"Prop_RevokeNum", &PlayerModule::Prop_RevokeNum, &PlayerModule::SetProp_RevokeNum,
       &PlayerModule::UseProp_Revoke},
      {"Prop_MagicNum", &PlayerModule::Prop_MagicNum, &PlayerModule::SetProp_MagicNum,
       &PlayerModule::UseProp_Magic},
      {"Prop_ShufflingNum", &PlayerModule::Prop_ShufflingNum, &PlayerModule::SetProp_ShufflingNum,
       &PlayerModule::UseProp_Shuffling},
  };
  for (const Counter& counter : counters) {
    SCOPED_TRACE(counter.name);
    EXPECT_EQ(counter.read(), 5);
    EXPECT_TRUE(counter.use());
    EXPECT_EQ(PlayerPrefsAES::GetInt(counter.name, -1), 4) << "the preference of that name";
    counter.write(1);
    EXPECT_TRUE(counter.use());
    EXPECT_FALSE(counter.use());
    EXPECT_EQ(counter.read(), 0);
    counter.write(-3);
    EXPECT_FALSE(counter.use());
    EXPECT_EQ(counter.read(), -3);
  }
}

}  // namespace
}  // namespace GameClient
