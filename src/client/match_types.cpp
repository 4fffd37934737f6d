/*
 * Translates between object kinds and their names through one table whose order must follow the
 * enumeration: Clock stands at index 7 because MatchType::Clock is 7.
 */
#include "client/match_types.h"

namespace Game {

namespace {

// Indexed by the enumeration's number.
constexpr std::array<std::string_view, kMatchTypeCount> kNames = {
    "Apple",         "Blueberry",   "Basketball", "Battery",    "Beachball", "Brain",     "Cabbage",
    "Clock",         "DinosaurEgg", "Football",   "Grape",      "HealthBox", "Heart",     "HoneyJar",
    "IceCreamStick", "Jigsaw",      "Mango",      "Mangosteen", "Mushroom",  "Orange",    "Peanut",
    "Pepper",        "PiggyBank",   "Pineapple",  "Pumpkin",    "Star",      "StarFruit", "Strawberry",
    "SwimRing",      "WaterMelon",  "GreenApple",
};

}  // namespace

std::string_view MatchTypeName(MatchType type) {
  const int number = static_cast<int>(type);
  // The range is checked before indexing, so -1 or 31 gives an empty view instead of reading
  // outside the table.
  return IsMatchType(number) ? kNames[static_cast<std::size_t>(number)] : std::string_view{};
}

std::optional<MatchType> MatchTypeFromName(std::string_view name) {
  for (int number = 0; number < kMatchTypeCount; ++number) {
    // Comparison is exact, so "apple" finds nothing although "Apple" is kind 0.
    if (kNames[static_cast<std::size_t>(number)] == name) return static_cast<MatchType>(number);
  }
  return std::nullopt;
}

}  // namespace Game
