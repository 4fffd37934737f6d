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

class LevelFlow;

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

// Until the menu's own boot module exists: start runs after every load of the scene "Menu"
// while there is no client (the first load, and the one Client::RestartGame makes, whose client
// is gone by then). Answers the scene-loaded listener's id.
int OnMenuLoadWithoutClient(Engine::Runtime& runtime, std::function<void()> start);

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

// Once the client is ready: puts the stand-ins for the screens beside it (the LevelFlow, which
// plays the levels one after another, and the StarTimer, which keeps the star count) and starts
// the highest unlocked level. Null (logged) without a game module.
LevelFlow* StartLevels(GameClient::Client& client);

// The end of the client's start-up (its onDone): StartLevels once the client is initialised,
// also when the start-up reports a failed save (logged); otherwise (no client, or a start-up that
// failed) the board stays empty, logged, and the answer is null.
LevelFlow* StartLevelsAfterStartUp(std::exception_ptr error);

}  // namespace App
