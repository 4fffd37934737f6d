#include "screens/screen_registration.h"
#include "screens/services/redeem_code_dialog.h"

namespace Screens {

// The dialogs that talk to the online services.
void RegisterServiceScreens(Engine::ComponentRegistry& registry) {
  registry.Register<RedeemCodeDialog>();
}

}  // namespace Screens
