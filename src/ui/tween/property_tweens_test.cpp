#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "ui/tween/tween_alpha.h"
#include "ui/tween/tween_color.h"
#include "ui/tween/tween_height.h"
#include "ui/tween/tween_position.h"
#include "ui/tween/tween_rotation.h"
#include "ui/tween/tween_scale.h"
#include "ui/tween/tween_transform.h"
#include "ui/tween/tween_width.h"

namespace TavUI {
namespace {

class PropertyTweensTest : public testing::Test {
 protected:
  Engine::SceneObject& Plain(const char* name = "plain") { return *runtime_.CreateObject(name); }
  Engine::SceneObject& Ui(const char* name = "ui") {
    return *runtime_.CreateObject(name, Engine::TransformKind::Rect);
  }

  Engine::Runtime runtime_;
};

// Samples `tween` over the run with `ease` and returns the largest value `read` saw.
float LargestOverRun(UITweener& tween, EaseType ease, const std::function<float()>& read) {
  tween.easeType = ease;
  float largest = -1e9f;
  for (int step = 0; step <= 100; ++step) {
    tween.Sample(static_cast<float>(step) / 100.0f, step == 100);
    largest = std::max(largest, read());
  }
  return largest;
}

TEST_F(PropertyTweensTest, OvershootingEasesPassTheEndOnlyForUnclampedProperties) {
  // Scale and position mix with the raw factor (the default curve carries an eased value above 1
  // on past its last key); alpha, colour and rotation clamp it, so a spin stops at its end.
  struct Case {
    std::string name;
    std::function<UITweener&(Engine::SceneObject&)> make;
    std::function<float(Engine::SceneObject&)> read;
    float end;
    bool overshoots;
  };
  const std::vector<Case> cases = {
      {"scale",
       [](Engine::SceneObject& o) -> UITweener& {
         auto* t = o.AddComponent<TweenScale>();
         t->from = Engine::Vector3(1.0f);
         t->to = Engine::Vector3(2.0f);
         return *t;
       },
       [](Engine::SceneObject& o) { return o.GetTransform().LocalScale().x; }, 2.0f, true},
      {"ui position",
       [](Engine::SceneObject& o) -> UITweener& {
         auto* t = o.AddComponent<TweenPosition>();
         t->to = {100.0f, 0.0f, 0.0f};
         return *t;
       },
       [](Engine::SceneObject& o) { return o.GetRectTransform()->AnchoredPosition().x; }, 100.0f, true},
      {"alpha",
       [](Engine::SceneObject& o) -> UITweener& {
         o.AddComponent<Engine::Image>();
         auto* t = o.AddComponent<TweenAlpha>();
         t->from = 0.0f;
         return *t;
       },
       [](Engine::SceneObject& o) { return o.GetComponent<Engine::Image>()->GetColor().a; }, 1.0f, false},
      {"color",
       [](Engine::SceneObject& o) -> UITweener& {
         o.AddComponent<Engine::Image>();
         auto* t = o.AddComponent<TweenColor>();
         t->from = Engine::Color::black;
         return *t;
       },
       [](Engine::SceneObject& o) { return o.GetComponent<Engine::Image>()->GetColor().r; }, 1.0f, false},
      {"rotation",
       [](Engine::SceneObject& o) -> UITweener& {
         auto* t = o.AddComponent<TweenRotation>();
         t->to = {0.0f, 0.0f, 90.0f};
         return *t;
       },
       [](Engine::SceneObject& o) { return Engine::QuaternionToEuler(o.GetTransform().LocalRotation()).z; },
       90.0f, false},
  };
  for (EaseType ease : {EaseType::easeOutBack, EaseType::easeOutElastic}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name + " ease " + std::to_string(static_cast<int>(ease)));
      Engine::SceneObject& object = Ui(c.name.c_str());
      UITweener& tween = c.make(object);
      const float largest = LargestOverRun(tween, ease, [&] { return c.read(object); });
      if (c.overshoots)
        EXPECT_GT(largest, c.end + 1e-3f);
      else
        EXPECT_LE(largest, c.end + 1e-3f);
      EXPECT_NEAR(c.read(object), c.end, 1e-3f) << "the finished sample lands on the end";
    }
  }
}

TEST_F(PropertyTweensTest, SizesRoundHalfToEvenAndReadTruncated) {
  struct Case {
    int from, to;
    float factor;
    int expected;
  };
  const Case cases[] = {
      {0, 5, 0.5f, 2}, {0, 7, 0.5f, 4}, {0, 3, 0.5f, 2}, {10, 0, 0.25f, 8}, {100, 200, 0.0f, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to) + " at " + std::to_string(c.factor));
    Engine::SceneObject& object = Ui();
    auto* height = object.AddComponent<TweenHeight>();
    auto* width = object.AddComponent<TweenWidth>();
    height->from = width->from = c.from;
    height->to = width->to = c.to;
    height->Sample(c.factor, false);
    width->Sample(c.factor, false);
    EXPECT_EQ(object.GetRectTransform()->SizeDelta().y, static_cast<float>(c.expected));
    EXPECT_EQ(object.GetRectTransform()->SizeDelta().x, static_cast<float>(c.expected));
  }
  Engine::SceneObject& object = Ui();
  object.GetRectTransform()->SetSizeDelta({-3.7f, 99.9f});
  EXPECT_EQ(object.AddComponent<TweenHeight>()->value(), 99);
  EXPECT_EQ(object.AddComponent<TweenWidth>()->value(), -3);
}

