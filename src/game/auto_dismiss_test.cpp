#include "game/auto_dismiss.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/testing/table_kinds.h"

namespace Game {
namespace {

using namespace Testing;

struct Case {
  const char* name;
  std::vector<MatchType> table;  // settled one after another (each kind's group stays together)
  std::vector<MatchType> board;  // in spawn order (ids 0, 1, ...)
  bool result;
  std::vector<TableModel::ItemId> forced;
  std::string after;
};

class AutoDismissTest : public testing::TestWithParam<Case> {};

TEST_P(AutoDismissTest, ForcesWhatCompletesATriple) {
  const Case& c = GetParam();
  TableModel table;
  ASSERT_NO_FATAL_FAILURE(Settle(table, c.table));
  std::vector<BoardObject> board;
  for (std::size_t index = 0; index < c.board.size(); ++index)
    board.push_back({static_cast<int>(index), c.board[index]});

  std::vector<TableModel::ItemId> forced;
  const bool result = AutoDismiss(table, board, [&](TableModel::ItemId forcedId) {
    forced.push_back(forcedId);
    return table.Insert(forcedId, board[static_cast<std::size_t>(forcedId)].type).has_value();
  });
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(forced, c.forced);
  EXPECT_EQ(Kinds(table), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoDismissTest,
    testing::Values(Case{"EmptyTable", {}, {A, A, A}, false, {}, ""},
                    Case{"FullTable", {A, B, C, D, E, F, G}, {A, B, C}, false, {}, "ABCDEFG"},
                    // A pair needs one; the first A of the board in spawn order goes.
                    Case{"PairNeedsOne", {A, A}, {B, A, A}, true, {1}, "AAA"},
                    // The last node is tried first: B needs two.
                    Case{"LastNodeFirst", {A, B}, {A, A, B, B}, true, {2, 3}, "ABBB"},
                    // No B left on the board: the A before it is tried next.
                    Case{"FallsBackToTheNodeBefore", {A, B}, {A, A}, true, {0, 1}, "AAAB"},
                    // One B on the board: it is forced and stays, then A is tried.
                    Case{"PartialForcesStay", {A, B}, {B, A, A}, true, {0, 1, 2}, "AAABB"},
                    // Six on the table: no node's need of two fits.
                    Case{"SixSingles", {A, B, C, D, E, F}, {F, F, A, A}, false, {}, "ABCDEF"},
                    Case{"SixEndingInAPair", {A, B, C, D, E, E}, {E, A}, true, {0}, "ABCDEEE"},
                    // The last node needs two and has no room: the earlier nodes are tried back to the pair.
                    Case{"SixWithAnEarlierPair", {A, A, B, C, D, E}, {E, A}, true, {1}, "AAABCDE"},
                    Case{"NothingOnTheBoard", {A, B}, {}, false, {}, "AB"}),
    [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

}  // namespace
}  // namespace Game
