/*
 * Keeps one group's settings and answers, for an object, what all the groups on it and above it
 * add up to. The static queries share one upward walk and store no result, so they see a changed
 * setting at the next call. Changes that affect drawing also bump the UiChanges stamp, by which
 * the render list notices them.
 */
#include "engine/ui/canvas_group.h"

#include "engine/math/math.h"
#include "engine/ui/ui_changes.h"

namespace Engine {
namespace {

// Walks the enabled groups from the object up, stopping after one that ignores its parents.
template <typename F>
void ForEachGroupInChain(const SceneObject& object, F&& visit) {
  for (const SceneObject* current = &object; current != nullptr; current = current->Parent()) {
    // Stopping waits until the object's other groups have been visited: an ignoring group cuts off
    // ancestors, not its neighbours on the same object.
    bool stop = false;
    for (CanvasGroup* group : current->GetComponents<CanvasGroup>()) {
      // Skipped before the ignore flag is read, so a disabled group can't end the chain either.
      if (!group->IsActiveAndEnabled()) continue;
      visit(*group);
      if (group->IgnoreParentGroups()) stop = true;
    }
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::Describe(ComponentDescriptor<CanvasGroup>& d) {
  d.Property("alpha", &CanvasGroup::SetAlpha)
      .Property("interactable", &CanvasGroup::SetInteractable)
      .Property("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
      .Property("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups);
}

void CanvasGroup::SetAlpha(float alpha) {
  // Clamped before comparing, so setting 1.5 on a group already at 1 changes nothing and causes no
  // rebuild.
  const float clamped = Mathf::Clamp01(alpha);
  if (clamped == alpha_) return;
  alpha_ = clamped;
  UiChanges::Bump();
}

// No bump, here or for blocksRaycasts: neither value goes into the draw lists.
void CanvasGroup::SetInteractable(bool interactable) {
  interactable_ = interactable;
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
  blocksRaycasts_ = blocks;
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
  if (ignore == ignoreParentGroups_) return;
  ignoreParentGroups_ = ignore;
  UiChanges::Bump();
}

// Speaks for this group alone, wherever the point is; AllowsRaycasts covers the chain.
bool CanvasGroup::IsRaycastLocationValid(Vector2 /*screenPoint*/, const Camera* /*eventCamera*/) const {
  return blocksRaycasts_;
}

// Starts at 1, the result without groups. Groups of 0.5 and 0.4 up the chain give 0.2.
float CanvasGroup::GroupAlpha(const SceneObject& object) {
  float alpha = 1.0f;
  ForEachGroupInChain(object, [&](const CanvasGroup& group) { alpha *= group.Alpha(); });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  bool allowed = true;
  ForEachGroupInChain(object, [&](const CanvasGroup& group) { allowed = allowed && group.Interactable(); });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
  bool allowed = true;
  ForEachGroupInChain(object, [&](const CanvasGroup& group) { allowed = allowed && group.BlocksRaycasts(); });
  return allowed;
}

// Enabling or disabling adds or removes this group's alpha without a setter running, so both bump
// the stamp themselves.
void CanvasGroup::OnEnable() {
  UiChanges::Bump();
}

void CanvasGroup::OnDisable() {
  UiChanges::Bump();
}

}  // namespace Engine
