/*
 * Update passes the mouse axes to Look, which can also be called directly with chosen values.
 */
#include "ui/scene_helpers/mouse_look.h"

#include <algorithm>

#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"

namespace TavUI {

void MouseLook::Start() {
  if (auto* body = GetComponent<Engine::Rigidbody>()) body->SetFreezeRotation(true);
}

void MouseLook::Update() {
  Look(input_.MouseAxes());
}

void MouseLook::Look(Engine::Vector2 mouse) {
  Engine::Transform& transform = GetTransform();
  if (axes == RotationAxes::MouseX) {
    transform.Rotate({0.0f, mouse.x * sensitivityX, 0.0f});
    return;
  }
  // The tilt is summed in its own field and clamped there: at 58, a mouse y of 1 with sensitivity
  // 5 gives 63, held at 60.
  rotationY = std::clamp(rotationY + mouse.y * sensitivityY, minimumY, maximumY);
  float yaw = transform.LocalEulerAngles().y;
  if (axes == RotationAxes::MouseXAndY) yaw += mouse.x * sensitivityX;
  // Negated, so a growing rotationY lowers the x angle; roll is reset to 0.
  transform.SetLocalEulerAngles({-rotationY, yaw, 0.0f});
}

}  // namespace TavUI
