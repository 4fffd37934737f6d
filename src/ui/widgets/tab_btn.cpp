/*
 * Whichever way a tab is switched on, the work ends in HandleData, which closes the siblings, then
 * shows the tab's own contents and raises the event. The nested calls pass false and so skip the
 * sibling loop, which keeps the recursion one level deep.
 */
#include "ui/widgets/tab_btn.h"

namespace TavUI {

void TabBtn::Awake() {
  toggle_ = Engine::Handle<Engine::Toggle>(GetComponent<Engine::Toggle>());
}

void TabBtn::OnToggleOn(bool active) {
  if (active && !isActived) HandleData(true);
}

void TabBtn::SetActive(bool active) {
  if (!active) return;
  Engine::Toggle* toggle = toggle_.Get();
  if (toggle == nullptr || toggle->IsOn()) {
    OnToggleOn(true);
    return;
  }
  toggle->SetIsOn(true);
}

void TabBtn::HandleData(bool active) {
  if (Engine::SceneObject* node = activeNode.Get()) node->SetActive(active);
  if (Engine::SceneObject* node = disactiveNode.Get()) node->SetActive(!active);
  isActived = active;
  if (active) {
    Engine::SceneObject* row = GetSceneObject().Parent();
    if (row != nullptr) {
      for (int i = 0; i < row->ChildCount(); ++i) {
        Engine::SceneObject* sibling = row->GetChild(i);
        if (sibling == nullptr || !sibling->ActiveInHierarchy()) continue;
        TabBtn* other = sibling->GetComponent<TabBtn>();
        if (other != nullptr && other != this) other->HandleData(false);
      }
    }
  }
  // The siblings have hidden their contents by now, so an object listed by two tabs ends up shown.
  for (const auto& content : contents) {
    if (Engine::SceneObject* object = content.Get()) object->SetActive(active);
  }
  onActiveChange.Invoke(active, customArg);
}

}  // namespace TavUI
