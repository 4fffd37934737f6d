#include "screens/screen_registration.h"
#include "screens/services/qr_code_dialog.h"
#include "screens/services/redeem_code_dialog.h"
#include "services/native/native_module_host.h"

namespace Screens {

// The dialogs that talk to the online services. In the TV build every web page the game would
// open shows as the QR code dialog.
void RegisterServiceScreens(Engine::ComponentRegistry& registry) {
  registry.Register<RedeemCodeDialog>();
  registry.Register<QRCodeDialog>();
  GameClient::SetQRCodeDialog([](const std::string& url) { QRCodeDialog::Show(url); });
}

}  // namespace Screens
