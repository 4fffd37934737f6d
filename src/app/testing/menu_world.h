#pragma once
// What the app's tests share: the game as the executable starts it, without a window. An engine
// runtime with its services and a scripted pointer, the real resources folder, the scene "Menu"
// booted by its menu, the client from its start-up (with a fresh save folder, so progress starts
// at level 1), the home page and the board page its start button opens. Taps go through the
// screen: a visible object's centre is projected with the board camera (a UI object's from its
// corners), and the pointer presses and releases there, so the event system and the physics
// raycaster decide what was hit. The random source starts from a fixed seed, so every run drops
// the same heap; a wait runs frames until its condition holds, within a generous deadline of
// game time.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_bootstrap.h"
#include "client/client.h"
#include "client/daily_sign_module.h"
#include "client/game_module.h"
#include "engine/engine_services.h"
#include "engine/events/event_system.h"
#include "engine/events/raycaster.h"
#include "engine/input/input_scripted.h"
#include "engine/input/input_state.h"
#include "engine/math/random.h"
#include "engine/object/rect_transform.h"
#include "engine/object/transform.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_screen.h"
#include "engine/platform/preferences.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_file.h"
#include "engine/testing/temporary_folder.h"
#include "engine/ui/button.h"
#include "foundation/security/cipher_keys.h"
#include "foundation/storage/cache_file.h"
#include "game/game_manager.h"
#include "game/match_object.h"
#include "screens/board/board_host.h"
#include "screens/board/game_board.h"
#include "screens/board/in_level_dialogs.h"
#include "screens/board/level_end_dialogs.h"
#include "screens/menu/main_board.h"
#include "screens/menu/menu_services.h"
#include "screens/menu/mod_menu.h"
#include "screens/rewards/daily_sign_dialog.h"
#include "ui/stack/ui_mod.h"

namespace App::Testing {

// The window's size: the board is laid out for a portrait phone.
inline constexpr int kScreenWidth = 540;
inline constexpr int kScreenHeight = 960;

// This process's save folder; CacheFile fixes its root at first use, so every test of the binary
// shares it and empties it first. It goes with the process.
inline const std::filesystem::path& SaveFolder() {
  static const Engine::Testing::TemporaryFolder folder("app_tests");
  static const bool used = (Engine::Application::SetPersistentDataPath(folder.Path()), true);
  (void)used;
  return folder.Path();
}

// An empty save folder and the shipped resources: what a first start of the game sees.
inline void StartAsAFreshPlayer() {
  const std::filesystem::path& folder = SaveFolder();
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    std::filesystem::remove_all(entry.path());
  TavPlugin::CacheFile::Clear();
  Engine::Preferences::Default().Load(folder);
  Engine::Application::SetResourcesFolder(GAME_RESOURCES_DIR);
  TavPlugin::Security::CipherKeys::SetResourcesDir(GAME_RESOURCES_DIR);
}

class MenuWorld : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  // Game seconds a wait may take before it gives up: far beyond what any wait here needs.
  static constexpr float kDeadline = 60.0f;
  // A tap that has not sent its object off within this many game seconds missed it.
  static constexpr float kTapDeadline = 1.0f;
  static constexpr std::uint64_t kSeed = 20240611;

  MenuWorld() {
    Engine::Random::Global().Seed(kSeed);
    StartAsAFreshPlayer();
    Engine::Screen::SetSize(kScreenWidth, kScreenHeight);
    input_.AddSource(script_);
    RegisterComponents();
    Engine::InstallSceneFileLoader(runtime_);
  }
  ~MenuWorld() override {
    input_.RemoveSource(script_);
    Screens::ModMenu::SetBootLinks({});
    Screens::MenuServices::SetLinks({});
    Screens::ScreenLinks::SetLinks({});
    GameManager::SetLinks({});
    Engine::Resources::UnloadAll();
    Engine::Application::SetResourcesFolder({});
    Engine::Screen::Reset();
  }

