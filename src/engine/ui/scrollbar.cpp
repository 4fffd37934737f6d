/*
 * Turns pointer positions into a value between 0 and 1, and that value into the anchors of a
 * handle. A press or drag is measured by UpdateDrag inside the handle's parent and passed to Set,
 * which moves the handle and raises the event only when the snapped value differs. UpdateVisuals
 * is the one place that writes the anchors, so whatever changes size, steps, direction or handle
 * ends there, without an event.
 */
#include "engine/ui/scrollbar.h"

#include <cmath>

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/ui/rect_transform_utility.h"

namespace Engine {

void Scrollbar::Describe(ComponentDescriptor<Scrollbar>& d) {
  // "value" is bound to the silent setter, so applying the property raises no event, while the
  // SetValue method does notify.
  d.Inherit<Selectable>()
      .Field("handleRect", &Scrollbar::handleRect_)
      .Field("direction", &Scrollbar::direction_, kSlideDirectionNames)
      .Property("value", &Scrollbar::SetValueWithoutNotify)
      .Property("size", &Scrollbar::SetSize)
      .Property("numberOfSteps", &Scrollbar::SetNumberOfSteps)
      .Field("onValueChanged", &Scrollbar::onValueChanged_)
      .Method("SetValue", &Scrollbar::SetValue);
}

float Scrollbar::Snapped(float value) const {
  value = Mathf::Clamp01(value);
  // The stops include both ends: 5 steps leave 4 gaps, so 0.6 becomes round(2.4) / 4 = 0.5. With 0
  // or 1 steps the value stays continuous, which also avoids dividing by zero.
  if (numberOfSteps_ > 1) {
    const auto stops = static_cast<float>(numberOfSteps_ - 1);
    value = std::round(value * stops) / stops;
  }
  return value;
}

float Scrollbar::Value() const {
  return Snapped(value_);
}

void Scrollbar::Set(float value, bool notify) {
  const float previous = Value();
  // The clamped value is kept unsnapped, and the comparison uses snapped ones. With 5 steps a move
  // from 0.5 to 0.6 is stored but raises nothing, as both read 0.5.
  value_ = Mathf::Clamp01(value);
  const float now = Value();
  if (now == previous) return;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(now);
}

void Scrollbar::SetValue(float value) {
  Set(value, true);
}

void Scrollbar::SetValueWithoutNotify(float value) {
  Set(value, false);
}

void Scrollbar::SetSize(float size) {
  const float clamped = Mathf::Clamp01(size);
  if (clamped == size_) return;
  size_ = clamped;
  UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
  if (steps < 0) {
    Log::Error("[UI] Scrollbar '{}': {} steps is negative; 0 (no steps) is used", Name(), steps);
    steps = 0;
  }
  numberOfSteps_ = steps;
  UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Scrollbar::SetHandleRect(SceneObject* handle) {
  handleRect_ = Handle<SceneObject>(handle);
  UpdateVisuals();
}

RectTransform* Scrollbar::HandleTransform() const {
  SceneObject* handle = handleRect_.Get();
  return handle != nullptr ? handle->GetRectTransform() : nullptr;
}

RectTransform* Scrollbar::ContainerRect() const {
  SceneObject* handle = handleRect_.Get();
  SceneObject* parent = handle != nullptr ? handle->Parent() : nullptr;
  return parent != nullptr ? parent->GetRectTransform() : nullptr;
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = HandleTransform();
  if (handle == nullptr) return;
  const int axis = Axis();
  // The handle can travel only the part of the area it does not cover. Value 0.25 with size 0.2
  // gives 0.25 * 0.8 = 0.2, so the anchors are 0.2 to 0.4, or 0.6 to 0.8 when reversed.
  const float movement = Value() * (1.0f - size_);
  Vector2 anchorMin{0.0f, 0.0f};
  Vector2 anchorMax{1.0f, 1.0f};
  if (Reversed()) {
    anchorMin[axis] = 1.0f - movement - size_;
    anchorMax[axis] = 1.0f - movement;
  } else {
    anchorMin[axis] = movement;
    anchorMax[axis] = movement + size_;
  }
  handle->SetAnchorMin(anchorMin);
  handle->SetAnchorMax(anchorMax);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* container = ContainerRect();
  RectTransform* handle = HandleTransform();
  if (container == nullptr || handle == nullptr) return;
  Vector2 local{0.0f};
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, eventData.position, EventCamera(),
                                                                local))
    return;
  const int axis = Axis();
  const Rect area = container->GetRect();
  // Where the handle's low corner would be, inside the area.
  const float handleLength = handle->GetRect().Size()[axis];
  // In an area 200 long with a handle of 40 (size 0.2), a pointer 100 from the low edge with no
  // offset gives corner 80, and 80 / 160 is 0.5.
  const float corner = (local - offset_)[axis] - area.Position()[axis] - handleLength * 0.5f;
  const float remaining = area.Size()[axis] * (1.0f - size_);
  // A handle that fills the area has nowhere to go, and the division below needs a length above
  // zero.
  if (remaining <= 0.0f) return;
  const float along = corner / remaining;
  SetValue(Reversed() ? 1.0f - along : along);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (eventData.button != PointerButton::Left || !IsInteractable()) return;
  const std::optional<Vector2> onHandle = PressOnHandle(HandleTransform(), eventData.position, EventCamera());
  // A press beside the handle clears the offset of an earlier press, so the handle centres on the
  // pointer.
  offset_ = onHandle.value_or(Vector2(0.0f));
  if (!onHandle) UpdateDrag(eventData);
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
  // Checked again on each drag event, as the bar may stop being interactable after the press.
  if (eventData.button != PointerButton::Left || !IsInteractable()) return;
  UpdateDrag(eventData);
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Scrollbar::OnRectTransformDimensionsChange() {
  UpdateVisuals();
}

}  // namespace Engine
