/*
 * Checks that tweens write to whichever components the object carries: alpha to an image or canvas
 * group, colour to a light and a mesh material. Values are applied through Begin, Sample and
 * SetCurrentValueToStart without stepping the runtime, so no frame timing enters the results.
 * Alpha zero disables an image and black disables a light, and a later visible value enables them
 * again.
 */
#include <gtest/gtest.h>

#include "engine/mesh/material.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/object/scene_object.h"
#include "engine/runtime.h"
#include "engine/scene/light.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui/tween/tween_alpha.h"
#include "ui/tween/tween_canvas_group_alpha.h"
#include "ui/tween/tween_color.h"

namespace TavUI {
namespace {

class ColorTweensTest : public testing::Test {
 protected:
  Engine::SceneObject& Ui(const char* name = "ui") {
    return *runtime_.CreateObject(name, Engine::TransformKind::Rect);
  }

  Engine::Runtime runtime_;
};

TEST_F(ColorTweensTest, ZeroAlphaDisablesTheGraphicAndATintSetMeanwhileIsKept) {
  Engine::SceneObject& object = Ui();
  auto* image = object.AddComponent<Engine::Image>();
  auto* tween = object.AddComponent<TweenAlpha>();
  tween->from = 1.0f;
  tween->to = 0.0f;
  tween->Sample(1.0f, true);
  EXPECT_FALSE(image->Enabled());
  // Alpha 0 here matches what the tween last wrote; the colour channels are the new part, and they
  // must survive the next sample.
  image->SetColor({0.2f, 0.4f, 0.6f, 0.0f});
  tween->Sample(0.5f, false);
  EXPECT_TRUE(image->Enabled()) << "a visible alpha switches the graphic back on";
  const Engine::Color color = image->GetColor();
  EXPECT_FLOAT_EQ(color.r, 0.2f);
  EXPECT_FLOAT_EQ(color.g, 0.4f);
  EXPECT_FLOAT_EQ(color.b, 0.6f);
  EXPECT_FLOAT_EQ(color.a, 0.5f);

  // Turned off only after the image is enabled again, so the end sample shows that alpha 0 no
  // longer disables it.
  tween->AutoDisableByAlpha = false;
  tween->Sample(1.0f, true);
  EXPECT_TRUE(image->Enabled());
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
}

TEST_F(ColorTweensTest, AlphaFindsAGraphicInTheChildren) {
  Engine::SceneObject& parent = Ui("parent");
  Engine::SceneObject& child = Ui("child");
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  auto* image = child.AddComponent<Engine::Image>();
  // With 0 as the second argument, the target alpha is already on the child's image when Begin
  // returns, before any Sample.
  TweenAlpha* tween = TweenAlpha::Begin(parent, 0.0f, 0.25f);
  ASSERT_NE(tween, nullptr);
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.25f);
}

TEST_F(ColorTweensTest, CanvasGroupAlphaUsesTheNearestGroupOrAddsOne) {
  Engine::SceneObject& parent = Ui("parent");
  Engine::SceneObject& child = Ui("child");
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  auto* childGroup = child.AddComponent<Engine::CanvasGroup>();
  TweenCanvasGroupAlpha::Begin(parent, 0.0f, 0.3f);
  EXPECT_FLOAT_EQ(childGroup->Alpha(), 0.3f);
  EXPECT_EQ(parent.GetComponent<Engine::CanvasGroup>(), nullptr);

  // No group on the object or below it, so Begin has to add one to have something to fade.
  Engine::SceneObject& bare = Ui("bare");
  TweenCanvasGroupAlpha* tween = TweenCanvasGroupAlpha::Begin(bare, 1.0f, 0.0f);
  ASSERT_NE(tween, nullptr);
  ASSERT_NE(bare.GetComponent<Engine::CanvasGroup>(), nullptr);
  EXPECT_FLOAT_EQ(tween->from, 1.0f);
  tween->Sample(0.5f, false);
  EXPECT_FLOAT_EQ(bare.GetComponent<Engine::CanvasGroup>()->Alpha(), 0.5f);
}

TEST_F(ColorTweensTest, ColorTintsEveryTargetAndSwitchesADarkLightOff) {
  Engine::SceneObject& object = Ui();
  auto* light = object.AddComponent<Engine::Light>();
  auto* renderer = object.AddComponent<Engine::MeshRenderer>();
  light->color = {0.5f, 0.5f, 0.5f, 1.0f};
  TweenColor* tween = TweenColor::Begin(object, 1.0f, Engine::Color::black);
  ASSERT_NE(tween, nullptr);
  EXPECT_EQ(tween->from, (Engine::Color{0.5f, 0.5f, 0.5f, 1.0f})) << "no graphic: read from the light";
  tween->Sample(1.0f, true);
  EXPECT_EQ(light->color, Engine::Color::black);
  EXPECT_EQ(renderer->GetMaterial()->color, Engine::Color::black);
  EXPECT_FALSE(light->Enabled());
  // Going back to the start colour, grey 0.5, must undo both effects: the light comes on again and
  // the material takes the grey.
  tween->SetCurrentValueToStart();
  EXPECT_TRUE(light->Enabled());
  EXPECT_EQ(renderer->GetMaterial()->color, tween->from);
}

}  // namespace
}  // namespace TavUI
