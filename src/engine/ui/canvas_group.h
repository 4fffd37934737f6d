#pragma once
// CanvasGroup: settings shared by everything below an object: an alpha that multiplies into
// every graphic drawn below it, whether widgets below take input (interactable) and whether
// graphics below can be hit at all (blocksRaycasts). Groups nest: alphas multiply, and
// interactable / blocksRaycasts hold only when every group up the chain allows it. A group with
// ignoreParentGroups ends the chain: nothing above it counts.
//
// A disabled group counts as absent.

#include "engine/object/component_registry.h"
#include "engine/ui/canvas_raycast_filter.h"

namespace Engine {

class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
  ENGINE_COMPONENT(CanvasGroup)

 public:
  // Fields: "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
  static void Describe(ComponentDescriptor<CanvasGroup>& d);

  float Alpha() const { return alpha_; }
  // Clamped to 0..1.
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks);
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore);

  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

  // --- What the chain of groups says for an object ---
  // The product of the alphas of the enabled groups on the object and above it.
  static float GroupAlpha(const SceneObject& object);
  // Whether every enabled group in the chain is interactable (true without groups); widgets
  // combine this with their own interactable flag.
  static bool AllowsInteraction(const SceneObject& object);
  static bool AllowsRaycasts(const SceneObject& object);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace Engine
