/*
 * Checks the walk with steps that call back at once, later or never, and with an empty list, by
 * recording what ran and when.
 */
#include "client/async_ext.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace GameClient {
namespace {

TEST(AsyncExtForEachAsync, WalksInOrderNestingStepsThatCallBackAtOnce) {
  std::vector<std::string> journal;
  int depth = 0;
  AsyncExt::ForEachAsync<int>(
      {1, 2, 3},
      [&](const int& item, std::function<void()> next) {
        journal.push_back("in " + std::to_string(item) + " at " + std::to_string(depth));
        ++depth;
        next();
        --depth;
      },
      [&] { journal.push_back("done at " + std::to_string(depth)); });
  // No step has returned when the next one starts, so the depth grows by one an item and the final
  // callback runs at 3.
  EXPECT_EQ(journal, (std::vector<std::string>{"in 1 at 0", "in 2 at 1", "in 3 at 2", "done at 3"}));
}

TEST(AsyncExtForEachAsync, WaitsForAStepThatCallsBackLaterAndStopsAtOneThatNeverDoes) {
  std::vector<int> seen;
  std::function<void()> pending;
  bool done = false;
  AsyncExt::ForEachAsync<int>(
      {1, 2, 3},
      [&](const int& item, std::function<void()> next) {
        seen.push_back(item);
        if (item == 1) pending = std::move(next);
        if (item == 2) next();
        // 3 never calls back.
      },
      [&] { done = true; });
  EXPECT_EQ(seen, std::vector<int>{1});
  // The stored callback now holds the only reference to the loop; calling it runs step 2 and,
  // nested in that, step 3.
  pending();
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(done);
}

TEST(AsyncExtForEachAsync, AnEmptyListCallsBackAtOnce) {
  bool done = false;
  AsyncExt::ForEachAsync<int>(
      {}, [](const int&, std::function<void()>) {}, [&] { done = true; });
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace GameClient
