// A level left alone: for the largest level of each spawn layout on the real board (scene "Menu",
// the shipped layouts and templates, the client started as the game starts it, a fixed seed),
//   settling_ms   a headless frame of the first two seconds after the last drop, the heap tumbling;
//   rested_ms     a frame ten seconds after the last drop, when the heap should be asleep;
//   rested_pct    the second as a share of the first (the aim: under 10);
//   sleep_s       simulated seconds from the last drop until every object on the board sleeps
//                 (the aim: within 10), -1 when they did not within 60.
// The reported time is the rested frame's.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "app/app_bootstrap.h"
#include "client/game_module.h"
#include "engine/math/random.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime.h"
#include "game/game_manager.h"
#include "game/match_object.h"
#include "menu_board.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTimedFrames = 120;
constexpr std::uint64_t kSeed = 20270101;

struct Board : Bench::MenuBoard {
  Board() : MenuBoard("board_rest_bench") {}

  float SimulatedSeconds() {
    return static_cast<float>(Engine::PhysicsWorld::Of(runtime).StepCount()) *
           runtime.TimeValues().fixedDeltaTime;
  }
  bool AllAsleep() const {
    for (const Game::MatchObject* matchObject : GameManager::Ins()->AllMatchObjects()) {
      const Engine::Rigidbody* body = matchObject->Rig();
      if (body != nullptr && !body->IsSleeping()) return false;
    }
    return true;
  }
  // Milliseconds a frame over the next frames.
  double TimeFrames(int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame)
      runtime.Step(kFrame);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
           frames;
  }
};

Board& TheBoard() {
  static Board board;
  return board;
}

void RestAfterDrop(benchmark::State& state, int level) {
  Board& board = TheBoard();
  double settling = 0.0;
  double rested = 0.0;
  double sleep = 0.0;
  for (auto _ : state) {
    board.module->SetUnlockedLevel(level);
    Engine::Random::Global().Seed(kSeed);
    board.module->LoadLevel(level);
    for (int frame = 0; frame < 2000 && GameManager::Ins()->State() != Game::GameState::Playing; ++frame)
      board.runtime.Step(kFrame);
    const float dropped = board.SimulatedSeconds();
    settling = board.TimeFrames(kTimedFrames);
    sleep = -1.0;
    while (board.SimulatedSeconds() < dropped + 60.0f) {
      if (sleep < 0.0 && board.AllAsleep()) sleep = board.SimulatedSeconds() - dropped;
      if (board.SimulatedSeconds() >= dropped + 10.0f && sleep >= 0.0) break;
      board.runtime.Step(kFrame);
    }
    rested = board.TimeFrames(kTimedFrames);
    state.SetIterationTime(rested / 1000.0);
  }
  state.counters["objects"] = static_cast<double>(GameManager::Ins()->AllMatchObjects().size());
  state.counters["settling_ms"] = settling;
  state.counters["rested_ms"] = rested;
  state.counters["rested_pct"] = 100.0 * rested / settling;
  state.counters["sleep_s"] = sleep;
}

}  // namespace

int main(int argc, char** argv) {
  // The largest level of each layout, found in the game's own data.
  std::map<std::string, std::pair<std::size_t, int>> largest;
  for (const auto& [id, data] : TheBoard().module->LevelDatas()) {
    auto& best = largest[data.SpawnSpaceName];
    if (data.MatchTypes.size() > best.first) best = {data.MatchTypes.size(), id};
  }
  for (const auto& [layout, best] : largest) {
    const int level = best.second;
    benchmark::RegisterBenchmark(("RestAfterDrop/" + layout + "/level" + std::to_string(level)).c_str(),
                                 [level](benchmark::State& state) { RestAfterDrop(state, level); })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
