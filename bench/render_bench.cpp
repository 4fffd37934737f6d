// The board as the window draws it, on a virtual X display with Mesa's software rasteriser
// (llvmpipe), level 1 beside the largest level in one run:
//   BoardFrame/level:N   a whole frame of the game (the runtime's step with its render phase, the
//                        buffer swap, and the wait for the rasteriser to finish);
//   BoardRender/level:N  the renderer's frame alone on the same board.
// Each level is spawned and settled for a few seconds, then held still (time scale 0), so the
// figures are the drawing's and not those of a heap still settling in the physics.
// Every load starts from the same random seed, so a run draws the same heaps as the last one.
// With RENDER_BENCH_PICTURES naming a folder, each level's first measured frame is written there
// as level-N.png, to compare the pictures of two builds. With RENDER_BENCH_MESHES set, each
// level's draws are listed by mesh with their triangles, to see which kinds cost the most.
// Counters: the frame's draw calls, vertices and triangles, the renderer's GPU meshes and the
// level's objects; cpu_ms counts every thread of the process (the rasteriser's too), which a
// busy machine disturbs less than the wall-clock time.
//
// The two levels take turns over several rounds, so that a machine growing busier part-way
// hits both alike; the run ends with a table of the medians and the largest level's frame
// time over level 1's (target: at most 3), with its vertices and triangles over level 1's.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app_bootstrap.h"
#include "client/client.h"
#include "client/game_module.h"
#include "engine/engine_services.h"
#include "engine/math/random.h"
#include "engine/mesh/mesh.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_screen.h"
#include "engine/platform/preferences.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/xvfb_display.h"
#include "engine/runtime.h"
#include "engine/scene/camera.h"
#include "engine/scene/render_list.h"
#include "engine/scene/scene_file.h"
#include "engine/time/time.h"
#include "engine/window/window.h"
#include "foundation/security/cipher_keys.h"
#include "game/game_manager.h"
#include "game/match_object.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kScreenWidth = 540;
constexpr int kScreenHeight = 960;
// Long enough for the drop to be over and the heap to lie mostly still.
constexpr float kSettleSeconds = 3.0f;
constexpr int kRounds = 3;
constexpr int kFramesPerRound = 60;

[[noreturn]] void Fail(const char* why) {
  std::fprintf(stderr, "render_bench: %s\n", why);
  std::exit(1);
}

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Where a level's triangles go: each mesh (its detail levels counted together) with the draws it
// is in and the triangles they send, the heaviest first.
void PrintMeshes(int level) {
  std::map<std::string, std::pair<int, long long>> byMesh;
  for (const Engine::DrawItem& item : Engine::CollectDrawItems(*Engine::Camera::Main())) {
    const std::string& name = item.mesh->Name();
    auto& [draws, triangles] = byMesh[name.substr(0, name.find(" ("))];
    ++draws;
    triangles += item.mesh->TriangleCount();
  }
  std::vector<std::pair<std::string, std::pair<int, long long>>> sorted(byMesh.begin(), byMesh.end());
  std::sort(sorted.begin(), sorted.end(),
            [](const auto& a, const auto& b) { return a.second.second > b.second.second; });
  std::printf("level %d: mesh, objects drawn, triangles, per object\n", level);
  for (const auto& [name, counts] : sorted)
    std::printf("  %-16s %4d %8lld %6lld\n", name.c_str(), counts.first, counts.second,
                counts.second / counts.first);
}

struct RenderedBoard {
  Engine::Testing::XvfbDisplay display;
  std::unique_ptr<Engine::Window> window;
  std::unique_ptr<Engine::GlRenderer> renderer;
  std::unique_ptr<Engine::Runtime> runtime;
  std::unique_ptr<Engine::EngineServices> services;
  GameClient::GameModule* module = nullptr;
  int largestLevel = 0;
  int shownLevel = 0;

