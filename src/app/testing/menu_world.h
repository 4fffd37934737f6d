#pragma once
// What the app's tests share: the game as the executable starts it, without a window. An engine
// runtime with its services and a scripted pointer, the real resources folder, the scene "Menu",
// the client from its start-up (with a fresh save folder, so progress starts at level 1) and the
// level flow. Taps go through the screen: a visible object's centre is projected with the board
// camera, and the pointer presses and releases there, so the event system and the physics
// raycaster decide what was hit. The random source starts from a fixed seed, so every run drops
// the same heap; a wait runs frames until its condition holds, within a generous deadline of
// game time.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/app_bootstrap.h"
#include "app/level_flow.h"
#include "client/client.h"
#include "client/game_module.h"
#include "engine/engine_services.h"
#include "engine/events/event_system.h"
#include "engine/events/raycaster.h"
#include "engine/input/input_scripted.h"
#include "engine/input/input_state.h"
#include "engine/math/random.h"
#include "engine/object/transform.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_screen.h"
#include "engine/platform/preferences.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_file.h"
#include "engine/testing/temporary_folder.h"
#include "foundation/security/cipher_keys.h"
#include "foundation/storage/cache_file.h"
#include "game/game_manager.h"
#include "game/match_object.h"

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
    GameManager::SetLinks({});
    Engine::Resources::UnloadAll();
    Engine::Application::SetResourcesFolder({});
    Engine::Screen::Reset();
  }

  // "Menu", the client's start-up and the first level, as far as Playing.
  void StartGame() {
    ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
    flow_ = StartLevels(*client_);
    ASSERT_NE(flow_, nullptr);
    ASSERT_TRUE(WaitPlaying());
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
  bool PlayLevel(int level) {
    if (module_->UnlockedLevel() < level) module_->SetUnlockedLevel(level);
    return module_->LoadLevel(level) && WaitPlaying();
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
  LevelFlow* flow_ = nullptr;
};

}  // namespace App::Testing
