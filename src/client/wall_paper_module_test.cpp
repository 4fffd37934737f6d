// The wallpapers inside a real client: which one is in use, what the next save writes, and
// buying one with the bag's coins.
#include "client/wall_paper_module.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "client/bag_module.h"
#include "client/client_ui.h"
#include "client/game_module.h"
#include "client/testing/bag_test_world.h"
#include "engine/log.h"
#include "foundation/json/j_object.h"
#include "foundation/localization/localized_util.h"

namespace GameClient::Testing {
namespace {

using TavPlugin::Data::Json::JObject;

// Starts clients on the bag's test world and notes toasts and coin dialogs in one list, so that a
// test can check their order as well as their number.
class WallPaperTest : public BagTestWorld {
 protected:
  WallPaperTest() {
    NoLegacyCounters();
    // The links are filled by position: the toast comes first and the coin dialog last, with the
    // two between left empty.
    ClientUi::SetLinks({[this](const std::string& text) { ui_.push_back("tip " + text); },
                        {},
                        {},
                        [this] { ui_.push_back("coin dialog"); }});
  }
  // The links capture this fixture, so they are taken back before ui_ is destroyed.
  ~WallPaperTest() override { ClientUi::SetLinks({}); }

  static WallPaperModule& WallPaper() { return *Client::Ins()->WallPaper(); }
  // Answers -1 when the save cannot be parsed or holds no integer id. No case expects -1, so a
  // missing entry fails the comparison.
  static int SavedNowIndex() {
    const auto save = JObject::OptParse(SaveText());
    return save != nullptr ? (*save)["ModWallPaper"]->Get("NowIndex")->OptInt(-1) : -1;
  }

