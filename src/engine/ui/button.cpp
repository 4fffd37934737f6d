/*
 * Clicks with the left button and calls from code both end in Press, which checks IsInteractable
 * before it raises the event.
 */
#include "engine/ui/button.h"

namespace Engine {

void Button::Describe(ComponentDescriptor<Button>& d) {
  d.Inherit<Selectable>().Field("onClick", &Button::onClick_).Method("Press", &Button::Press);
}

void Button::Press() {
  if (!IsInteractable()) return;
  onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  Press();
}

}  // namespace Engine
