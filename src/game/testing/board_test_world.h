#pragma once
// What the match game's headless tests share: an engine runtime with its services (tweens,
// scripted input), physics, a temporary resources folder holding a box template per kind and a
// two-space spawn layout, and a board built in code: a floor, the board root, a table of seven
// anchors, the game manager, an event system and a camera looking down with a physics raycaster.
// The game manager's links record what the game told the world outside it. The random source
// starts from a fixed seed; a wait runs frames until its condition holds, within a generous
// deadline of game time.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/level_data.h"
#include "engine/engine_components.h"
#include "engine/engine_services.h"
#include "engine/events/event_system.h"
#include "engine/events/pointer_event_data.h"
#include "engine/input/input_scripted.h"
#include "engine/input/input_state.h"
#include "engine/math/random.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_raycaster.h"
#include "engine/platform/platform_screen.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/runtime.h"
#include "engine/scene/camera.h"
#include "game/game_components.h"
#include "game/game_manager.h"
#include "game/game_root.h"
#include "game/match_object.h"
#include "game/table.h"

namespace Game::Testing {

// Two spaces: "Left" with two anchors, "Right" with none (its objects drop at its own place) and
// a marker mesh that must be switched off.
inline constexpr std::string_view kTestLayout = R"({"template": {"name": "SpawnSpace_Test", "children": [
  {"name": "Left", "transform": {"position": [-3, 0, 2]},
   "components": [{"class": "SpawnSpace", "fields": {"Weights": 1,
     "SpawnPoints": [{"path": "Left/P0"}, {"path": "Left/P1"}]}}],
   "children": [{"name": "P0", "transform": {"position": [0, 0, 0]}},
                {"name": "P1", "transform": {"position": [1.5, 0, 0]}}]},
  {"name": "Right", "transform": {"position": [3, 0, 2]},
   "components": [{"class": "SpawnSpace", "fields": {"Weights": 1}}],
   "children": [{"name": "Marker", "components": [{"class": "MeshRenderer"}]}]}]}})";