  RenderedBoard() {
    if (!display.Ready()) Fail("no X display and no Xvfb to start");
    window = Engine::Window::Open(
        {.width = kScreenWidth, .height = kScreenHeight, .vsync = false, .hidden = true});
    if (!window) Fail("no OpenGL 3.3 core context on this display");
    renderer = std::make_unique<Engine::GlRenderer>();
    if (!renderer->Valid()) Fail("the shaders did not build");

    // A save folder of its own: the benchmark must not touch a player's progress.
    const auto folder =
        std::filesystem::temp_directory_path() / ("render_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Engine::Application::SetPersistentDataPath(folder);
    Engine::Preferences::Default().Load(folder);
    Engine::Application::SetResourcesFolder(GAME_RESOURCES_DIR);
    TavPlugin::Security::CipherKeys::SetResourcesDir(GAME_RESOURCES_DIR);
    Engine::Screen::SetSize(kScreenWidth, kScreenHeight);

    runtime = std::make_unique<Engine::Runtime>();
    services = std::make_unique<Engine::EngineServices>(*runtime);
    runtime->AddSystem(Engine::FramePhase::Render, [this] { renderer->RenderFrame(); });
    App::RegisterComponents();
    Engine::InstallSceneFileLoader(*runtime);
    runtime->LoadScene("Menu");
    runtime->Step(kFrame);
    bool ready = false;
    GameClient::Client* client = App::StartClient([&ready](std::exception_ptr) { ready = true; });
    for (int frame = 0; frame < 600 && !ready; ++frame)
      runtime->Step(kFrame);
    module = client != nullptr ? client->Game() : nullptr;
    if (!ready || module == nullptr || GameManager::Ins() == nullptr) Fail("the game did not start");
    std::size_t objects = 0;
    for (const auto& [id, data] : module->LevelDatas()) {
      if (data.MatchTypes.size() > objects) {
        objects = data.MatchTypes.size();
        largestLevel = id;
      }
    }
    module->SetUnlockedLevel(largestLevel);
  }

  ~RenderedBoard() {
    // The world's meshes go before the renderer, the renderer before its context.
    const std::filesystem::path folder = Engine::Application::PersistentDataPath();
    services.reset();
    runtime.reset();
    renderer.reset();
    window.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  void Show(int level) {
    if (level == shownLevel) return;
    Engine::Time::SetTimeScale(1.0f);
    Engine::Random::Global().Seed(static_cast<std::uint64_t>(level));
    if (!module->LoadLevel(level)) Fail("a level did not load");
    for (int frame = 0; frame < 3000 && GameManager::Ins()->State() != Game::GameState::Playing; ++frame)
      runtime->Step(kFrame);
    if (GameManager::Ins()->State() != Game::GameState::Playing) Fail("a level never finished spawning");
    for (int frame = 0; frame < static_cast<int>(kSettleSeconds / kFrame); ++frame)
      runtime->Step(kFrame);
    Engine::Time::SetTimeScale(0.0f);
    shownLevel = level;
    if (const char* list = std::getenv("RENDER_BENCH_MESHES"); list != nullptr && *list != '\0')
      PrintMeshes(level);
  }

  void Frame() {
    runtime->Step(kFrame);
    window->SwapBuffers();
    glFinish();
  }

  void RenderOnly() {
    renderer->RenderFrame();
    glFinish();
  }
};

RenderedBoard& Board() {
  static RenderedBoard board;
  return board;
}

struct Samples {
  std::vector<double> wallMs;
  std::vector<double> cpuMs;
  Engine::FrameStatistics drawn;
  std::size_t objects = 0;
  std::size_t meshes = 0;
};

// By benchmark kind, then by level.
std::map<std::string, std::map<int, Samples>>& AllSamples() {
  static std::map<std::string, std::map<int, Samples>> samples;
  return samples;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void Measure(benchmark::State& state, const std::string& kind, int level, void (RenderedBoard::*run)()) {
  RenderedBoard& board = Board();
  board.Show(level);
  (board.*run)();  // uploads what is new outside the timing
  if (const char* folder = std::getenv("RENDER_BENCH_PICTURES"); folder != nullptr && *folder != '\0') {
    const auto path = std::filesystem::path(folder) / ("level-" + std::to_string(level) + ".png");
    if (!std::filesystem::exists(path)) board.renderer->CaptureToPng(path);
  }
  Samples& samples = AllSamples()[kind][level];
  for (auto _ : state) {
    const double cpuStart = ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    (board.*run)();
    const double taken = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    samples.cpuMs.push_back((ProcessCpuSeconds() - cpuStart) * 1000.0);
    samples.wallMs.push_back(taken * 1000.0);
    state.SetIterationTime(taken);
  }
  samples.drawn = board.renderer->LastFrameStatistics();
  samples.objects = GameManager::Ins()->AllMatchObjects().size();
  samples.meshes = board.renderer->CachedMeshCount();
  state.counters["draw_calls"] = samples.drawn.drawCalls;
  state.counters["vertices"] = static_cast<double>(samples.drawn.vertices);
  state.counters["triangles"] = static_cast<double>(samples.drawn.triangles);
  state.counters["objects"] = static_cast<double>(samples.objects);
  state.counters["meshes"] = static_cast<double>(samples.meshes);
  state.counters["cpu_ms"] = Median(samples.cpuMs);
}

void PrintSummary() {
  for (const auto& [kind, levels] : AllSamples()) {
    std::printf("\n%s (medians over every round)\n", kind.c_str());
    std::printf("  %-6s %8s %8s %11s %11s %8s %10s %8s\n", "level", "objects", "draws", "vertices",
                "triangles", "meshes", "frame_ms", "cpu_ms");
    for (const auto& [level, samples] : levels)
      std::printf("  %-6d %8zu %8d %11lld %11lld %8zu %10.2f %8.2f\n", level, samples.objects,
                  samples.drawn.drawCalls, static_cast<long long>(samples.drawn.vertices),
                  static_cast<long long>(samples.drawn.triangles), samples.meshes, Median(samples.wallMs),
                  Median(samples.cpuMs));
    if (levels.size() == 2 && Median(levels.begin()->second.wallMs) > 0.0) {
      const Samples& first = levels.begin()->second;
      const Samples& largest = levels.rbegin()->second;
      std::printf("  the largest level's frame takes %.2fx level 1's (target: at most 3x); cpu %.2fx\n",
                  Median(largest.wallMs) / Median(first.wallMs), Median(largest.cpuMs) / Median(first.cpuMs));
      // Steady whatever the machine is doing, unlike the times above.
      const auto ratio = [](std::int64_t a, std::int64_t b) {
        return b > 0 ? static_cast<double>(a) / static_cast<double>(b) : 0.0;
      };
      std::printf("  and sends %.1fx the vertices, %.1fx the triangles\n",
                  ratio(largest.drawn.vertices, first.drawn.vertices),
                  ratio(largest.drawn.triangles, first.drawn.triangles));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const int largest = Board().largestLevel;
  // Both kinds on one board before the next level loads: loading is the slow part.
  for (int round = 0; round < kRounds; ++round) {
    for (const int level : {1, largest}) {
      for (const auto& [kind, run] : {std::pair{"BoardFrame", &RenderedBoard::Frame},
                                      std::pair{"BoardRender", &RenderedBoard::RenderOnly}}) {
        const std::string name =
            std::string(kind) + "/level:" + std::to_string(level) + "/round:" + std::to_string(round);
        benchmark::RegisterBenchmark(name.c_str(),
                                     [kind = std::string(kind), level, run](benchmark::State& state) {
                                       Measure(state, kind, level, run);
                                     })
            ->Iterations(kFramesPerRound)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
      }
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  PrintSummary();
  benchmark::Shutdown();
  return 0;
}
