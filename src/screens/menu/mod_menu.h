#pragma once
// ModMenu: the scene "Menu"'s page stack, on which the home page, the board page and every dialog
// open (ModMenu::Ins()->Cover / Overlay / Back), below the toast stack (TavUI::ModTip); and the
// game's boot once the scene starts: the language and its texts, the client's start-up behind
// the loading view, then the home page and an update check.
//
//   ModMenu::Ins()->Overlay({"UI/AlphaBGBlock", "UI/CoinDialog"}, {});
//
// The update state runs none -> a patch found (being fetched) -> passed, which restarts the game
// once through the client. The time of the last passing check is kept for the process, across
// the restart's reload of the scene, so a restarted game does not check again at once.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "foundation/json/j_token.h"
#include "services/update/i_update_listener.h"
#include "ui/stack/ui_mod.h"

namespace Screens {

class ModMenu final : public TavUI::UIModOf<ModMenu> {
  ENGINE_COMPONENT(ModMenu)

 public:
  // What the boot needs from above the screens; an empty link takes the default named.
  struct BootLinks {
    // Makes the client and starts its start-up; onDone hears its end, whatever it reports.
    // False when no client could be made. No default: without it the scene boots nothing (the
    // tests that start the client themselves).
    std::function<bool(std::function<void(std::exception_ptr)> onDone)> startClient;
    // Default: nothing (the app gives the update manager the build's version code).
    std::function<void()> initUpdate;
    // Default: the update manager's check at the client config's address.
    std::function<void(TavPlugin::Data::Json::JObjectPtr customData,
                       std::shared_ptr<TavPlugin::Update::IUpdateListener>)>
        checkUpdate;
    // Defaults: the update manager's.
    std::function<void()> gotoPatchUpdate;
    std::function<void()> goToMainUpdate;
    // Default: Client::RestartGame.
    std::function<void()> restartGame;
    // Default: the home page's show.
    std::function<void()> showHome;
    // Unix seconds; default: the system clock.
    std::function<std::int64_t()> now;
  };
  static void SetBootLinks(BootLinks links);
  static const BootLinks& GetBootLinks();

  // The last passing check, Unix seconds; 0 before the first in this process.
  static std::int64_t PassUpdateTime() { return passUpdateTime_; }
  static void ResetPassUpdateTimeForTests() { passUpdateTime_ = 0; }

  static void Describe(Engine::ComponentDescriptor<ModMenu>& d) {
    d.Field("CreateGroupGameObject", &ModMenu::CreateGroupGameObject)
        .Field("CreateCanvasPerObject", &ModMenu::CreateCanvasPerObject)
        .Field("CanvasSortOffset", &ModMenu::CanvasSortOffset)
        .Field("goLoading", &ModMenu::goLoading);
  }

  // The loading view, shown while the client starts.
  Engine::Handle<Engine::SceneObject> goLoading;

  // Sends the update check unless one passed within the throttle.
  void CheckUpdateIfNeed();
  // 0 none, 1 a patch is being fetched, 2 a patch was placed.
  int HasPatch() const { return hasPatch_; }
  bool Booted() const { return booted_; }
  // What the player sees once the boot is over: the loading view hidden and the home page the
  // top page (its dialogs, such as the day's sign-in, may lie over it).
  bool HomeShown() const;

  // --- What the update manager tells the menu ---
  void OnPassUpdate();
  void OnFindMainUpdate(const std::string& info);
  void OnFindPatchUpdate(const std::string& info, float size);
  void OnError(const std::string& error);

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void OnClientDone(std::exception_ptr error);
  void RestartIfUpdate();
  static std::int64_t Now();

  static inline std::int64_t passUpdateTime_ = 0;
  int hasPatch_ = 0;
  bool booted_ = false;
  std::shared_ptr<TavPlugin::Update::IUpdateListener> listener_;
};

}  // namespace Screens
