/*
 * Turns the service's JSON reply into a coin total, then narrows that total to the int the bag
 * takes. The sum builds up in a local grant that is returned only once the last entry has passed,
 * so a bad entry drops whatever was added before it.
 */
#include "screens/services/redeem_answer.h"

#include <limits>
#include <string>
#include <variant>

#include "foundation/json/j_array.h"

namespace Screens {

using TavPlugin::Data::Json::JArrayPtr;
using TavPlugin::Data::Json::JTokenPtr;
using TavPlugin::Data::Json::JValueData;

std::optional<RedeemGrant> ReadRedeemAnswer(const JTokenPtr& answer) {
  const JArrayPtr entries = answer ? answer->GetArray() : nullptr;
  if (!entries) return std::nullopt;
  RedeemGrant grant;
  // Counts entries, not coins: [["diamond", 5]] gives empty false with coins 0.
  grant.empty = entries->Count() == 0;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  for (const JTokenPtr& entry : entries->Items()) {
    const JArrayPtr pair = entry ? entry->GetArray() : nullptr;
    if (!pair || pair->Count() < 2) return std::nullopt;
    const std::optional<std::string> name = (*pair)[0]->GetString();
    const JTokenPtr& countToken = (*pair)[1];
    if (!name || countToken->IsString() || !countToken->IsValue()) return std::nullopt;
    // A count with a fraction is no count, though the number accessors would cut it down.
    const JValueData held = countToken->AsValue();
    if (std::holds_alternative<float>(held) || std::holds_alternative<double>(held)) return std::nullopt;
    const std::optional<std::int64_t> count = countToken->GetLong();
    if (!count.has_value()) return std::nullopt;
    const std::int64_t value = count.value_or(0);
    // Skipped only after the checks above, so a malformed "diamond" entry still rejects the whole
    // answer.
    if (*name != "coin" || value <= 0) continue;
    // Compares with the room left before adding, because signed overflow is undefined: with coins
    // at kMax and value 5, coins > kMax - 5 holds and the total stays at kMax.
    grant.coins = grant.coins > kMax - value ? kMax : grant.coins + value;
  }
  return grant;
}

int CoinsToAdd(std::int64_t coins) {
  if (coins <= 0) return 0;
  constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
  return static_cast<int>(coins > kIntMax ? kIntMax : coins);
}

}  // namespace Screens