  // The game as the executable boots it, as far as the first level Playing: the menu's boot to
  // the home page, whose start button opens the board page.
  void StartGame() {
    ASSERT_NO_FATAL_FAILURE(BootToHomePage());
    ASSERT_NO_FATAL_FAILURE(TapStart());
  }

  // Holds back the client's start that the menu's boot asks for, as a slow first start would:
  // from then on held is set when the boot has asked, and calling it starts the client.
  static void HoldTheClientsStart(std::function<void()>& held) {
    Screens::ModMenu::BootLinks links = Screens::ModMenu::GetBootLinks();
    links.startClient = [&held](std::function<void(std::exception_ptr)> onDone) {
      held = [onDone = std::move(onDone)]() mutable { StartClient(std::move(onDone)); };
      return true;
    };
    Screens::ModMenu::SetBootLinks(std::move(links));
  }

  // The menu's boot (an update check nobody answers) as far as the home page, with the day's
  // sign-in, which opens by itself for a new player, closed by its button.
  void BootToHomePage() {
    BootThroughMenu();
    Screens::ModMenu::BootLinks links = Screens::ModMenu::GetBootLinks();
    links.checkUpdate = [](TavPlugin::Data::Json::JObjectPtr,
                           std::shared_ptr<TavPlugin::Update::IUpdateListener>) {};
    Screens::ModMenu::SetBootLinks(std::move(links));
    runtime_.LoadScene("Menu");
    ASSERT_TRUE(StepUntil([] { return GameClient::Client::IsInited() && HomePageShown(); }))
        << "no home page";
    client_ = GameClient::Client::Ins();
    module_ = client_->Game();
    ASSERT_NE(module_, nullptr);
    const GameClient::DailySignModule* sign = client_->Sign();
    if (sign == nullptr || !sign->IsCanSign()) return;
    using Screens::Rewards::DailySignDialog;
    ASSERT_TRUE(StepUntil([&] { return MenuTop<DailySignDialog>() != nullptr; })) << "no sign-in";
    Engine::Button* close = MenuTop<DailySignDialog>()->TransClose->GetComponentInChildren<Engine::Button>();
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(TapUiUntil(close->GetSceneObject(), [&] { return MenuTop<DailySignDialog>() == nullptr; }));
  }

  // The home page's start button, then the level it starts as far as Playing, its guide closed.
  void TapStart() {
    Engine::Button* start = Screens::MainBoard::Ins()->BtnStartGame.Get();
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(TapUiUntil(start->GetSceneObject(), [] { return Screens::GameBoard::Ins() != nullptr; }))
        << "the start button did not open the board page";
    ASSERT_TRUE(WaitPlaying());
    ASSERT_NO_FATAL_FAILURE(CloseGuideDialogs());
  }

  // After a win: the win dialog's next button (a rating prompt, should one come, closed by its
  // exit), as far as the next level Playing.
  void TapNextLevel() {
    ASSERT_TRUE(StepUntil([&] {
      return MenuTop<Screens::GameWinDialog>() != nullptr || MenuTop<Screens::PraiseDialog>() != nullptr;
    })) << "no win dialog";
    if (Screens::PraiseDialog* praise = MenuTop<Screens::PraiseDialog>()) {
      Engine::SceneObject* exit = praise->GetSceneObject().Find("Content/Exit");
      ASSERT_NE(exit, nullptr);
      ASSERT_TRUE(TapUiUntil(*exit, [&] { return MenuTop<Screens::PraiseDialog>() == nullptr; }));
    }
    Screens::GameWinDialog* win = MenuTop<Screens::GameWinDialog>();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(TapUiUntil(win->NextButton()->GetSceneObject(),
                           [&] { return MenuTop<Screens::GameWinDialog>() == nullptr; }));
    ASSERT_TRUE(WaitPlaying());
    ASSERT_NO_FATAL_FAILURE(CloseGuideDialogs());
  }

