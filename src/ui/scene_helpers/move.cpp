/*
 * Scales speed by frame time: 10 over 0.02 s moves 0.2.
 */
#include "ui/scene_helpers/move.h"

#include "engine/object/transform.h"
#include "engine/time/time.h"

namespace TavUI {

void Move::Update() {
  GetTransform().Translate(speed * Engine::Time::DeltaTime(), Engine::Space::Self);
}

}  // namespace TavUI
