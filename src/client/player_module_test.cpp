// The player module: its vibration behind the settings switch, its start stamps and the legacy
// prop counters it reads and writes directly.
#include "client/player_module.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "client/testing/reward_test_world.h"
#include "client/testing/vibration_setting_cases.h"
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

// Gives each test fresh preferences in a scratch folder, a fake clock and a module whose
// vibrations are recorded as pairs of duration and amplitude. The preferences and cipher keys are
// reached through static calls, so they are set up before a test body runs.
class PlayerModuleTest : public testing::Test {
 protected:
  PlayerModuleTest() : clock_(1709985600000), scopedClock_(clock_) {
    Engine::Preferences::Default().Load(folder_.Path());
    // PlayerPrefsAES encrypts what it stores, so the keys are in place before the tests write a
    // setting or counter.
    TavPlugin::Security::CipherKeys::SetDefaultKeys("AESKey", {"test-key-16bytes", "test-iv-16-bytes"});
    PlayerModule::Links links;
    links.vibrate = [this](int duration, int amplitude) { vibrations_.emplace_back(duration, amplitude); };
    module_.SetLinks(std::move(links));
  }
  // The default keys are not fixture members and would otherwise outlast this test.
  ~PlayerModuleTest() override { TavPlugin::Security::CipherKeys::ClearDefaultKeys(); }

  TavPlugin::Testing::ScratchFolder folder_;
  Engine::FakeClock clock_;
  Engine::ScopedClockSource scopedClock_;
  PlayerModule module_;
  std::vector<std::pair<int, int>> vibrations_;
};

TEST_F(PlayerModuleTest, VibratesOnlyWhileTheSettingIsOn) {
  for (const auto& each : Testing::kVibrationSettingCases) {
    SCOPED_TRACE(each.name);
    each.Store();
    // Drops what the previous case recorded, so the comparison covers the single call below.
    vibrations_.clear();
    module_.Vibration(10, 1);
    EXPECT_EQ(vibrations_, (each.vibrates ? std::vector<std::pair<int, int>>{{10, 1}}
                                          : std::vector<std::pair<int, int>>{}));
  }
}

TEST_F(PlayerModuleTest, InitStampsTheStartAndSavesNothing) {
  // Moving the clock after construction shows that Init takes its own reading: 1709985600 + 42 =
  // 1709985642. A stamp taken when the module was built would miss the 42 seconds.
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

// Takes each counter from its default through its lower limit: 5 drops to 4, a written 1 drops to
// 0, and the next use is refused. A written -3 is refused too and stays -3, so a refusal does not
// reset the value.
TEST_F(PlayerModuleTest, LegacyCountersStartAtFiveAndRefuseBelowOne) {
  // Plain function pointers suffice because the counter methods are static, which lets one loop
  // cover all three sets.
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
    // The fallback of -1 differs from the module's own default, so reading 4 proves that the use
    // was really stored under this name.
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

// One helper call with the bag state before it and everything it may affect after it: answer,
// coins, items, toasts, dialogs and save writes.
struct HelperCase {
  const char* name;
  int coins;  // owned before
  std::function<bool()> call;
  bool answer;
  int coinsAfter;
  std::map<int, int> amountsAfter;  // item id: amount; -1 for no entry
  std::vector<std::string> tips;
  int coinDialogs;
  std::size_t writes;
};

class PlayerHelperTest : public Testing::RewardTestWorld {};

TEST_F(PlayerHelperTest, CoinAndPropHelpersGoThroughTheBag) {
  // The item ids under which the bag is searched after a call; the map in each case uses them as
  // keys.
  constexpr int kRevoke = 2;
  constexpr int kMagic = 3;
  constexpr int kShuffling = 4;
  constexpr int kWallPaper = 101;
  using Tips = std::vector<std::string>;
  // Returns a closure instead of calling the helper at once, since the case's client does not
  // exist yet while the table is built. Capturing by value keeps the arguments alive until then.
  const auto addCoin = [](int coin, bool isTip) {
    return [=] { return PlayerModule::AddCoin(coin, isTip); };
  };
  const auto useCoin = [](int coin) { return [=] { return PlayerModule::UseCoin(coin); }; };
  const auto buyProp = [](ItemType type, int num, bool isCost) {
    return [=] { return PlayerModule::BuyProp(type, num, isCost); };
  };
  const auto addItem = [](ItemType type, int num) {
    return [=] { return PlayerModule::AddItem(type, num); };
  };
  // Two props for 250 coins leave 50, so each costs 100, and 199 coins are one short of the same
  // purchase. Calls that change something expect a single write, even when a purchase alters both
  // coins and props; refused calls expect none.
  const HelperCase cases[] = {
      {"add coins with the toast", 100, addCoin(50, true), true, 150, {}, Tips{"+50 coins"}, 0, 1},
      {"add coins quietly", 100, addCoin(50, false), true, 150, {}, Tips{}, 0, 1},
      {"a refused change shows no toast", 100, addCoin(-500, true), false, 100, {}, Tips{}, 0, 0},
      {"use coins", 100, useCoin(100), true, 0, {}, Tips{}, 0, 1},
      {"use more coins than owned", 99, useCoin(100), false, 99, {}, Tips{"Not enough coins"}, 1, 0},
      {"buy props", 250, buyProp(ItemType::PropMagic, 2, true), true, 50, {{kMagic, 2}}, Tips{}, 0, 1},
      {"buy props without the coins",
       199,
       buyProp(ItemType::PropMagic, 2, true),
       false,
       199,
       {{kMagic, 0}},
       Tips{},
       0,
       0},
      {"props for free", 0, buyProp(ItemType::PropRevoke, 3, false), true, 0, {{kRevoke, 3}}, Tips{}, 0, 1},
      {"add a prop with its toast",
       0,
       addItem(ItemType::PropShuffling, 2),
       true,
       0,
       {{kShuffling, 2}},
       Tips{"+2 shuffle"},
       0,
       1},
      {"add another item without a toast",
       0,
       addItem(ItemType::WallPaper, 1),
       true,
       0,
       {{kWallPaper, 1}},
       Tips{},
       0,
       1},
  };
  for (const HelperCase& each : cases) {
    SCOPED_TRACE(each.name);
    NextCase();
    // Item 1 holds the coins. The save is written before the client starts, so that the bag loads
    // this amount.
    WriteSave(R"({"ModBag": {"1": {"ID": 1, "Amount": )" + std::to_string(each.coins) + "}}}");
    // ASSERT rather than EXPECT, because the steps below need a running client and its bag.
    ASSERT_NE(StartClientWith({ModuleSlot::Player}), nullptr);
    EXPECT_EQ(PlayerModule::Coin(), each.coins);
    Record();
    EXPECT_EQ(each.call(), each.answer);
    EXPECT_EQ(PlayerModule::Coin(), each.coinsAfter);
    // Find returns null for an item without an entry, which is mapped to -1 to keep it apart from
    // an entry holding 0. The refused purchase expects such an entry at 0.
    for (const auto& [id, amount] : each.amountsAfter) {
      const BagItemInfo* info = Bag().Find(id);
      EXPECT_EQ(info != nullptr ? info->Amount : -1, amount) << "item " << id;
    }
    EXPECT_EQ(tips_, each.tips);
    EXPECT_EQ(coinDialogs_, each.coinDialogs);
    EXPECT_EQ(writes_.size(), each.writes) << "one write per call that changed something";
  }
}

}  // namespace
}  // namespace GameClient
