#pragma once
// ButtonFeedback: the shared part of UIButtonScale, UIButtonOffset and UIButtonRotation. The
// pointer coming over the control tweens the target toward its hover value, a press toward its
// pressed value, and a release or the pointer leaving back to the rest value taken when the
// component started (for a finger, enter comes with the press and exit with the release). A click
// does nothing. Disabling the component puts the target back at rest at once and stops the tween,
// so a control hidden while held down shows up again undisturbed.

#include "engine/events/pointer_handlers.h"
#include "engine/math/math.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"

namespace TavUI {

class UITweener;

class ButtonFeedback : public Engine::Behaviour,
                       public Engine::IPointerEnterHandler,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerClickHandler,
                       public Engine::IPointerUpHandler,
                       public Engine::IPointerExitHandler {
  ENGINE_COMPONENT(ButtonFeedback)

 public:
  static void Describe(Engine::ComponentDescriptor<ButtonFeedback>& d) {
    d.Field("tweenTarget", &ButtonFeedback::tweenTarget)
        .Field("hover", &ButtonFeedback::hover)
        .Field("pressed", &ButtonFeedback::pressed)
        .Field("duration", &ButtonFeedback::duration);
  }

  // The object moved; this component's own object when empty at start.
  Engine::Handle<Engine::SceneObject> tweenTarget;
  Engine::Vector3 hover;
  Engine::Vector3 pressed;
  float duration;

  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

 protected:
  enum class Goal { Rest, Hover, Pressed };

  ButtonFeedback(Engine::Vector3 hoverValue, Engine::Vector3 pressedValue, float seconds)
      : hover(hoverValue), pressed(pressedValue), duration(seconds) {}
  ButtonFeedback(const ButtonFeedback&) = default;

  void Start() override;
  void OnDisable() override;

  // Reads the target's rest value; called once.
  virtual void CaptureRest(Engine::SceneObject& target) = 0;
  // Begins the target's tween toward the goal (hover and pressed come from the fields).
  virtual UITweener* BeginToward(Engine::SceneObject& target, Goal goal) = 0;
  // The target's tween of this kind, if it has one, at the rest value at once and disabled.
  virtual void StopAtRest(Engine::SceneObject& target) = 0;

 private:
  void Move(Goal goal);
  // Takes the rest value the first time it is needed: at start, or at a pointer event that comes
  // before the first frame of a newly shown control.
  Engine::SceneObject* Target();

  bool mStarted = false;
};

}  // namespace TavUI
