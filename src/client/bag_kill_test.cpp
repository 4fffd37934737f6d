// A process killed between the steps of a purchase or of taking over the old counters: the next
// start finds the state before or after, never coins taken without the goods, and no counter
// counted twice. Each case runs the steps in a child process that kills itself at one step.
#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>

#include "client/bag_module.h"
#include "client/save_file.h"
#include "client/testing/bag_test_world.h"
#include "client/wall_paper_module.h"
#include "engine/platform/preferences.h"
#include "foundation/storage/player_prefs_aes.h"

namespace GameClient::Testing {
namespace {

using TavPlugin::PlayerPrefsAES;

// Where the child dies.
enum class Step {
  // The file still holds the old state, so this is the one step after which the purchase is gone.
  BeforeTheWrite,
  AfterTheWrite,
  // Events fire once the batch is saved, so a death in a listener leaves the whole purchase on
  // disk.
  AtTheFirstEvent,
  AtTheSecondEvent,
  AtTheEnd,
};

struct KillCase {
  const char* name;
  Step step;
  // The next start finds the change made.
  bool after;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const KillCase& kill, std::ostream* out) {
  *out << kill.name;
}

// SIGKILL cannot be caught, so no destructor, exit handler or buffered write gets to finish the
// work. The abort satisfies noreturn, since raise is declared to return.
[[noreturn]] void Die() {
  std::raise(SIGKILL);
  std::abort();
}

class BagKillTest : public BagTestWorld, public testing::WithParamInterface<KillCase> {
 protected:
  // In the child: dies at `step` of whatever change follows.
  void DieAt(Step step) {
    SaveFile::SetWriteWatch({[step](const auto&) {
                               if (step == Step::BeforeTheWrite) Die();
                             },
                             [step](bool) {
                               if (step == Step::AfterTheWrite) Die();
                             }});
    // The count starts at the registration, after the start-up, so in BuyProp the first event is
    // the coins' and the second the props', in the order the batch queued them. It lives in the
    // closure, which is why the lambda is mutable.
    BagModule::ItemAmountChange().Register([step, events = 0](const ClientEvent&, const EventArgs&) mutable {
      ++events;
      if ((step == Step::AtTheFirstEvent && events == 1) || (step == Step::AtTheSecondEvent && events == 2))
        Die();
    });
  }
};

TEST_P(BagKillTest, APropPurchaseIsWholeOrNotAtAll) {
  const KillCase& kill = GetParam();
  NoLegacyCounters();
  WriteSave(R"({"ModBag": {"1": {"ID": 1, "Amount": 250}, "3": {"ID": 3, "Amount": 5}}})");
  // The death test runs the block in a child process, so the child's memory is lost to the parent
  // and only the disk carries over. A failed start exits with 1, which does not match the wanted
  // SIGKILL.
  EXPECT_EXIT(
      {
        if (StartClient() == nullptr) std::exit(1);
        DieAt(kill.step);
        Bag().BuyProp(ItemType::PropMagic, 2);
        Die();
      },
      testing::KilledBySignal(SIGKILL), "");

  ASSERT_NE(StartClient(), nullptr);
  // Two props at 100 coins each: 250 - 200 leaves 50 coins, and 5 + 2 gives 7 props.
  EXPECT_EQ(Bag().Coin()->Amount, kill.after ? 50 : 250);
  EXPECT_EQ(Bag().Find(3)->Amount, kill.after ? 7 : 5);
}

TEST_P(BagKillTest, AWallpaperPurchaseIsWholeOrNotAtAll) {
  const KillCase& kill = GetParam();
  NoLegacyCounters();
  WriteSave(R"({"ModBag": {"1": {"ID": 1, "Amount": 500}}})");
  EXPECT_EXIT(
      {
        if (StartClient() == nullptr) std::exit(1);
        DieAt(kill.step);
        Client::Ins()->WallPaper()->Info(102)->Unlock();
        Die();
      },
      testing::KilledBySignal(SIGKILL), "");

  ASSERT_NE(StartClient(), nullptr);
  // The wallpaper takes all 500 coins, so either the coins are there or the wallpaper is unlocked,
  // never both and never neither.
  EXPECT_EQ(Bag().Coin()->Amount, kill.after ? 0 : 500);
  EXPECT_EQ(Client::Ins()->WallPaper()->Info(102)->IsUnlock(), kill.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, BagKillTest,
                         testing::Values(KillCase{"BeforeTheWrite", Step::BeforeTheWrite, false},
                                         KillCase{"AfterTheWrite", Step::AfterTheWrite, true},
                                         KillCase{"AtTheCoinEvent", Step::AtTheFirstEvent, true},
                                         KillCase{"AtTheGoodsEvent", Step::AtTheSecondEvent, true},
                                         KillCase{"AtTheEnd", Step::AtTheEnd, true}),
                         [](const testing::TestParamInfo<KillCase>& param) {
                           // The name becomes part of the test's name, so it must be unique among
                           // the cases.
                           return std::string(param.param.name);
                         });

enum class MigrationStep {
  // The counters are untouched and the save file has no entries yet: the next start takes the
  // counters over again.
  BeforeTheSave,
  // The entries are saved but the counters on disk still hold their values, so the next start must
  // let the entries win.
  AfterTheSave,
  // Zeroed in memory, the preferences not yet on disk.
  AfterTheStartUp,
  AfterThePreferencesWereSaved,
};

struct MigrationKillCase {
  const char* name;
  MigrationStep step;
};

void PrintTo(const MigrationKillCase& kill, std::ostream* out) {
  *out << kill.name;
}

class BagMigrationKillTest : public BagTestWorld, public testing::WithParamInterface<MigrationKillCase> {};

TEST_P(BagMigrationKillTest, TheNextStartHasEveryCounterOnce) {
  const MigrationStep step = GetParam().step;
  PlayerPrefsAES::SetInt("Player.Coin", 340);
  PlayerPrefsAES::SetInt("Prop_MagicNum", 2);
  // Put on disk so that the Load after the child's death finds these counters, unless the child
  // saved over them.
  ASSERT_TRUE(Engine::Preferences::Default().Save());
  // The watch is set before the start, because the take-over saves during the start-up itself.
  EXPECT_EXIT(
      {
        SaveFile::SetWriteWatch({[step](const auto&) {
                                   if (step == MigrationStep::BeforeTheSave) Die();
                                 },
                                 [step](bool) {
                                   if (step == MigrationStep::AfterTheSave) Die();
                                 }});
        if (StartClient() == nullptr) std::exit(1);
        if (step == MigrationStep::AfterThePreferencesWereSaved) Engine::Preferences::Default().Save();
        Die();
      },
      testing::KilledBySignal(SIGKILL), "");

  // What the child left on disk, as the next run reads it.
  Engine::Preferences::Default().Load(PersistentFolder());
  ASSERT_NE(StartClient(), nullptr);
  EXPECT_EQ(Bag().Coin()->Amount, 340);
  // The counter of item 2 was never set, so it counts as its absent value of 5.
  EXPECT_EQ(Bag().Find(2)->Amount, 5);
  EXPECT_EQ(Bag().Find(3)->Amount, 2);
  EXPECT_EQ(SavedAmount(1), 340);
  EXPECT_EQ(LegacyCounters(), (std::vector<int>{0, 0, 0, 0}));

  // And the one after that still.
  EndClient();
  ASSERT_NE(StartClient(), nullptr);
  EXPECT_EQ(Bag().Coin()->Amount, 340);
}

INSTANTIATE_TEST_SUITE_P(Cases, BagMigrationKillTest,
                         testing::Values(MigrationKillCase{"BeforeTheSave", MigrationStep::BeforeTheSave},
                                         MigrationKillCase{"AfterTheSave", MigrationStep::AfterTheSave},
                                         MigrationKillCase{"AfterTheStartUp", MigrationStep::AfterTheStartUp},
                                         MigrationKillCase{"AfterThePreferencesWereSaved",
                                                           MigrationStep::AfterThePreferencesWereSaved}),
                         [](const testing::TestParamInfo<MigrationKillCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace GameClient::Testing