  // A guide opens on the levels that bring something new; close it as a player, by its button.
  void CloseGuideDialogs() {
    while (auto* guide = MenuTop<Screens::GuideDialog>()) {
      Engine::SceneObject* close = guide->GetSceneObject().Find("Content/Btn_Close");
      ASSERT_NE(close, nullptr);
      ASSERT_TRUE(TapUiUntil(*close, [&] { return MenuTop<Screens::GuideDialog>() == nullptr; }));
    }
    ASSERT_TRUE(StepUntil([this] { return Manager().State() == Game::GameState::Playing; }));
  }

  static bool HomePageShown() {
    const Screens::MainBoard* home = Screens::MainBoard::Ins();
    return home != nullptr && home->GetSceneObject().ActiveInHierarchy();
  }

  // The screen component T of the menu stack's top group, if any.
  template <typename T>
  static T* MenuTop() {
    const Screens::ModMenu* menu = Screens::ModMenu::Ins();
    if (menu == nullptr || menu->Pages.empty() || menu->Pages.back().empty()) return nullptr;
    for (const TavUI::UIItem& item : menu->Pages.back().back()->items)
      if (Engine::SceneObject* instance = item.Instance.Get())
        if (T* found = instance->GetComponent<T>()) return found;
    return nullptr;
  }

  // Taps the centre of a UI object once it is shown and has come to rest (dialogs drop in), then
  // waits for what the tap should bring.
  bool TapUiUntil(const Engine::SceneObject& object, const std::function<bool()>& done) {
    const auto centre = [&object] {
      const std::array<Engine::Vector3, 4> corners = object.GetRectTransform()->GetWorldCorners();
      return (corners[0] + corners[2]) * 0.5f;
    };
    std::optional<Engine::Vector3> last;
    const bool settled = StepUntil([&] {
      const Engine::Vector3 now = centre();
      const bool still = last == now;
      last = now;
      return still && object.ActiveInHierarchy() && now.x >= 0.0f && now.y >= 0.0f && now.x < kScreenWidth &&
             now.y < kScreenHeight;
    });
    if (!settled) return false;
    script_.Tap({last->x, last->y});
    return StepUntil(done, kTapDeadline);
  }

  // "Menu" and the client, as far as the end of its start-up; no level is started.
  void StartMenuAndClient() {
    runtime_.LoadScene("Menu");
    runtime_.Step(kFrame);
    ASSERT_NE(GameManager::Ins(), nullptr) << "the scene Menu has no game manager";
    bool ready = false;
    client_ = StartClient([&ready](std::exception_ptr error) {
      EXPECT_FALSE(error) << "the client's start-up failed";
      ready = true;
    });
    ASSERT_NE(client_, nullptr);
    ASSERT_TRUE(StepUntil([&] { return ready; })) << "the client did not start";
    module_ = client_->Game();
    ASSERT_NE(module_, nullptr);
  }

  GameManager& Manager() const { return *GameManager::Ins(); }
  Engine::Camera& BoardCamera() const { return *Engine::Camera::Main(); }

  // Runs frames until done holds; false when it still does not after deadlineSeconds of game time.
  bool StepUntil(const std::function<bool()>& done, float deadlineSeconds = kDeadline) {
    for (float waited = 0.0f; waited < deadlineSeconds; waited += kFrame) {
      if (done()) return true;
      runtime_.Step(kFrame);
    }
    return done();
  }
  void StepSeconds(float seconds) { runtime_.RunFrames(static_cast<int>(seconds / kFrame) + 1, kFrame); }

  // Every space has dropped, and the drops have had a moment to settle.
  bool WaitPlaying() {
    if (!StepUntil([this] { return Manager().State() == Game::GameState::Playing; })) return false;
    StepSeconds(1.5f);
    return true;
  }
  bool NothingFlies() const { return !Manager().TableState().AnyFlying(); }
  // Every vanished triple has shrunk away.
  bool NoneVanishing() const {
    const std::vector<Game::MatchObject*> all = Manager().AllMatchObjects();
    return std::none_of(all.begin(), all.end(), [](const Game::MatchObject* matchObject) {
      return matchObject->State() == Game::MatchState::Gone && !matchObject->IsPooled();
    });
  }

