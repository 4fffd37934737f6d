#pragma once
// TurnItem: one sector's cell on the lucky wheel: its icon and its base amount.

#include "client/lucky_turn_module.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Screens::Rewards {

class TurnItem final : public Engine::Behaviour {
  ENGINE_COMPONENT(TurnItem)

 public:
  static void Describe(Engine::ComponentDescriptor<TurnItem>& d);

  // The sector's icon from the atlas "UI" and its text with the base amount.
  void SetData(const GameClient::LuckyTurnItemData& sector);

  Engine::Handle<Engine::Image> imgIcon;
  Engine::Handle<Engine::Text> txtCount;
  GameClient::LuckyTurnItemData Data;
};

// The sprite and the text key of a sector's type; empty for a type without one.
struct TurnItemLook {
  const char* sprite = "";
  const char* textKey = "";
};
TurnItemLook LookOf(GameClient::LuckyTurnItemType type);

}  // namespace Screens::Rewards
