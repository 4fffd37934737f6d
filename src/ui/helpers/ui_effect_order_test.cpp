/*
 * Builds small canvas hierarchies, steps the runtime so that late updates run, and reads back the
 * resulting orders. One test covers a child renderer and the switch-off, the other the error log
 * and the effect's own canvas.
 */
#include "ui/helpers/ui_effect_order.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/object/scene_object.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"

namespace TavUI {
namespace {

using Engine::SceneObject;

// Counts the captured lines containing the text, so unrelated log output does not disturb the
// checks.
int CountLines(const Engine::LogCapture& log, std::string_view text) {
  int count = 0;
  for (const Engine::LogLine& line : log.Lines())
    if (line.text.find(text) != std::string::npos) ++count;
  return count;
}

TEST(UIEffectOrderTest, AnEffectSitsJustAboveItsCanvasAndSettlesOnce) {
  Engine::Runtime runtime;
  SceneObject* root = SceneObject::Create("Canvas", Engine::TransformKind::Rect);
  Engine::Canvas* canvas = root->AddComponent<Engine::Canvas>();
  canvas->SetSortingOrder(20);
  SceneObject* effect = SceneObject::Create("Effect");
  effect->SetParent(root, false);
  SceneObject* sparks = SceneObject::Create("Sparks");
  sparks->SetParent(effect, false);
  auto* renderer = sparks->AddComponent<Engine::MeshRenderer>();
  // Set before the effect component is added, because its Awake records this value as the original
  // order.
  renderer->sortingOrder = 2;
  auto* order = effect->AddComponent<UIEffectOrder>();

  runtime.Step(0.016f);
  EXPECT_EQ(renderer->sortingOrder, 23) << "20 + 1 + 2";
  EXPECT_FALSE(order->Enabled()) << "once";

  // Were the component still running, this would give 40 + 1 + 2 = 43.
  canvas->SetSortingOrder(40);
  runtime.Step(0.016f);
  EXPECT_EQ(renderer->sortingOrder, 23) << "applied once, not again on the next frame";
}

TEST(UIEffectOrderTest, WithoutACanvasItReportsEveryFrameUntilOneTurnsUp) {
  Engine::Runtime runtime;
  SceneObject* holder = SceneObject::Create("Holder", Engine::TransformKind::Rect);
  SceneObject* effect = SceneObject::Create("Effect", Engine::TransformKind::Rect);
  effect->SetParent(holder, false);
  // This canvas is on the effect's own object, so the search, which begins at the parent, must
  // still fail.
  auto* own = effect->AddComponent<Engine::Canvas>();
  own->SetOverrideSorting(true);
  own->SetSortingOrder(5);
  auto* order = effect->AddComponent<UIEffectOrder>();
  // LateUpdate reads this field on each run, so setting it after adding the component is early
  // enough.
  order->addSortingOrder = 3;
  Engine::LogCapture log;
  runtime.Step(0.016f);
  runtime.Step(0.016f);
  EXPECT_EQ(CountLines(log, "canvas not found in parent"), 2);
  EXPECT_TRUE(order->Enabled());

  // The component stayed enabled through the failed frames, so the next step picks this canvas up
  // without further help.
  Engine::Canvas* found = holder->AddComponent<Engine::Canvas>();
  found->SetSortingOrder(10);
  found->SetSortingLayerName("Default");
  runtime.Step(0.016f);
  EXPECT_EQ(own->SortingOrder(), 18) << "its own canvas: 10 + 3 + 5";
  // Still two lines: the step that found the canvas logged nothing.
  EXPECT_EQ(CountLines(log, "canvas not found in parent"), 2);
}

}  // namespace
}  // namespace TavUI
