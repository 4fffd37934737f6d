#pragma once
// The kinds of things the player can own and the kinds of price a thing can have. Both are stored
// as their numbers: in the config tables ("ItemType", "CurrencyType") and nowhere else.

#include <string>
#include <string_view>

namespace GameClient {

enum class ItemType : int {
  Gold = 1,
  PropRevoke = 2,
  PropMagic = 3,
  PropShuffling = 4,
  WallPaper = 5,
};

enum class CurrencyType : int {
  None = 0,
  Coin = 1,
  Diamond = 2,
  Ads = 3,
  VIP = 4,
  Item = 5,
};

// "Gold", "PropRevoke" ...; "" for a number outside the enumeration.
std::string_view ItemTypeName(ItemType type);

// A sprite by atlas and name; both "" when the table gives none.
struct SpriteData {
  std::string AtlasName;
  std::string SpriteName;
};

}  // namespace GameClient
