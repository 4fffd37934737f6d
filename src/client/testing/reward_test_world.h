#pragma once
// What the tests of the modules that pay with the bag share (sign-in, wheel, the player's
// helpers): the bag's test world with the modules a test names in the client (and, for the new
// day, the game module on a timer utility), a pinned time zone of UTC+8, local stamps by date,
// the toasts' texts, and a recorder of the toasts and the coin dialog.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "client/client.h"
#include "client/client_module_factories.h"
#include "client/client_ui.h"
#include "client/testing/bag_test_world.h"
#include "engine/object/scene_object.h"
#include "engine/time/wall_clock.h"
#include "foundation/localization/localized_dict.h"
#include "foundation/util/utility.h"

namespace GameClient::Testing {

class RewardTestWorld : public BagTestWorld {
 protected:
  static constexpr int kUtcPlus8 = 8 * 3600;

  RewardTestWorld() {
    clock_.SetUtcOffsetSeconds(kUtcPlus8);
    // 2024-03-09 15:00:00 local time.
    SetLocalNow(2024, 3, 9, 15, 0, 0);
    ClientUi::Links links;
    links.tip = [this](const std::string& text) { tips_.push_back(text); };
    links.openCoinDialog = [this] { ++coinDialogs_; };
    ClientUi::SetLinks(std::move(links));
    NoLegacyCounters();
    // The toasts' texts, so that a toast shows its amount.
    WriteResource("Texts.json", R"({"UI_PLAYERMODULE_ADDCOIN": "+{0} coins",)"
                                R"( "UI_LICKYTURNDIALOG_GETREWARD": "{0} of each prop",)"
                                R"( "UI_LUCKYTURNUPGRADEDIALOG_BTNOK": "Not enough coins",)"
                                R"( "UI_LUCKEYDIALOG_ONUISHOWARGS_1": "+{0} undo",)"
                                R"( "UI_LUCKEYDIALOG_ONUISHOWARGS_2": "+{0} magic",)"
                                R"( "UI_LUCKEYDIALOG_ONUISHOWARGS_3": "+{0} shuffle"})");
    TavLocalization::LocalizedDict::Ins().Load("Texts");
  }
  ~RewardTestWorld() override {
    TavLocalization::LocalizedDict::Ins().UnLoad();
    ClientUi::SetLinks({});
  }

  // The Unix second of a local date and time (in the pinned zone).
  static std::int64_t Local(int year, int month, int day, int hour, int minute, int second) {
    return Engine::WallClock::FromLocal({year, month, day, hour, minute, second});
  }
  void SetLocalNow(int year, int month, int day, int hour, int minute, int second) {
    clock_.SetNowUnixSeconds(Local(year, month, day, hour, minute, second));
  }

  // A client of the event bus, the item and bag modules and these slots, started up.
  Client* StartClientWith(std::initializer_list<ModuleSlot> slots) {
    std::vector<ModuleSlot> kept = {ModuleSlot::Event, ModuleSlot::Item, ModuleSlot::Bag};
    kept.insert(kept.end(), slots);
    Client* client = StartClientOf(DefaultsOf(kept));
    EXPECT_FALSE(startError_);
    return client;
  }
  // The game module checks the day on the timer utility.
  void AddTimerUtility() { Engine::SceneObject::Create("Utility")->AddComponent<Utility>(); }

  static int Coins() { return Client::Ins()->Bag()->Coin()->Amount; }
  // The save file's member at a dotted path ("ModDailySign.DayNum"); null when absent.
  static TavPlugin::Data::Json::JTokenPtr Saved(std::string_view path, std::string_view text = {}) {
    const std::string file = text.empty() ? SaveText() : std::string(text);
    const auto save = TavPlugin::Data::Json::JObject::OptParse(file);
    if (save == nullptr) return nullptr;
    return save->Get(path);
  }

  void NextCase() override {
    BagTestWorld::NextCase();
    tips_.clear();
    coinDialogs_ = 0;
  }

  std::vector<std::string> tips_;
  int coinDialogs_ = 0;
};

}  // namespace GameClient::Testing
