/*
 * Scales the per-second angles by the frame's time: 90 degrees a second over 0.05 s turns 4.5.
 */
#include "foundation/scene/rotate.h"

#include "engine/object/transform.h"
#include "engine/time/time.h"

namespace DovelUtility {

void Rotate::Update() {
  const float dt = timeScale ? Engine::Time::DeltaTime() : Engine::Time::UnscaledDeltaTime();
  GetTransform().Rotate(eulerAngle * dt);
}

}  // namespace DovelUtility
