// The bag inside a real client: its amounts, its "ModBag" section, its events and the counters
// older versions kept.
#include "client/bag_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "client/client_ui.h"
#include "client/item_module.h"
#include "client/reward_item_info.h"
#include "client/testing/bag_test_world.h"
#include "engine/log.h"
#include "engine/platform/data_folder_lock.h"
#include "foundation/json/j_array.h"
#include "foundation/json/j_object.h"
#include "foundation/localization/localized_util.h"
#include "foundation/storage/player_prefs_aes.h"

namespace GameClient::Testing {
namespace {

using TavPlugin::PlayerPrefsAES;
using TavPlugin::Data::Json::JObject;

// These ids double as the keys and "ID" values spelled out in the JSON of the cases below, so
// changing one here means changing that text too. Item 4, the shuffling prop, has no constant and
// appears as a bare 4.
constexpr int kCoin = 1;
constexpr int kRevoke = 2;
constexpr int kMagic = 3;

// The rows below fill this struct by position, so a field added in the middle shifts the values of
// every row.
struct ChangeCase {
  const char* name;
  // The "ModBag" section the client starts from.
  std::string bag;
  // Runs on the bag of a client that has fully started; its result is compared with `answer`.
  std::function<bool(BagModule&)> change;
  // True does not imply an event: a raise of an item already at its cap answers true and leaves
  // `events` empty.
  bool answer;
  std::vector<AmountEvent> events;
  // Amounts afterwards, in memory and in the save file.
  std::map<int, int> amounts;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ChangeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ChangeCase& change, std::ostream* out) {
  *out << change.name;
}

// The parameter is mixed in here and not in BagTestWorld, because the TEST_F tests below use that
// fixture without one.
class BagChangeTest : public BagTestWorld, public testing::WithParamInterface<ChangeCase> {};

// The save has to be in place before StartClient, which reads it during start-up. Record comes
// after the start, so that the write count below covers the change alone.
TEST_P(BagChangeTest, AnswersChangesSavesAndAnnouncesAsTheCaseSays) {
  const ChangeCase& change = GetParam();
  NoLegacyCounters();
  WriteSave(R"({"ModBag": )" + change.bag + "}");
  ASSERT_NE(StartClient(), nullptr);
  Record();

  EXPECT_EQ(change.change(Bag()), change.answer);
  // Compares order as well as content: a purchase has to announce the coins before the prop.
  EXPECT_EQ(events_, change.events);
  // One write for the whole change, holding every changed amount; none for no change.
  ASSERT_EQ(writes_.size(), change.events.empty() ? 0U : 1U);
  for (const auto& [id, amount] : change.amounts) {
    // Stops the test before the next line would dereference a null entry.
    ASSERT_NE(Bag().Find(id), nullptr) << "item " << id;
    EXPECT_EQ(Bag().Find(id)->Amount, amount) << "item " << id;
    EXPECT_EQ(SavedAmount(id), amount) << "item " << id;
  }
  // Every listener found its new amount on disk already.
  for (std::size_t i = 0; i < events_.size(); ++i)
    EXPECT_EQ(amountsOnDiskAtEvent_[i], events_[i].newAmount) << "event " << i;
}

// RaisePastTheIntRange adds this to 2147483646. The true sum, 4294967293, does not fit an int, so
// the amount has to stop at the maximum instead of wrapping to a negative number.
constexpr int kIntMax = std::numeric_limits<int>::max();

// One prop costs 100 coins here: two turn 250 into 50, and 120 coins are too few. The cap of 99
// acts in two ways. AddItem cuts 98 + 5 to 99 and answers true, while BuyProp refuses 98 + 2
// outright, so no coins are paid for a prop that would be lost. The lambda at the end turns each
// name into part of the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BagChangeTest,
    testing::Values(ChangeCase{"ChangeByZero",
                               R"({"1": {"ID": 1, "Amount": 100}})",
                               [](BagModule& bag) { return bag.Coin()->ChangeAmount(0); },
                               false,
                               {},
                               {{kCoin, 100}}},
                    ChangeCase{"BuyPropWithTooFewCoins",
                               R"({"1": {"ID": 1, "Amount": 120}, "3": {"ID": 3, "Amount": 5}})",
                               [](BagModule& bag) { return bag.BuyProp(ItemType::PropMagic, 2); },
                               false,
                               {},
                               {{kCoin, 120}, {kMagic, 5}}},
                    ChangeCase{"BuyPropPaysThenAddsInOneWrite",
                               R"({"1": {"ID": 1, "Amount": 250}, "3": {"ID": 3, "Amount": 5}})",
                               [](BagModule& bag) { return bag.BuyProp(ItemType::PropMagic, 2); },
                               true,
                               {{kCoin, 250, 50}, {kMagic, 5, 7}},
                               {{kCoin, 50}, {kMagic, 7}}},
                    ChangeCase{"BuyPropTheCapWouldCut",
                               R"({"1": {"ID": 1, "Amount": 500}, "2": {"ID": 2, "Amount": 98}})",
                               [](BagModule& bag) { return bag.BuyProp(ItemType::PropRevoke, 2); },
                               false,
                               {},
                               {{kCoin, 500}, {kRevoke, 98}}},
                    ChangeCase{"BuyNoProp",
                               R"({"1": {"ID": 1, "Amount": 500}})",
                               [](BagModule& bag) { return bag.BuyProp(ItemType::PropRevoke, 0); },
                               false,
                               {},
                               {{kCoin, 500}}},
                    ChangeCase{"CapCutsARaise",
                               R"({"2": {"ID": 2, "Amount": 98}})",
                               [](BagModule& bag) { return bag.AddItem(ItemType::PropRevoke, 5); },
                               true,
                               {{kRevoke, 98, 99}},
                               {{kRevoke, 99}}},
                    ChangeCase{"RaiseAtTheCapAnswersTrueAndFiresNothing",
                               R"({"2": {"ID": 2, "Amount": 99}})",
                               [](BagModule& bag) { return bag.AddItem(kRevoke, 5); },
                               true,
                               {},
                               {{kRevoke, 99}}},
                    ChangeCase{"SetBelowZero",
                               R"({"1": {"ID": 1, "Amount": 100}})",
                               [](BagModule& bag) {
                                 // Setting clamps at zero, so 100 becomes 0 with one event.
                                 // AddCoin(-11) on 10 coins is refused instead and changes
                                 // nothing.
                                 bag.Coin()->SetAmount(-3);
                                 // A fixed answer: this case checks the event, the write and the
                                 // amounts, not a result of SetAmount.
                                 return true;
                               },
                               true,
                               {{kCoin, 100, 0}},
                               {{kCoin, 0}}},
                    ChangeCase{"RaiseCoins",
                               R"({"1": {"ID": 1, "Amount": 100}})",
                               [](BagModule& bag) { return bag.AddCoin(100, false); },
                               true,
                               {{kCoin, 100, 200}},
                               {{kCoin, 200}}},
                    ChangeCase{"SpendMoreThanOwned",
                               R"({"1": {"ID": 1, "Amount": 10}})",
                               [](BagModule& bag) { return bag.AddCoin(-11, false); },
                               false,
                               {},
                               {{kCoin, 10}}},
                    ChangeCase{"RaisePastTheIntRange",
                               R"({"1": {"ID": 1, "Amount": 2147483646}})",
                               [](BagModule& bag) { return bag.AddCoin(kIntMax, false); },
                               true,
                               {{kCoin, kIntMax - 1, kIntMax}},
                               {{kCoin, kIntMax}}},
                    ChangeCase{"AddToAnUnknownItem",
                               R"({"1": {"ID": 1, "Amount": 10}})",
                               [](BagModule& bag) { return bag.AddItem(999, 1); },
                               false,
                               {},
                               {{kCoin, 10}}},
                    ChangeCase{"AnEntryMadeOnDemandStartsFromTheRow",
                               R"({})",
                               [](BagModule& bag) { return bag.AddItem(101, 1); },
                               true,
                               {{101, 0, 1}},
                               {{101, 1}}}),
    [](const testing::TestParamInfo<ChangeCase>& param) { return std::string(param.param.name); });

// Nested batches act as one: the inner one only hands its changes on, and the write and the events
// wait until the outermost batch ends.
TEST_F(BagTestWorld, ABatchWritesOnceAndAnnouncesInTheOrderOfItsChanges) {
  NoLegacyCounters();
  WriteSave(R"({"ModBag": {"1": {"ID": 1, "Amount": 300}}})");
  ASSERT_NE(StartClient(), nullptr);
  Record();
  {
    // Ends with the enclosing block, and that end triggers the single write checked after it.
    BagModule::Batch outer(Bag());
    // The save has no entry for this item, so the change starts from 0 and its event reads 0 to 2.
    Bag().AddItem(ItemType::PropShuffling, 2);
    {
      BagModule::Batch inner(Bag());
      Bag().AddCoin(-100, false);
      // True although nothing has reached the disk yet, since the outer batch is still open.
      EXPECT_TRUE(inner.Commit());
    }
    // Has to stay inside the outer block; after its closing brace both lists are filled.
    EXPECT_TRUE(writes_.empty());
    EXPECT_TRUE(events_.empty());
  }
  // An ASSERT because the lines below index writes_[0].
  ASSERT_EQ(writes_.size(), 1U);
  // Given a recorded text, SavedAmount looks into that write instead of the current file, which
  // proves that both amounts went out together.
  EXPECT_EQ(SavedAmount(4, writes_[0]), 2);
  EXPECT_EQ(SavedAmount(kCoin, writes_[0]), 200);
  // Item 4 comes first because it was changed first; sorting by id would put the coins ahead.
  EXPECT_EQ(events_, (std::vector<AmountEvent>{{4, 0, 2}, {kCoin, 300, 200}}));

  // A batch that changed no amount saves only when asked to.
  { BagModule::Batch nothing(Bag()); }
  EXPECT_EQ(writes_.size(), 1U);
  {
    // Also ends without a change, but the request to save makes it write, taking the total from 1
    // to 2.
    BagModule::Batch other(Bag());
    other.SaveEvenIfUnchanged();
  }
  EXPECT_EQ(writes_.size(), 2U);
}

TEST_F(BagTestWorld, TheCoinToastShowsOnlyForAChangeThatHappened) {
  NoLegacyCounters();
  WriteSave(R"({"ModBag": {"1": {"ID": 1, "Amount": 30}}})");
  ASSERT_NE(StartClient(), nullptr);
  std::vector<std::string> tips;
  // The link captures `tips` by reference, so it must not outlive this test body.
  ClientUi::SetLinks({[&](const std::string& text) { tips.push_back(text); }, {}, {}, {}});
  // Unhooks the link even when an ASSERT leaves early. Being declared after `tips`, it is
  // destroyed first, while the vector still exists.
  struct Reset {
    ~Reset() { ClientUi::SetLinks({}); }
  } reset;

  // 30 coins cannot cover 40, so the change is refused and no toast appears although one was asked
  // for.
  EXPECT_FALSE(Bag().AddCoin(-40, true));
  EXPECT_FALSE(Bag().AddCoin(0, true));
  EXPECT_TRUE(Bag().AddCoin(20, false));
  EXPECT_TRUE(tips.empty());
  EXPECT_TRUE(Bag().AddCoin(20, true));
  ASSERT_EQ(tips.size(), 1U);
  // The toast names the change of 20, not the new total of 70. Building the expected text through
  // the same lookup keeps the test independent of the wording.
  EXPECT_EQ(tips[0], TavLocalization::LocalizedUtil::T("UI_PLAYERMODULE_ADDCOIN", {20}));
}

// `saved` is compared as text, so it must be written without spaces and with the entries in the
// order the save gives them.
struct LoadCase {
  const char* name;
  std::string bag;
  // "ModBag" as the next save writes it.
  std::string saved;
  // A line the load logs; empty for none expected.
  std::string logged;
  // The original file is kept aside as "SaveData.bad".
  bool keptAside;
};

void PrintTo(const LoadCase& load, std::ostream* out) {
  *out << load.name;
}

class BagLoadTest : public BagTestWorld, public testing::WithParamInterface<LoadCase> {};

TEST_P(BagLoadTest, ReadsTheSectionAsTheCaseSays) {
  const LoadCase& load = GetParam();
  NoLegacyCounters();
  // Kept in a variable because the copy set aside is later compared with it character by
  // character.
  const std::string file = R"({"ModBag": )" + load.bag + "}";
  WriteSave(file);
  // Has to exist before StartClient, or the lines logged while loading would be missed.
  Engine::LogCapture log;
  Client* client = StartClient();
  ASSERT_NE(client, nullptr);
  // Skipped entries do not fail the start-up, not even in the case that reports a damaged save.
  EXPECT_FALSE(startError_);
  if (!load.logged.empty()) {
    EXPECT_TRUE(log.Contains(load.logged)) << load.logged;
  }

  EXPECT_EQ(client->SaveDataDamaged(), load.keptAside);
  if (load.keptAside) {
    EXPECT_EQ(client->DamagedSaveKeptAs(), "SaveData.bad");
    EXPECT_EQ(SaveText("SaveData.bad"), file);
  }
  // Saves explicitly, so that the file shows what the bag made of the section even when loading
  // changed nothing.
  ASSERT_TRUE(client->Save());
  const auto saved = JObject::Parse(SaveText());
  EXPECT_EQ((*saved)["ModBag"]->ToString(), load.saved);
  // Checked again after the save: it replaces "SaveData" but must leave the copy as it was.
  if (load.keptAside) {
    EXPECT_EQ(SaveText("SaveData.bad"), file);
  }
}

// In the last case item 1 lacks its amount, 3 is a bare number and 4 has a text id, so only item 2
// survives and the file is copied. An unknown item, by contrast, is dropped with a log line and no
// copy. The cap limits raises, not loading: 150 stays 150. 9000000000 exceeds an int and reads as
// 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Cases, BagLoadTest,
    testing::Values(
        LoadCase{"AsSaved", R"({"1": {"ID": 1, "Amount": 350}, "3": {"ID": 3, "Amount": 2}})",
                 R"({"1":{"ID":1,"Amount":350},"3":{"ID":3,"Amount":2}})", "", false},
        LoadCase{"AnUnknownItemIsDropped",
                 R"({"77": {"ID": 77, "Amount": 3}, "1": {"ID": 1, "Amount": 350}})",
                 R"({"1":{"ID":1,"Amount":350}})", "Can not find item with ID: 77", false},
        LoadCase{"ANegativeAmountReadsAsZero", R"({"1": {"ID": 1, "Amount": -5}})",
                 R"({"1":{"ID":1,"Amount":0}})", "", false},
        LoadCase{"TheCapIsNotForLoading", R"({"2": {"ID": 2, "Amount": 150}})",
                 R"({"2":{"ID":2,"Amount":150}})", "", false},
        LoadCase{"MoreThanAnIntHolds", R"({"1": {"ID": 1, "Amount": 9000000000}})",
                 R"({"1":{"ID":1,"Amount":2147483647}})", "", false},
        LoadCase{"AnEntryWithoutItsFieldsIsSkippedAndTheFileKept",
                 R"({"1": {"ID": 1}, "2": {"ID": 2, "Amount": 3}, "3": 4, "4": {"ID": "4", "Amount": 1}})",
                 R"({"2":{"ID":2,"Amount":3}})", "has no integer ID and Amount", true}),
    [](const testing::TestParamInfo<LoadCase>& param) { return std::string(param.param.name); });