class BoardTestWorld : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  // Game seconds a wait may take before it gives up: far beyond what any wait here needs.
  static constexpr float kDeadline = 60.0f;
  static constexpr std::uint64_t kSeed = 20240611;

  BoardTestWorld() {
    Engine::Random::Global().Seed(kSeed);
    Engine::Screen::Reset();
    Engine::RegisterCoreComponents();
    Engine::RegisterPhysicsComponents();
    RegisterGameComponents();
    input_.AddSource(script_);
    for (int number = 0; number < kMatchTypeCount; ++number) {
      const std::string_view name = MatchTypeName(static_cast<MatchType>(number));
      // Without a MatchObject, as the shipped templates are: the game adds it at spawn.
      folder_.Write(fmt::format("MatchObjects/{}.json", name),
                    fmt::format(R"({{"template": {{"name": "{}", "layer": 8, "components": [
                        {{"class": "Rigidbody"}}, {{"class": "BoxCollider", "fields": {{"size": [0.8, 0.8, 0.8]}}}}]}}}})",
                                name));
    }
    folder_.Write("SpawnSpaces/SpawnSpace_Test.json", kTestLayout);
    BuildBoard();

    GameManager::Links links;
    links.findLevel = [this](int id) { return id == level_.ID ? &level_ : nullptr; };
    links.playSfx = [this](std::string_view path) { sounds_.emplace_back(path); };
    links.vibrate = [this](int milliseconds, int amplitude) {
      vibrations_.push_back({milliseconds, amplitude});
    };
    links.addBankMoney = [this] { ++bankFeeds_; };
    links.gameWin = [this] { ++wins_; };
    links.gameLose = [this] { ++losses_; };
    links.levelSpawned = [this] { ++spawnedReports_; };
    GameManager::SetLinks(std::move(links));
  }

  ~BoardTestWorld() override {
    GameManager::SetLinks({});
    input_.RemoveSource(script_);
  }

  void BuildBoard() {
    Engine::SceneObject* floor = Engine::SceneObject::Create("Floor");
    floor->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<Engine::BoxCollider>(Engine::Vector3{60.0f, 1.0f, 60.0f});

    Engine::SceneObject* board = Engine::SceneObject::Create("Board");
    Engine::SceneObject* matches = Engine::SceneObject::Create("Matches");
    Engine::SceneObject* layouts = Engine::SceneObject::Create("Layouts");
    matches->SetParent(board);
    layouts->SetParent(board);
    root_ = board->AddComponent<GameRoot>();
    root_->MatchRoot = matches->GetHandle();
    root_->SpawnSpaceRoot = layouts->GetHandle();

    // Fields first, then the wake-up, as a scene file does it.
    Engine::SceneObject* tableObject = Engine::SceneObject::Create("Table");
    tableObject->SetActive(false);
    Table* table = tableObject->AddComponent<Table>();
    for (int slot = 0; slot < GameClient::GameModule::MaxTableCount; ++slot) {
      Engine::SceneObject* anchor = Engine::SceneObject::Create(fmt::format("Slot{}", slot));
      anchor->SetParent(tableObject);
      anchor->GetTransform().SetPosition({-6.0f + 2.0f * static_cast<float>(slot), 0.0f, -6.0f});
      table->TransPositions.push_back(anchor->GetHandle());
    }
    tableObject->SetActive(true);

    manager_ = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();

    Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition({0.0f, 30.0f, 0.0f});
    cameraObject->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});  // looking straight down
    camera_ = cameraObject->AddComponent<Engine::Camera>();
    cameraObject->AddComponent<Engine::PhysicsRaycaster>();
  }

  // A level of the given kinds, three of each.
  void SetLevel(const std::vector<MatchType>& kinds, int id = 1) {
    level_ = GameClient::LevelData{};
    level_.ID = id;
    level_.SpawnSpaceName = "SpawnSpace_Test";
    for (const MatchType kind : kinds)
      level_.MatchTypes.insert(level_.MatchTypes.end(), 3, kind);
  }

  // Runs frames until done holds; false when it still does not after deadlineSeconds of game time.
  bool StepUntil(const std::function<bool()>& done, float deadlineSeconds = kDeadline) {
    for (float waited = 0.0f; waited < deadlineSeconds; waited += kFrame) {
      if (done()) return true;
      runtime_.Step(kFrame);
    }
    return done();
  }
  void StepSeconds(float seconds) { runtime_.RunFrames(static_cast<int>(seconds / kFrame) + 1, kFrame); }

  // Loads the level and runs frames until every space has dropped and the drops have settled.
  void LoadAndSettle(int level = 1) {
    ASSERT_TRUE(manager_->LoadLevel(level));
    ASSERT_TRUE(StepUntil([this] { return manager_->State() == GameState::Playing; }));
    StepSeconds(2.0f);
  }

  std::vector<MatchObject*> OfKind(MatchType kind) const {
    std::vector<MatchObject*> found;
    for (MatchObject* matchObject : manager_->AllMatchObjects()) {
      if (matchObject->Type == kind) found.push_back(matchObject);
    }
    return found;
  }

  // A press and release delivered straight to the object, as the event system would.
  static void Tap(MatchObject& matchObject) {
    Engine::PointerEventData data;
    matchObject.OnPointerDown(data);
    matchObject.OnPointerUp(data);
  }

  bool NothingFlies() const { return !manager_->TableState().AnyFlying(); }

  int Count(std::string_view sound) const {
    return static_cast<int>(std::count(sounds_.begin(), sounds_.end(), std::string(sound)));
  }

  Engine::InputState input_;
  Engine::ScriptedInput script_;
  Engine::Runtime runtime_;
  Engine::EngineServices services_{runtime_, &input_};
  Engine::TestResourceFolder folder_;

  GameClient::LevelData level_;
  GameRoot* root_ = nullptr;
  GameManager* manager_ = nullptr;
  Engine::Camera* camera_ = nullptr;

  std::vector<std::string> sounds_;
  std::vector<std::pair<int, int>> vibrations_;
  int bankFeeds_ = 0;
  int wins_ = 0;
  int losses_ = 0;
  int spawnedReports_ = 0;
};

}  // namespace Game::Testing
