#pragma once
// RectMask2D: clips everything below the object to the object's rect (minus padding), by the
// scissor: no stencil, no graphic needed, any number may nest (the clip is their intersection).
// Graphics wholly outside the clip are not drawn at all, and pointer hits below count only
// inside it. The clip is an axis-aligned rect in the sorting canvas's space; a rotated mask clips
// to its bounding box.

#include "engine/math/math.h"
#include "engine/object/component_registry.h"
#include "engine/ui/canvas_raycast_filter.h"

namespace Engine {

class Canvas;
class RectTransform;

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
  ENGINE_COMPONENT(RectMask2D)

 public:
  // Fields: "padding" (left, bottom, right, top, inward in canvas units).
  static void Describe(ComponentDescriptor<RectMask2D>& d);

  Vector4 Padding() const { return padding_; }
  void SetPadding(Vector4 padding);
  RectTransform* GetRectTransform() const;

  // The clip in the space of canvas (its local space; default: the sorting canvas above).
  Rect CanvasRect(const Canvas* canvas = nullptr) const;
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformParentChanged() override;

 private:
  Vector4 padding_{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Engine
