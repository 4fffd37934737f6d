/*
 * Gathers the children a layout group arranges, keeps the size totals it reports, and turns insets
 * into anchors and positions. A pass enters through CalculateLayoutInputHorizontal, which refills
 * rectChildren_ and stores a signature of the set; SetLayoutInputForAxis then stores totals per
 * axis, and the placing helpers write to the child rects. Between passes, changed settings,
 * resizes, reparenting and a signature mismatch in Update all end in SetDirty, which queues a
 * later pass instead of laying out on the spot.
 */
#include "engine/ui/layout_group.h"

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/ui/layout_rebuilder.h"

namespace Engine {
namespace {

// One live ignorer answering true is enough. A disabled Behaviour has no say, so switching off a
// LayoutElement brings its object back into the group; an ignorer that is not a Behaviour has no
// enabled state and is always asked.
bool IgnoresLayout(const SceneObject& object) {
  for (const ILayoutIgnorer* ignorer : object.GetComponents<ILayoutIgnorer>()) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(ignorer);
    if (behaviour != nullptr && !behaviour->IsActiveAndEnabled()) continue;
    if (ignorer->IgnoreLayout()) return true;
  }
  return false;
}

}  // namespace

void LayoutGroup::Describe(ComponentDescriptor<LayoutGroup>& d) {
  d.Property("padding", &LayoutGroup::SetPaddingRect)
      .Field("childAlignment", &LayoutGroup::childAlignment_, kTextAnchorNames);
}

// Copies the settings only. The gathered children and totals belong to the other group's object,
// so they start empty here. The signature starts at 0, while even a childless group hashes to the
// non-zero starting value, so the first Update before a pass marks the copy dirty.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Behaviour(other),
      ILayoutElement(other),
      ILayoutGroup(other),
      padding_(other.padding_),
      childAlignment_(other.childAlignment_) {}

void LayoutGroup::SetPadding(RectOffset padding) {
  SetProperty(padding_, padding);
}

// The casts cut fractions toward zero: 2.9 becomes 2.
void LayoutGroup::SetPaddingRect(Rect padding) {
  SetPadding(RectOffset{static_cast<int>(padding.x), static_cast<int>(padding.y),
                        static_cast<int>(padding.width), static_cast<int>(padding.height)});
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
  SetProperty(childAlignment_, alignment);
}

RectTransform& LayoutGroup::OwnRect() const {
  RectTransform* rect = GetSceneObject().GetRectTransform();
  if (rect == nullptr) {
    Log::Error("[UI] Layout group on '{}' needs a RectTransform", Name());
    static RectTransform fallback(nullptr);
    return fallback;
  }
  return *rect;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  rectChildren_.clear();
  const SceneObject& object = GetSceneObject();
  for (int i = 0; i < object.ChildCount(); ++i) {
    SceneObject* child = object.GetChild(i);
    if (child == nullptr || !child->ActiveInHierarchy()) continue;
    RectTransform* rect = child->GetRectTransform();
    if (rect == nullptr || IgnoresLayout(*child)) continue;
    rectChildren_.push_back(rect);
  }
  // Stored in the same call as the gathering, so Update compares against the set this pass saw.
  childrenSignature_ = ChildrenSignature();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

// Relies on TextAnchor running row by row, three to a row: UpperRight is 2, giving 2 % 3 * 0.5 = 1
// across and 2 / 3 * 0.5 = 0 down.
float LayoutGroup::AlignmentOnAxis(int axis) const {
  const int alignment = static_cast<int>(childAlignment_);
  return axis == 0 ? static_cast<float>(alignment % 3) * 0.5f : static_cast<float>(alignment / 3) * 0.5f;
}

// Two 10-wide children with spacing 5 need 25; in a 200-wide rect without padding, UpperRight
// gives 0 + 175 * 1 = 175. When the children need more than there is, the surplus is negative:
// left or top alignment still starts at the padding, the others start before it.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float padding = static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
  const float available = OwnRect().GetRect().Size()[axis] - padding;
  const float surplus = available - requiredSpaceWithoutPadding;
  const float start = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
  return start + surplus * AlignmentOnAxis(axis);
}

// The size must be written first, because the position step reads it back from SizeDelta.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size,
                                    float scaleFactor) const {
  Vector2 sizeDelta = child.SizeDelta();
  sizeDelta[axis] = size;
  child.SetSizeDelta(sizeDelta);
  SetChildPositionAlongAxis(child, axis, pos, scaleFactor);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform& child, int axis, float pos,
                                            float scaleFactor) const {
  // Anchored at the top-left corner, so insets count from the left and from the top.
  child.SetAnchorMin({0.0f, 1.0f});
  child.SetAnchorMax({0.0f, 1.0f});
  const float size = child.SizeDelta()[axis];
  const float pivot = child.Pivot()[axis];
  Vector2 position = child.AnchoredPosition();
  // Positions grow upwards while pos counts down from the top, hence the negation on axis 1. With
  // pos 35, size 30 and pivot 0.5 the pivot lands at -35 - 15 = -50.
  position[axis] = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor;
  child.SetAnchoredPosition(position);
}

void LayoutGroup::SetDirty() {
  if (!IsActiveAndEnabled()) return;
  RectTransform* rect = GetSceneObject().GetRectTransform();
  if (rect != nullptr) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::OnEnable() {
  SetDirty();
}

void LayoutGroup::OnDisable() {
  // No longer a group: the parents' groups lay out again without its answers.
  SceneObject* parent = GetSceneObject().Parent();
  RectTransform* rect = parent != nullptr ? parent->GetRectTransform() : nullptr;
  if (rect != nullptr) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::Update() {
  // Children switched on or off, added or removed: the engine has no callback for that, and
  // children without graphics or layout elements would not tell anyone.
  if (ChildrenSignature() != childrenSignature_) SetDirty();
}

// Resizes caused by a queued pass come through here too; MarkLayoutForRebuild drops marks made
// while the registry is rebuilding layout, so they do not queue another pass.
void LayoutGroup::OnRectTransformDimensionsChange() {
  SetDirty();
}

void LayoutGroup::OnTransformParentChanged() {
  SetDirty();
}

// Each step feeds on the previous hash, so reordering siblings changes the result as well as
// adding or removing one.
std::uint64_t LayoutGroup::ChildrenSignature() const {
  // FNV-1a over the active children's handles, in order.
  std::uint64_t hash = 1469598103934665603ull;
  const SceneObject& object = GetSceneObject();
  for (int i = 0; i < object.ChildCount(); ++i) {
    const SceneObject* child = object.GetChild(i);
    if (child == nullptr || !child->ActiveInHierarchy() || IgnoresLayout(*child)) continue;
    const auto id = reinterpret_cast<std::uintptr_t>(child);
    hash = (hash ^ static_cast<std::uint64_t>(id)) * 1099511628211ull;
  }
  return hash;
}

}  // namespace Engine