  // A level above the unlocked one, reached through the game module as a player who got there.
  // The board page opens again over the home page on it, as the level list opens it.
  bool PlayLevel(int level) {
    if (module_->UnlockedLevel() < level) module_->SetUnlockedLevel(level);
    const bool onBoardPage = Screens::GameBoard::Ins() != nullptr;
    if (onBoardPage) Screens::BackToHomePage();
    if (!module_->LoadLevel(level)) return false;
    if (onBoardPage) Screens::GameBoard::Show();
    if (!WaitPlaying()) return false;
    CloseGuideDialogs();
    return !testing::Test::HasFatalFailure();
  }

  // The screen point of an object's centre when the pointer there hits that object first.
  std::optional<Engine::Vector2> VisiblePoint(const Game::MatchObject& matchObject) const {
    const Engine::Vector3 point = BoardCamera().WorldToScreenPoint(matchObject.GetTransform().Position());
    if (point.z <= 0.0f || point.x < 0.0f || point.y < 0.0f || point.x >= kScreenWidth ||
        point.y >= kScreenHeight)
      return std::nullopt;
    std::vector<Engine::RaycastResult> hits;
    Engine::EventSystem::Current()->RaycastAll({point.x, point.y}, hits);
    if (hits.empty() || hits.front().object.Get() != &matchObject.GetSceneObject()) return std::nullopt;
    return Engine::Vector2(point.x, point.y);
  }

  // The board objects the player can see, by kind.
  std::map<Game::MatchType, std::vector<Game::MatchObject*>> VisibleByKind() const {
    std::map<Game::MatchType, std::vector<Game::MatchObject*>> visible;
    for (Game::MatchObject* matchObject : Manager().AllMatchObjects()) {
      if (matchObject->State() == Game::MatchState::Normal && VisiblePoint(*matchObject))
        visible[matchObject->Type].push_back(matchObject);
    }
    return visible;
  }

  // Presses and releases over the object, then lets it fly to its slot; false when the tap did
  // not send it to the table.
  bool TapAndLand(Game::MatchObject& matchObject) {
    const std::optional<Engine::Vector2> point = VisiblePoint(matchObject);
    if (!point) return false;
    script_.Tap(*point);
    // A tap takes two frames (press, release); a miss is known long before this deadline.
    if (!StepUntil([&] { return matchObject.State() != Game::MatchState::Normal; }, kTapDeadline))
      return false;
    return StepUntil([this] { return NothingFlies(); });
  }

  // Clears the board as a careful player would: always the kind that is most on the table, else
  // any kind in view. False when the level did not end in a win within the taps allowed.
  bool PlayToWin(int maxTaps) {
    for (int tap = 0; tap < maxTaps && Manager().State() == Game::GameState::Playing; ++tap) {
      auto visible = VisibleByKind();
      if (visible.empty()) {
        // Whatever is left may still be rolling behind another object.
        StepSeconds(0.5f);
        visible = VisibleByKind();
        if (visible.empty()) return false;
      }
      std::map<Game::MatchType, int> onTable;
      for (const Game::MatchObject* onSlot : Manager().TableMatchObjects())
        ++onTable[onSlot->Type];
      Game::MatchObject* pick = visible.begin()->second.front();
      int best = -1;
      for (const auto& [kind, objects] : visible) {
        const int count = onTable.contains(kind) ? onTable[kind] : 0;
        if (count > best) {
          best = count;
          pick = objects.front();
        }
      }
      if (!TapAndLand(*pick)) return false;
      if (!StepUntil([this] { return NoneVanishing(); })) return false;
    }
    return StepUntil([this] { return Manager().State() == Game::GameState::End; }) &&
           Manager().TableState().IsEmpty();
  }

  Engine::InputState input_;
  Engine::ScriptedInput script_;
  Engine::Runtime runtime_;
  Engine::EngineServices services_{runtime_, &input_};

  GameClient::Client* client_ = nullptr;
  GameClient::GameModule* module_ = nullptr;
};

}  // namespace App::Testing
