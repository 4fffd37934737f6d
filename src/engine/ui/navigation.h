#pragma once
// Navigation: how the focus moves from a selectable to its neighbours with the arrow keys of a
// remote or keyboard (the focus manager asks Selectable::FindSelectableOnLeft and the others).
//   None        never a target and never moves on
//   Horizontal  left and right only, Vertical up and down only, Automatic all four: the nearest
//               interactable selectable in that direction, by where the rects lie on screen
//   Explicit    the four selectables set here (null: nowhere)

#include "engine/object/handle.h"

namespace Engine {

class Selectable;

enum class NavigationMode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

struct Navigation {
  NavigationMode mode = NavigationMode::Automatic;
  Handle<Selectable> selectOnUp;
  Handle<Selectable> selectOnDown;
  Handle<Selectable> selectOnLeft;
  Handle<Selectable> selectOnRight;
};

}  // namespace Engine
