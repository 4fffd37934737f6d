/*
 * Runs ReadRedeemAnswer over a table of JSON texts, each parsed by JToken::OptParse first, and
 * CoinsToAdd over the edges of its range. Five of the malformed rows start with a good 100-coin
 * entry, so a reader that returned a partial sum would fail them.
 */
#include "screens/services/redeem_answer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/j_token.h"

namespace Screens {
namespace {

using TavPlugin::Data::Json::JToken;

TEST(RedeemAnswer, IsCheckedWholeAndOnlyPositiveCoinsCount) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  struct Case {
    const char* answer;
    bool wellFormed;
    bool empty;
    std::int64_t coins;
  };
  // The columns are answer, wellFormed, empty and coins. In the malformed rows the last two are
  // placeholders that are not compared.
  const std::vector<Case> cases = {
      {R"([["coin", 100]])", true, false, 100},
      {R"([["coin", 10], ["coin", 20]])", true, false, 30},
      {R"([["diamond", 5], ["coin", 50]])", true, false, 50},
      {R"([["coin", 0], ["coin", -3]])", true, false, 0},
      {R"([["coin", 5, "extra"]])", true, false, 5},
      {R"([])", true, true, 0},
      {R"([["coin", 9223372036854775807], ["coin", 9223372036854775807]])", true, false, kMax},
      {R"([["coin", 100], ["coin"]])", false, false, 0},
      {R"([["coin", 100], ["coin", "7"]])", false, false, 0},
      {R"([["coin", 100], ["coin", 1.5]])", false, false, 0},
      {R"([["coin", 100], [5, 5]])", false, false, 0},
      {R"([["coin", 100], null])", false, false, 0},
      {R"({"coin": 100})", false, false, 0},
      {R"("coin")", false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    const std::optional<RedeemGrant> grant = ReadRedeemAnswer(JToken::OptParse(c.answer, nullptr));
    // ASSERT leaves the whole test on a mismatch, so the rows after a failing one do not run; the
    // trace above names the row.
    ASSERT_EQ(grant.has_value(), c.wellFormed);
    if (!grant) continue;
    EXPECT_EQ(grant->empty, c.empty);
    EXPECT_EQ(grant->coins, c.coins);
  }
  // A null pointer is passed directly to cover the guard in front of GetArray.
  EXPECT_FALSE(ReadRedeemAnswer(nullptr));
}

TEST(RedeemAnswer, TheBagIsGivenNoMoreThanItsIntHolds) {
  EXPECT_EQ(CoinsToAdd(0), 0);
  EXPECT_EQ(CoinsToAdd(-4), 0);
  EXPECT_EQ(CoinsToAdd(250), 250);
  // With a 32-bit int, a bare cast of this value would typically give -1; the cap is applied
  // before the cast.
  EXPECT_EQ(CoinsToAdd(std::numeric_limits<std::int64_t>::max()), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace Screens