// With no copy possible, the file on disk is the last record of the broken entry. The client
// therefore refuses every save in this run, while play goes on in memory.
TEST_F(BagTestWorld, AnEntryWithoutItsFieldsIsNeverSavedOverWhenNoCopyCanBeKept) {
  NoLegacyCounters();
  // A folder where the copy has to go.
  std::filesystem::create_directories(SavePath("SaveData.bad"));
  const std::string file = R"({"ModBag": {"1": {"ID": 1, "Amount": 40}, "2": {"Amount": 3}}})";
  WriteSave(file);
  Client* client = StartClient();
  ASSERT_NE(client, nullptr);
  EXPECT_TRUE(client->SaveDataDamaged());
  // An empty name means no copy was made; KeepSaveAside then marks the damaged file as still in
  // place, and SaveData returns before writing.
  EXPECT_EQ(client->DamagedSaveKeptAs(), "");
  EXPECT_EQ(Bag().Coin()->Amount, 40);
  // The change holds in memory; its save is refused.
  EXPECT_TRUE(Bag().AddCoin(5, false));
  // The refused save leaves its reason in the client, which is how a change that answered true can
  // still be known to be unsaved.
  EXPECT_TRUE(client->LastError());
  EXPECT_FALSE(client->Save());
  EXPECT_EQ(SaveText(), file);
}

