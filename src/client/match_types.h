#pragma once
// The match game's enumerations (namespace Game, as the board classes use them) and the names of
// the 31 object kinds. A kind's name is also the name of its object template, so the names are
// spelled exactly as the templates are.

#include <array>
#include <optional>
#include <string_view>

namespace Game {

enum class GameState { Spawning = 0, Playing = 1, Pause = 2, End = 3 };

// OnDrag is never set; it keeps its number because other code stores these values.
enum class MatchState { Normal = 1, OnDrag = 2, OnFly = 3, Table = 4, Gone = 5 };

enum class MatchType {
  Apple = 0,
  Blueberry = 1,
  Basketball = 2,
  Battery = 3,
  Beachball = 4,
  Brain = 5,
  Cabbage = 6,
  Clock = 7,
  DinosaurEgg = 8,
  Football = 9,
  Grape = 10,
  HealthBox = 11,
  Heart = 12,
  HoneyJar = 13,
  IceCreamStick = 14,
  Jigsaw = 15,
  Mango = 16,
  Mangosteen = 17,
  Mushroom = 18,
  Orange = 19,
  Peanut = 20,
  Pepper = 21,
  PiggyBank = 22,
  Pineapple = 23,
  Pumpkin = 24,
  Star = 25,
  StarFruit = 26,
  Strawberry = 27,
  SwimRing = 28,
  WaterMelon = 29,
  GreenApple = 30,
};

inline constexpr int kMatchTypeCount = 31;

// Whether number names a kind (0..30).
constexpr bool IsMatchType(int number) {
  return number >= 0 && number < kMatchTypeCount;
}

// The kind's name ("Apple"); empty for a number outside the enumeration.
std::string_view MatchTypeName(MatchType type);
// The kind of a name, exact letter case; nothing for an unknown name.
std::optional<MatchType> MatchTypeFromName(std::string_view name);

}  // namespace Game
