/*
 * Moves the masks' holes every frame from the mouse position or from fixed world values.
 */
#include "ui/effects/mask_test_drivers.h"

#include "engine/input/input.h"
#include "ui/effects/dark_hole.h"
#include "ui/effects/quad_mask.h"

namespace {

Engine::Rect SquareAround(Engine::Vector2 centre, float side) {
  // The callers pass radius as the full side: 50 round (400, 200) gives (375, 175, 50, 50),
  // reaching 25 pixels each way.
  return {centre.x - side / 2.0f, centre.y - side / 2.0f, side, side};
}

}  // namespace

namespace TavPlugin {

void QuadMaskTest::Update() {
  QuadMask* mask = GetComponent<QuadMask>();
  if (mask == nullptr) return;
  if (followMouse) {
    mask->Set(SquareAround(Engine::Input::MousePosition(), radius));
  } else {
    mask->SetByWorld(worldPos, worldSize);
  }
}

}  // namespace TavPlugin

namespace Game {

void DarkHoleTest::Update() {
  if (DarkHole* hole = DarkHole::Ins()) hole->Set(SquareAround(Engine::Input::MousePosition(), radius));
}

}  // namespace Game
