/*
 * Boots the game from the scene's Start and then handles update checks. Start picks the language,
 * loads the texts, shows the loading view and starts the client; the end of that arrives in
 * OnClientDone, which shows the home page and asks for a check. The answers come back through a
 * listener and move hasPatch_ from 0 to 1 to 2, at which point the game restarts. Outside steps go
 * through a replaceable link first. passUpdateTime_ is static, so the throttle outlives the menu.
 */
#include "screens/menu/mod_menu.h"

#include <chrono>
#include <string>
#include <utility>

#include "client/client.h"
#include "client/defines.h"
#include "engine/log.h"
#include "engine/platform/platform_device.h"
#include "engine/safe_invoke.h"
#include "foundation/json/j_object.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_dict.h"
#include "foundation/storage/player_prefs_aes.h"
#include "screens/menu/main_board.h"
#include "screens/menu/menu_boot_rules.h"
#include "services/native/native_module.h"
#include "services/update/update_manager.h"

namespace Screens {
namespace {

// Shared by the whole process, so a menu made after a scene reload finds the same links again.
ModMenu::BootLinks& Links() {
  static ModMenu::BootLinks links;
  return links;
}

// Hears the update manager for a menu that may be gone by the time an answer comes (a restart
// reloads the scene): then the answer is dropped.
class MenuUpdateListener final : public TavPlugin::Update::IUpdateListener {
 public:
  explicit MenuUpdateListener(ModMenu& menu) : menu_(&menu) {}
  void OnPassUpdate() override {
    if (ModMenu* menu = menu_.Get()) menu->OnPassUpdate();
  }
  void OnFindMainUpdate(const std::string& info) override {
    if (ModMenu* menu = menu_.Get()) menu->OnFindMainUpdate(info);
  }
  void OnFindPatchUpdate(const std::string& info, float size) override {
    if (ModMenu* menu = menu_.Get()) menu->OnFindPatchUpdate(info, size);
  }
  void OnError(const std::string& error) override {
    if (ModMenu* menu = menu_.Get()) menu->OnError(error);
  }

