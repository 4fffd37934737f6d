/*
 * Holds the parts of RewardDialog that do not depend on the dialog's type. The class template
 * passes in its template name, its component name or itself, and these functions do the work.
 */
#include "screens/rewards/reward_dialog.h"

#include <string>
#include <vector>

#include "engine/engine_services.h"
#include "engine/log.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "foundation/util/s_utility.h"
#include "screens/rewards/reward_links.h"
#include "ui/binding/component_auto_bind_tool.h"
#include "ui/stack/ui_mod.h"

namespace Screens::Rewards {

TavUI::UIGroup* ShowOverDimmer(const char* templateName) {
  TavUI::UIMod* stack = DialogStack();
  if (stack == nullptr) return nullptr;
  // Both templates go up in one Overlay call, the dimmer named first and the dialog second.
  return stack->Overlay(std::vector<std::string>{"UI/AlphaBGBlock", templateName}, {});
}

const TavUI::ComponentAutoBindTool* BoundPartsOf(const Engine::Component& dialog,
                                                 std::string_view dialogName) {
  const auto* bind = dialog.GetSceneObject().GetComponent<TavUI::ComponentAutoBindTool>();
  if (bind == nullptr) Engine::Log::Error("[{}] '{}' has no bound parts", dialogName, dialog.Name());
  return bind;
}

void BounceContentIn(Engine::Component& dialog) {
  Engine::EngineServices* services = Engine::EngineServices::Current();
  Engine::Transform& root = dialog.GetTransform();
  // Without services or a child there is nothing to animate, and the content stays as it was laid
  // out.
  if (services == nullptr || root.ChildCount() == 0) return;
  // The lambda keeps a handle, not a reference, because the tween may still be stepping when the
  // dialog is gone; the handle then tests false.
  Engine::Handle<Engine::Component> alive(&dialog);
  SUtility::UI_DialogAnimation_1(services->Tweens(), *root.GetChild(0), {},
                                 [alive] { return static_cast<bool>(alive); });
}

}  // namespace Screens::Rewards
