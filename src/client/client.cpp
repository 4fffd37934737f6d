#include "client/client.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "client/async_ext.h"
#include "client/client_module_factories.h"
#include "client/client_resources.h"
#include "client/notification_module.h"
#include "client/save_file.h"
#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/runtime.h"
#include "engine/safe_invoke.h"
#include "engine/time/time.h"
#include "engine/time/waits.h"
#include "foundation/json/j_object.h"
#include "foundation/util/utility.h"

namespace GameClient {

using TavPlugin::Data::Json::JObject;
using TavPlugin::Data::Json::MakeToken;

// The state of one start-up, shared with the callbacks handed to the modules: a module that
// calls back after the start-up ended (failed, timed out, client destroyed) finds it finished.
struct Client::StartUp {
  InitCallback onDone;
  bool finished = false;
  // The module whose Init or Ready runs, and since when (real time), for the time-out.
  std::size_t current = 0;
  float currentSince = 0.0f;
};

namespace {

std::string ErrorText(const std::exception_ptr& error) {
  if (!error) return "no error";
  try {
    std::rethrow_exception(error);
  } catch (...) {
    return Engine::CurrentExceptionText();
  }
}

}  // namespace

Client::Client() : factories_(std::make_unique<ClientModuleFactories>(ClientModuleFactories::Installed())) {}

Client::~Client() = default;

Client* Client::Create() {
  return Create(ClientModuleFactories::Installed());
}

Client* Client::Create(const ClientModuleFactories& factories) {
  Engine::SceneObject* object = Engine::SceneObject::Create("Client");
  if (object == nullptr) return nullptr;
  Engine::DontDestroyOnLoad(object);
  Client* client = object->AddComponent<Client>();
  if (client != nullptr) *client->factories_ = factories;
  return client;
}

bool Client::IsInited() {
  const Client* client = Ins();
  return client != nullptr && client->Inited();
}

void Client::Awake() {
  Singleton<Client>::Awake();
  config_ = ClientConfig::Load();
}

void Client::Init(InitCallback onDone) {
  Engine::Log::Info("客户端开始初始化");
  // Making the modules twice would leave the first set running beside the second.
  if (initCalled_) {
    Engine::Log::Warning("[Client] Init was called again: the modules are already made, ignored");
    return;
  }
  initCalled_ = true;
  AddModules();
  // The timer utility's timers wait for the start-up (the game module's day check among them).
  if (Utility* utility = Utility::Ins()) utility->SetReadyCheck([] { return Client::IsInited(); });

  startUp_ = std::make_shared<StartUp>();
  startUp_->onDone = std::move(onDone);
  StartRoutine(StartInit());
}

void Client::AddModules() {
  for (const ModuleSlot slot : kModuleSlots) {
    const ClientModuleFactories::Factory& factory = factories_->Get(slot);
    if (!factory) {
      Engine::Log::Warning("[Client] no {} in this build: its slot stays empty", ModuleSlotName(slot));
      continue;
    }
    ClientModuleFactories::Made made = factory(*this);
    BaseModule* module = made.Module();
    if (module == nullptr) {
      Engine::Log::Error("[Client] the factory of {} made nothing", ModuleSlotName(slot));
      continue;
    }
    if (made.owned) ownedModules_.push_back(std::move(made.owned));
    modules_.push_back(module);
    moduleSlots_.push_back(slot);
  }
}

BaseModule* Client::ModuleIn(ModuleSlot slot) const {
  for (std::size_t i = 0; i < modules_.size(); ++i) {
    if (moduleSlots_[i] == slot) return modules_[i];
  }
  return nullptr;
}

Engine::Routine Client::StartInit() {
  // The client holds the state for as long as this routine, which stops with the client, runs.
  StartUp* startUp = startUp_.get();
  // The menu shows its loading view in this frame; the heavy reading starts in the next.
  co_await Engine::NextFrame();
  exception_ = nullptr;
  if (!ReadTablesAndSave(*startUp)) co_return;

  InitModules(startUp_);
  // A named wait, not a temporary in the co_await: GCC 12 destroys such a temporary twice when
  // the suspended routine is destroyed (the client going away mid start-up).
  Engine::WaitUntil calledBackOrLate([startUp] {
    return startUp->finished ||
           Engine::Time::RealtimeSinceStartup() - startUp->currentSince > kModuleInitTimeout;
  });
  while (!startUp->finished) {
    co_await calledBackOrLate;
    if (startUp->finished) break;
    const std::string name(ModuleSlotName(moduleSlots_[startUp->current]));
    Engine::Log::Error("[Client] {} did not call back within {} s", name, kModuleInitTimeout);
    FailStartUp(*startUp,
                std::make_exception_ptr(std::runtime_error(name + " did not finish its Init in time")));
  }
}

bool Client::ReadTablesAndSave(StartUp& startUp) {
  const std::optional<std::string> data = LoadTextResource("Data");
  if (!data) {
    Engine::Log::Error("[Client] no config tables \"Data\": start-up stops");
    FailStartUp(startUp,
                std::make_exception_ptr(std::runtime_error("the config tables \"Data\" are missing")));
    return false;
  }
  try {
    db_.Load(*data);
  } catch (...) {
    Engine::Log::Error("[Client] the config tables \"Data\" do not load: {}", Engine::CurrentExceptionText());
    FailStartUp(startUp, std::current_exception());
    return false;
  }

  SaveFile::Loaded save = SaveFile::Read(ModuleKeys());
  saveDataDamaged_ = save.damaged;
  damagedSaveKeptAs_ = save.keptAs;
  damagedSaveInPlace_ = !save.MayOverwrite();
  loadedSave_ = std::move(save.json);
  return true;
}

void Client::InitModules(const std::shared_ptr<StartUp>& startUp) {
  std::vector<std::size_t> order(modules_.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  AsyncExt::ForEachAsync<std::size_t>(
      std::move(order),
      [this, startUp](const std::size_t& index, std::function<void()> next) {
        InitModule(startUp, index, std::move(next));
      },
      [this, startUp] { FinishStartUp(startUp); });
}

void Client::InitModule(const std::shared_ptr<StartUp>& startUp, std::size_t index,
                        std::function<void()> next) {
  if (startUp->finished) return;
  startUp->current = index;
  startUp->currentSince = Engine::Time::RealtimeSinceStartup();
  const std::string_view name = ModuleSlotName(moduleSlots_[index]);

  // Each module gets a callback that counts once and only while this start-up still runs.
  auto calledBack = std::make_shared<bool>(false);
  std::weak_ptr<StartUp> weakStartUp = startUp;
  std::function<void()> done = [this, weakStartUp, calledBack, name, index, next = std::move(next)] {
    const std::shared_ptr<StartUp> running = weakStartUp.lock();
    if (*calledBack) {
      Engine::Log::Warning("[Client] {} called back twice from Init: ignored", name);
      return;
    }
    *calledBack = true;
    if (running == nullptr || running->finished) {
      Engine::Log::Warning("[Client] {} called back after the start-up had ended: ignored", name);
      return;
    }
    initedCount_ = index + 1;
    next();
  };

  try {
    modules_[index]->Init(db_, loadedSave_, std::move(done));
  } catch (...) {
    Engine::Log::Error("[Client] Init of {} failed: {}", name, Engine::CurrentExceptionText());
    FailStartUp(*startUp, std::current_exception());
  }
}

void Client::FinishStartUp(const std::shared_ptr<StartUp>& startUp) {
  if (startUp->finished) return;
  for (std::size_t i = 0; i < modules_.size(); ++i) {
    startUp->current = i;
    try {
      modules_[i]->Ready();
    } catch (...) {
      Engine::Log::Error("[Client] Ready of {} failed: {}", ModuleSlotName(moduleSlots_[i]),
                         Engine::CurrentExceptionText());
      FailStartUp(*startUp, std::current_exception());
      return;
    }
  }
  if (exception_) {
    Engine::Log::Error("[Client] {}", ErrorText(exception_));
  } else {
    Engine::Log::Info("[客户端]初始化完成");
  }
  inited_ = true;
  startUp->finished = true;
  if (startUp->onDone)
    Engine::SafeInvoke("the client's start-up callback", [&] { startUp->onDone(exception_); });
}

void Client::FailStartUp(StartUp& startUp, std::exception_ptr error) {
  // A module that throws after calling back: the start-up it let go on has already ended.
  if (startUp.finished) return;
  startUp.finished = true;
  exception_ = error;
  Engine::Log::Error("[Client] start-up failed: {}", ErrorText(error));
  if (startUp.onDone) Engine::SafeInvoke("the client's start-up callback", [&] { startUp.onDone(error); });
}

std::vector<std::string> Client::ModuleKeys() const {
  std::vector<std::string> keys;
  for (const BaseModule* module : modules_) {
    std::string key = module->ToJsonKey();
    if (!key.empty()) keys.push_back(std::move(key));
  }
  return keys;
}

bool Client::SaveData() {
  // The start-up logged both cases once; a line per save would only repeat it.
  if (Engine::CurrentDataFolderRole() == Engine::DataFolderRole::Guest) {
    exception_ = std::make_exception_ptr(std::runtime_error(
        "[Save Data] another instance of the game owns the data folder: nothing is saved"));
    return false;
  }
  if (damagedSaveInPlace_) {
    exception_ = std::make_exception_ptr(std::runtime_error(
        "[Save Data] the damaged \"SaveData\" could not be moved aside: it is not saved over in this run"));
    return false;
  }
  auto save = MakeToken<JObject>();
  try {
    for (std::size_t i = 0; i < modules_.size(); ++i) {
      const std::string key = modules_[i]->ToJsonKey();
      if (key.empty()) continue;
      // A module still starting has not read its section yet: what it would give is its default,
      // which must not replace what the player had.
      if (!inited_ && i >= initedCount_) {
        if (loadedSave_ != nullptr) {
          if (const auto* section = loadedSave_->Find(key); section != nullptr && section->IsObject()) {
            save->Set(key, section->AsObject());
          }
        }
        continue;
      }
      const BaseModule::JObjectPtr value = modules_[i]->ToJsonValue();
      if (value == nullptr) continue;
      save->Set(key, value);
    }
  } catch (...) {
    Engine::Log::Error("[Save Data] a module's section failed: {}; the file stays as it was",
                       Engine::CurrentExceptionText());
    exception_ = std::current_exception();
    return false;
  }
  if (!SaveFile::Write(*save)) {
    exception_ = std::make_exception_ptr(std::runtime_error("[Save Data] \"SaveData\" could not be written"));
    return false;
  }
  Engine::Log::Info("[Save Data]");
  return true;
}

void Client::KeepSaveAside(std::string_view why) {
  // One copy holds what the player had; a second in the same run would hold the same bytes.
  if (!damagedSaveKeptAs_.empty() || damagedSaveInPlace_) return;
  saveDataDamaged_ = true;
  damagedSaveKeptAs_ = SaveFile::KeepCopy(why);
  damagedSaveInPlace_ = damagedSaveKeptAs_.empty();
}

bool Client::Save() {
  return inited_ && SaveData();
}

void Client::RestartGame() {
  Engine::Runtime* runtime = Engine::Runtime::Current();
  if (runtime == nullptr) return;
  for (Engine::SceneObject* root : runtime->AllRootObjects())
    Engine::Destroy(root);
  Destroy();
  runtime->LoadScene("Menu");
}

void Client::Destroy() {
  Engine::Destroy(&GetSceneObject());
}

void Client::OnDestroy() {
  // Callbacks still held by modules or the native side find the start-up over.
  if (startUp_) startUp_->finished = true;
  for (std::size_t i = 0; i < modules_.size(); ++i) {
    BaseModule* module = modules_[i];
    Engine::SafeInvoke(std::string("Destroy of ") + std::string(ModuleSlotName(moduleSlots_[i])),
                       [module] { module->Destroy(); });
  }
  if (initCalled_) {
    if (Utility* utility = Utility::Ins()) utility->SetReadyCheck([] { return false; });
  }
  Singleton<Client>::OnDestroy();
}

void Client::OnApplicationPause(bool paused) {
  if (!inited_ || notification_ == nullptr) return;
  if (paused) {
    notification_->Register();
  } else {
    notification_->Clean();
  }
}

}  // namespace GameClient
