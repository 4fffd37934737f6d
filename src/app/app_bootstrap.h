#pragma once
// What every way of starting the game shares: the component classes that templates and scenes
// may name, the client with its fifteen modules on a running engine, and the links between the
// client's game module and the match game on the board.
#include <exception>
#include <functional>

namespace GameClient {
class Client;
class GameModule;
}  // namespace GameClient

namespace Engine {
class Runtime;
}  // namespace Engine

namespace App {

// Registers every component class of every library with the engine's registry (idempotent),
// the match game's, the sound players' and the UI's included, with the atlas loaders, and names
// the UI's sorting layers.
void RegisterComponents();

// The client's toasts and waiting indicator go to the scene's CommonTip and WaitTip (looked up
// at each call, so the links may be set before the scene's UI exists). The coin dialog's link
// is left as it is.
void LinkClientUi();

// Makes the timer utility (unless the scene brought one), the client, starts the client's
// start-up (after LinkClientUi) and links its game module to the match game (LinkMatchGame) and to the native
// side (LinkNativeSide); onDone receives null once the client is ready. Null (logged) when the client cannot
// be created.
GameClient::Client* StartClient(std::function<void(std::exception_ptr)> onDone);

// The scene "Menu" boots the game at each of its loads (the first, and the one
// Client::RestartGame makes): the menu's boot module sets the language and its texts, shows the
// loading view, starts the client (StartClient, or the one already running) and then shows the
// home page; the player starts a level there. onStartUpEnd, when given, hears each start-up's
// end before the menu does.
void BootThroughMenu(std::function<void(std::exception_ptr)> onStartUpEnd = {});

// The home page's side of the screens reaches the services as the board's does: its videos and
// banner go to the board host's (the advert module by default), its statistics events to the
// game module's statistics link. Done by BootThroughMenu.
void LinkMenuScreens();

// Whether the game goes on after a start-up that ended with error: yes once the client is
// initialised, also when a save during the start-up failed (logged); no (logged) without a
// client or after a failed start-up.
bool ClientStartedAfter(std::exception_ptr error);

// The game module loads levels and runs the props through the game manager of the scene "Menu"
// (found when called, so the scene may come later); the game manager plays its sounds on the
// AudioManager's effect player and reports wins, losses and triples to the client's game module.
void LinkMatchGame(GameClient::GameModule& module);

// The client's calls into the services layer go to this client's modules (Services::LinkClient):
// the statistics events to the native side, the level-pass interstitial to the advert module,
// a tap on a match object vibrates (GameModule::Vibration and PlayerModule::Vibration, while
// "SettingVibration" is on), and the notification module clears and schedules local
// notifications.
void LinkNativeSide(GameClient::Client& client);

}  // namespace App
