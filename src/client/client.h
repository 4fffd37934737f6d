#pragma once
// Client: the one persistent object of the game, the component on the scene object "Client"
// that survives every scene load. It owns the client config and the fifteen modules (for the
// life of the app), starts them one after another, tells its caller when they are ready and
// writes the save file "SaveData" from their state.
//
//   Client* client = Client::Create();          // Config() is loaded when this returns
//   client->Init([](std::exception_ptr error) { ... hide the loading view ... });
//
// Start-up (Init, then as a routine of the client):
//   1. the modules are made in slot order (ModuleSlot) from the factories;
//   2. one frame later the config tables "Data" and the save file are read;
//   3. each module's Init runs when the previous one has called back (one that calls back at
//      once makes the next Init run nested inside it);
//   4. Ready runs on every module in order, "[客户端]初始化完成" is logged, Inited() becomes
//      true and onDone gets the error of a failed save during start-up, or null.
// A start-up that cannot finish reports it instead of hanging: onDone gets the error and
// Inited() stays false when "Data" is missing or broken, when a module's Init or Ready throws,
// or when a module has not called back within kModuleInitTimeout seconds of real time.
//
// A save file that cannot be read, does not parse, has a module section that is no JSON object
// or holds bytes that are no UTF-8 is moved aside as "SaveData.bad" (".bad.2" ... beside older
// copies; nothing is deleted); start-up goes on without the damage (from "{}", without that
// section, or with the bytes replaced) and SaveDataDamaged() tells the menu. When it cannot be
// moved aside, this client never saves over it.
//
// A second instance of the game on the same data folder (see Engine::DataFolderLock) plays but
// saves nothing: SaveData answers false and writes no file.

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/base_module.h"
#include "client/client_config.h"
#include "client/module_slot.h"
#include "engine/time/routine.h"
#include "foundation/tables/json_lite_db.h"
#include "foundation/util/singleton.h"

namespace GameClient {

class NativeModule;
class EventModule;
class AdsModule;
class AnalytcsModule;
class LoginModule;
class IAPModule;
class NotificationModule;
class WordFilterModule;
class GameModule;
class DailySignModule;
class LuckyTurnModule;
class ItemModule;
class BagModule;
class WallPaperModule;
class PlayerModule;
class ClientModuleFactories;

class Client final : public Singleton<Client> {
 public:
  // Null on success; else why the start-up failed, or the failed save of a finished start-up.
  using InitCallback = std::function<void(std::exception_ptr error)>;

  // Real seconds a module's Init may take before the start-up gives up on it.
  static constexpr float kModuleInitTimeout = 30.0f;

  Client();
  ~Client() override;
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // --- Creation ---
  // A new scene object "Client", kept across scene loads, with the client on it; it becomes
  // Ins(). The modules come from ClientModuleFactories::Installed(), or from factories.
  static Client* Create();
  static Client* Create(const ClientModuleFactories& factories);
  // (Ins() comes from Singleton: the client last created, null once it is destroyed.)
  // A client exists and has finished its start-up.
  static bool IsInited();

  // --- Start-up ---
  // Logs "客户端开始初始化", makes the modules and starts the start-up routine. Only the first
  // call does this; later calls are logged and ignored (their onDone is not called).
  void Init(InitCallback onDone = {});
  bool Inited() const { return inited_; }
  // The save file was damaged: kept aside under DamagedSaveKeptAs(), or, when that is empty,
  // left in place and never saved over by this client.
  bool SaveDataDamaged() const { return saveDataDamaged_; }
  const std::string& DamagedSaveKeptAs() const { return damagedSaveKeptAs_; }
  // A module read part of its section as unusable and will leave it out of the next save: the
  // file as it is on disk is copied aside first (the numbered "SaveData.bad"), once per run, and
  // SaveDataDamaged() tells the menu. When no copy can be made, this client never saves over it.
  void KeepSaveAside(std::string_view why);
  // The error kept from the last failed save (or failed start-up); null when none.
  std::exception_ptr LastError() const { return exception_; }

