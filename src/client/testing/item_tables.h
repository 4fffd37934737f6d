#pragma once
// Config tables "Item" and "WallPaper" for the client's tests, and the test world's "Data" with
// tables added.

#include <string>
#include <string_view>

#include "client/testing/client_test_world.h"

namespace GameClient::Testing {

// Coins 1 (an InitAmount that a fresh install must not take), the three props 2, 3, 4 (cap 99),
// a wallpaper item per wallpaper 101-104 (cap 1; none for wallpaper 105), and item 9, a second
// Gold row that coins never use.
inline constexpr std::string_view kItemTable =
    R"("Item": {"Columes": ["ID", "ItemType", "InitAmount", "MaxAmount", "ItemParam", "AtlasName", "SpriteName"],)"
    R"( "Values": [[1, 1, 7, 0, 0, "Item", "Icon_Gold"], [2, 2, 0, 99], [3, 3, 0, 99], [4, 4, 0, 99],)"
    R"( [101, 5, 0, 1], [102, 5, 0, 1], [103, 5, 0, 1], [104, 5, 0, 1], [9, 1, 0, 0]]})";

// One prop row and no Gold row: a bag without coins.
inline constexpr std::string_view kItemTableWithoutGold =
    R"("Item": {"Columes": ["ID", "ItemType"], "Values": [[3, 3]]})";

// 101 and 104 free, 102 for 500 coins, 103 for 800, 105 for 300 without an item row; the orders
// put them out of table order.
inline constexpr std::string_view kWallPaperTable =
    R"("WallPaper": {"Columes": ["ID", "Order", "CurrencyType", "CurrencyAmount", "AtlasName", "SpriteName", "BigTexture"],)"
    R"( "Values": [[102, 3, 1, 500, "WallPaper", "W2s", "W2"], [101, 1, 0, 0, "WallPaper", "W1s", "W1"],)"
    R"( [103, 2, 1, 800, "WallPaper", "W3s", "W3"], [104, 5, 0, 0, "WallPaper", "W4s", "W4"],)"
    R"( [105, 4, 1, 300, "WallPaper", "W5s", "W5"]]})";

// The test world's one level and these tables ("\"Item\": {...}, ...").
inline std::string DataWith(const std::string& tables) {
  std::string data(kSmallData);
  data.pop_back();  // the closing brace
  return data + ", " + tables + "}";
}

}  // namespace GameClient::Testing
