#pragma once
// MouseLook: a test scene's camera turned by the mouse. MouseX turns only about the up axis;
// MouseY only tilts, within minimumY..maximumY; MouseXAndY does both. The X limits are kept for
// scene files but not applied. A rigid body on the object stops turning by itself.

#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "ui/scene_helpers/test_camera_input.h"

namespace TavUI {

class MouseLook final : public Engine::Behaviour {
  ENGINE_COMPONENT(MouseLook)

 public:
  enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

  static void Describe(Engine::ComponentDescriptor<MouseLook>& d) {
    d.Field("axes", &MouseLook::axes,
            {{"MouseXAndY", RotationAxes::MouseXAndY},
             {"MouseX", RotationAxes::MouseX},
             {"MouseY", RotationAxes::MouseY}})
        .Field("sensitivityX", &MouseLook::sensitivityX)
        .Field("sensitivityY", &MouseLook::sensitivityY)
        .Field("minimumX", &MouseLook::minimumX)
        .Field("maximumX", &MouseLook::maximumX)
        .Field("minimumY", &MouseLook::minimumY)
        .Field("maximumY", &MouseLook::maximumY);
  }

  RotationAxes axes = RotationAxes::MouseXAndY;
  float sensitivityX = 5.0f;
  float sensitivityY = 5.0f;
  float minimumX = -360.0f;
  float maximumX = 360.0f;
  float minimumY = -60.0f;
  float maximumY = 60.0f;
  float rotationY = 0.0f;

  // One frame's turn for the given mouse axes (what Update reads from the mouse).
  void Look(Engine::Vector2 mouse);

 protected:
  void Start() override;
  void Update() override;

 private:
  TestCameraInput input_;
};

}  // namespace TavUI