  std::vector<std::string> ui_;
};

struct InUseCase {
  const char* name;
  // The save file the client starts from.
  std::string save;
  // Expected twice: from the running module and from the file after the next save.
  int nowIndex;
};

// GoogleTest finds this overload by argument and prints the case's name instead of the struct's
// raw bytes.
void PrintTo(const InUseCase& inUse, std::ostream* out) {
  *out << inUse.name;
}

class WallPaperInUseTest : public WallPaperTest, public testing::WithParamInterface<InUseCase> {};

TEST_P(WallPaperInUseTest, IsTheSavedOneOrTheFirstFreeAndTheNextSaveWritesIt) {
  const InUseCase& inUse = GetParam();
  WriteSave(inUse.save);
  ASSERT_NE(StartClient(), nullptr);
  EXPECT_EQ(WallPaper().NowIndex(), inUse.nowIndex);
  ASSERT_NE(WallPaper().GetNowUsePaper(), nullptr);
  EXPECT_EQ(WallPaper().GetNowUsePaper()->ID, inUse.nowIndex);
  // Each info compares its own id with NowIndex, so exactly one match shows that the resolved id
  // belongs to a listed wallpaper and that no id is listed twice.
  int inUseCount = 0;
  for (const WallPaperInfo* info : WallPaper().GetWallPaperList())
    inUseCount += info->IsInUse() ? 1 : 0;
  EXPECT_EQ(inUseCount, 1);
  ASSERT_TRUE(Client::Ins()->Save());
  EXPECT_EQ(SavedNowIndex(), inUse.nowIndex);
}

// Ids 0 and 106 miss the table, while 104 is free and needs no bag entry. 103 costs coins, so the
// bag decides: with one of item 103 it stays in use, without it the search skips 102 and stops at
// 101.
INSTANTIATE_TEST_SUITE_P(
    Cases, WallPaperInUseTest,
    testing::Values(
        // 102, the first row, is for coins: the first free row in table order is 101.
        InUseCase{"FreshSave", "{}", 101},
        InUseCase{"NowIndexZero", R"({"ModWallPaper": {"NowIndex": 0}})", 101},
        InUseCase{"ARowRemovedFromTheTable", R"({"ModWallPaper": {"NowIndex": 106}})", 101},
        InUseCase{"AnotherFreeOne", R"({"ModWallPaper": {"NowIndex": 104}})", 104},
        InUseCase{"ABoughtOne",
                  R"({"ModWallPaper": {"NowIndex": 103}, "ModBag": {"103": {"ID": 103, "Amount": 1}}})", 103},
        InUseCase{"ALockedOne", R"({"ModWallPaper": {"NowIndex": 103}})", 101}),
    [](const testing::TestParamInfo<InUseCase>& param) { return std::string(param.param.name); });

// Id 7 matches no row and both rows cost coins, so NowIndex hands back 7 unchanged. GetNowUsePaper
// then finds no row 7 and falls back to the first one, 102.
TEST_F(WallPaperTest, ATableWithoutAFreeRowKeepsTheSavedIdAndAnEmptyOneHasNoPaper) {
  UseTables(std::string(kItemTable) +
            R"(, "WallPaper": {"Columes": ["ID", "Order", "CurrencyType", "CurrencyAmount", "BigTexture"],)"
            R"( "Values": [[102, 1, 1, 500, "W2"], [103, 2, 1, 800, "W3"]]})");
  WriteSave(R"({"ModWallPaper": {"NowIndex": 7}})");
  ASSERT_NE(StartClient(), nullptr);
  EXPECT_EQ(WallPaper().NowIndex(), 7);
  EXPECT_EQ(WallPaper().GetNowUsePaper()->ID, 102);
  EndClient();

  UseTables(std::string(kItemTable));
  // The missing table is reported during Init, so the capture has to exist before the client
  // starts.
  Engine::LogCapture log;
  ASSERT_NE(StartClient(), nullptr);
  EXPECT_EQ(WallPaper().GetNowUsePaper(), nullptr);
  EXPECT_TRUE(WallPaper().GetWallPaperList().empty());
  EXPECT_TRUE(log.Contains("no table \"WallPaper\""));
}

TEST_F(WallPaperTest, ReadsItsRowsAndListsThemByOrder) {
  // Cutting the last two characters removes the brackets that close "Values" and the table, so two
  // more rows can follow before both are closed again. The second 101 tests the duplicate check;
  // row 106 stops after four columns and therefore has no BigTexture.
  UseTables(std::string(kItemTable) + ", " +
            std::string(kWallPaperTable).substr(0, std::string(kWallPaperTable).size() - 2) +
            R"(, [101, 9, 0, 0, "WallPaper", "x", "again"], [106, 9, 0, 0]]})");
  Engine::LogCapture log;
  ASSERT_NE(StartClient(), nullptr);
  EXPECT_TRUE(log.Contains("WallPaper 101 appears twice"));
  EXPECT_TRUE(log.Contains("needs an integer ID and a BigTexture"));
  EXPECT_TRUE(log.Contains("WallPaper 105 has no item row"));

  // Five ids remain of seven rows: the repeated 101 and the incomplete 106 never reach the list.
  std::vector<int> ids;
  for (const WallPaperInfo* info : WallPaper().GetWallPaperList())
    ids.push_back(info->Data->ID);
  // Orders 3, 1, 2, 5, 4 in table order.
  EXPECT_EQ(ids, (std::vector<int>{101, 103, 102, 105, 104}));

  const WallPaperData& row = *WallPaper().Find(102);
  EXPECT_EQ(row.CurrencyType, CurrencyType::Coin);
  EXPECT_EQ(row.CurrencyAmount, 500);
  EXPECT_EQ(row.Icon.AtlasName, "WallPaper");
  EXPECT_EQ(row.Icon.SpriteName, "W2s");
  EXPECT_EQ(row.BigTexture, "W2");
  ASSERT_NE(row.ItemData, nullptr);
  EXPECT_EQ(row.ItemData->ID, 102);
  EXPECT_EQ(WallPaper().Find(105)->ItemData, nullptr);
  EXPECT_EQ(GameModule::ChangeWallpaper(*WallPaper().Info(102)), "W2");

  const WallPaperInfo& free = *WallPaper().Info(104);
  EXPECT_TRUE(free.IsDefault());
  EXPECT_TRUE(free.IsUnlock());
  // Two different reasons for being locked: 102 has an item but no bag entry, while 105 has no
  // item that could be owned.
  EXPECT_FALSE(WallPaper().Info(102)->IsUnlock());
  EXPECT_FALSE(WallPaper().Info(105)->IsUnlock());
  // Looking makes no bag entries.
  EXPECT_EQ(Bag().Find(102), nullptr);
}

struct UnlockCase {
  const char* name;
  // The JSON object placed under "ModBag"; entry 1 is the coins.
  std::string bag;
  int id;
  bool answer;
  int coinsAfter;
  // What IsUnlock answers afterwards. It is true for the free wallpaper and the one already owned
  // too, although Unlock refuses both.
  bool ownedAfter;
  std::vector<std::string> ui;
};

void PrintTo(const UnlockCase& unlock, std::ostream* out) {
  *out << unlock.name;
}

class WallPaperUnlockTest : public WallPaperTest, public testing::WithParamInterface<UnlockCase> {};

TEST_P(WallPaperUnlockTest, PaysAndOwnsInOneWriteOrTakesNothing) {
  const UnlockCase& unlock = GetParam();
  WriteSave(R"({"ModBag": )" + unlock.bag + "}");
  ASSERT_NE(StartClient(), nullptr);
  // Recording starts once the client is up, so the writes counted below are those of the purchase.
  Record();
  WallPaperInfo& info = *WallPaper().Info(unlock.id);
  EXPECT_EQ(info.Unlock(), unlock.answer);
  EXPECT_EQ(Bag().Coin()->Amount, unlock.coinsAfter);
  EXPECT_EQ(info.IsUnlock(), unlock.ownedAfter);
  EXPECT_EQ(ui_, unlock.ui);
  // Bought: once on disk, coins and wallpaper together; else not written at all.
  ASSERT_EQ(writes_.size(), unlock.answer ? 1U : 0U);
  // The size assertion above ends the test on a mismatch, so writes_[0] exists here. Both amounts
  // are read from that one text: a save between paying and adding the item would show the coins
  // gone and the wallpaper missing.
  if (unlock.answer) {
    EXPECT_EQ(SavedAmount(1, writes_[0]), unlock.coinsAfter);
    EXPECT_EQ(SavedAmount(unlock.id, writes_[0]), 1);
  }
  // Bought is not in use.
  EXPECT_EQ(WallPaper().NowIndex(), 101);
}

// Looked up during static initialisation, whereas Unlock looks the key up while the test runs. The
// comparison holds as long as the key gives the same text at both times.
const std::string kNotEnough = "tip " + TavLocalization::LocalizedUtil::T("UI_LUCKYTURNUPGRADEDIALOG_BTNOK");

// 499 coins against a price of 500 bring the dialog first and the toast second, while exactly 500
// suffice and leave 0. The refusals for 105 and the owned 103 start with 1000 coins, more than
// their prices of 300 and 800, so a lack of coins cannot be what stops them.
INSTANTIATE_TEST_SUITE_P(
    Cases, WallPaperUnlockTest,
    testing::Values(
        UnlockCase{"OneCoinShort",
                   R"({"1": {"ID": 1, "Amount": 499}})",
                   102,
                   false,
                   499,
                   false,
                   {"coin dialog", kNotEnough}},
        UnlockCase{"JustEnough", R"({"1": {"ID": 1, "Amount": 500}})", 102, true, 0, true, {}},
        UnlockCase{"FreeNeedsNoPurchase", R"({"1": {"ID": 1, "Amount": 500}})", 101, false, 500, true, {}},
        UnlockCase{
            "NoItemRowTakesNoCoins", R"({"1": {"ID": 1, "Amount": 1000}})", 105, false, 1000, false, {}},
        UnlockCase{"OwnedIsNotBoughtAgain",
                   R"({"1": {"ID": 1, "Amount": 1000}, "103": {"ID": 103, "Amount": 1}})",
                   103,
                   false,
                   1000,
                   true,
                   {}}),
    [](const testing::TestParamInfo<UnlockCase>& param) { return std::string(param.param.name); });

struct UseCase {
  const char* name;
  std::string bag;
  int id;
  bool answer;
  // After a refusal this is 101, the first free row, because these saves hold no "ModWallPaper"
  // entry.
  int nowIndexAfter;
};

void PrintTo(const UseCase& use, std::ostream* out) {
  *out << use.name;
}

class WallPaperUseTest : public WallPaperTest, public testing::WithParamInterface<UseCase> {};

TEST_P(WallPaperUseTest, PutsOnlyAnOwnedKnownWallpaperInUse) {
  const UseCase& use = GetParam();
  WriteSave(R"({"ModBag": )" + use.bag + "}");
  ASSERT_NE(StartClient(), nullptr);
  Record();
  // Counts the refresh events; a refused wallpaper must leave it at 0, so listeners do not redraw
  // for nothing.
  int refreshed = 0;
  GameModule::ReFreshWallPaperEvent().Register([&](const ClientEvent&, const EventArgs&) {
    ++refreshed;
    // The home page reads the new wallpaper from the module, already saved.
    EXPECT_EQ(SavedNowIndex(), use.nowIndexAfter);
  });
  EXPECT_EQ(WallPaper().UsePaper(use.id), use.answer);
  EXPECT_EQ(WallPaper().NowIndex(), use.nowIndexAfter);
  EXPECT_EQ(refreshed, use.answer ? 1 : 0);
  EXPECT_EQ(writes_.size(), use.answer ? 1U : 0U);
}

// The three refusals take different paths: 102 has no bag entry, 999 has no info at all, and 105
// has no item row. "Bought" uses the same 102 with one of its item, so ownership alone makes the
// difference.
INSTANTIATE_TEST_SUITE_P(
    Cases, WallPaperUseTest,
    testing::Values(UseCase{"Free", "{}", 104, true, 104}, UseCase{"Locked", "{}", 102, false, 101},
                    UseCase{"Bought", R"({"102": {"ID": 102, "Amount": 1}})", 102, true, 102},
                    UseCase{"Unknown", "{}", 999, false, 101},
                    UseCase{"ForCoinsWithoutItsItem", "{}", 105, false, 101}),
    [](const testing::TestParamInfo<UseCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace GameClient::Testing
