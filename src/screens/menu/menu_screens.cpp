#include "screens/screen_registration.h"

namespace Screens {

// The classes of the boot module, the home page, the level list, coins, wallpapers and settings.
void RegisterMenuScreens(Engine::ComponentRegistry& registry) {
  static_cast<void>(registry);
}

}  // namespace Screens
