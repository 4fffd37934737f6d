/*
 * Turns the layout inputs of a UI rectangle into its local rect and local position. The setters
 * store their input and run Relayout, which works in two passes: RelayoutSubtree computes the
 * geometry, descending into rect children where a rect's shape changed and leaving flags behind,
 * and a second walk consumes those flags to call the owners. The geometry is complete before the
 * first callback, so an owner may read its children or use setters from inside it.
 * OnLocalPositionWritten runs the same formula backwards.
 */
#include "engine/object/rect_transform.h"

namespace Engine {

namespace {

int Index(RectTransform::Axis axis) {
  return axis == RectTransform::Axis::Horizontal ? 0 : 1;
}

}  // namespace

// The first pass raises the pending flag, as the size goes from zero to 100 x 100, but it stays
// silent: the owner may still be under construction, as SceneObject is when it creates its
// transform.
RectTransform::RectTransform(TransformOwner* owner) : Transform(owner) {
  Relayout(false);
}

RectTransform::~RectTransform() = default;

// --- Layout inputs ---

void RectTransform::SetAnchorMin(Vector2 anchorMin) {
  anchorMin_ = anchorMin;
  Relayout(true);
}

void RectTransform::SetAnchorMax(Vector2 anchorMax) {
  anchorMax_ = anchorMax;
  Relayout(true);
}

void RectTransform::SetPivot(Vector2 pivot) {
  pivot_ = pivot;
  Relayout(true);
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
  sizeDelta_ = sizeDelta;
  Relayout(true);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  anchoredPosition_ = position;
  Relayout(true);
}

Vector3 RectTransform::AnchoredPosition3D() const {
  return {anchoredPosition_.x, anchoredPosition_.y, LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
  anchoredPosition_ = Vector2(position);
  Vector3 local = LocalPosition();
  local.z = position.z;
  // The new z must be stored before Relayout, which rebuilds x and y from the anchors but carries
  // the current z over.
  AssignLocalPosition(local);
  Relayout(true);
}

Vector2 RectTransform::OffsetMin() const {
  return anchoredPosition_ - sizeDelta_ * pivot_;
}

void RectTransform::SetOffsetMin(Vector2 offsetMin) {
  // Moving the bottom-left corner grows the size by the opposite amount and shifts the pivot by
  // its share, so the top-right corner stays where it was.
  Vector2 shift = offsetMin - OffsetMin();
  sizeDelta_ -= shift;
  anchoredPosition_ += shift * (Vector2(1.0f) - pivot_);
  Relayout(true);
}

Vector2 RectTransform::OffsetMax() const {
  return anchoredPosition_ + sizeDelta_ * (Vector2(1.0f) - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 offsetMax) {
  // The pivot takes its share of the growth. With pivot 0.25 and the corner moved 40 to the right,
  // the size grows by 40 and the pivot moves by 10, so the left edge stays put.
  Vector2 shift = offsetMax - OffsetMax();
  sizeDelta_ += shift;
  anchoredPosition_ += shift * pivot_;
  Relayout(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = Index(axis);
  Vector2 parentSize = ParentRect().Size();
  // The size formula solved for sizeDelta: a width of 300 in an 800 wide parent with anchors 0 and
  // 1 gives 300 - 800 = -500.
  sizeDelta_[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
  Relayout(true);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool farEdge = edge == Edge::Top || edge == Edge::Right;
  float anchor = farEdge ? 1.0f : 0.0f;
  anchorMin_[i] = anchor;
  anchorMax_[i] = anchor;
  sizeDelta_[i] = size;
  // For the right edge with inset 10, size 100 and pivot 0.25 this is -10 - 75 = -85, so the rect
  // spans -110 to -10 measured from the parent's right edge.
  anchoredPosition_[i] = farEdge ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
  Relayout(true);
}

// --- Results ---

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  return {Vector3(rect_.XMin(), rect_.YMin(), 0.0f), Vector3(rect_.XMin(), rect_.YMax(), 0.0f),
          Vector3(rect_.XMax(), rect_.YMax(), 0.0f), Vector3(rect_.XMax(), rect_.YMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  for (Vector3& corner : corners)
    corner = TransformPoint(corner);
  return corners;
}

// --- Hooks from Transform ---

void RectTransform::OnParentChanged() {
  Relayout(true);
}

void RectTransform::OnParentDestroyed() {
  Relayout(false);
}

void RectTransform::OnLocalPositionWritten() {
  // Someone placed the element directly; express that placement relative to the anchors.
  Rect parent = ParentRect();
  // Must match the reference point in RelayoutSubtree, or the next layout would move the element
  // away from where it was put.
  Vector2 reference = parent.Min() + parent.Size() * glm::mix(anchorMin_, anchorMax_, pivot_);
  anchoredPosition_ = Vector2(LocalPosition()) - reference;
}

// --- Layout ---

Rect RectTransform::ParentRect() const {
  const Transform* parent = Parent();
  if (!parent || !parent->IsRect()) return {};
  return static_cast<const RectTransform*>(parent)->rect_;
}

void RectTransform::Relayout(bool notify) {
  RelayoutSubtree();
  if (notify) {
    NotifyPendingDimensionChanges();
  } else {
    // Nobody may be called, but the flags must not linger into a later notification.
    NotifyPendingDimensionChangesSilently();
  }
}

void RectTransform::RelayoutSubtree() {
  Rect parent = ParentRect();
  Vector2 size = parent.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  Rect rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  Vector2 reference = parent.Min() + parent.Size() * glm::mix(anchorMin_, anchorMax_, pivot_);
  Vector2 position = reference + anchoredPosition_;

  Vector3 local = LocalPosition();
  if (local.x != position.x || local.y != position.y) AssignLocalPosition({position, local.z});
  bool shapeChanged = rect != rect_;
  // Raised but not lowered here, so several passes before a notification still lead to one call.
  if (rect.Size() != rect_.Size()) dimensionChangePending_ = true;
  rect_ = rect;
  // Children depend only on this rect (its size and where the pivot puts it), not on its position.
  if (!shapeChanged) return;
  childrenRelaid_ = true;
  for (Transform* child : Children()) {
    if (child->IsRect()) static_cast<RectTransform*>(child)->RelayoutSubtree();
  }
}

void RectTransform::NotifyPendingDimensionChanges() {
  if (dimensionChangePending_) {
    // Lowered before the call, because the owner may use a setter whose nested Relayout notifies
    // by itself; a flag still up would call the owner again for the same change.
    dimensionChangePending_ = false;
    if (Owner()) Owner()->OnRectTransformDimensionsChange();
  }
  if (!childrenRelaid_) return;
  childrenRelaid_ = false;
  // By index, re-reading the list: a callback may reparent children while we walk.
  for (size_t i = 0; i < Children().size(); ++i) {
    Transform* child = Children()[i];
    if (child->IsRect()) static_cast<RectTransform*>(child)->NotifyPendingDimensionChanges();
  }
}

void RectTransform::NotifyPendingDimensionChangesSilently() {
  dimensionChangePending_ = false;
  if (!childrenRelaid_) return;
  childrenRelaid_ = false;
  for (Transform* child : Children()) {
    if (child->IsRect()) static_cast<RectTransform*>(child)->NotifyPendingDimensionChangesSilently();
  }
}

}  // namespace Engine
