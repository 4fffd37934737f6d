/*
 * Wires the client, the menu and the match board together through sets of callbacks. Control
 * normally enters at BootThroughMenu, which only stores a start function for the menu's boot to
 * run later; that function keeps an initialised client or goes through StartClient. StartClient
 * depends on its order: InstallClientModules and the UI links come before the client is created,
 * and Init comes before the links that need its modules. The running client is shared state
 * reached through Client::Ins, and ClientStartedAfter judges a start-up by it rather than by the
 * reported error alone.
 */
#include "app/app_bootstrap.h"

#include <string>

#include "app/desktop_advert_overlay.h"
#include "app/scene_classes.h"
#include "app/update_start.h"
#include "client/client.h"
#include "client/client_ui.h"
#include "client/count_fps.h"
#include "client/game_module.h"
#include "engine/audio/audio_components.h"
#include "engine/engine_components.h"
#include "engine/log.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/physics/physics_components.h"
#include "engine/runtime.h"
#include "engine/safe_invoke.h"
#include "engine/scene/scene.h"
#include "engine/ui/atlas_registration.h"
#include "engine/ui/text_components.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/widget_components.h"
#include "foundation/localization/localization_components.h"
#include "foundation/scene/scene_utility_components.h"
#include "foundation/util/utility.h"
#include "game/game_components.h"
#include "game/game_manager.h"
#include "game/game_module_links.h"
#include "screens/board/board_host.h"
#include "screens/board/board_links.h"
#include "screens/menu/main_board.h"
#include "screens/menu/menu_services.h"
#include "screens/menu/mod_menu.h"
#include "screens/screen_registration.h"
#include "services/client_modules.h"
#include "services/link_client.h"
#include "ui/audio/audio_manager.h"
#include "ui/audio/ui_audio_components.h"
#include "ui/effects/ui_effect_components.h"
#include "ui/focus/focus_components.h"
#include "ui/helpers/ui_helper_components.h"
#include "ui/scene_helpers/scene_helper_components.h"
#include "ui/screen/screen_components.h"
#include "ui/tip/common_tip.h"
#include "ui/tip/ui_tip_components.h"
#include "ui/tip/wait_tip.h"
#include "ui/tween/ui_tween_components.h"
#include "ui/widgets/ui_widget_components.h"

