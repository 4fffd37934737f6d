// Costs of the transform hierarchy: world queries against the cached matrices, and the UI
// re-layout that a canvas resize triggers.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/rect_transform.h"
#include "engine/object/transform.h"

namespace {

using namespace Engine;

// Builds transform trees and times reads at their far end. The first two cases share a
// parent-to-child chain and read its last node, once with nothing moving and once after the root
// moves in each pass. The third resizes a canvas and reads the rect of the last element beneath
// it. The stub owner does nothing on change callbacks, so their handling adds no work of its own.
struct Owner : TransformOwner {
  const std::string& TransformOwnerName() const override { return name; }
  void OnTransformParentChanged() override {}
  void OnRectTransformDimensionsChange() override {}
  std::string name = "node";
};

// A chain of depth transforms, the shape that makes uncached world queries expensive.
template <typename T>
std::vector<std::unique_ptr<T>> Chain(Owner& owner, int depth) {
  std::vector<std::unique_ptr<T>> nodes;
  for (int i = 0; i < depth; ++i) {
    nodes.push_back(std::make_unique<T>(&owner));
    // The first node stays the root; each later one hangs from the node before it, so back() is
    // the deepest.
    if (i > 0) nodes.back()->SetParent(nodes[static_cast<size_t>(i - 1)].get(), false);
    nodes.back()->SetLocalPosition({1, 0, 0});
  }
  return nodes;
}

void BM_WorldPositionUnchanged(benchmark::State& state) {
  // Declared before the nodes, so it outlives the raw pointers they were given.
  Owner owner;
  auto nodes = Chain<Transform>(owner, static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(nodes.back()->Position());
}
BENCHMARK(BM_WorldPositionUnchanged)->Arg(4)->Arg(32);

void BM_WorldPositionAfterRootMove(benchmark::State& state) {
  Owner owner;
  auto nodes = Chain<Transform>(owner, static_cast<int>(state.range(0)));
  float x = 0;
  for (auto _ : state) {
    // The root gets a new x in each pass, so no pass repeats the previous position.
    nodes.front()->SetLocalPosition({x += 1, 0, 0});
    benchmark::DoNotOptimize(nodes.back()->Position());
  }
}
BENCHMARK(BM_WorldPositionAfterRootMove)->Arg(4)->Arg(32);

void BM_CanvasResize(benchmark::State& state) {
  Owner owner;
  RectTransform canvas(&owner);
  std::vector<std::unique_ptr<RectTransform>> elements;
  for (int i = 0; i < state.range(0); ++i) {
    auto element = std::make_unique<RectTransform>(&owner);
    // Makes chains of four: elements 0, 4 and 8 sit on the canvas, while 1, 2 and 3 nest under 0,
    // 1 and 2. With 200 elements, the last is the deepest of the fiftieth chain.
    element->SetParent(i % 4 == 0 || elements.empty() ? &canvas : elements.back().get(), false);
    element->SetAnchorMin({0, 0});
    element->SetAnchorMax({1, 1});
    elements.push_back(std::move(element));
  }
  float width = 1080;
  for (auto _ : state) {
    canvas.SetSizeDelta({width += 1, 1920});
    benchmark::DoNotOptimize(elements.back()->GetRect());
  }
}
BENCHMARK(BM_CanvasResize)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
