/*
 * Checks the table rules on the bare model, with landings called by hand in whatever order a test
 * needs. One parameterised test covers where an insertion goes; the others cover refusals,
 * triples, the verdict, the take-back and clearing. Settle prepares the starting row, and Kinds
 * reads the row back as letters.
 */
#include "game/table_model.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "game/testing/table_kinds.h"

namespace Game {
namespace {

using namespace Testing;

// The name ends up in the test's own name, so it must be unique and hold only letters, digits or
// underscores.
struct InsertCase {
  const char* name;
  std::vector<MatchType> before;
  MatchType added;
  std::string after;
  int index;
};

class TableInsertTest : public testing::TestWithParam<InsertCase> {};

TEST_P(TableInsertTest, GoesBehindTheLastOfItsKind) {
  const InsertCase& c = GetParam();
  TableModel table;
  Settle(table, c.before);
  // Settle must not have used id 1, or this insertion would throw.
  EXPECT_EQ(table.Insert(1, c.added), c.index);
  EXPECT_EQ(Kinds(table), c.after);
  EXPECT_TRUE(table.AnyFlying());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableInsertTest,
    testing::Values(InsertCase{"Empty", {}, A, "A", 0}, InsertCase{"OneOfAnother", {B}, A, "BA", 1},
                    // With fewer than two items nothing is sorted: the new one goes to the end.
                    InsertCase{"OneOfTheSameKind", {A}, A, "AA", 1},
                    InsertCase{"PairOfKinds", {A, B}, A, "AAB", 1},
                    InsertCase{"BehindItsGroup", {A, B, B, C}, B, "ABBBC", 3},
                    InsertCase{"FirstGroup", {A, B, C}, A, "AABC", 1},
                    InsertCase{"NoneOfItsKind", {A, B}, C, "ABC", 2}),
    [](const testing::TestParamInfo<InsertCase>& param) { return param.param.name; });

TEST(TableModelTest, RefusesAFullTableAndTheSameItemTwice) {
  TableModel table;
  Settle(table, {A, B, C, D, E, F, G});
  ASSERT_TRUE(table.IsFull());
  // The capture has to exist before the refused insertion, or the log line would be missed.
  Engine::LogCapture log;
  EXPECT_FALSE(table.Insert(1, B));
  EXPECT_TRUE(log.Contains("Table Full. Max Table MatchObject Count Is 7."));
  EXPECT_EQ(table.Count(), 7);

  TableModel other;
  ASSERT_TRUE(other.Insert(5, A));
  // The throw comes before the row is touched, which is why the count stays at 1.
  EXPECT_THROW(other.Insert(5, A), std::logic_error);
  EXPECT_EQ(other.Count(), 1);
}

TEST(TableModelTest, ATripleVanishesOnlyWhenThreeHaveLanded) {
  TableModel table;
  ASSERT_TRUE(table.Insert(1, A));
  ASSERT_TRUE(table.Insert(2, A));
  ASSERT_TRUE(table.Insert(3, A));

  // They land out of order; the first two landings find no triple.
  auto arrival = table.Land(3, 3);
  ASSERT_TRUE(arrival);
  EXPECT_TRUE(arrival->vanished.empty());
  EXPECT_EQ(arrival->outcome, TableModel::Outcome::None);
  // Two landed items are still one short, although the row already holds three of the kind.
  arrival = table.Land(1, 3);
  ASSERT_TRUE(arrival);
  EXPECT_TRUE(arrival->vanished.empty());

  arrival = table.Land(2, 3);
  ASSERT_TRUE(arrival);
  // Collected in table order, not landing order.
  EXPECT_EQ(arrival->vanished, (std::vector<TableModel::ItemId>{1, 2, 3}));
  // Three vanished against a spawned count of 3, and nothing is left in the air.
  EXPECT_EQ(arrival->outcome, TableModel::Outcome::Win);
  EXPECT_TRUE(table.IsEmpty());
  EXPECT_EQ(table.VanishedCount(), 3);
}

TEST(TableModelTest, TheVerdictWaitsForTheLastLanding) {
  // Six settled, then a seventh in the air and an eighth refused.
  TableModel table;
  Settle(table, {A, B, C, D, E, F});
  ASSERT_TRUE(table.Insert(1, G));
  // G has not landed but already takes the seventh slot, so H finds the table full.
  EXPECT_FALSE(table.Insert(2, H));

  // Another flight landing first decides nothing while G still flies.
  TableModel twoInTheAir;
  Settle(twoInTheAir, {A, B, C, D, E});
  ASSERT_TRUE(twoInTheAir.Insert(1, G));
  ASSERT_TRUE(twoInTheAir.Insert(2, H));
  auto arrival = twoInTheAir.Land(2, 100);
  ASSERT_TRUE(arrival);
  // The row already holds seven items here; only the flight of id 1 holds back the loss.
  EXPECT_EQ(arrival->outcome, TableModel::Outcome::None);
  arrival = twoInTheAir.Land(1, 100);
  ASSERT_TRUE(arrival);
  EXPECT_EQ(arrival->outcome, TableModel::Outcome::Lose);

  arrival = table.Land(1, 100);
  ASSERT_TRUE(arrival);
  EXPECT_EQ(arrival->outcome, TableModel::Outcome::Lose);
}

TEST(TableModelTest, AFullTableThatMakesATripleGoesOn) {
  TableModel table;
  // With the added A the row reaches seven, which would lose. The three As go first, leaving four
  // items, and 3 vanished is far from 100, so the level goes on.
  Settle(table, {A, A, B, C, B, C});
  ASSERT_TRUE(table.Insert(1, A));
  ASSERT_TRUE(table.IsFull());
  const auto arrival = table.Land(1, 100);
  ASSERT_TRUE(arrival);
  EXPECT_EQ(arrival->vanished.size(), 3u);
  EXPECT_EQ(arrival->outcome, TableModel::Outcome::None);
  EXPECT_EQ(Kinds(table), "BBCC");
}

TEST(TableModelTest, WinsOnlyWhenEverySpawnedObjectHasVanished) {
  TableModel table;
  Settle(table, {A, A}, 6);
  ASSERT_TRUE(table.Insert(1, A));
  auto arrival = table.Land(1, 6);
  ASSERT_TRUE(arrival);
  EXPECT_EQ(arrival->outcome, TableModel::Outcome::None);  // three more lie on the board

  // The vanished count carries over from the first triple: 3 and 3 make the 6 that wins. Calling
  // Clear in between would reset it and lose the win.
  Settle(table, {B, B}, 6);
  ASSERT_TRUE(table.Insert(2, B));
  arrival = table.Land(2, 6);
  ASSERT_TRUE(arrival);
  EXPECT_EQ(arrival->outcome, TableModel::Outcome::Win);
}

TEST(TableModelTest, RevertTakesOnlyALandedLastItem) {
  TableModel table;
  EXPECT_FALSE(table.TakeLastLanded());
  Settle(table, {A, B});
  ASSERT_TRUE(table.Insert(1, C));
  EXPECT_FALSE(table.TakeLastLanded());  // still flying
  ASSERT_TRUE(table.Land(1, 100));
  // The answer is the id of the item taken, not its index, which was 2.
  EXPECT_EQ(table.TakeLastLanded(), 1);
  EXPECT_EQ(Kinds(table), "AB");
}

TEST(TableModelTest, ALandingAfterClearBelongsToNoTable) {
  TableModel table;
  Settle(table, {A, A});
  ASSERT_TRUE(table.Insert(1, A));
  table.Clear();
  // An unknown id gives no Arrival at all, unlike a landing without a verdict, so a late landing
  // can neither vanish items nor end a level.
  EXPECT_FALSE(table.Land(1, 3));
  EXPECT_EQ(table.VanishedCount(), 0);
  EXPECT_TRUE(table.IsEmpty());
}

}  // namespace
}  // namespace Game
