/*
 * Runs UITweener through a real engine runtime with a subclass that only records what it is given.
 * Tests create a tween with MakeTween, advance frames by hand and compare the recorded samples,
 * the factor and the number of finish callbacks. They cover timing and styles first, then the
 * callback list while it runs, then Begin, and last a tween loaded from a template. Since the
 * finish state is partly static, the fixture clears `current` after each test.
 */
#include "ui/tween/ui_tweener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/time/time.h"

namespace TavUI {
namespace {

// With a duration of 1 s, one step of this length moves the factor by 0.1, which the expected
// numbers below build on.
constexpr float kDt = 0.1f;

// Records what the tweener hands its subclass.
class RecordingTween final : public UITweener {
  ENGINE_COMPONENT(RecordingTween)

 public:
  static void Describe(Engine::ComponentDescriptor<RecordingTween>& d) { d.Inherit<UITweener>(); }

  // One OnUpdate call: the factor after easing and curve, not the raw `mFactor` that tweenFactor()
  // returns.
  struct Applied {
    float factor;
    bool finished;
  };
  std::vector<Applied> applied;
  // Count the calls that Reset makes, as this tween has no property whose value could be taken.
  int startTaken = 0;
  int endTaken = 0;

  void SetStartToCurrentValue() override { ++startTaken; }
  void SetEndToCurrentValue() override { ++endTaken; }

 protected:
  void OnUpdate(float factor, bool isFinished) override { applied.push_back({factor, isFinished}); }
};

class UITweenerTest : public testing::Test {
 protected:
  // The pointer is static and would outlive a failed test; left set, it would make finishes in
  // later tests skip their callbacks.
  ~UITweenerTest() override { UITweener::current = nullptr; }

  // A tween on a fresh object; its run begins in the next frame.
  RecordingTween& MakeTween(float duration, UITweener::Style style = UITweener::Style::Once) {
    Engine::SceneObject* object = runtime_.CreateObject("tweened");
    auto* tween = object->AddComponent<RecordingTween>();
    tween->duration = duration;
    tween->style = style;
    return *tween;
  }

  // Frames of kDt until the tween disables itself; fails the test when it never does.
  void RunUntilDisabled(RecordingTween& tween) {
    // The bound of 1000 frames, 100 s of run time, turns an endless run into a failure instead of
    // a hang.
    for (int frame = 0; frame < 1000 && tween.Enabled(); ++frame)
      runtime_.Step(kDt);
    // A fatal assertion leaves only this helper, so the calling test goes on after it.
    ASSERT_FALSE(tween.Enabled()) << "the run never ended";
  }

