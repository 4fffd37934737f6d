/*
 * Runs the timed effects on a simulated runtime, stepping frames by hand instead of waiting on a
 * clock. RunUntil drives the frames, and its predicates double as per-frame probes that count
 * time, crossings or the smallest scale. The scale tests add a client whose config supplies the
 * wait, while the shine and arrow tests watch the tween manager directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "client/client.h"
#include "engine/engine_services.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui/effects/arrow_move.h"
#include "ui/effects/scale_item.h"
#include "ui/effects/shine_item.h"

namespace TavUI {
namespace {

using Engine::SceneObject;

class TimedEffectsTest : public testing::Test {
 protected:
  // The time scale is static, so a test that paused the game would otherwise hand its pause to the
  // next one.
  void TearDown() override { Engine::Time::SetTimeScale(1.0f); }

  // Steps frames until done holds, for at most a generous number of simulated seconds.
  bool RunUntil(const std::function<bool()>& done, float step = 0.05f) {
    // The condition is asked before each step, so a predicate that adds up time is one step ahead
    // of the runtime: after n steps of 0.05 s it has counted (n + 1) * 0.05.
    for (float elapsed = 0.0f; elapsed < 60.0f; elapsed += step) {
      if (done()) return true;
      runtime_.Step(step);
    }
    // The last step may be the one that fulfils the condition, so it is asked once more.
    return done();
  }
  Engine::Image* MakeImage(const char* name, SceneObject* parent, float alpha) {
    SceneObject* object = runtime_.CreateObject(name, Engine::TransformKind::Rect);
    if (parent != nullptr) object->SetParent(parent, false);
    auto* image = object->AddComponent<Engine::Image>();
    image->SetColor({1.0f, 1.0f, 1.0f, alpha});
    return image;
  }

  // Declared before services_, which is built from it; members are destroyed in reverse, so the
  // services go first.
  Engine::Runtime runtime_;
  Engine::EngineServices services_{runtime_};
};

class ScaleItemTest : public TimedEffectsTest {
 protected:
  void SetUp() override {
    client_ = GameClient::Client::Create();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests may use client_
    // unchecked.
    ASSERT_NE(client_, nullptr);
    client_->Config().fail_button_wait = 3;
    SceneObject* object = runtime_.CreateObject("Btn_Skip", Engine::TransformKind::Rect);
    button_ = object->AddComponent<Engine::Button>();
    item_ = runtime_.CreateObject("ScaleItem")->AddComponent<ScaleItem>();
    item_->button = Engine::Handle<Engine::Button>(button_);
    item_->cd = 9.0f;  // the config's wait wins over the template's
  }
  float Scale() const { return button_->GetTransform().LocalScale().x; }

  GameClient::Client* client_ = nullptr;
  Engine::Button* button_ = nullptr;
  ScaleItem* item_ = nullptr;
};

TEST_F(ScaleItemTest, WaitsTheConfiguredGameSecondsThenPopsEvenWhileTheGameIsPaused) {
  float gameTime = 0.0f;
  // The limit of 10 s ends the loop if the button never shrinks; the check on gameTime below then
  // reports the real fault instead of a bare timeout.
  ASSERT_TRUE(RunUntil([&] {
    gameTime += 0.05f;
    return Scale() < 1.0f || gameTime > 10.0f;
  }));
  // The tolerance of 0.2 s is four frames, which also covers the step counted ahead.
  EXPECT_NEAR(gameTime, 3.0f, 0.2f) << "the button stays as the template shows it for the wait";
  EXPECT_FLOAT_EQ(item_->cd, 3.0f);
  EXPECT_LT(Scale(), 0.2f) << "it vanished";

  // Only the wait runs on game time: the growing goes on under a dialog that paused the game.
  Engine::Time::SetTimeScale(0.0f);
  float grown = 0.0f;
  ASSERT_TRUE(RunUntil([&] {
    grown += 0.05f;
    return Scale() >= 1.0f;
  }));
  EXPECT_NEAR(grown, 1.0f, 0.15f) << "over one second";
  EXPECT_FLOAT_EQ(button_->GetTransform().LocalScale().y, 1.0f);
}

TEST_F(ScaleItemTest, AtTimeScaleZeroTheWaitNeverEnds) {
  Engine::Time::SetTimeScale(0.0f);
  // Keeps the minimum over the whole run, so a shrink that had recovered by the last frame would
  // still be caught. The 8 s observed are well past the configured 3 s.
  float smallest = Scale();
  float waited = 0.0f;
  RunUntil([&] {
    smallest = std::min(smallest, Scale());
    waited += 0.05f;
    return waited > 8.0f;
  });
  EXPECT_EQ(smallest, 1.0f);
}

TEST_F(ScaleItemTest, StartScaleRunsTheWaitAgainInsteadOfASecondPop) {
  ASSERT_TRUE(RunUntil([&] { return Scale() < 1.0f; }));
  // The first pop must be over before the restart, or the scale would already be below 1 and the
  // wait measured next would end at once.
  ASSERT_TRUE(RunUntil([&] { return Scale() >= 1.0f; }));
  item_->StartScale();
  float waited = 0.0f;
  ASSERT_TRUE(RunUntil([&] {
    waited += 0.05f;
    return Scale() < 1.0f;
  }));
  EXPECT_NEAR(waited, 3.0f, 0.2f);
}

TEST_F(TimedEffectsTest, ShineBlinksFifteenHalfCyclesAndEndsFullyShown) {
  Engine::Image* image = MakeImage("Img_Shine", nullptr, 0.2f);
  image->GetSceneObject().AddComponent<ShineItem>()->image = Engine::Handle<Engine::Image>(image);
  Engine::TweenManager& tweens = services_.Tweens();
  // Counts passes through 0.6, the midpoint between the starting alpha 0.2 and 1. Fifteen is odd,
  // so a blink that starts low ends high: up on the 1st, down on the 2nd, up again on the 15th.
  int crossings = 0;
  bool above = false;
  // The loop ends as soon as no tween runs on the image, so it must not be asked before the blink
  // has had a frame to begin.
  runtime_.Step(0.02f);
  ASSERT_TRUE(RunUntil(
      [&] {
        const bool now = image->GetColor().a > 0.6f;
        if (now != above) ++crossings;
        above = now;
        return !tweens.IsTweening(image);
      },
      0.02f));
  EXPECT_EQ(crossings, 15) << "each half-cycle crosses the middle once";
  EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
}

TEST_F(TimedEffectsTest, ArrowsKeepOneFadeEachOverCoverAndUncoverRounds) {
  SceneObject* page = runtime_.CreateObject("Page", Engine::TransformKind::Rect);
  std::vector<Engine::Image*> images = {MakeImage("Img_Arrow1", page, 0.0f),
                                        MakeImage("Img_Arrow2", page, 0.0f),
                                        MakeImage("Img_Arrow3", page, 0.0f)};
  // The page is off while the component is added and Imgs is filled, so the first activation
  // already finds all three images.
  page->SetActive(false);
  auto* arrows = page->AddComponent<ArrowMove>();
  for (Engine::Image* image : images)
    arrows->Imgs.emplace_back(image);
  Engine::TweenManager& tweens = services_.Tweens();

  page->SetActive(true);
  EXPECT_TRUE(tweens.IsTweening(images[0]));
  EXPECT_FALSE(tweens.IsTweening(images[1])) << "the next arrow starts 0.1 s later";
  ASSERT_TRUE(RunUntil([&] { return tweens.IsTweening(images[2]); }));

  // A page is switched off by a cover and on again by the back that uncovers it.
  for (int round = 0; round < 10; ++round) {
    page->SetActive(false);
    // One step of 0.05 s is shorter than the 0.1 s between arrows, so a round returns before a
    // leftover delayed start would have come due.
    runtime_.Step(0.05f);
    page->SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return tweens.IsTweening(images[2]); }));
  }
  runtime_.Step(0.3f);
  EXPECT_GT(images[0]->GetColor().a, 0.0f) << "the fades still run";
  for (Engine::Image* image : images) {
    SCOPED_TRACE(image->Name());
    // Kill returns how many tweens it ended. A round that stacked a new fade on an old one would
    // give 2 or more here.
    EXPECT_EQ(tweens.Kill(image), 1) << "one fade per image";
  }

  page->SetActive(true);
  // The kills above left the images without fades, so any seen from here on come from enabling the
  // component itself, not the page.
  arrows->SetEnabled(false);
  arrows->SetEnabled(true);
  ASSERT_TRUE(RunUntil([&] { return tweens.IsTweening(images[2]); }));
  arrows->SetEnabled(false);
  runtime_.Step(0.3f);
  for (Engine::Image* image : images)
    EXPECT_FALSE(tweens.IsTweening(image)) << "no fade outlives a disable";
}

}  // namespace
}  // namespace TavUI
