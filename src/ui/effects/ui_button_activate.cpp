/*
 * Resolves the target handle on each click and applies the configured state.
 */
#include "ui/effects/ui_button_activate.h"

namespace TavUI {

void UIButtonActivate::OnPointerClick(Engine::PointerEventData&) {
  if (Engine::SceneObject* object = target.Get()) object->SetActive(state);
}

}  // namespace TavUI