// Neither a save nor counters are prepared, so the amounts come from the defaults for counters
// that were never stored.
TEST_F(BagTestWorld, AFreshInstallStartsWithTheOldDefaultsOnDiskAndTheCountersZeroed) {
  Client* client = StartClient();
  ASSERT_NE(client, nullptr);
  EXPECT_FALSE(startError_);
  // 100 coins, not the Gold row's InitAmount.
  EXPECT_EQ(Bag().Coin()->Amount, 100);
  for (const ItemType prop : {ItemType::PropRevoke, ItemType::PropMagic, ItemType::PropShuffling})
    EXPECT_EQ(Bag().AcquireItemInfo(prop)->Amount, 5);
  EXPECT_EQ(LegacyCounters(), (std::vector<int>{0, 0, 0, 0}));
  // Read without calling Save first: the start-up itself has to write the migrated amounts.
  const auto saved = JObject::Parse(SaveText());
  EXPECT_EQ(
      (*saved)["ModBag"]->ToString(),
      R"({"1":{"ID":1,"Amount":100},"2":{"ID":2,"Amount":5},"3":{"ID":3,"Amount":5},"4":{"ID":4,"Amount":5}})");

  // The next start migrates nothing more.
  EndClient();
  // Bringing the defaults a second time would show here as 200 coins or 10 props.
  ASSERT_NE(StartClient(), nullptr);
  EXPECT_EQ(Bag().Coin()->Amount, 100);
  EXPECT_EQ(Bag().AcquireItemInfo(ItemType::PropMagic)->Amount, 5);
}