  Engine::Runtime runtime_;
};

TEST_F(UITweenerTest, TheFirstFrameAdvancesByTwoSteps) {
  // The start hook and the first Update both step: existing timings rely on it.
  RecordingTween& tween = MakeTween(1.0f);
  runtime_.Step(kDt);
  // The hook's step samples 0.1 and the Update's step 0.2, both within one frame.
  ASSERT_EQ(tween.applied.size(), 2u);
  EXPECT_NEAR(tween.applied[0].factor, 0.1f, 1e-6f);
  EXPECT_NEAR(tween.tweenFactor(), 0.2f, 1e-6f);
  // From the second frame on only Update steps, so the factor gains 0.1 and not 0.2.
  runtime_.Step(kDt);
  EXPECT_NEAR(tween.tweenFactor(), 0.3f, 1e-6f);
}

TEST_F(UITweenerTest, AOnceRunEndsAtOneDisablesItselfAndFinishesOnce) {
  RecordingTween& tween = MakeTween(1.0f);
  int finishes = 0;
  tween.AddOnFinished(Engine::Callback<void()>::From([&] { ++finishes; }));
  RunUntilDisabled(tween);
  ASSERT_FALSE(tween.applied.empty());
  // Exact equality holds because Step clamps the factor to 1 before the finishing sample.
  EXPECT_EQ(tween.applied.back().factor, 1.0f);
  EXPECT_TRUE(tween.applied.back().finished);
  for (std::size_t i = 0; i + 1 < tween.applied.size(); ++i)
    EXPECT_FALSE(tween.applied[i].finished);
  EXPECT_EQ(finishes, 1);
  // Further frames must not step a disabled tween, or the callback would count again.
  runtime_.RunFrames(5, kDt);
  EXPECT_EQ(finishes, 1);
}

TEST_F(UITweenerTest, ADurationOfZeroEndsOnTheFirstStep) {
  RecordingTween& tween = MakeTween(0.0f);
  // The cached duration starts at 0 as well, so nothing is recomputed and the field's initial 1000
  // is returned.
  EXPECT_FLOAT_EQ(tween.amountPerDelta(), 1000.0f);
  int finishes = 0;
  tween.AddOnFinished(Engine::Callback<void()>::From([&] { ++finishes; }));
  runtime_.Step(kDt);
  // The hook's step ends the run and disables the tween, so the Update of the same frame adds no
  // second sample.
  ASSERT_EQ(tween.applied.size(), 1u);
  EXPECT_EQ(tween.applied[0].factor, 1.0f);
  EXPECT_TRUE(tween.applied[0].finished);
  EXPECT_FALSE(tween.Enabled());
  EXPECT_EQ(finishes, 1);
}

TEST_F(UITweenerTest, PingPongTurnsAtBothEnds) {
  RecordingTween& tween = MakeTween(1.0f, UITweener::Style::PingPong);
  // Uses up the double step of the first frame, so that the frames below move the factor once
  // each.
  runtime_.Step(kDt);  // started
  tween.SetTweenFactor(1.0f);
  // 1 + 0.2 is 1.2, which folds back to 0.8 and turns the direction.
  runtime_.Step(0.2f);
  EXPECT_NEAR(tween.tweenFactor(), 0.8f, 1e-5f);
  EXPECT_EQ(tween.direction(), -1);
  tween.SetTweenFactor(0.1f);
  // 0.1 - 0.3 is -0.2, which is mirrored to 0.2 and turns the direction forward again.
  runtime_.Step(0.3f);
  EXPECT_NEAR(tween.tweenFactor(), 0.2f, 1e-5f);
  EXPECT_EQ(tween.direction(), 1);
  EXPECT_TRUE(tween.Enabled());
  EXPECT_FALSE(tween.applied.back().finished);
}

TEST_F(UITweenerTest, ABackwardLoopIsNotWrapped) {
  RecordingTween& tween = MakeTween(1.0f, UITweener::Style::Loop);
  tween.SetTweenFactor(0.1f);
  tween.Toggle();  // a factor above 0 turns the step backward
  EXPECT_EQ(tween.direction(), -1);
  // Three frames make four steps, the hook's included, so the factor goes from 0.1 to about -0.3
  // while Sample clamps what it hands on to 0.
  runtime_.RunFrames(3, kDt);
  EXPECT_LT(tween.tweenFactor(), 0.0f);
  EXPECT_EQ(tween.applied.back().factor, 0.0f);
  EXPECT_FALSE(tween.applied.back().finished);
  EXPECT_TRUE(tween.Enabled());
}

TEST_F(UITweenerTest, AForwardLoopKeepsTheFraction) {
  RecordingTween& tween = MakeTween(1.0f, UITweener::Style::Loop);
  runtime_.Step(kDt);
  tween.SetTweenFactor(0.9f);
  // 0.9 + 0.3 is 1.2; the loop drops the whole part and keeps 0.2, so no time is lost at the wrap.
  runtime_.Step(0.3f);
  EXPECT_NEAR(tween.tweenFactor(), 0.2f, 1e-5f);
}

TEST_F(UITweenerTest, TheDelayCountsAgainAfterReEnabling) {
  RecordingTween& tween = MakeTween(10.0f);
  tween.delay = 0.3f;
  // The first step sets the start time 0.3 s ahead, and the second frame is only 0.1 s later, so
  // nothing is sampled yet.
  runtime_.RunFrames(2, kDt);
  EXPECT_TRUE(tween.applied.empty());
  runtime_.RunFrames(4, kDt);
  ASSERT_FALSE(tween.applied.empty());
  const float factorBefore = tween.tweenFactor();

  tween.SetEnabled(false);
  // Disabling cleared `mStarted`, so the next step sets a new start time from the clock of that
  // moment.
  tween.SetEnabled(true);
  const std::size_t count = tween.applied.size();
  runtime_.RunFrames(2, kDt);
  EXPECT_EQ(tween.applied.size(), count) << "the delay did not count again";
  EXPECT_EQ(tween.tweenFactor(), factorBefore) << "the factor survives disabling";
  runtime_.RunFrames(4, kDt);
  EXPECT_GT(tween.applied.size(), count);
}

TEST_F(UITweenerTest, TheClockFollowsIgnoreTimeScale) {
  struct Case {
    bool ignoreTimeScale;
    float expected;
  };
  // At a time scale of 0 the unscaled clock still gives the two steps of the first frame, 0.2 in
  // all, while the scaled one adds nothing.
  for (const Case c : {Case{true, 0.2f}, Case{false, 0.0f}}) {
    Engine::Runtime runtime;
    Engine::Time::SetTimeScale(0.0f);
    auto* tween = runtime.CreateObject("tweened")->AddComponent<RecordingTween>();
    tween->ignoreTimeScale = c.ignoreTimeScale;
    runtime.Step(kDt);
    EXPECT_NEAR(tween->tweenFactor(), c.expected, 1e-6f) << "ignoreTimeScale " << c.ignoreTimeScale;
  }
}

TEST_F(UITweenerTest, SampleEasesThenRunsTheCurve) {
  RecordingTween& tween = MakeTween(1.0f);
  tween.easeType = EaseType::easeInQuad;
  tween.Sample(0.5f, false);
  // easeInQuad squares the factor: 0.5 becomes 0.25.
  EXPECT_NEAR(tween.applied.back().factor, 0.25f, 1e-6f);
  tween.Sample(2.0f, true);  // clamped before easing
  EXPECT_EQ(tween.applied.back().factor, 1.0f);
  // This curve doubles its input, which shows the order: easing first gives 0.25 and then 0.5,
  // while the curve first would give 1.
  tween.animationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
  tween.Sample(0.5f, false);
  EXPECT_NEAR(tween.applied.back().factor, 0.5f, 1e-5f);
  // Through the default curve an overshooting ease keeps overshooting.
  tween.animationCurve = UITweener::DefaultCurve();
  tween.easeType = EaseType::easeOutBack;
  tween.Sample(0.75f, false);
  EXPECT_GT(tween.applied.back().factor, 1.0f);
}

TEST_F(UITweenerTest, PlayToggleAndResetToBeginning) {
  RecordingTween& tween = MakeTween(1.0f);
  runtime_.Step(kDt);
  // The first frame left the factor at 0.2, and this immediate step takes 0.1 off it.
  tween.PlayReverse();  // steps at once, backward
  EXPECT_EQ(tween.direction(), -1);
  EXPECT_NEAR(tween.tweenFactor(), 0.1f, 1e-6f);
  tween.ResetToBeginning();
  EXPECT_EQ(tween.tweenFactor(), 1.0f);
  EXPECT_EQ(tween.applied.back().factor, 1.0f);
  EXPECT_FALSE(tween.applied.back().finished);
  // At factor 1 Toggle picks backward again although the tween already runs backward; only at 0
  // does it turn forward.
  tween.Toggle();
  EXPECT_EQ(tween.direction(), -1);
  tween.SetTweenFactor(0.0f);
  tween.Toggle();
  EXPECT_EQ(tween.direction(), 1);
}

TEST_F(UITweenerTest, ResetTakesTheCurrentValueOnlyBeforeTheRun) {
  RecordingTween& tween = MakeTween(1.0f);
  tween.Reset();
  EXPECT_EQ(tween.startTaken, 1);
  EXPECT_EQ(tween.endTaken, 1);
  runtime_.Step(kDt);
  // The frame has set `mStarted`, so Reset returns early and the counts stay at 1.
  tween.Reset();
  EXPECT_EQ(tween.startTaken, 1);
}

// --- Finish callbacks ---

TEST_F(UITweenerTest, AOneShotRunsOnceAPlainOneAtEveryFinish) {
  RecordingTween& tween = MakeTween(0.2f);
  int plain = 0;
  int oneShot = 0;
  tween.AddOnFinished(Engine::Callback<void()>::From([&] { ++plain; }));
  tween.AddOnFinished(Engine::Callback<void()>::From([&] { ++oneShot; }), true);
  RunUntilDisabled(tween);
  // Without this the second run would start from the factor 1 where the first one ended.
  tween.ResetToBeginning();
  tween.PlayForward();
  RunUntilDisabled(tween);
  EXPECT_EQ(plain, 2);
  EXPECT_EQ(oneShot, 1);
  EXPECT_EQ(tween.onFinished.Size(), 1u);
}

TEST_F(UITweenerTest, ACallbackAddedDuringTheRunComesBeforeTheSurvivors) {
  RecordingTween& tween = MakeTween(0.2f);
  std::vector<std::string> calls;
  bool added = false;
  tween.AddOnFinished(Engine::Callback<void()>::From([&] {
    calls.push_back("first");
    if (!added) {
      // The flag keeps the second finish from adding another entry, so the expected order stays
      // short.
      added = true;
      tween.AddOnFinished(Engine::Callback<void()>::From([&] { calls.push_back("added"); }));
    }
  }));
  RunUntilDisabled(tween);
  tween.ResetToBeginning();
  tween.PlayForward();
  RunUntilDisabled(tween);
  // The first finish runs "first" alone; the entry it adds is then put ahead of it, so the second
  // finish runs "added" and then "first".
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added", "first"}));
}

TEST_F(UITweenerTest, RemovingACallbackDuringTheRunCancelsIt) {
  RecordingTween& tween = MakeTween(0.0f);
  int later = 0;
  const auto laterCallback = Engine::Callback<void()>::From([&] { ++later; });
  tween.AddOnFinished(Engine::Callback<void()>::From([&] { tween.RemoveOnFinished(laterCallback); }));
  tween.AddOnFinished(laterCallback);
  runtime_.Step(kDt);
  EXPECT_EQ(later, 0);
  // The callback that did the removing survives, while the removed one must not return when the
  // running list is appended.
  EXPECT_EQ(tween.onFinished.Size(), 1u);
}

TEST_F(UITweenerTest, ATweenFinishedInsideAnotherOnesCallbacksSkipsItsOwn) {
  RecordingTween& outer = MakeTween(0.0f);
  RecordingTween& inner = MakeTween(0.0f);
  // Keeps the runtime from stepping it, so that it finishes only through PlayForward inside the
  // callback.
  inner.SetEnabled(false);
  int innerFinishes = 0;
  inner.AddOnFinished(Engine::Callback<void()>::From([&] { ++innerFinishes; }));
  UITweener* seen = nullptr;
  outer.AddOnFinished(Engine::Callback<void()>::From([&] {
    seen = UITweener::current;
    inner.PlayForward();
  }));
  runtime_.Step(kDt);
  EXPECT_EQ(seen, &outer);
  ASSERT_FALSE(inner.applied.empty());
  EXPECT_TRUE(inner.applied.back().finished);
  // The inner run did reach its end, but `current` pointed at the outer tween at that moment.
  EXPECT_EQ(innerFinishes, 0);
  EXPECT_EQ(UITweener::current, nullptr);
  // With a duration of 0 the immediate step in Play finishes the run again, before any further
  // frame.
  inner.PlayForward();  // on its own it runs its callbacks again
  EXPECT_EQ(innerFinishes, 1);
}

TEST_F(UITweenerTest, AThrowingCallbackStallsNoLaterFinish) {
  Engine::LogCapture log;
  RecordingTween& failing = MakeTween(0.0f);
  RecordingTween& other = MakeTween(0.0f);
  other.SetEnabled(false);
  int afterThrow = 0;
  int otherFinishes = 0;
  failing.AddOnFinished(Engine::Callback<void()>::From([] { throw std::runtime_error("callback failed"); }));
  // A one-shot that throws still counts as used, which the size check below relies on.
  failing.AddOnFinished(Engine::Callback<void()>::From([] { throw std::runtime_error("one-shot failed"); }),
                        true);
  failing.AddOnFinished(Engine::Callback<void()>::From([&] { ++afterThrow; }));
  other.AddOnFinished(Engine::Callback<void()>::From([&] { ++otherFinishes; }));
  runtime_.Step(kDt);

  EXPECT_TRUE(log.Contains("callback failed"));
  // The third callback ran although the two before it threw.
  EXPECT_EQ(afterThrow, 1);
  EXPECT_EQ(UITweener::current, nullptr);
  EXPECT_EQ(failing.onFinished.Size(), 2u) << "the plain entries come back, the one-shot does not";
  other.PlayForward();
  EXPECT_EQ(otherFinishes, 1);
  // A second finish shows that the restored list still runs past the throwing entry.
  failing.PlayForward();
  EXPECT_EQ(afterThrow, 2);
}

TEST_F(UITweenerTest, ACopyMadeDuringTheRunKeepsNoHoldOnIt) {
  RecordingTween& tween = MakeTween(0.0f);
  RecordingTween* copy = nullptr;
  const auto later = Engine::Callback<void()>::From([] {});
  tween.AddOnFinished(Engine::Callback<void()>::From(
      [&] { copy = runtime_.Instantiate(tween.GetSceneObject())->GetComponent<RecordingTween>(); }));
  runtime_.Step(kDt);
  ASSERT_NE(copy, nullptr);
  // The running list is gone by now. The copy was made while the original pointed at it, but
  // copying RunningList leaves the new pointer null.
  copy->RemoveOnFinished(later);  // touches only the copy's own list
  EXPECT_EQ(tween.onFinished.Size(), 1u);
}

// --- Begin ---

TEST_F(UITweenerTest, BeginAddsASecondTweenWhenTheOnlyOneBelongsToAGroup) {
  RecordingTween& grouped = MakeTween(3.0f, UITweener::Style::PingPong);
  grouped.tweenGroup = 1;
  Engine::SceneObject& object = grouped.GetSceneObject();
  // The lookup first meets the grouped tween, then searches for one in group 0, finds none and
  // adds a component.
  RecordingTween* begun = UITweener::Begin<RecordingTween>(object, 0.5f);
  ASSERT_NE(begun, nullptr);
  EXPECT_NE(begun, &grouped);
  EXPECT_EQ(object.GetComponents<RecordingTween>().size(), 2u);
  EXPECT_EQ(UITweener::Begin<RecordingTween>(object, 0.5f), begun) << "the group-0 tween is reused";
  EXPECT_EQ(grouped.style, UITweener::Style::PingPong) << "the grouped tween is left alone";
}

TEST_F(UITweenerTest, BeginSetsUpAFreshForwardOnceRun) {
  RecordingTween& tween = MakeTween(3.0f, UITweener::Style::Loop);
  tween.SetTweenFactor(0.7f);
  // A constant 0.5 is easy to tell from the identity: if Begin kept this curve, the sample of 0.25
  // at the end would give 0.5.
  tween.animationCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
  tween.PlayReverse();
  RecordingTween* begun = UITweener::Begin<RecordingTween>(tween.GetSceneObject(), 0.5f);
  ASSERT_EQ(begun, &tween);
  EXPECT_EQ(tween.style, UITweener::Style::Once);
  EXPECT_EQ(tween.tweenFactor(), 0.0f);
  // 1 / 0.5 s is 2, and positive although PlayReverse had turned the tween backward.
  EXPECT_FLOAT_EQ(tween.amountPerDelta(), 2.0f);
  EXPECT_TRUE(tween.Enabled());
  tween.Sample(0.25f, false);
  EXPECT_NEAR(tween.applied.back().factor, 0.25f, 1e-6f) << "the curve is the identity again";
}

TEST_F(UITweenerTest, BeginWithNoDurationJumpsToTheEndWithoutCallbacks) {
  RecordingTween& tween = MakeTween(1.0f);
  int finishes = 0;
  tween.AddOnFinished(Engine::Callback<void()>::From([&] { ++finishes; }));
  UITweener::Begin<RecordingTween>(tween.GetSceneObject(), 0.0f);
  ASSERT_FALSE(tween.applied.empty());
  EXPECT_EQ(tween.applied.back().factor, 1.0f);
  EXPECT_TRUE(tween.applied.back().finished);
  EXPECT_FALSE(tween.Enabled());
  // The tween is disabled and Begin bypassed Step, so the next frame does not deliver a late
  // finish either.
  runtime_.Step(kDt);
  EXPECT_EQ(finishes, 0);
}

// --- Templates ---

TEST_F(UITweenerTest, ATemplateSetsTheFieldsAndAOneShotCallPlaysBackOnce) {
  // The template names the class by its string, so it is registered before the load.
  Engine::ComponentRegistry::Global().Register<RecordingTween>();
  Engine::TestResourceFolder folder;
  folder.Write("UI/TweenTest.json", R"({"template": {"name": "TweenTest", "components": [
      {"class": "RecordingTween", "id": "t", "fields": {"easeType": "easeOutBack", "style": "Once",
        "ignoreTimeScale": false, "delay": 0, "duration": 0.2, "tweenGroup": 2,
        "onFinished": [{"target": {"ref": "t"}, "method": "PlayReverse", "oneShot": true}]}}]}})");
  const Engine::SceneObject* original = Engine::Resources::Load<Engine::SceneObject>("UI/TweenTest");
  ASSERT_NE(original, nullptr);
  auto* tween = runtime_.Instantiate(*original)->GetComponent<RecordingTween>();
  ASSERT_NE(tween, nullptr);
  EXPECT_EQ(tween->easeType, EaseType::easeOutBack);
  EXPECT_FALSE(tween->ignoreTimeScale);
  EXPECT_FLOAT_EQ(tween->duration, 0.2f);
  EXPECT_EQ(tween->tweenGroup, 2);
  ASSERT_EQ(tween->onFinished.Size(), 1u);

  // Forward to 1, the one-shot call turns it back, and the second finish at 0 has no callback.
  RunUntilDisabled(*tween);
  ASSERT_FALSE(tween->applied.empty());
  EXPECT_EQ(tween->tweenFactor(), 0.0f);
  EXPECT_TRUE(tween->applied.back().finished);
  EXPECT_TRUE(tween->onFinished.Empty());
  // One finish at 1 and one at 0. The callback enables the tween again inside the first finishing
  // step, so the frame loop does not stop there.
  const auto finished = std::count_if(tween->applied.begin(), tween->applied.end(),
                                      [](const RecordingTween::Applied& a) { return a.finished; });
  EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace TavUI
