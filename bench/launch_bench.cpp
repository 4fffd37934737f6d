// Process start to the home page shown: the built game spawned headless with --exit-on-home (no
// shell between), timed from the spawn to its exit, which comes once the loading view is hidden
// and the home page is the menu's top page (and the start-up's saves are written). The aim: a
// median under 100 ms.
//   FreshDataFolder     each launch in an empty data folder of its own, as a first start;
//   ExistingDataFolder  every launch in one folder a first, untimed, launch made.
// Counters: median_ms, min_ms, max_ms over the launches.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/testing/game_process.h"
#include "engine/testing/temporary_folder.h"

namespace {

constexpr int kLaunches = 11;

App::Testing::GameProcess Launch(const std::filesystem::path& dataFolder) {
  App::Testing::GameProcess run;
  run.program = GAME_EXECUTABLE;
  run.arguments = {"--headless", "--exit-on-home"};
  run.environment = {"GAME_PERSISTENT_DIR=" + dataFolder.string(),
                     std::string("GAME_RESOURCES_DIR=") + GAME_RESOURCES_DIR};
  return run;
}

// Wall milliseconds from the spawn to the exit; negative when the launch failed.
double TimedLaunch(const std::filesystem::path& dataFolder) {
  const App::Testing::GameProcess run = Launch(dataFolder);
  const auto start = std::chrono::steady_clock::now();
  const int code = App::Testing::RunGameProcess(run);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return code == 0 ? ms : -1.0;
}

// Times one launch an iteration and reports the median, min and max over them.
void TimeLaunches(benchmark::State& state, const std::function<double()>& launch) {
  std::vector<double> times;
  for (auto _ : state) {
    const double ms = launch();
    if (ms < 0.0) {
      state.SkipWithError("the game did not reach the home page");
      return;
    }
    state.SetIterationTime(ms / 1000.0);
    times.push_back(ms);
  }
  if (times.empty()) return;
  std::sort(times.begin(), times.end());
  const std::size_t middle = times.size() / 2;
  const double median = times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2.0;
  state.counters["median_ms"] = median;
  state.counters["min_ms"] = times.front();
  state.counters["max_ms"] = times.back();
}

void FreshDataFolder(benchmark::State& state) {
  TimeLaunches(state, [] {
    const Engine::Testing::TemporaryFolder data("launch_bench_fresh");
    return TimedLaunch(data.Path());
  });
}

void ExistingDataFolder(benchmark::State& state) {
  const Engine::Testing::TemporaryFolder data("launch_bench_existing");
  if (TimedLaunch(data.Path()) < 0.0) {
    state.SkipWithError("the first launch did not reach the home page");
    return;
  }
  TimeLaunches(state, [&data] { return TimedLaunch(data.Path()); });
}

}  // namespace

BENCHMARK(FreshDataFolder)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kLaunches);
BENCHMARK(ExistingDataFolder)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kLaunches);

BENCHMARK_MAIN();
