// The largest level of the game on the real board (scene "Menu", the shipped layouts and
// templates, the client started as the game starts it):
//   SpawnLargestLevel   from GameManager::LoadLevel until every space has dropped (Playing):
//                       the frames of the drop, timed together;
//   FrameWhileSettling  a frame of the two seconds after that, every object on the board and
//                       still tumbling;
//   FramePhysicsAlone   the same two seconds with the same bodies put where the game's objects
//                       were, as bare template copies without the game (no match objects, no
//                       game manager at work): what the physics costs by itself.
// The difference between the last two is what the match game adds to a frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_bootstrap.h"
#include "client/game_module.h"
#include "engine/object/transform.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "game/game_manager.h"
#include "game/match_object.h"
#include "menu_board.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSettleFrames = 120;

struct BoardWorld : Bench::MenuBoard {
  int level = 0;
  std::size_t objects = 0;

  BoardWorld() : MenuBoard("game_bench") {
    for (const auto& [id, data] : module->LevelDatas()) {
      if (data.MatchTypes.size() > objects) {
        objects = data.MatchTypes.size();
        level = id;
      }
    }
    module->SetUnlockedLevel(level);
  }

  // Loads the largest level and runs frames until it is Playing; answers the frames run.
  int LoadAndDrop() {
    module->LoadLevel(level);
    int frames = 0;
    while (GameManager::Ins()->State() != Game::GameState::Playing && frames < 2000) {
      runtime.Step(kFrame);
      ++frames;
    }
    return frames;
  }

  double SettleSeconds() {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kSettleFrames; ++frame)
      runtime.Step(kFrame);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
};

BoardWorld& World() {
  static BoardWorld world;
  return world;
}

void SpawnLargestLevel(benchmark::State& state) {
  BoardWorld& world = World();
  int frames = 0;
  for (auto _ : state)
    frames = world.LoadAndDrop();
  state.counters["objects"] = static_cast<double>(world.objects);
  state.counters["frames"] = frames;
}

void FrameWhileSettling(benchmark::State& state) {
  BoardWorld& world = World();
  double seconds = 0.0;
  for (auto _ : state) {
    world.LoadAndDrop();
    const double taken = world.SettleSeconds();
    seconds += taken;
    state.SetIterationTime(taken);
  }
  state.counters["ms_per_frame"] =
      seconds * 1000.0 / (static_cast<double>(state.iterations()) * static_cast<double>(kSettleFrames));
}

void FramePhysicsAlone(benchmark::State& state) {
  BoardWorld& world = World();
  double seconds = 0.0;
  for (auto _ : state) {
    world.LoadAndDrop();
    struct Body {
      const Engine::SceneObject* original;
      Engine::Vector3 position;
      Engine::Quaternion rotation;
    };
    std::vector<Body> bodies;
    for (const Game::MatchObject* matchObject : GameManager::Ins()->AllMatchObjects()) {
      const std::string path = "MatchObjects/" + std::string(Game::MatchTypeName(matchObject->Type));
      bodies.push_back({Engine::Resources::Load<Engine::SceneObject>(path),
                        matchObject->GetTransform().Position(), matchObject->GetTransform().Rotation()});
    }
    // The game's objects go back to the pool (inactive: out of the physics world).
    GameManager::Ins()->Clear();
    std::vector<Engine::SceneObject*> copies;
    for (const Body& body : bodies)
      copies.push_back(world.runtime.Instantiate(*body.original, body.position, body.rotation));
    const double taken = world.SettleSeconds();
    seconds += taken;
    state.SetIterationTime(taken);
    for (Engine::SceneObject* copy : copies)
      world.runtime.DestroyImmediate(copy);
  }
  state.counters["ms_per_frame"] =
      seconds * 1000.0 / (static_cast<double>(state.iterations()) * static_cast<double>(kSettleFrames));
}

}  // namespace

BENCHMARK(SpawnLargestLevel)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(FrameWhileSettling)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(FramePhysicsAlone)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK_MAIN();
