/*
 * Turns one config row into a WallPaperData, refusing it when the id or the big picture's name is
 * missing and letting the other columns fall back to defaults.
 */
#include "client/wall_paper_data.h"

#include "client/item_module.h"
#include "engine/log.h"
#include "foundation/json/j_token.h"

namespace GameClient {

std::optional<WallPaperData> WallPaperData::Read(const TavPlugin::Data::JsonLiteDB::TableReader& row,
                                                 const ItemModule* items) {
  const auto id = row["ID"]->GetInt();
  const auto bigTexture = row["BigTexture"]->GetString();
  if (!id || !bigTexture) {
    Engine::Log::Error("[WallPaperModule] WallPaper row {} needs an integer ID and a BigTexture text: {}",
                       row.Index(), row.ToString());
    return std::nullopt;
  }
  WallPaperData data;
  data.ID = *id;
  data.Order = row["Order"]->OptInt();
  data.CurrencyType = static_cast<GameClient::CurrencyType>(row["CurrencyType"]->OptInt());
  data.CurrencyAmount = row["CurrencyAmount"]->OptInt();
  data.Icon.AtlasName = row["AtlasName"]->GetString().value_or("");
  data.Icon.SpriteName = row["SpriteName"]->GetString().value_or("");
  // Null both without an item module and without an item of this id.
  data.ItemData = items != nullptr ? items->Find(data.ID) : nullptr;
  data.BigTexture = *bigTexture;
  // Logged but still returned: row 105, priced at 300 coins without an item, is listed and stays
  // locked. A free row needs no item.
  if (data.ItemData == nullptr && data.CurrencyType != GameClient::CurrencyType::None) {
    Engine::Log::Error("[WallPaperModule] WallPaper {} has no item row of its id: it cannot be owned",
                       data.ID);
  }
  return data;
}

}  // namespace GameClient
