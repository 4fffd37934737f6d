/*
 * Hands one registry to the four area functions in turn, menu first and services last.
 */
#include "screens/screen_registration.h"

namespace Screens {

void RegisterScreens(Engine::ComponentRegistry& registry) {
  RegisterMenuScreens(registry);
  RegisterBoardScreens(registry);
  RegisterRewardScreens(registry);
  RegisterServiceScreens(registry);
}

}  // namespace Screens
