#pragma once
// The transform of a UI element: a rectangle placed inside its parent's rectangle.
//
// Anchors are fractions of the parent rect (0,0 its bottom-left, 1,1 its top-right); the pivot is
// a fraction of the element's own rect and is the origin of the element's local space. The rect
// size is the anchored span of the parent plus sizeDelta; anchoredPosition is where the pivot sits
// relative to the anchors' reference point (the point between the anchors at the pivot fraction):
//
//   size              = parentSize * (anchorMax - anchorMin) + sizeDelta
//   localPosition.xy  = parentRect.min + parentSize * Lerp(anchorMin, anchorMax, pivot)
//                       + anchoredPosition
//   rect (local)      = (-pivot * size, size)
//
// A RectTransform whose parent is not a RectTransform (or that has none) lays out inside a
// zero-sized parent rect at the origin, so its rect size is its sizeDelta and its local x, y are
// its anchoredPosition; a canvas sizes itself through sizeDelta.
//
// The layout is kept current at every change: rect and local position are correct right after
// construction, reparenting or any setter, and a change of a rect's size re-lays out its
// RectTransform children. Each RectTransform whose rect size changed then hears
// OnRectTransformDimensionsChange on its owner (parents before children, after the whole subtree
// is laid out). Owners must not destroy transforms synchronously inside that callback.

#include <array>

#include "engine/object/transform.h"

namespace Engine {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  // Starts centred on its anchors (0.5, 0.5) with a centred pivot and a size of 100 x 100.
  explicit RectTransform(TransformOwner* owner);
  ~RectTransform() override;

  bool IsRect() const override { return true; }

  // --- Layout inputs ---
  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 anchorMin);
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 anchorMax);
  Vector2 Pivot() const { return pivot_; }
  // Keeps anchoredPosition, so the rect moves around the pivot's fixed place.
  void SetPivot(Vector2 pivot);
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 sizeDelta);
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 position);
  // anchoredPosition with the local z.
  Vector3 AnchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 position);

  // The rect's bottom-left and top-right corners relative to their anchors. Setting one keeps the
  // opposite corner in place.
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 offsetMin);
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 offsetMax);

  // Makes the rect size along axis equal size, keeping the anchors and anchoredPosition.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the element to one parent edge, inset from it by inset, with the given size along the
  // edge's axis; the other axis is left alone.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // --- Results ---
  // The rect in the element's own local space (its pivot at the origin).
  Rect GetRect() const { return rect_; }
  // The rect's corners: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

 protected:
  void OnParentChanged() override;
  void OnParentDestroyed() override;
  void OnLocalPositionWritten() override;

 private:
  // The parent's rect in the parent's local space; zero-sized at the origin without a rect parent.
  Rect ParentRect() const;
  // Recomputes rect_ and the local position of this element and, when its rect changed shape, of
  // its rect children; then notifies the owners of every element whose size changed.
  void Relayout(bool notify);
  void RelayoutSubtree();
  // Walks the elements laid out by the last pass, calling (or, silently, just clearing) the
  // owners whose rect size changed.
  void NotifyPendingDimensionChanges();
  void NotifyPendingDimensionChangesSilently();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 anchoredPosition_{0.0f, 0.0f};

  Rect rect_;
  bool dimensionChangePending_ = false;  // the rect size changed since the last notification
  bool childrenRelaid_ = false;          // the last layout pass went on into the rect children
};

}  // namespace Engine