TEST_F(PropertyTweensTest, PositionOnUiWritesAnchoredXYAndLeavesZ) {
  Engine::SceneObject& object = Ui();
  Engine::RectTransform& rect = *object.GetRectTransform();
  rect.SetAnchoredPosition3D({1.0f, 2.0f, 7.0f});
  auto* tween = object.AddComponent<TweenPosition>();
  EXPECT_FALSE(tween->notUGUI);
  EXPECT_EQ(tween->value(), Engine::Vector3(1.0f, 2.0f, 0.0f)) << "z reads as 0";
  tween->from = {0.0f, 0.0f, 0.0f};
  tween->to = {10.0f, 20.0f, 30.0f};
  tween->Sample(1.0f, true);
  EXPECT_EQ(rect.AnchoredPosition3D(), Engine::Vector3(10.0f, 20.0f, 7.0f));
}

TEST_F(PropertyTweensTest, PositionPicksItsSpace) {
  Engine::SceneObject& parent = Plain("parent");
  parent.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
  Engine::SceneObject& child = Plain("child");
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  auto* tween = child.AddComponent<TweenPosition>();
  EXPECT_TRUE(tween->notUGUI) << "no UI rectangle: local position";
  tween->to = {1.0f, 2.0f, 3.0f};
  tween->Sample(1.0f, true);
  EXPECT_EQ(child.GetTransform().LocalPosition(), Engine::Vector3(1.0f, 2.0f, 3.0f));
  tween->worldSpace = true;
  tween->Sample(1.0f, true);
  EXPECT_NEAR(child.GetTransform().Position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(child.GetTransform().LocalPosition().x, -99.0f, 1e-4f);
}

TEST_F(PropertyTweensTest, BeginTakesTheCurrentValueAndAZeroDurationLandsAtOnce) {
  Engine::SceneObject& object = Ui();
  object.GetTransform().SetLocalScale(Engine::Vector3(3.0f));
  TweenScale* scale = TweenScale::Begin(object, 1.0f, Engine::Vector3(5.0f));
  ASSERT_NE(scale, nullptr);
  EXPECT_EQ(scale->from, Engine::Vector3(3.0f));
  EXPECT_EQ(scale->to, Engine::Vector3(5.0f));
  EXPECT_TRUE(scale->Enabled());

  TweenHeight* height = TweenHeight::Begin(*object.GetRectTransform(), 0.0f, 40);
  ASSERT_NE(height, nullptr);
  EXPECT_EQ(object.GetRectTransform()->SizeDelta().y, 40.0f);
  EXPECT_FALSE(height->Enabled());

  TweenRotation* rotation = TweenRotation::Begin(object, 0.0f, Engine::QuaternionEuler({0.0f, 0.0f, 30.0f}));
  ASSERT_NE(rotation, nullptr);
  EXPECT_NEAR(Engine::QuaternionToEuler(object.GetTransform().LocalRotation()).z, 30.0f, 1e-3f);

  TweenPosition* position = TweenPosition::Begin(object, 0.0f, {5.0f, 6.0f, 0.0f});
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(object.GetRectTransform()->AnchoredPosition(), Engine::Vector2(5.0f, 6.0f));
}

TEST_F(PropertyTweensTest, TransformStartsWhereTheObjectStoodAndReparentsOnlyWhenFinished) {
  Engine::SceneObject& mover = Plain("mover");
  mover.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
  Engine::SceneObject& target = Plain("target");
  target.GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
  target.GetTransform().SetLocalScale(Engine::Vector3(3.0f));
  TweenTransform* tween = TweenTransform::Begin(mover, 1.0f, &target);
  ASSERT_NE(tween, nullptr);
  tween->parentWhenFinished = true;
  tween->Sample(0.5f, false);
  EXPECT_NEAR(mover.GetTransform().Position().x, 15.0f, 1e-4f);
  EXPECT_NEAR(mover.GetTransform().LocalScale().x, 2.0f, 1e-4f);
  EXPECT_EQ(mover.GetTransform().Parent(), nullptr) << "not re-parented before the finished sample";
  tween->Sample(1.0f, false);
  EXPECT_EQ(mover.GetTransform().Parent(), nullptr);
  tween->Sample(1.0f, true);
  EXPECT_EQ(mover.GetTransform().Parent(), &target.GetTransform());
  EXPECT_NEAR(mover.GetTransform().Position().x, 20.0f, 1e-4f);
}

TEST_F(PropertyTweensTest, TransformWithoutATargetLeavesTheObjectAlone) {
  Engine::SceneObject& mover = Plain("mover");
  mover.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
  TweenTransform* tween = TweenTransform::Begin(mover, 0.0f, nullptr);
  ASSERT_NE(tween, nullptr);
  EXPECT_EQ(mover.GetTransform().Position(), Engine::Vector3(10.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace TavUI
