// The UI's per-frame cost on a canvas of 500 images and 200 texts: a full rebuild (layout, every
// mesh, batching) against a frame in which nothing changed, which must cost under a tenth of it.
// The summary printed first answers that; the Google Benchmark cases after it time each step.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/platform_screen.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_render_list.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

constexpr int kImages = 500;
constexpr int kTexts = 200;

// A stand-in for a grid layout group: places every child in rows when rebuilt.
class GridLayout : public ICanvasElement {
 public:
  explicit GridLayout(RectTransform& root) : root_(root) {}
  void Rebuild(CanvasUpdate phase) override {
    if (phase != CanvasUpdate::Layout) return;
    for (int i = 0; i < root_.ChildCount(); ++i) {
      auto* child = static_cast<RectTransform*>(root_.GetChild(i));
      child->SetAnchoredPosition(
          {static_cast<float>((i % 25) * 28 + offset_), static_cast<float>((i / 25) * 40)});
    }
  }
  const Transform* ElementTransform() const override { return &root_; }
  // Moves the whole grid by one unit, so a rebuild changes every child's position.
  void Shift() { offset_ = offset_ == 0 ? 1 : 0; }

 private:
  RectTransform& root_;
  int offset_ = 0;
};

struct UiScene {
  UiScene() {
    Screen::SetSize(720, 1280);
    SceneObject* canvasObject = runtime.CreateObject("Canvas", TransformKind::Rect);
    canvasObject->AddComponent<Canvas>();
    SceneObject* content = runtime.CreateObject("Content", TransformKind::Rect);
    content->SetParent(canvasObject, false);
    auto texture = std::make_shared<Texture2D>(32, 32);
    auto sprite = std::make_shared<Sprite>(texture, Rect{0, 0, 32, 32}, Vector2{0.5f, 0.5f}, 100.0f,
                                           Vector4{8, 8, 8, 8});
    for (int i = 0; i < kImages + kTexts; ++i) {
      SceneObject* item = runtime.CreateObject("Item", TransformKind::Rect);
      item->SetParent(content, false);
      item->GetRectTransform()->SetSizeDelta({26, 36});
      if (i < kImages) {
        Image* image = item->AddComponent<Image>();
        image->SetSprite(sprite);
        image->SetType(i % 2 == 0 ? ImageType::Sliced : ImageType::Simple);
        graphics.push_back(image);
      } else {
        Text* text = item->AddComponent<Text>();
        text->SetFont(Font::Default());
        text->SetText("Level " + std::to_string(i));
        graphics.push_back(text);
      }
    }
    layout = std::make_unique<GridLayout>(*content->GetRectTransform());
    FullFrame();
  }

  // Everything dirty: layout, every mesh, the batches.
  void MarkAllDirty() {
    layout->Shift();
    CanvasUpdateRegistry::Instance().RegisterLayoutRebuild(*layout);
    for (Graphic* graphic : graphics)
      graphic->SetVerticesDirty();
  }
  void FullFrame() {
    MarkAllDirty();
    CanvasUpdateRegistry::Instance().PerformUpdate();
    list.Update();
  }

  Runtime runtime;
  std::vector<Graphic*> graphics;
  std::unique_ptr<GridLayout> layout;
  CanvasRenderList list;
};

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Runs the registry's layout queue only (graphics not yet dirtied), then the meshes, then batching.
void PrintSummary() {
  UiScene scene;
  constexpr int kFrames = 200;
  double layout = 0;
  double meshes = 0;
  double batching = 0;
  double unchanged = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    scene.layout->Shift();
    CanvasUpdateRegistry::Instance().RegisterLayoutRebuild(*scene.layout);
    auto start = Clock::now();
    CanvasUpdateRegistry::Instance().PerformUpdate();
    layout += Milliseconds(Clock::now() - start);
    for (Graphic* graphic : scene.graphics)
      graphic->SetVerticesDirty();
    start = Clock::now();
    CanvasUpdateRegistry::Instance().PerformUpdate();
    meshes += Milliseconds(Clock::now() - start);
    start = Clock::now();
    scene.list.Update();
    batching += Milliseconds(Clock::now() - start);
    start = Clock::now();
    CanvasUpdateRegistry::Instance().PerformUpdate();
    scene.list.Update();
    unchanged += Milliseconds(Clock::now() - start);
  }
  const double full = (layout + meshes + batching) / kFrames;
  const double idle = unchanged / kFrames;
  std::printf("UI frame, %d images + %d texts, per frame:\n", kImages, kTexts);
  std::printf("  layout        %8.3f ms\n", layout / kFrames);
  std::printf("  mesh building %8.3f ms\n", meshes / kFrames);
  std::printf("  batching      %8.3f ms\n", batching / kFrames);
  std::printf("  full rebuild  %8.3f ms\n", full);
  std::printf("  nothing changed %6.3f ms = %.1f%% of a full rebuild (%s: under 10%%)\n", idle,
              100.0 * idle / full, idle < 0.1 * full ? "ok" : "TOO SLOW");
}

void BM_UiFullRebuild(benchmark::State& state) {
  UiScene scene;
  for (auto _ : state)
    scene.FullFrame();
  state.SetItemsProcessed(state.iterations() * (kImages + kTexts));
}
BENCHMARK(BM_UiFullRebuild)->Unit(benchmark::kMicrosecond);

void BM_UiBatchingOnly(benchmark::State& state) {
  UiScene scene;
  for (auto _ : state) {
    state.PauseTiming();
    scene.MarkAllDirty();
    CanvasUpdateRegistry::Instance().PerformUpdate();
    state.ResumeTiming();
    scene.list.Update();
  }
}
BENCHMARK(BM_UiBatchingOnly)->Unit(benchmark::kMicrosecond);

void BM_UiNothingChanged(benchmark::State& state) {
  UiScene scene;
  for (auto _ : state) {
    CanvasUpdateRegistry::Instance().PerformUpdate();
    benchmark::DoNotOptimize(scene.list.Update());
  }
}
BENCHMARK(BM_UiNothingChanged)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  PrintSummary();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
