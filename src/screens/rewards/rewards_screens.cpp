/*
 * Adds the reward dialogs and the cells they are built from to the component registry the caller
 * passes in; a new component class for these dialogs needs its own Register line here.
 */
#include "screens/rewards/daily_sign_dialog.h"
#include "screens/rewards/lucky_turn_dialog.h"
#include "screens/rewards/lucky_turn_upgrade_dialog.h"
#include "screens/rewards/sign_item.h"
#include "screens/rewards/turn_item.h"
#include "screens/screen_registration.h"

namespace Screens {

// The classes of the sign-in and lucky wheel dialogs.
void RegisterRewardScreens(Engine::ComponentRegistry& registry) {
  registry.Register<Rewards::SignItem>();
  registry.Register<Rewards::DailySignDialog>();
  registry.Register<Rewards::TurnItem>();
  registry.Register<Rewards::LuckyTurnDialog>();
  registry.Register<Rewards::LuckyTurnUpgradeDialog>();
}

}  // namespace Screens