  // --- Saving ---
  // Writes {module key: module value, ...} for every module with a key and a value, in module
  // order, as the file "SaveData", whole or not at all. While the start-up runs, a module whose
  // Init has not called back yet keeps the section that was read for it. False when the file
  // could not be written, a module failed to give its value, a damaged file could not be moved
  // out of the way, or another instance owns the data folder: the old file stays, and the error
  // is kept (LastError).
  bool SaveData();
  // SaveData() once Inited(); before that nothing is written and the answer is false.
  bool Save();

  // --- Ending ---
  // Destroys every root object of every scene, this client's object with them, and loads the
  // scene "Menu", where the game starts again.
  void RestartGame();
  // Destroys the client's scene object (at the end of the frame).
  void Destroy();

  // --- Config, tables, modules ---
  ClientConfig& Config() { return config_; }
  const ClientConfig& Config() const { return config_; }
  // The config tables of the start-up (empty before it has read them).
  const BaseModule::JsonLiteDB& Tables() const { return db_; }
  // The modules made, in slot order.
  const std::vector<BaseModule*>& Modules() const { return modules_; }
  BaseModule* ModuleIn(ModuleSlot slot) const;

  // Each null until Init made it, or when its slot holds a stand-in or nothing.
  NativeModule* Native() const { return native_; }
  EventModule* Event() const { return event_; }
  AdsModule* Ads() const { return ads_; }
  AnalytcsModule* Analytcs() const { return analytcs_; }
  LoginModule* Login() const { return login_; }
  IAPModule* IAP() const { return iap_; }
  NotificationModule* Notification() const { return notification_; }
  WordFilterModule* WordFilter() const { return wordFilter_; }
  GameModule* Game() const { return game_; }
  DailySignModule* Sign() const { return sign_; }
  LuckyTurnModule* LuckyTurn() const { return luckyTurn_; }
  ItemModule* Item() const { return item_; }
  BagModule* Bag() const { return bag_; }
  WallPaperModule* WallPaper() const { return wallPaper_; }
  PlayerModule* Player() const { return player_; }

 protected:
  // Loads the config.
  void Awake() override;
  // Destroy on every module in order, then the client leaves Ins().
  void OnDestroy() override;
  // Once initialised: local notifications are scheduled on pause and cleared on resume.
  void OnApplicationPause(bool paused) override;

 private:
  friend class ClientModuleFactories;
  struct StartUp;

  void AddModules();
  Engine::Routine StartInit();
  bool ReadTablesAndSave(StartUp& startUp);
  void InitModules(const std::shared_ptr<StartUp>& startUp);
  void InitModule(const std::shared_ptr<StartUp>& startUp, std::size_t index, std::function<void()> next);
  void FinishStartUp(const std::shared_ptr<StartUp>& startUp);
  void FailStartUp(StartUp& startUp, std::exception_ptr error);
  std::vector<std::string> ModuleKeys() const;

  ClientConfig config_;
  std::unique_ptr<ClientModuleFactories> factories_;
  BaseModule::JsonLiteDB db_;
  // The save object the modules were given; read for the sections of modules still starting.
  BaseModule::JObjectPtr loadedSave_;
  std::vector<std::unique_ptr<BaseModule>> ownedModules_;
  std::vector<BaseModule*> modules_;
  std::vector<ModuleSlot> moduleSlots_;
  // Modules whose Init has called back.
  std::size_t initedCount_ = 0;
  std::shared_ptr<StartUp> startUp_;
  std::exception_ptr exception_;
  bool initCalled_ = false;
  bool inited_ = false;
  bool saveDataDamaged_ = false;
  std::string damagedSaveKeptAs_;
  // A damaged save file that could not be moved aside still lies where SaveData would write.
  bool damagedSaveInPlace_ = false;

  NativeModule* native_ = nullptr;
  EventModule* event_ = nullptr;
  AdsModule* ads_ = nullptr;
  AnalytcsModule* analytcs_ = nullptr;
  LoginModule* login_ = nullptr;
  IAPModule* iap_ = nullptr;
  NotificationModule* notification_ = nullptr;
  WordFilterModule* wordFilter_ = nullptr;
  GameModule* game_ = nullptr;
  DailySignModule* sign_ = nullptr;
  LuckyTurnModule* luckyTurn_ = nullptr;
  ItemModule* item_ = nullptr;
  BagModule* bag_ = nullptr;
  WallPaperModule* wallPaper_ = nullptr;
  PlayerModule* player_ = nullptr;
};

}  // namespace GameClient
