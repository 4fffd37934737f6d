// Level 1 from the home page's start button to Playing, headless on the stepped clock (1/60 s a
// frame), on the real board (scene "Menu", the shipped templates, the client started as the game
// starts it, a fixed seed). The start button's click loads the level and covers the home page
// with the board page; the level is Playing once every spawn space has dropped its objects.
//   wall_ms   wall time from the click to Playing (the aim: under 100);
//   frames    frames stepped meanwhile (their floor is the spawn spacing of the layout).
// Each iteration goes back to the home page first, as a player leaving the level would.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "client/game_module.h"
#include "engine/math/random.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "game/game_manager.h"
#include "menu_board.h"
#include "screens/board/game_board.h"
#include "screens/menu/main_board.h"
#include "screens/menu/mod_menu.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrameLimit = 60 * 60;

void StartTapToPlaying(benchmark::State& state) {
  static Bench::MenuBoard board("board_start_bench");
  Engine::Random::Global().Seed(20270101);
  Screens::MainBoard::Show();
  board.runtime.Step(kFrame);
  if (Screens::MainBoard::Ins() == nullptr || Screens::MainBoard::Ins()->BtnStartGame.Get() == nullptr) {
    state.SkipWithError("no home page");
    return;
  }
  double wallMs = 0.0;
  int frames = 0;
  for (auto _ : state) {
    Screens::ModMenu::Ins()->BackTo(Screens::MainBoard::Group(), true);
    board.runtime.Step(kFrame);
    const auto start = std::chrono::steady_clock::now();
    Screens::MainBoard::Ins()->BtnStartGame->OnClick().Invoke();
    frames = 0;
    while (GameManager::Ins()->State() != Game::GameState::Playing && frames < kFrameLimit) {
      board.runtime.Step(kFrame);
      ++frames;
    }
    wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(wallMs / 1000.0);
    if (Screens::GameBoard::Ins() == nullptr || frames >= kFrameLimit)
      state.SkipWithError("the level did not start");
  }
  state.counters["wall_ms"] = wallMs;
  state.counters["frames"] = frames;
}

}  // namespace

BENCHMARK(StartTapToPlaying)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Repetitions(1);

BENCHMARK_MAIN();
