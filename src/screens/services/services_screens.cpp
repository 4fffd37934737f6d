#include "screens/menu/setting_dialog.h"
#include "screens/screen_registration.h"
#include "screens/services/qr_code_dialog.h"
#include "screens/services/redeem_code_dialog.h"
#include "screens/services/ruvo_ad_dialog.h"
#include "screens/services/ruvo_pass_ui.h"
#include "services/account/login_module.h"
#include "services/ads/ads_module.h"
#include "services/native/native_module_host.h"

namespace Screens {

// The dialogs that talk to the online services. In the TV build every web page the game would
// open shows as the QR code dialog, and the house adverts show in their own dialog. Editions
// with the publisher's account log in through its dialog. The menu's settings dialog cannot name
// the redeem code dialog itself, so it is handed the way to open it.
void RegisterServiceScreens(Engine::ComponentRegistry& registry) {
  registry.Register<RedeemCodeDialog>();
  registry.Register<QRCodeDialog>();
  registry.Register<RuvoAdDialog>();
  registry.Register<RuvoPassUI>();
  GameClient::AdsModule::SetHouseAdvertDialog(
      [](const std::shared_ptr<GameClient::Services::RuvoAdInfo>& ad,
         GameClient::AdsModule::OnReward onReward) { return RuvoAdDialog::Open(ad, std::move(onReward)); });
  SettingDialog::SetRedeemCodeDialog([] { RedeemCodeDialog::Show(); });
  GameClient::LoginModule::SetAccountDialog(
      [](const std::string& appID, GameClient::LoginModule::OnLogin onLogin, bool showBindCard) {
        RuvoPassUI::Show(appID, std::move(onLogin), showBindCard);
      });
  GameClient::SetQRCodeDialog([](const std::string& url) { QRCodeDialog::Show(url); });
}

}  // namespace Screens
