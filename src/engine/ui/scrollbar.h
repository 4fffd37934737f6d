#pragma once
// Scrollbar: a handle that slides inside its parent rect (the sliding area) to pick a value
// 0..1; size (0..1) is the handle's share of the area. A scroll view sets both from its content
// and follows the value when the player drags the handle.
//
// numberOfSteps above 1 snaps the value to that many evenly spaced stops. onValueChanged is
// raised only when the value changes (SetValueWithoutNotify: silently). A press on the area
// outside the handle moves the handle there; a drag follows the pointer, keeping the offset of
// a press on the handle.
//
// Fields: those of Selectable, "handleRect" (object), "direction" (LeftToRight, RightToLeft,
// BottomToTop, TopToBottom), "value", "size", "numberOfSteps", "onValueChanged" (float).

#include "engine/ui/selectable.h"
#include "engine/ui/selectable_value_event.h"
#include "engine/ui/slide_direction.h"

namespace Engine {

class Scrollbar : public Selectable, public IDragHandler {
  ENGINE_COMPONENT(Scrollbar)

 public:
  using Direction = SlideDirection;

  static void Describe(ComponentDescriptor<Scrollbar>& d);

  Scrollbar() = default;
  Scrollbar(const Scrollbar&) = default;

  float Value() const;  // snapped to the steps
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float Size() const { return size_; }
  void SetSize(float size);  // clamped to 0..1
  int NumberOfSteps() const { return numberOfSteps_; }
  void SetNumberOfSteps(int steps);
  ValueEvent<float>& OnValueChanged() { return onValueChanged_; }

  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction direction);
  SceneObject* HandleRect() const { return handleRect_.Get(); }
  void SetHandleRect(SceneObject* handle);
  // 0 for a horizontal bar, 1 for a vertical one.
  int Axis() const { return SlideAxis(direction_); }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnRectTransformDimensionsChange() override;

 private:
  void Set(float value, bool notify);
  float Snapped(float value) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  bool Reversed() const { return SlideReversed(direction_); }
  RectTransform* HandleTransform() const;
  RectTransform* ContainerRect() const;

  Handle<SceneObject> handleRect_;
  Direction direction_ = Direction::LeftToRight;
  float value_ = 0.0f;
  float size_ = 0.2f;
  int numberOfSteps_ = 0;
  ValueEvent<float> onValueChanged_;
  Vector2 offset_{0.0f};
};

}  // namespace Engine
