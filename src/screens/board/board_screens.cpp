#include "screens/screen_registration.h"

namespace Screens {

// The classes of the in-game board page and the level-end and in-level dialogs.
void RegisterBoardScreens(Engine::ComponentRegistry& registry) {
  static_cast<void>(registry);
}

}  // namespace Screens
