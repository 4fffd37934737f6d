/*
 * Keeps the cell's item index current and, on focus, asks the grid list to scroll to it, now and
 * again next frame.
 */
#include "ui/focus/focus_lumo_item.h"

#include "engine/time/waits.h"

namespace TavPlugin::Focus {

void FocusLumoItem::UpdateCell(Engine::GridCellHolder& holder, const std::any& /*data*/) {
  index = holder.ItemIndex();
}

void FocusLumoItem::Start() {
  if (scroller == nullptr)
    scroller = Engine::Handle<Engine::GridScrollView>(GetComponentInParent<Engine::GridScrollView>(true));
}

void FocusLumoItem::RequestScroll(Engine::GridScrollView& list) {
  list.SmoothScrollTo(index, 0.15f, 0.5f, 0.0f, {}, false);
}

void FocusLumoItem::OnFocused() {
  Engine::GridScrollView* list = scroller.Get();
  if (list == nullptr) return;
  RequestScroll(*list);
  StartRoutine(RequestAgainNextFrame());
}

Engine::Routine FocusLumoItem::RequestAgainNextFrame() {
  co_await Engine::NextFrame();
  // The handle is resolved again because the list may be gone after the wait; index is also read
  // afresh.
  if (Engine::GridScrollView* list = scroller.Get()) RequestScroll(*list);
}

}  // namespace TavPlugin::Focus
