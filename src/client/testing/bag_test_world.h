#pragma once
// What the tests of the bag and of the modules that pay with it share: a client with the event
// bus, the item, bag and wallpaper modules on tables of their own, a pinned clock (the tests run
// with TZ=UTC), the legacy counters, a recorder of every write of the save file and of every
// amount event.

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/bag_module.h"
#include "client/client.h"
#include "client/client_event.h"
#include "client/client_module_factories.h"
#include "client/save_file.h"
#include "client/testing/client_test_world.h"
#include "client/testing/item_tables.h"
#include "engine/object/scene_object.h"
#include "engine/time/wall_clock.h"
#include "foundation/json/j_object.h"
#include "foundation/storage/player_prefs_aes.h"

namespace GameClient::Testing {

inline const std::array<std::string_view, 4> kLegacyKeys = {"Player.Coin", "Prop_RevokeNum", "Prop_MagicNum",
                                                            "Prop_ShufflingNum"};

// One amount event: item id, old amount, new amount.
struct AmountEvent {
  int id;
  int oldAmount;
  int newAmount;
  bool operator==(const AmountEvent&) const = default;
};

inline void PrintTo(const AmountEvent& event, std::ostream* out) {
  *out << "(" << event.id << ", " << event.oldAmount << " -> " << event.newAmount << ")";
}

class BagTestWorld : public ClientTestWorld {
 protected:
  // 2024-03-09 12:00:00 UTC.
  static constexpr std::int64_t kNoon = 1709985600;

  BagTestWorld() : clock_(kNoon * 1000), scopedClock_(clock_) {
    UseTables(std::string(kItemTable) + ", " + std::string(kWallPaperTable));
  }
  ~BagTestWorld() override { SaveFile::SetWriteWatch({}); }

  // The tables besides the one level of the test world.
  void UseTables(const std::string& tables) { WriteResource("Data.txt", DataWith(tables)); }

  // Older versions' counters as a store that has none left to give (a player of this version).
  static void NoLegacyCounters() {
    for (const std::string_view key : kLegacyKeys)
      TavPlugin::PlayerPrefsAES::SetInt(key, 0);
  }
  static std::vector<int> LegacyCounters() {
    std::vector<int> values;
    for (const std::string_view key : kLegacyKeys)
      values.push_back(TavPlugin::PlayerPrefsAES::GetInt(key, -1));
    return values;
  }

  // A client with the event bus, the item, bag and wallpaper modules, started up; null (with a
  // failure) when it did not finish.
  Client* StartClient() {
    return StartClientOf(
        DefaultsOf({ModuleSlot::Event, ModuleSlot::Item, ModuleSlot::Bag, ModuleSlot::WallPaper}));
  }
  // Ends the client as the end of the app would, for a next start in the same test.
  static void EndClient() {
    if (Client* client = Client::Ins()) Engine::DestroyImmediate(&client->GetSceneObject());
  }
  // Ends the client and forgets what Record kept, for the next case of a table.
  virtual void NextCase() {
    EndClient();
    writes_.clear();
    events_.clear();
    amountsOnDiskAtEvent_.clear();
  }

  // From now on every write of the save file is kept (its text, or "" for a failed one) and
  // every amount event, with the save file's amount of its item when the event fired.
  void Record() {
    SaveFile::SetWriteWatch(
        {nullptr, [this](bool written) { writes_.push_back(written ? SaveText() : ""); }});
    BagModule::ItemAmountChange().Register([this](const ClientEvent&, const EventArgs& args) {
      const AmountEvent event{std::any_cast<int>(args.at(0)), std::any_cast<int>(args.at(1)),
                              std::any_cast<int>(args.at(2))};
      events_.push_back(event);
      amountsOnDiskAtEvent_.push_back(SavedAmount(event.id));
    });
  }

  // The amount of the item in the save file's "ModBag"; -1 when it has no entry.
  static int SavedAmount(int itemID, std::string_view text = {}) {
    const std::string file = text.empty() ? SaveText() : std::string(text);
    const auto save = TavPlugin::Data::Json::JObject::OptParse(file);
    if (save == nullptr) return -1;
    return (*save)["ModBag"]->Get(std::to_string(itemID) + ".Amount")->OptInt(-1);
  }

  static BagModule& Bag() { return *Client::Ins()->Bag(); }

  // In a child process (a death test): the next write of the save file kills it, just before
  // the file is written or just after.
  static void DieAtTheNextWrite(bool afterTheWrite) {
    SaveFile::WriteWatch watch;
    if (afterTheWrite) {
      watch.after = [](bool) { std::raise(SIGKILL); };
    } else {
      watch.before = [](const TavPlugin::Data::Json::JObject&) { std::raise(SIGKILL); };
    }
    SaveFile::SetWriteWatch(std::move(watch));
  }

  Engine::FakeClock clock_;
  Engine::ScopedClockSource scopedClock_;
  std::vector<std::string> writes_;
  std::vector<AmountEvent> events_;
  std::vector<int> amountsOnDiskAtEvent_;
};

}  // namespace GameClient::Testing
