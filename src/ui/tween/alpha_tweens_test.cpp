/*
 * Samples the alpha tweens by hand on objects from a bare runtime, with no frames stepped, and
 * reads the result back from the image or canvas group. The tests cover how each tween finds its
 * target, on the object itself or on a child, and what alpha zero does to a graphic.
 */
#include <gtest/gtest.h>

#include "engine/object/scene_object.h"
#include "engine/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui/tween/tween_alpha.h"
#include "ui/tween/tween_canvas_group_alpha.h"

namespace TavUI {
namespace {

class AlphaTweensTest : public testing::Test {
 protected:
  Engine::SceneObject& Ui(const char* name = "ui") {
    return *runtime_.CreateObject(name, Engine::TransformKind::Rect);
  }

  Engine::Runtime runtime_;
};

TEST_F(AlphaTweensTest, ZeroAlphaDisablesTheGraphicAndATintSetMeanwhileIsKept) {
  Engine::SceneObject& object = Ui();
  auto* image = object.AddComponent<Engine::Image>();
  auto* tween = object.AddComponent<TweenAlpha>();
  tween->from = 1.0f;
  tween->to = 0.0f;
  tween->Sample(1.0f, true);
  EXPECT_FALSE(image->Enabled());
  // The tint is set while the image is disabled. The next sample must replace alpha alone, with 1
  // + (0 - 1) * 0.5 = 0.5, and leave the other three channels as they are.
  image->SetColor({0.2f, 0.4f, 0.6f, 0.0f});
  tween->Sample(0.5f, false);
  EXPECT_TRUE(image->Enabled()) << "a visible alpha switches the graphic back on";
  const Engine::Color color = image->GetColor();
  EXPECT_FLOAT_EQ(color.r, 0.2f);
  EXPECT_FLOAT_EQ(color.g, 0.4f);
  EXPECT_FLOAT_EQ(color.b, 0.6f);
  EXPECT_FLOAT_EQ(color.a, 0.5f);

  // With the switch off, the same end sample writes alpha 0 but leaves the image enabled.
  tween->AutoDisableByAlpha = false;
  tween->Sample(1.0f, true);
  EXPECT_TRUE(image->Enabled());
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
}

TEST_F(AlphaTweensTest, AlphaFindsAGraphicInTheChildren) {
  Engine::SceneObject& parent = Ui("parent");
  Engine::SceneObject& child = Ui("child");
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  auto* image = child.AddComponent<Engine::Image>();
  TweenAlpha* tween = TweenAlpha::Begin(parent, 0.0f, 0.25f);
  ASSERT_NE(tween, nullptr);
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.25f);
}

TEST_F(AlphaTweensTest, CanvasGroupAlphaUsesTheNearestGroupOrAddsOne) {
  Engine::SceneObject& parent = Ui("parent");
  Engine::SceneObject& child = Ui("child");
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  auto* childGroup = child.AddComponent<Engine::CanvasGroup>();
  TweenCanvasGroupAlpha::Begin(parent, 0.0f, 0.3f);
  EXPECT_FLOAT_EQ(childGroup->Alpha(), 0.3f);
  // The child's group was used, so the parent must not gain one of its own.
  EXPECT_EQ(parent.GetComponent<Engine::CanvasGroup>(), nullptr);

  Engine::SceneObject& bare = Ui("bare");
  TweenCanvasGroupAlpha* tween = TweenCanvasGroupAlpha::Begin(bare, 1.0f, 0.0f);
  ASSERT_NE(tween, nullptr);
  ASSERT_NE(bare.GetComponent<Engine::CanvasGroup>(), nullptr);
  EXPECT_FLOAT_EQ(tween->from, 1.0f);
  // The added group gave a start of 1, so halfway to 0 is 0.5.
  tween->Sample(0.5f, false);
  EXPECT_FLOAT_EQ(bare.GetComponent<Engine::CanvasGroup>()->Alpha(), 0.5f);
}

}  // namespace
}  // namespace TavUI
