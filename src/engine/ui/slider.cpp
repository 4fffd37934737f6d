/*
 * Turns pointer positions and setter calls into one value and mirrors it in the anchors of the
 * fill and handle. Pointer input is measured along the click rect, becomes a normalized value and
 * ends in Set, which clamps, stores, redraws and then raises the event. Template fields skip that
 * path, so OnEnable brings the value into range and draws it. OnPointerDown must run before
 * OnDrag, because it records the offset_ that dragging subtracts.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/object/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform_utility.h"

namespace Engine {
namespace {

RectTransform* RectOf(const Handle<SceneObject>& object) {
  SceneObject* resolved = object.Get();
  return resolved != nullptr ? resolved->GetRectTransform() : nullptr;
}

// Null when the rect is null, its owner is not a SceneObject, or that object has no parent, so
// callers can chain lookups without checking each step.
RectTransform* ParentRect(const RectTransform* rect) {
  if (rect == nullptr) return nullptr;
  const auto* object = dynamic_cast<const SceneObject*>(rect->Owner());
  SceneObject* parent = object != nullptr ? object->Parent() : nullptr;
  return parent != nullptr ? parent->GetRectTransform() : nullptr;
}

}  // namespace

void Slider::Describe(ComponentDescriptor<Slider>& d) {
  d.Inherit<Selectable>()
      .Field("fillRect", &Slider::fillRect_)
      .Field("handleRect", &Slider::handleRect_)
      .Field("direction", &Slider::direction_, kSlideDirectionNames)
      .Field("minValue", &Slider::minValue_)
      .Field("maxValue", &Slider::maxValue_)
      .Field("wholeNumbers", &Slider::wholeNumbers_)
      .Field("value", &Slider::value_)
      .Field("onValueChanged", &Slider::onValueChanged_)
      .Method("SetValue", &Slider::SetValue)
      .Method("SetNormalizedValue", &Slider::SetNormalizedValue);
}

// --- Value ---

float Slider::ClampValue(float value) const {
  // A range given upside down still has its two ends; the value stays between them.
  const float low = std::min(minValue_, maxValue_);
  const float high = std::max(minValue_, maxValue_);
  float clamped = Mathf::Clamp(value, low, high);
  if (wholeNumbers_) clamped = std::round(clamped);
  return clamped;
}

// The comparison uses the clamped value: on a 0..1 slider already at 1, setting 2 changes nothing
// and raises nothing. The value and visuals are updated before the event, so a handler sees the
// new state, and one that sets the same value again stops at the comparison.
void Slider::Set(float value, bool notify) {
  const float clamped = ClampValue(value);
  if (clamped == value_) return;
  value_ = clamped;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(value_);
}

void Slider::SetValue(float value) {
  Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

float Slider::NormalizedValue() const {
  // Avoids dividing by a zero-length range. An upside-down range still works: from 20 to 10, the
  // value 12 gives (12 - 20) / (10 - 20) = 0.8.
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) {
  SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

// --- Range ---

void Slider::SetMinValue(float value) {
  if (minValue_ == value) return;
  minValue_ = value;
  // Set returns early when the old value still fits, yet its place in the range has moved, so the
  // visuals are updated separately. Value 5 in 0..10 sits at 0.5; after the maximum becomes 20 it
  // sits at 0.25.
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  if (maxValue_ == value) return;
  maxValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  if (wholeNumbers_ == whole) return;
  wholeNumbers_ = whole;
  // Switching rounding on can change the value and raise the event, for example from 3.4 to 3.
  Set(value_, true);
  UpdateVisuals();
}

// --- Look ---

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(SceneObject* fill) {
  fillRect_ = Handle<SceneObject>(fill);
  UpdateVisuals();
}

void Slider::SetHandleRect(SceneObject* handle) {
  handleRect_ = Handle<SceneObject>(handle);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int axis = Axis();
  const float normalized = NormalizedValue();
  if (RectTransform* fill = RectOf(fillRect_)) {
    Image* image = fillRect_.Get()->GetComponent<Image>();
    Vector2 anchorMin{0.0f, 0.0f};
    Vector2 anchorMax{1.0f, 1.0f};
    // A Filled image shows the value by its fill amount, so its anchors stay fully stretched;
    // moving them too would apply the value twice.
    if (image != nullptr && image->Type() == ImageType::Filled) {
      image->SetFillAmount(normalized);
    } else if (Reversed()) {
      // Reversed, the fill grows from the far end: at 0.25 it spans 0.75 to 1.
      anchorMin[axis] = 1.0f - normalized;
    } else {
      anchorMax[axis] = normalized;
    }
    fill->SetAnchorMin(anchorMin);
    fill->SetAnchorMax(anchorMax);
  }
  if (RectTransform* handle = RectOf(handleRect_)) {
    Vector2 anchorMin{0.0f, 0.0f};
    Vector2 anchorMax{1.0f, 1.0f};
    // Both anchors meet at one point along the axis, so the handle moves without stretching that
    // way, while across the axis it spans its parent.
    anchorMin[axis] = anchorMax[axis] = Reversed() ? 1.0f - normalized : normalized;
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
  }
}

// --- Pointer events ---

RectTransform* Slider::ClickRect() const {
  // The parent is measured because it holds still while the handle's own rect moves with the
  // value.
  if (RectTransform* parent = ParentRect(RectOf(handleRect_))) return parent;
  return ParentRect(RectOf(fillRect_));
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* clickRect = ClickRect();
  if (clickRect == nullptr) return;
  const int axis = Axis();
  const Rect area = clickRect->GetRect();
  if (area.Size()[axis] <= 0.0f) return;
  Vector2 local{0.0f};
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*clickRect, eventData.position, EventCamera(),
                                                                local))
    return;
  local -= area.Position();
  // On an area 200 wide, a pointer 150 from its start with an offset of 4 gives 146 / 200 = 0.73,
  // or 0.27 when reversed.
  const float along = Mathf::Clamp01((local - offset_)[axis] / area.Size()[axis]);
  SetNormalizedValue(Reversed() ? 1.0f - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (eventData.button != PointerButton::Left || !IsInteractable()) return;
  const std::optional<Vector2> onHandle =
      PressOnHandle(RectOf(handleRect_), eventData.position, EventCamera());
  // A press off the handle resets the offset, or the one from an earlier press would shift the new
  // drag. A press on the handle leaves the value alone until the pointer is dragged.
  offset_ = onHandle.value_or(Vector2(0.0f));
  if (!onHandle) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !IsInteractable()) return;
  UpdateDrag(eventData);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // A template sets the range and the value in any order; the value comes into range here.
  value_ = ClampValue(value_);
  UpdateVisuals();
}

void Slider::OnRectTransformDimensionsChange() {
  UpdateVisuals();
}

}  // namespace Engine
