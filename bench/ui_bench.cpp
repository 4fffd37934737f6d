// The UI's per-frame cost on a canvas of 500 images and 200 texts: a full rebuild (layout, every
// mesh, batching) against a frame in which nothing changed, which must cost under a tenth of it.
// Then a recycling grid list of 10,000 items against one of 120: its cells, a scrolling frame and
// binding the list must cost about the same (scrolling at most 1.2x, binding at most 1.5x).
// The summaries printed first answer that; the Google Benchmark cases after them time each step.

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
#include "engine/ui/grid_scroll_view.h"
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

// A full-screen list of 180 x 80 cells in 4 columns (about 60 on show), each an image with a
// text that the fill writes, as the level list does.
struct GridScene {
  static constexpr int kColumns = 4;
  static constexpr float kRow = 80.0f;

  explicit GridScene(int items) : count(items) {
    Screen::SetSize(720, 1200);
    SceneObject* canvasObject = runtime.CreateObject("Canvas", TransformKind::Rect);
    canvasObject->AddComponent<Canvas>()->RefreshRootPlacement();
    SceneObject* view = runtime.CreateObject("View", TransformKind::Rect);
    view->SetParent(canvasObject, false);
    view->GetRectTransform()->SetSizeDelta({720, 1200});
    SceneObject* content = runtime.CreateObject("Content", TransformKind::Rect);
    content->SetParent(view, false);
    content_ = content->GetRectTransform();
    SceneObject* cell = runtime.CreateObject("Cell", TransformKind::Rect);
    cell->SetParent(content, false);
    cell->GetRectTransform()->SetSizeDelta({180, kRow});
    cell->AddComponent<Image>();
    SceneObject* label = runtime.CreateObject("Label", TransformKind::Rect);
    label->SetParent(cell, false);
    label->GetRectTransform()->SetSizeDelta({160, 40});
    label->AddComponent<Text>()->SetFont(Font::Default());
    grid = view->AddComponent<GridScrollView>();
    grid->SetCellTemplate(cell);
    grid->SetContent(content);
    grid->SetConstraintCount(kColumns);
    grid->SetFill([this](GridCellHolder& holder) {
      ++fills;
      const std::string mark = generation % 2 == 0 ? "" : " *";
      holder.Root()->GetComponentInChildren<Text>()->SetText("Level " +
                                                             std::to_string(holder.ItemIndex() + 1) + mark);
    });
    Bind();
    Frame();
  }

  // New data each time (every label changes), as a list bound afresh.
  void Bind() {
    ++generation;
    grid->Reset(count);
  }
  // One frame's UI work: the behaviours (the list follows its content), then meshes and batches.
  void Frame() {
    runtime.RunFrames(1, 1.0f / 60.0f);
    CanvasUpdateRegistry::Instance().PerformUpdate();
    list.Update();
  }
  // Scrolls one row on, turning back at the 120-item list's end, so both lists cover the same rows;
  // half a row off the grid, so a part row shows at each end.
  void ScrollOneRow() {
    step_ = (step_ + 1) % 28;
    const int row = step_ < 14 ? step_ : 28 - step_;
    content_->SetAnchoredPosition({0.0f, (static_cast<float>(row) + 0.5f) * kRow});
  }

  Runtime runtime;
  int count;
  GridScrollView* grid = nullptr;
  CanvasRenderList list;
  int fills = 0;
  int generation = 0;

 private:
  RectTransform* content_ = nullptr;
  int step_ = 0;
};

struct GridFigures {
  int cells = 0;
  double scrollMs = 0;
  double bindMs = 0;
  int refreshFills = 0;
  int cellsAfterJump = 0;
};

GridFigures MeasureGrid(int items) {
  GridScene scene(items);
  GridFigures figures;
  constexpr int kFrames = 300;
  for (int frame = 0; frame < kFrames; ++frame) {
    scene.ScrollOneRow();
    const auto start = Clock::now();
    scene.Frame();
    figures.scrollMs += Milliseconds(Clock::now() - start);
  }
  figures.scrollMs /= kFrames;
  figures.cells = scene.grid->CellCount();
  constexpr int kBinds = 100;
  for (int bind = 0; bind < kBinds; ++bind) {
    const auto start = Clock::now();
    scene.Bind();
    scene.Frame();
    figures.bindMs += Milliseconds(Clock::now() - start);
  }
  figures.bindMs /= kBinds;
  scene.fills = 0;
  scene.grid->RefreshVisible();
  figures.refreshFills = scene.fills;
  scene.grid->JumpTo(items - 1);
  scene.Frame();
  figures.cellsAfterJump = scene.grid->CellCount();
  return figures;
}

void PrintGridSummary() {
  const GridFigures few = MeasureGrid(120);
  const GridFigures many = MeasureGrid(10'000);
  const int rowsOnShow = static_cast<int>(1200.0f / GridScene::kRow);
  const int cellLimit = (rowsOnShow + 2) * GridScene::kColumns;
  auto verdict = [](bool ok) { return ok ? "ok" : "TOO SLOW"; };
  std::printf("Grid list, %d columns, %d rows on show, 120 vs 10,000 items:\n", GridScene::kColumns,
              rowsOnShow);
  std::printf("  cells         %8d   %8d   (%s: at most %d, the same for both)\n", few.cells, many.cells,
              many.cells <= cellLimit && many.cells == few.cells ? "ok" : "TOO MANY", cellLimit);
  std::printf("  scroll frame  %8.3f   %8.3f ms = %.2fx (%s: at most 1.2x)\n", few.scrollMs, many.scrollMs,
              many.scrollMs / few.scrollMs, verdict(many.scrollMs <= 1.2 * few.scrollMs));
  std::printf("  bind list     %8.3f   %8.3f ms = %.2fx (%s: at most 1.5x)\n", few.bindMs, many.bindMs,
              many.bindMs / few.bindMs, verdict(many.bindMs <= 1.5 * few.bindMs));
  std::printf("  refresh fills %8d   %8d   (%s: at most the cells)\n", few.refreshFills, many.refreshFills,
              many.refreshFills <= many.cells ? "ok" : "TOO MANY");
  std::printf("  cells after a jump to the last item %d   %d   (%s: none added)\n", few.cellsAfterJump,
              many.cellsAfterJump, many.cellsAfterJump == many.cells ? "ok" : "ADDED");
}

void BM_GridScrollFrame(benchmark::State& state) {
  GridScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    scene.ScrollOneRow();
    scene.Frame();
  }
}
BENCHMARK(BM_GridScrollFrame)->Arg(120)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void BM_GridBind(benchmark::State& state) {
  GridScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    scene.Bind();
    scene.Frame();
  }
}
BENCHMARK(BM_GridBind)->Arg(120)->Arg(10'000)->Unit(benchmark::kMicrosecond);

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
  PrintGridSummary();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
