#include "screens/screen_registration.h"

namespace Screens {

// The classes of the sign-in and lucky wheel dialogs.
void RegisterRewardScreens(Engine::ComponentRegistry& registry) {
  static_cast<void>(registry);
}

}  // namespace Screens
