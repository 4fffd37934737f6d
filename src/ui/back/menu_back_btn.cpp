/*
 * Forwards clicks, and on mobile platforms a check made each frame, to the shared back helpers
 * with this object.
 */
#include "ui/back/menu_back_btn.h"

#include "engine/platform/platform.h"
#include "ui/back/back_target.h"

namespace TavUI {

void MenuBackBtn::OnPointerClick(Engine::PointerEventData& /*eventData*/) {
  BackFromClick(GetSceneObject(), destroy);
}

void MenuBackBtn::Update() {
  if (Engine::Application::IsMobilePlatform()) BackFromKey(GetSceneObject(), destroy);
}

}  // namespace TavUI
