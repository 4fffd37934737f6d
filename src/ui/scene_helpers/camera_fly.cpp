/*
 * Turns the held keys into one move per frame, scaled by the frame's time: at speed 10 a 0.02 s
 * frame moves 0.2 units along each fully pressed axis.
 */
#include "ui/scene_helpers/camera_fly.h"

#include "engine/input/input.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "ui/scene_helpers/test_camera_input.h"

namespace TavUI {

void CameraFly::Update() {
  const float rate = Engine::Input::GetKey(Engine::KeyCode::LeftShift) ? boostSpeed : speed;
  const float step = rate * Engine::Time::DeltaTime();
  GetTransform().Translate({TestCameraInput::Horizontal() * step, 0.0f, TestCameraInput::Vertical() * step},
                           Engine::Space::Self);
}

}  // namespace TavUI
