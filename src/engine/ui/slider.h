#pragma once
// Slider: a value between minValue and maxValue set by dragging along the slider (a volume, a
// progress bar). The fill rect is stretched from the start to the value and the handle rect sits
// at the value: both by their anchors inside their parents, so they follow any resize. A fill
// that is a Filled image gets its fillAmount instead.
//
// value is clamped to the range and, with wholeNumbers, rounded to a whole number;
// normalizedValue is its place in the range (0..1; 0 when the range is empty). onValueChanged
// is raised with the new value only when the value changes (SetValueWithoutNotify: silently).
// A press on the slider jumps the value there and a drag follows the pointer (a press on the
// handle keeps the offset to it, so the handle does not jump).
//
// Fields: those of Selectable, "fillRect", "handleRect" (objects), "direction" (LeftToRight,
// RightToLeft, BottomToTop, TopToBottom), "minValue", "maxValue", "wholeNumbers", "value",
// "onValueChanged" (float).

#include "engine/ui/selectable.h"
#include "engine/ui/selectable_value_event.h"
#include "engine/ui/slide_direction.h"

namespace Engine {

class Slider : public Selectable, public IDragHandler {
  ENGINE_COMPONENT(Slider)

 public:
  using Direction = SlideDirection;

  static void Describe(ComponentDescriptor<Slider>& d);

  Slider() = default;
  Slider(const Slider&) = default;

  // --- Value ---
  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;
  void SetNormalizedValue(float value);
  ValueEvent<float>& OnValueChanged() { return onValueChanged_; }

  // --- Range ---
  float MinValue() const { return minValue_; }
  void SetMinValue(float value);  // the value is clamped into the new range (raising the event)
  float MaxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);

  // --- Look ---
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction direction);
  SceneObject* FillRect() const { return fillRect_.Get(); }
  void SetFillRect(SceneObject* fill);
  SceneObject* HandleRect() const { return handleRect_.Get(); }
  void SetHandleRect(SceneObject* handle);

  // --- Pointer events ---
  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnRectTransformDimensionsChange() override;

 private:
  void Set(float value, bool notify);
  float ClampValue(float value) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  int Axis() const { return SlideAxis(direction_); }
  bool Reversed() const { return SlideReversed(direction_); }
  // The rect the pointer is measured against: the handle's parent, else the fill's.
  RectTransform* ClickRect() const;

  Handle<SceneObject> fillRect_;
  Handle<SceneObject> handleRect_;
  Direction direction_ = Direction::LeftToRight;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  ValueEvent<float> onValueChanged_;
  Vector2 offset_{0.0f};  // where on the handle it was pressed
};

}  // namespace Engine
