/*
 * Turns a sector's type into a sprite and a text key, and puts both on the sector's cell. LookOf
 * holds the mapping and SetData applies it, so a new sector type needs a case in LookOf before its
 * cell can show anything.
 */
#include "screens/rewards/turn_item.h"

#include "engine/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/localization/localized_util.h"
#include "ui/helpers/atlas.h"

namespace Screens::Rewards {

TurnItemLook LookOf(GameClient::LuckyTurnItemType type) {
  using Type = GameClient::LuckyTurnItemType;
  // Coin icons are numbered by the amount in the type's name, not by the order of the cases:
  // Coin_15 takes icon 1 and Coin_88 icon 5.
  switch (type) {
    case Type::Item_3:
      return {"Icon_PronReward", "UI_TURNITEM_PROP_SETDATA"};
    case Type::Coin_20:
      return {"Icon_LuckTurnCoin2", "UI_TURNITEM_SETDATA"};
    case Type::Coin_88:
      return {"Icon_LuckTurnCoin5", "UI_TURNITEM_SETDATA"};
    case Type::Coin_15:
      return {"Icon_LuckTurnCoin1", "UI_TURNITEM_SETDATA"};
    case Type::Coin_30:
      return {"Icon_LuckTurnCoin3", "UI_TURNITEM_SETDATA"};
    case Type::Coin_66:
      return {"Icon_LuckTurnCoin4", "UI_TURNITEM_SETDATA"};
  }
  return {};
}

void TurnItem::Describe(Engine::ComponentDescriptor<TurnItem>& d) {
  d.Field("imgIcon", &TurnItem::imgIcon).Field("txtCount", &TurnItem::txtCount);
}

void TurnItem::SetData(const GameClient::LuckyTurnItemData& sector) {
  Data = sector;
  const TurnItemLook look = LookOf(sector.ItemType);
  // The sprite is an empty string rather than null for an unknown type, so reading its first
  // character is valid. The cell then keeps its previous icon and text, though Data already holds
  // the new sector.
  if (*look.sprite == '\0') {
    Engine::Log::Error("[TurnItem] no look for sector type {}", static_cast<int>(sector.ItemType));
    return;
  }
  if (Engine::Image* icon = imgIcon.Get()) {
    if (const std::shared_ptr<TavUI::Atlas> atlas = TavUI::Atlas::Load("UI"))
      icon->SetSprite(atlas->GetSprite(look.sprite));
  }
  if (Engine::Text* count = txtCount.Get())
    count->SetText(TavLocalization::LocalizedUtil::T(look.textKey, {sector.Count}));
}

}  // namespace Screens::Rewards
