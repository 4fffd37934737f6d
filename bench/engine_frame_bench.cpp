// The cost of the frame loop: an empty frame, and a frame in which 2,000 components update.
// The per-component figure (target: under 50 ns per Update call) is printed as a counter.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/runtime.h"

namespace {

class Spinner : public Engine::Behaviour {
 public:
  float angle = 0.0f;

 protected:
  void Update() override { angle += Engine::Time::DeltaTime(); }
};

void BM_EmptyFrame(benchmark::State& state) {
  Engine::Runtime runtime;
  for (auto _ : state)
    runtime.Step(1.0f / 60.0f);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  Engine::Runtime runtime;
  for (int i = 0; i < count; ++i)
    Engine::SceneObject::Create("Spinner")->AddComponent<Spinner>();
  runtime.Step(1.0f / 60.0f);  // runs every Start once, outside the timing
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state)
    runtime.Step(1.0f / 60.0f);
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - begin;
  // Per Update call, the empty frame's fixed cost included.
  state.counters["ns_per_component"] =
      elapsed.count() / (static_cast<double>(count) * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(2000);

}  // namespace

BENCHMARK_MAIN();