 private:
  Engine::Handle<ModMenu> menu_;
};

void DefaultCheckUpdate(TavPlugin::Data::Json::JObjectPtr customData,
                        std::shared_ptr<TavPlugin::Update::IUpdateListener> listener) {
  GameClient::Client* client = GameClient::Client::Ins();
  TavPlugin::Update::UpdateManager* update = TavPlugin::Update::UpdateManager::Ins();
  // Returning here drops the listener unheard, so no pass is stamped and a later CheckUpdateIfNeed
  // tries again.
  if (client == nullptr || update == nullptr) {
    Engine::Log::Warning("[ModMenu] no client or update manager: the update check is skipped");
    return;
  }
  update->CheckUpdate(client->Config().CheckUpdateURL, std::move(customData), std::move(listener));
}

}  // namespace

void ModMenu::SetBootLinks(BootLinks links) {
  Links() = std::move(links);
}
const ModMenu::BootLinks& ModMenu::GetBootLinks() {
  return Links();
}

std::int64_t ModMenu::Now() {
  if (Links().now) return Links().now();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void ModMenu::Awake() {
  UIModOf<ModMenu>::Awake();
  // Made before Start, because a check may already run inside Start when no client could be made.
  listener_ = std::make_shared<MenuUpdateListener>(*this);
}

void ModMenu::Start() {
  const BootLinks& links = Links();
  // Without the link booted_ stays false, so OnDestroy leaves the shared texts alone.
  if (!links.startClient) return;
  booted_ = true;
  using TavPlugin::Localization::Localization;
  const std::string stored = TavPlugin::PlayerPrefsAES::GetString("lang");
  const auto language = ChooseMenuLanguage(
      stored.empty() ? std::nullopt : std::optional<std::string_view>(stored), Localization::SystemLang());
  Localization::Init(language);
  TavLocalization::LocalizedDict& dict = TavLocalization::LocalizedDict::Ins();
  for (const char* name : {"RuvoText", "ScriptText", "UIPrefabText"})
    dict.Load(name);

  // Shown before startClient is called, so that even a callback that came at once would hide it
  // last.
  if (Engine::SceneObject* loading = goLoading.Get()) loading->SetActive(true);
  if (links.initUpdate) links.initUpdate();
  // The start-up may end after this menu is gone, so the callback holds a handle and then does
  // nothing.
  const Engine::Handle<ModMenu> self(this);
  const bool started = links.startClient([self](std::exception_ptr error) {
    if (ModMenu* menu = self.Get()) menu->OnClientDone(error);
  });
  // With no client to report back, the boot is finished by hand; otherwise the loading view would
  // stay up.
  if (!started) {
    Engine::Log::Error("[ModMenu] the client could not be made: the home page shows without it");
    OnClientDone(nullptr);
  }
}

// An error is only logged, and both outcomes go on to the home page. The loading view is hidden
// first, so showHome already finds it inactive.
void ModMenu::OnClientDone(std::exception_ptr error) {
  if (error)
    Engine::Log::Warning("[ModMenu] the client's start-up reported: {}", Engine::ExceptionText(error));
  if (Engine::SceneObject* loading = goLoading.Get()) loading->SetActive(false);
  if (Links().showHome) Links().showHome();
  CheckUpdateIfNeed();
}

bool ModMenu::HomeShown() const {
  if (const Engine::SceneObject* loading = goLoading.Get();
      loading != nullptr && loading->ActiveInHierarchy())
    return false;
  // Only the front element of the last Pages entry is searched below, so dialogs laid over the
  // home page do not change the answer.
  if (Pages.empty() || Pages.back().empty()) return false;
  for (const TavUI::UIItem& item : Pages.back().front()->items)
    if (const Engine::SceneObject* instance = item.Instance.Get())
      if (instance->GetComponent<MainBoard>() != nullptr) return true;
  return false;
}

void ModMenu::CheckUpdateIfNeed() {
  // The stamp moves only on a pass, so a check that ended in an error or got no answer does not
  // hold back the next one.
  if (!UpdateCheckDue(Now(), passUpdateTime_)) return;
  auto custom = TavPlugin::Data::Json::MakeToken<TavPlugin::Data::Json::JObject>();
  custom->Set("appId", std::string(GameClient::Defines::VANTOR_CENTER_APPID));
  // Stays empty, and is still sent, when there is no client or native module.
  std::string pkgType;
  if (GameClient::Client* client = GameClient::Client::Ins())
    if (GameClient::NativeModule* native = client->Native()) pkgType = native->GetPkgType();
  custom->Set("pkgType", pkgType);
  custom->Set("udid", Engine::SystemInfo::DeviceUniqueIdentifier());
  if (Links().checkUpdate) {
    Links().checkUpdate(std::move(custom), listener_);
  } else {
    DefaultCheckUpdate(std::move(custom), listener_);
  }
}

void ModMenu::OnPassUpdate() {
  // Stamped before the restart is asked for, so the menu of the reloaded scene finds the throttle
  // in force.
  passUpdateTime_ = Now();
  // Only a pass that follows a found patch leads to a restart; with hasPatch_ at 0 a pass just
  // renews the stamp.
  if (hasPatch_ == 1) hasPatch_ = 2;
  RestartIfUpdate();
}

void ModMenu::OnFindMainUpdate(const std::string& /*info*/) {
  if (Links().goToMainUpdate) {
    Links().goToMainUpdate();
  } else if (TavPlugin::Update::UpdateManager* update = TavPlugin::Update::UpdateManager::Ins()) {
    update->GoToMainUpdate();
  }
}

void ModMenu::OnFindPatchUpdate(const std::string& info, float size) {
  Engine::Log::Info("Find patch: {}, {}", info, size);
  // Set before the fetch starts, so a pass reported during that call would already count as the
  // patch's.
  hasPatch_ = 1;
  if (Links().gotoPatchUpdate) {
    Links().gotoPatchUpdate();
  } else if (TavPlugin::Update::UpdateManager* update = TavPlugin::Update::UpdateManager::Ins()) {
    update->GotoPatchUpdate();
  }
}

void ModMenu::OnError(const std::string& error) {
  Engine::Log::Error("热更新出错: {}", error);
}

void ModMenu::RestartIfUpdate() {
  if (hasPatch_ != 2) return;
  // Cleared before restarting, so a further pass finds 0 and does not restart again.
  hasPatch_ = 0;
  if (Links().restartGame) {
    Links().restartGame();
  } else if (GameClient::Client* client = GameClient::Client::Ins()) {
    client->RestartGame();
  }
}

void ModMenu::OnApplicationPause(bool paused) {
  if (paused) return;
  // The first check belongs to OnClientDone; a resume repeats it only after a pass has been
  // stamped.
  if (passUpdateTime_ != 0 && GameClient::Client::IsInited()) CheckUpdateIfNeed();
}

void ModMenu::OnDestroy() {
  UIModOf<ModMenu>::OnDestroy();
  if (booted_) TavLocalization::LocalizedDict::Ins().UnLoad();
}

}  // namespace Screens
