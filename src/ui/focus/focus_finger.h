#pragma once
// FocusFinger: the pointer graphic that shows where the focus is. It glides after the focused
// item on unscaled time (so it follows even while the game is paused) and jumps once to an item
// whose UseLerpEffect was cleared, as the manager does for a focus chosen afresh. Both take the
// item's z, so the pointer stays on the item's plane whichever way it moved.

#include "engine/math/math.h"
#include "engine/object/component_registry.h"
#include "foundation/util/singleton.h"
#include "ui/focus/focus_item.h"

namespace TavPlugin::Focus {

class FocusFinger final : public Singleton<FocusFinger> {
  ENGINE_COMPONENT(FocusFinger)

 public:
  static void Describe(Engine::ComponentDescriptor<FocusFinger>& d) {
    d.Field("traContent", &FocusFinger::traContent);
  }

  // The pointer graphic.
  Engine::Handle<Engine::SceneObject> traContent;

  // Shows the finger and makes it follow item.
  void SetData(FocusItem* item);
  // Places the pointer at position at once.
  void SetPositionDir(Engine::Vector2 position);
  FocusItem* Followed() const { return item_.Get(); }

 protected:
  void Update() override;

 private:
  Engine::Handle<FocusItem> item_;
};

}  // namespace TavPlugin::Focus
