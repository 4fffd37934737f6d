#pragma once
// WallPaperData: one row of the config table "WallPaper". A wallpaper is owned when the bag holds
// at least one of the item with the wallpaper's id; a free one (CurrencyType None) needs none.

#include <optional>
#include <string>

#include "client/item_types.h"
#include "foundation/tables/table_reader.h"

namespace GameClient {

class ItemData;
class ItemModule;

struct WallPaperData {
  // The row, its item looked up in items (null when items has none). No value, logged, without
  // an integer "ID" or a "BigTexture" text.
  static std::optional<WallPaperData> Read(const TavPlugin::Data::JsonLiteDB::TableReader& row,
                                           const ItemModule* items);

  // Also the id of the wallpaper's item.
  int ID = 0;
  // Position in the panel, ascending.
  int Order = 0;
  // None: free; Coin: bought with CurrencyAmount coins; the other kinds cannot be bought here.
  GameClient::CurrencyType CurrencyType = GameClient::CurrencyType::None;
  int CurrencyAmount = 0;
  // The thumbnail.
  SpriteData Icon;
  // The item module's row of the same id; null when the table "Item" lacks it.
  GameClient::ItemData* ItemData = nullptr;
  // The name of the full-screen picture.
  std::string BigTexture;
};

}  // namespace GameClient
