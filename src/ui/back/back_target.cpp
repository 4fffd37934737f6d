/*
 * Decides whether a back control may act and closes the top group if so. Clicks and key presses
 * share StackWhoseTopGroupHolds; the key path must also claim the press.
 */
#include "ui/back/back_target.h"

#include "engine/input/input.h"
#include "engine/log.h"

namespace TavUI {
namespace {

// Walks up from object, itself included, so a button deep inside a dialog matches the dialog's
// instance. A null candidate, such as an instance already destroyed, never matches.
bool IsSelfOrAncestor(const Engine::SceneObject* candidate, const Engine::SceneObject& object) {
  if (candidate == nullptr) return false;
  for (const Engine::SceneObject* at = &object; at != nullptr; at = at->Parent())
    if (at == candidate) return true;
  return false;
}

}  // namespace

UIStack* StackWhoseTopGroupHolds(const Engine::SceneObject& object) {
  UIStack* stack = object.GetComponentInParent<UIStack>(true);
  // An empty stack or page has no top group, and calling back() on it would be undefined.
  if (stack == nullptr || stack->Pages.empty() || stack->Pages.back().empty()) return nullptr;
  const UIGroup& top = *stack->Pages.back().back();
  for (const UIItem& item : top.items)
    if (IsSelfOrAncestor(item.Instance.Get(), object)) return stack;
  return nullptr;
}

bool BackFromClick(const Engine::SceneObject& object, bool destroy) {
  UIStack* stack = StackWhoseTopGroupHolds(object);
  if (stack == nullptr) {
    // A control in a lower group is a normal case and stays quiet; just the missing stack is
    // logged.
    if (object.GetComponentInParent<UIStack>(true) == nullptr)
      Engine::Log::Warning("[UI] '{}' is on no stack: its back control closes nothing", object.Name());
    return false;
  }
  stack->Back(destroy);
  return true;
}

bool BackFromKey(const Engine::SceneObject& object, bool destroy) {
  if (!Engine::Input::GetKeyDown(Engine::kBackKey)) return false;
  UIStack* stack = StackWhoseTopGroupHolds(object);
  // Only the control that acts takes the press, so NativeBackPress still sees one nobody used.
  if (stack == nullptr || !Engine::Input::TakeBackPress()) return false;
  // Closing may make the group beneath the top one within this same frame; the press is already
  // taken, so its controls can't close it too.
  stack->Back(destroy);
  return true;
}

}  // namespace TavUI