namespace App {

void RegisterComponents() {
  Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Global();
  Engine::RegisterCoreComponents(registry);
  Engine::RegisterPhysicsComponents(registry);
  Engine::RegisterAudioComponents(registry);
  TavPlugin::Localization::RegisterLocalizationComponents(registry);
  DovelUtility::RegisterSceneUtilityComponents(registry);
  RegisterSceneClasses(registry);
  registry.Register<GameClient::CountFPS>();
  Game::RegisterGameComponents(registry);
  RegisterUiAudioComponents(registry);
  Engine::RegisterUiComponents();
  Engine::RegisterUiTextComponents();
  Engine::RegisterUiWidgetComponents();
  Engine::RegisterUiAssetLoaders();
  Engine::RegisterUiAssetComponents();
  TavUI::RegisterUiHelperComponents(registry);
  TavUI::RegisterUiWidgetComponents(registry);
  TavUI::RegisterScreenComponents(registry);
  TavUI::RegisterUiTweenComponents(registry);
  TavUI::RegisterSceneHelperComponents(registry);
  TavUI::RegisterUiEffectComponents(registry);
  TavUI::RegisterUiTipComponents(registry);
  TavPlugin::Focus::RegisterFocusComponents(registry);
  TavUI::SetUiSortingLayers();
  Screens::RegisterScreens(registry);
  RegisterDesktopAdvertComponents(registry);
}

void LinkClientUi() {
  // SetLinks is handed a whole set, so the current one is fetched and changed; starting from an
  // empty Links would lose openCoinDialog.
  GameClient::ClientUi::Links links = GameClient::ClientUi::GetLinks();
  links.tip = [](const std::string& text) { TavUI::CommonTip::Show(text); };
  links.showWait = [] { TavUI::WaitTip::Show(); };
  links.hideWait = [] { TavUI::WaitTip::Hide(); };
  GameClient::ClientUi::SetLinks(std::move(links));
}

GameClient::Client* StartClient(std::function<void(std::exception_ptr)> onDone) {
  // The game module's day check runs on the first scene's timer utility; "Menu" has one, a run
  // without a scene gets one here.
  if (Utility::Ins() == nullptr) Engine::SceneObject::Create("Utility")->AddComponent<Utility>();
  // Before the client loads anything: downloaded copies no patch index of this build vouches for
  // go first.
  StartUpdateManager();
  GameClient::Services::InstallClientModules();
  LinkClientUi();
  GameClient::Client* client = GameClient::Client::Create();
  if (client == nullptr) {
    Engine::Log::Error("[App] the client could not be created");
    // onDone is not called on this path. The null return is the caller's one sign of the failure,
    // and BootThroughMenu turns it into false.
    return nullptr;
  }
  // Init can return before the client is initialised; readiness is told through onDone. The links
  // below are therefore set without waiting for it.
  client->Init(std::move(onDone));
  // Init made the modules; the game module must know the board before anything loads a level.
  LinkNativeSide(*client);
  if (GameClient::GameModule* game = client->Game()) {
    LinkMatchGame(*game);
  } else {
    // A client without a game module is still returned, so the start-up goes on and the menu can
    // open; just the link to the match game is left out.
    Engine::Log::Error("[App] the client has no game module: levels cannot be played");
  }
  return client;
}

void BootThroughMenu(std::function<void(std::exception_ptr)> onStartUpEnd) {
  Screens::ModMenu::BootLinks links;
  // onStartUpEnd is captured by copy and copied again into done, because this function runs at
  // every load of the menu and must find it intact the next time.
  links.startClient = [onStartUpEnd](std::function<void(std::exception_ptr)> onDone) {
    // The outcome is logged first, then onStartUpEnd hears it, then the menu. The result of
    // ClientStartedAfter does not stop the chain: both callbacks get the error either way, and
    // either may be empty.
    auto done = [onStartUpEnd, onDone = std::move(onDone)](std::exception_ptr error) {
      ClientStartedAfter(error);
      if (onStartUpEnd) onStartUpEnd(error);
      if (onDone) onDone(error);
    };
    // A load of the scene while the client runs (it outlives scenes) keeps that client: a second
    // one would take over the first one's modules and saves.
    if (GameClient::Client* running = GameClient::Client::Ins(); running != nullptr && running->Inited()) {
      // With a client already running, done is called before this function returns, so the menu
      // must be ready for its answer while still inside startClient.
      done(nullptr);
      return true;
    }
    return StartClient(std::move(done)) != nullptr;
  };
  links.showHome = [] { Screens::MainBoard::Show(); };
  Screens::ModMenu::SetBootLinks(std::move(links));
  LinkMenuScreens();
}

void LinkMenuScreens() {
  // This set is built from scratch, unlike the screen links below, which are read first so that
  // just the banner entry changes.
  Screens::MenuServices::Links services;
  services.showVideo = [](std::function<void()> onFinish) { Screens::ShowVideo(std::move(onFinish)); };
  services.stat = [](std::string_view eventId, const Screens::MenuServices::StatParams& params) {
    Screens::SendStat(eventId, params);
  };
  Screens::MenuServices::SetLinks(std::move(services));
  Screens::ScreenLinks::Links screens = Screens::ScreenLinks::GetLinks();
  screens.banner = [](bool shown) {
    if (shown) {
      Screens::ShowBanner();
    } else {
      Screens::HideBanner();
    }
  };
  Screens::ScreenLinks::SetLinks(std::move(screens));
}

// Inited decides, not error. An initialised client with an error gives a warning and true; a
// client that is not initialised gives an error line and false, even when error is null.
bool ClientStartedAfter(std::exception_ptr error) {
  GameClient::Client* client = GameClient::Client::Ins();
  if (client == nullptr || !client->Inited()) {
    Engine::Log::Error("[App] the client did not start ({}); no level can be played",
                       error ? Engine::ExceptionText(error) : "no client");
    return false;
  }
  // A save that failed during the start-up loses nothing the player has now; the game goes on
  // and the next save tries again.
  if (error)
    Engine::Log::Warning("[App] a save during the start-up failed: {}", Engine::ExceptionText(error));
  return true;
}

void LinkMatchGame(GameClient::GameModule& module) {
  Game::LinkGameManager(module);
  // The board page and its dialogs.
  Screens::LinkBoardScreens(module);
  // Read, change and write back, so that links set on the game manager before this call survive.
  GameManager::Links links = GameManager::GetLinks();
  links.playSfx = [](std::string_view clipPath) { AudioManager::PlaySfx(clipPath); };
  GameManager::SetLinks(std::move(links));
}

void LinkNativeSide(GameClient::Client& client) {
  GameClient::Services::LinkClient(client);
}

}  // namespace App
