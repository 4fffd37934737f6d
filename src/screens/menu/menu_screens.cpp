#include "client/client_ui.h"
#include "screens/menu/coin.h"
#include "screens/menu/coin_dialog.h"
#include "screens/menu/demo_manager.h"
#include "screens/menu/level_board.h"
#include "screens/menu/localization_board.h"
#include "screens/menu/main_board.h"
#include "screens/menu/mod_menu.h"
#include "screens/menu/setting_dialog.h"
#include "screens/menu/wallpaper.h"
#include "screens/screen_registration.h"

namespace Screens {

// The classes of the boot module, the home page, the level list, coins, wallpapers, settings, the
// scene's falling decoration and the text demonstration page.
// The client's modules open the coin dialog whenever coins do not suffice.
void RegisterMenuScreens(Engine::ComponentRegistry& registry) {
  registry.Register<ModMenu>();
  registry.Register<Coin>();
  registry.Register<CoinDiamond>();
  registry.Register<CoinDialog>();
  registry.Register<SettingDialog>();
  registry.Register<PaperItem>();
  registry.Register<WallpaperDialog>();
  registry.Register<MainBGManager>();
  registry.Register<MainBoard>();
  registry.Register<LevelBoard>();
  registry.Register<LevelItem>();
  registry.Register<Drag2Map>();
  registry.Register<DemoManager>();
  registry.Register<LocalizationBoard>();
  GameClient::ClientUi::Links links = GameClient::ClientUi::GetLinks();
  links.openCoinDialog = [] { CoinDialog::Show(); };
  GameClient::ClientUi::SetLinks(std::move(links));
}

}  // namespace Screens