// Covers the three outcomes: 340 coins lose to the saved 50, counters of 2 and 9 fill missing
// entries, and a counter of 0 makes no entry.
TEST_F(BagTestWorld, OldCountersGoOnlyIntoItemsWithoutAnEntry) {
  PlayerPrefsAES::SetInt("Player.Coin", 340);
  PlayerPrefsAES::SetInt("Prop_RevokeNum", 2);
  PlayerPrefsAES::SetInt("Prop_MagicNum", 0);
  PlayerPrefsAES::SetInt("Prop_ShufflingNum", 9);
  // Saved after the counters were: the save's coins win.
  WriteSave(R"({"ModBag": {"1": {"ID": 1, "Amount": 50}}})");
  ASSERT_NE(StartClient(), nullptr);
  EXPECT_EQ(Bag().Coin()->Amount, 50);
  EXPECT_EQ(Bag().Find(kRevoke)->Amount, 2);
  // A stored zero differs from a counter never stored, which would have brought 5.
  EXPECT_EQ(Bag().Find(kMagic), nullptr);
  EXPECT_EQ(Bag().Find(4)->Amount, 9);
  EXPECT_EQ(SavedAmount(4), 9);
  // The coin counter is cleared too, although its 340 was not used.
  EXPECT_EQ(LegacyCounters(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(BagTestWorld, CountersStayWhenTheirSaveFailsAndTheStartUpSaysSo) {
  PlayerPrefsAES::SetInt("Player.Coin", 340);
  // Another instance owns the data folder: this one's saves write nothing.
  bool busy = false;
  // Must stay alive for the whole test; the claim below yields Guest only while this lock is held.
  const auto first = Engine::DataFolderLock::TryLock(PersistentFolder(), busy);
  ASSERT_TRUE(first);
  // Declared after the lock, so the claim is given up before the lock is.
  struct Release {
    ~Release() { Engine::ReleaseDataFolderForTests(); }
  } release;
  ASSERT_EQ(Engine::ClaimDataFolder(PersistentFolder()), Engine::DataFolderRole::Guest);

  Client* client = StartClient();
  ASSERT_NE(client, nullptr);
  // The start-up finishes and still reports an error: FinishStartUp sets the client as inited and
  // passes the stored exception to its callback.
  EXPECT_TRUE(startError_);
  EXPECT_TRUE(client->Inited());
  EXPECT_EQ(Bag().Coin()->Amount, 340);
  // -1: never stored, so still the old defaults to bring.
  EXPECT_EQ(LegacyCounters(), (std::vector<int>{340, -1, -1, -1}));
}

// The entry written by the first run marks a counter as already migrated. The second start
// therefore keeps 340 coins instead of 680, and 5 of item 3 instead of 10.
TEST_F(BagTestWorld, ACounterLeftAfterItsSaveIsNotCountedTwice) {
  PlayerPrefsAES::SetInt("Player.Coin", 340);
  ASSERT_NE(StartClient(), nullptr);
  EndClient();
  // As if the run had ended between the save and the zeroing of the counters.
  PlayerPrefsAES::SetInt("Player.Coin", 340);
  PlayerPrefsAES::SetInt("Prop_MagicNum", 5);
  ASSERT_NE(StartClient(), nullptr);
  EXPECT_EQ(Bag().Coin()->Amount, 340);
  EXPECT_EQ(Bag().Find(kMagic)->Amount, 5);
  EXPECT_EQ(LegacyCounters(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(BagTestWorld, LooksItemsUpByIdAndType) {
  NoLegacyCounters();
  WriteSave(R"({"ModBag": {"101": {"ID": 101, "Amount": 1}, "9": {"ID": 9, "Amount": 4}}})");
  ASSERT_NE(StartClient(), nullptr);
  const ItemModule& items = *Client::Ins()->Item();
  ASSERT_NE(items[kMagic], nullptr);
  EXPECT_EQ(items[kMagic]->ItemType, ItemType::PropMagic);
  EXPECT_EQ(items[kMagic]->MaxAmount, 99);
  EXPECT_EQ(items[kCoin]->Icon.SpriteName, "Icon_Gold");
  EXPECT_EQ(items[kMagic]->Icon.SpriteName, "");
  // An id without a row answers null instead of throwing.
  EXPECT_EQ(items[555], nullptr);
  EXPECT_EQ(items.FindItemByType(ItemType::Gold)->ID, kCoin);
  EXPECT_EQ(items.GetItems(ItemType::WallPaper).size(), 4U);

  // The bag's first Gold entry is item 9's, but coins are the first Gold row's.
  EXPECT_EQ(Bag().FindItemByType(ItemType::Gold)->ItemID(), 9);
  EXPECT_EQ(Bag().Coin()->ItemID(), kCoin);
  // The save holds one Gold entry, item 9; the second one counted is item 1, which Coin() answered
  // just above.
  EXPECT_EQ(Bag().GetItems(ItemType::Gold).size(), 2U);
  EXPECT_EQ(items[101]->NowAmount(), 1);
  // A row without a bag entry reads as 0, while MyInfo tells the two apart by answering null.
  EXPECT_EQ(items[102]->NowAmount(), 0);
  EXPECT_EQ(items[102]->MyInfo(), nullptr);
  // Without an entry, setting nothing makes none.
  items[102]->SetAmount(0);
  EXPECT_EQ(Bag().Find(102), nullptr);
  // Acquiring makes missing entries, but only for ids that have a table row.
  EXPECT_EQ(Bag().AcquireItemInfo(555), nullptr);
}

// Each pair gives the new amount, not a raise: [1, 70] turns 10 coins into 70, not 80. Bad
// elements are logged and skipped without stopping the rest, and values after the second are
// ignored.
TEST_F(BagTestWorld, AServersRewardListSetsEachAmountInOneWrite) {
  NoLegacyCounters();
  WriteSave(R"({"ModBag": {"1": {"ID": 1, "Amount": 10}}})");
  ASSERT_NE(StartClient(), nullptr);
  Record();
  Engine::LogCapture log;
  const auto rewards =
      TavPlugin::Data::Json::JArray::Parse(R"([[1, 70], [3, 9, "extra"], "x", [999, 1], [4]])");
  Bag().ApplyItemAmount(rewards, nullptr);

  EXPECT_EQ(events_, (std::vector<AmountEvent>{{kCoin, 10, 70}, {kMagic, 0, 9}}));
  ASSERT_EQ(writes_.size(), 1U);
  EXPECT_EQ(SavedAmount(kCoin, writes_[0]), 70);
  EXPECT_EQ(SavedAmount(kMagic, writes_[0]), 9);
  EXPECT_TRUE(log.Contains("names no item"));
  EXPECT_TRUE(log.Contains("has no integer amount"));
  // An element without an amount must not leave an empty entry behind.
  EXPECT_EQ(Bag().Find(4), nullptr);

  const std::vector<RewardItemInfo> granted = {RewardItemInfo(kCoin, 70), RewardItemInfo(kMagic, 2)};
  // Encoding gives the same [id, amount] pairs that ApplyItemAmount reads.
  EXPECT_EQ(RewardItemInfo::EncodeListParam(granted)->ToString(), "[[1,70],[3,2]]");
  // Answers what the bag holds, 9, and not the 2 this reward grants.
  EXPECT_EQ(granted[1].NowAmount(), 9);
}

TEST_F(BagTestWorld, WithoutAGoldRowCoinsAnswerNoInsteadOfFailing) {
  // Has to come before StartClient, which loads the tables once during start-up.
  UseTables(std::string(kItemTableWithoutGold));
  NoLegacyCounters();
  ASSERT_NE(StartClient(), nullptr);
  Engine::LogCapture log;
  // Coin() can be null, so code that uses it directly has to check first; AddCoin and BuyProp
  // answer false.
  EXPECT_EQ(Bag().Coin(), nullptr);
  EXPECT_FALSE(Bag().AddCoin(10, true));
  EXPECT_FALSE(Bag().AddItem(ItemType::PropRevoke, 1));
  EXPECT_FALSE(Bag().BuyProp(ItemType::PropMagic, 1));
  EXPECT_TRUE(log.Contains("no Gold row"));
}

}  // namespace
}  // namespace GameClient::Testing
