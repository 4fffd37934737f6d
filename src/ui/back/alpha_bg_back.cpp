/*
 * Routes a tap and a per-frame key poll to the shared back rules, both asking for destruction.
 */
#include "ui/back/alpha_bg_back.h"

#include "ui/back/back_target.h"

namespace TavUI {

void AlphaBGBack::OnPointerClick(Engine::PointerEventData& /*eventData*/) {
  BackFromClick(GetSceneObject(), true);
}

void AlphaBGBack::Update() {
  BackFromKey(GetSceneObject(), true);
}

}  // namespace TavUI
