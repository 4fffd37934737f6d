/*
 * Drives the tween system the way a game loop would: a test builds a TweenManager, starts tweens
 * through the Tweens builders, then passes hand-picked deltas to Update and checks the written
 * value, the callbacks and the handle. No real clock is involved, so every expected number follows
 * from the deltas alone. The first argument of Update is scaled time and the second unscaled time.
 * Callbacks and setters capture the test's locals by reference, so those locals must live for as
 * long as an update, a completion or a kill can still reach them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/tween/tweens.h"

namespace Engine {
namespace {

// A float tweened through plain getter and setter lambdas, counting the writes.
struct Value {
  float value = 0.0f;
  int writes = 0;
};

// The lambdas hold a reference to v, not a copy, so v must stay in place until the tween can no
// longer run. Starting the tween does not write: v.writes stays 0 until an update, a From or a
// completion calls the setter.
TweenHandle FloatTo(TweenManager& manager, Value& v, float end, float duration) {
  return Tweens::To(
      manager, [&v] { return v.value; },
      [&v](const float& x) {
        v.value = x;
        ++v.writes;
      },
      end, duration);
}

// Feeds the same delta as scaled and unscaled time. The number of updates is seconds / step
// rounded up, so Step(manager, 1.25f, 0.25f) makes 5. Steps such as 0.25 and 0.5 are exact in
// binary; a step like 0.1 would gather rounding error in t and could add an update.
void Step(TweenManager& manager, float seconds, float step) {
  for (float t = 0.0f; t < seconds; t += step)
    manager.Update(step, step);
}

// OutQuad is 1 - (1 - t)^2, so half the time gives 0.75 of the way, 7.5 of 10. The unscaled delta
// is zero throughout, which proves that the tween moves on the scaled one.
TEST(TweenTest, DefaultEaseIsOutQuadOnScaledTime) {
  TweenManager manager;
  Value v;
  TweenHandle tween = FloatTo(manager, v, 10.0f, 1.0f);
  manager.Update(0.5f, 0.0f);
  EXPECT_FLOAT_EQ(v.value, 7.5f);
  EXPECT_TRUE(tween.IsPlaying());
  manager.Update(0.5f, 0.0f);
  EXPECT_FLOAT_EQ(v.value, 10.0f);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST(TweenTest, DelayPassesBeforeTheStartValueIsRead) {
  TweenManager manager;
  Value v;
  int starts = 0;
  FloatTo(manager, v, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
  manager.Update(0.25f, 0.25f);
  EXPECT_EQ(v.writes, 0);
  EXPECT_EQ(starts, 0);
  v.value = 4.0f;  // moved by someone else during the delay: the tween starts from here
  // The delay has 0.25 s left, so this update ends it and carries the other 0.25 s into the tween.
  // The getter then reads 4, and a quarter of the way from 4 to 10 is 5.5. Time beyond the delay
  // must not be dropped.
  manager.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(v.value, 4.0f + 6.0f * 0.25f);
  manager.Update(0.25f, 0.25f);
  // Still 1 after a second moving update: OnStart belongs to the end of the delay, not to each
  // update.
  EXPECT_EQ(starts, 1);
}

TEST(TweenTest, LoopTypesShapeEachLoop) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    // Expected values after 1.25 s, after 2.25 s and past the last loop. At 1.25 s the second loop
    // is a quarter done: Restart gives 2.5, Yoyo runs back from 10 to 7.5, and Incremental runs
    // from 10 to 20 and gives 12.5.
    float at1_25, at2_25, end;
  };
  // Linear 0 -> 10 over 1 s.
  const Case cases[] = {
      {"restart", 3, LoopType::Restart, 2.5f, 2.5f, 10.0f},
      {"yoyo odd count ends at the end value", 3, LoopType::Yoyo, 7.5f, 2.5f, 10.0f},
      {"yoyo even count ends at the start value", 4, LoopType::Yoyo, 7.5f, 2.5f, 0.0f},
      {"incremental", 3, LoopType::Incremental, 12.5f, 22.5f, 30.0f},
  };
  for (const Case& c : cases) {
    TweenManager manager;
    Value v;
    int steps = 0;
    int completes = 0;
    FloatTo(manager, v, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    Step(manager, 1.25f, 0.25f);
    EXPECT_FLOAT_EQ(v.value, c.at1_25) << c.name;
    Step(manager, 1.0f, 0.25f);
    EXPECT_FLOAT_EQ(v.value, c.at2_25) << c.name;
    // Runs for c.loops more seconds on top of the 2.25 already played, so the tween is well past
    // its end. The surplus updates show that the final value holds and that no further step or
    // complete callback comes.
    Step(manager, static_cast<float>(c.loops), 0.25f);
    EXPECT_FLOAT_EQ(v.value, c.end) << c.name;
    EXPECT_EQ(steps, c.loops) << c.name;
    EXPECT_EQ(completes, 1) << c.name;
    EXPECT_EQ(manager.ActiveCount(), 0u) << c.name;
  }
}

TEST(TweenTest, EndlessLoopsNeverComplete) {
  TweenManager manager;
  Value v;
  bool completed = false;
  TweenHandle tween =
      FloatTo(manager, v, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
  // 400 updates cover 200 loops of 0.5 s. A loop count of -1 has no last loop, so OnComplete has
  // no moment to run and the handle keeps playing.
  Step(manager, 100.0f, 0.25f);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_FALSE(completed);
}

// The plain and relative forms leave the value at 3 until the first update. The From forms write
// their start at once, 2 or 3 + 2 = 5, and then run back to the 3 that was read when From was
// called.
TEST(TweenTest, FromAndRelativeModes) {
  struct Case {
    const char* name;
    bool from;
    bool relative;
    float immediately;  // right after the builder, before any update
    float end;
  };
  // The value starts at 3 and the tween is given 2.
  const Case cases[] = {
      {"to", false, false, 3.0f, 2.0f},
      {"relative", false, true, 3.0f, 5.0f},
      {"from", true, false, 2.0f, 3.0f},
      {"from relative", true, true, 5.0f, 3.0f},
  };
  for (const Case& c : cases) {
    TweenManager manager;
    Value v{3.0f};
    TweenHandle tween = FloatTo(manager, v, 2.0f, 1.0f);
    if (c.from) tween.From(c.relative);
    // Only the To form needs this call. From takes relative as its argument and works out the
    // final start and end straight away, so no offset is left to resolve at startup.
    if (!c.from && c.relative) tween.SetRelative();
    EXPECT_FLOAT_EQ(v.value, c.immediately) << c.name;
    Step(manager, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(v.value, c.end) << c.name;
  }
}

// Two loops give one start but two steps. The step callback of the last loop comes before
// complete, and kill closes the list even when the tween ends by itself. Updates are counted apart
// from the list: 2 s in steps of 0.5 make 4.
TEST(TweenTest, CallbacksRunInLifeCycleOrder) {
  TweenManager manager;
  Value v;
  std::vector<std::string> events;
  int updates = 0;
  FloatTo(manager, v, 1.0f, 1.0f)
      .SetLoops(2)
      .OnStart([&] { events.push_back("start"); })
      .OnUpdate([&] { ++updates; })
      .OnStepComplete([&] { events.push_back("step"); })
      .OnComplete([&] { events.push_back("complete"); })
      .OnKill([&] { events.push_back("kill"); });
  Step(manager, 2.0f, 0.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
  EXPECT_EQ(updates, 4);
}

TEST(TweenTest, ZeroDurationEndsOnTheFirstUpdate) {
  TweenManager manager;
  Value v;
  int completes = 0;
  // The loop count of -1 is deliberate: with no duration there is no loop to repeat, so the tween
  // must finish once rather than run forever inside one update.
  FloatTo(manager, v, 7.0f, 0.0f).SetLoops(-1).OnComplete([&] { ++completes; });
  EXPECT_EQ(v.writes, 0);  // nothing happens before the first update
  // A delta of zero is enough, because the tween has no time left to wait for.
  manager.Update(0.0f, 0.0f);
  EXPECT_FLOAT_EQ(v.value, 7.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(manager.ActiveCount(), 0u);
}

// Without completing, the value stays where the last update left it, at 2.5. With completing, the
// end value 10 is written and OnComplete runs before the tween goes. OnKill runs once in both
// cases.
TEST(TweenTest, KillWithOrWithoutCompleting) {
  struct Case {
    bool complete;
    float value;
    int completes;
  };
  for (const Case& c : {Case{false, 2.5f, 0}, Case{true, 10.0f, 1}}) {
    TweenManager manager;
    Value v;
    int completes = 0;
    int kills = 0;
    TweenHandle tween =
        FloatTo(manager, v, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] {
          ++kills;
        });
    manager.Update(0.25f, 0.25f);
    tween.Kill(c.complete);
    tween.Kill(c.complete);  // a second kill is harmless
    // Keeps time moving after the kill, so a tween still held by the manager would show up as a
    // changed value or an extra callback.
    Step(manager, 1.0f, 0.25f);
    EXPECT_FLOAT_EQ(v.value, c.value) << "complete " << c.complete;
    EXPECT_EQ(completes, c.completes) << "complete " << c.complete;
    EXPECT_EQ(kills, 1) << "complete " << c.complete;
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST(TweenTest, CompleteBeforeTheFirstUpdateStillSetsTheEnd) {
  TweenManager manager;
  Value v{1.0f};
  std::vector<std::string> events;
  TweenHandle tween = FloatTo(manager, v, 4.0f, 1.0f)
                          .SetDelay(3.0f)
                          .OnStart([&] { events.push_back("start"); })
                          .OnComplete([&] { events.push_back("complete"); });
  // Skips the 3 s delay altogether. The tween still has to start first, so OnStart precedes
  // OnComplete and listeners that set something up in OnStart are not bypassed.
  tween.Complete();
  EXPECT_FLOAT_EQ(v.value, 4.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
}

TEST(TweenTest, UnscaledTweensKeepRunningAtTimeScaleZero) {
  TweenManager manager;
  Value scaled;
  Value unscaled;
  FloatTo(manager, scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
  // SetUpdate(true) moves the tween to the unscaled delta. It gathers 0.5 + 0.25 = 0.75 while the
  // scaled tween stands still, and the last update, which has only scaled time, moves just the
  // other one.
  FloatTo(manager, unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  manager.Update(0.0f, 0.5f);
  manager.Update(0.0f, 0.25f);
  EXPECT_FLOAT_EQ(scaled.value, 0.0f);
  EXPECT_FLOAT_EQ(unscaled.value, 0.75f);
  manager.Update(0.5f, 0.0f);
  EXPECT_FLOAT_EQ(scaled.value, 0.5f);
  EXPECT_FLOAT_EQ(unscaled.value, 0.75f);
}

// Once the SetAlive predicate answers false, neither an update nor an explicit Complete may touch
// the value or run a callback, OnKill included, since callbacks may refer to the same lost object.
TEST(TweenTest, DeadTargetDiesQuietly) {
  TweenManager manager;
  Value v;
  bool alive = true;
  int callbacks = 0;
  TweenHandle tween = FloatTo(manager, v, 1.0f, 1.0f)
                          .SetAlive([&] { return alive; })
                          .OnUpdate([&] { ++callbacks; })
                          .OnComplete([&] { ++callbacks; })
                          .OnKill([&] { ++callbacks; });
  manager.Update(0.25f, 0.25f);
  // Counts taken while the target is alive. The checks compare against them, so they do not depend
  // on how many updates ran before the target died.
  const int writes = v.writes;
  const int callbacksBefore = callbacks;
  alive = false;
  manager.Update(0.25f, 0.25f);
  tween.Complete();  // also quiet: the object is gone
  manager.Update(1.0f, 1.0f);
  EXPECT_EQ(v.writes, writes);
  EXPECT_EQ(callbacks, callbacksBefore);
  EXPECT_FALSE(tween.IsActive());
}

TEST(TweenTest, TargetDestroyedByAnEarlierCallbackInTheSameStepIsNotWritten) {
  TweenManager manager;
  Value v;
  bool alive = true;
  int kills = 0;
  FloatTo(manager, v, 1.0f, 1.0f)
      .SetLoops(2)
      .SetAlive([&] { return alive; })
      .OnStepComplete([&] { alive = false; })
      .OnKill([&] { ++kills; });
  manager.Update(0.5f, 0.5f);
  const int writes = v.writes;
  // The tween goes from 0.5 s to 1.25 s, crossing the loop end at 1 s. That end is the one extra
  // write; its step callback clears alive, and Apply asks TargetAlive again before rendering loop
  // 2. Asking only once at the top of the update would let a second write through.
  manager.Update(0.75f, 0.75f);  // loop end is written, then the object dies before loop 2 renders
  EXPECT_EQ(v.writes, writes + 1);
  EXPECT_EQ(kills, 0);
  EXPECT_EQ(manager.ActiveCount(), 0u);
}

// The manager must cope with its set of tweens changing while it walks it: here one callback kills
// another tween, starts a new one and kills its own.
TEST(TweenTest, CallbacksMayCreateAndKillTweens) {
  TweenManager manager;
  Value a;
  Value b;
  Value chained;
  int victim = 0;
  int killsOfB = 0;
  // Only the address of victim serves as the key, so any object that outlives the tween will do.
  // The int's value is never read.
  TweenHandle tweenB = FloatTo(manager, b, 1.0f, 1.0f).SetTarget(&victim).OnKill([&] { ++killsOfB; });
  // Declared ahead of the builder call because the callback assigns to it, and the test looks at
  // it after the update has returned.
  TweenHandle next;
  TweenHandle tweenA =
      FloatTo(manager, a, 1.0f, 0.5f).OnUpdate([&] { manager.Kill(&victim); }).OnComplete([&] {
        next = FloatTo(manager, chained, 2.0f, 0.5f).SetEase(Ease::Linear);
        tweenA.Kill();  // killing itself from its own callback
      });
  manager.Update(0.5f, 0.5f);
  EXPECT_FALSE(tweenB.IsActive());
  EXPECT_EQ(killsOfB, 1);
  EXPECT_FALSE(tweenA.IsActive());
  EXPECT_TRUE(next.IsActive());
  EXPECT_EQ(chained.writes, 0);  // created during an update: moves from the next one
  manager.Update(0.25f, 0.25f);
  // Half of the 0.5 s duration gives half of 2. None of the update in which the tween was created
  // counts towards this.
  EXPECT_FLOAT_EQ(chained.value, 1.0f);
  EXPECT_FALSE(manager.IsTweening(&victim));
}

TEST(TweenTest, CompleteFromItsOwnCompleteCallbackRunsOnce) {
  TweenManager manager;
  Value v;
  int completes = 0;
  int kills = 0;
  // Declared on its own line first, so that the callback can capture it by reference. By the time
  // the callback runs, the assignment below has filled it.
  TweenHandle tween;
  tween = FloatTo(manager, v, 1.0f, 0.5f)
              .OnComplete([&] {
                ++completes;
                // Asks for completion while completion is already under way. Without a guard this
                // would call the same callback again without end.
                tween.Complete();
              })
              .OnKill([&] { ++kills; });
  manager.Update(1.0f, 1.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
}

// An exception from a callback must not escape Update or stop the tween. OnUpdate throws in both
// steps, yet the value reaches 1 and OnKill still runs.
TEST(TweenTest, ThrowingCallbackIsLoggedAndTheTweenFinishes) {
  LogCapture log;
  TweenManager manager;
  Value v;
  int kills = 0;
  FloatTo(manager, v, 1.0f, 0.5f).OnUpdate([] { throw std::runtime_error("update broke"); }).OnKill([&] {
    ++kills;
  });
  Step(manager, 0.5f, 0.25f);
  EXPECT_FLOAT_EQ(v.value, 1.0f);
  EXPECT_EQ(kills, 1);
  EXPECT_TRUE(log.Contains("update broke"));
}

// A setter that throws is treated more strictly than a callback: the tween cannot do its work, so
// it ends at the first failure, without running OnKill.
TEST(TweenTest, ThrowingSetterKillsTheTweenQuietly) {
  LogCapture log;
  TweenManager manager;
  int kills = 0;
  TweenHandle tween = Tweens::To(
                          manager, [] { return 0.0f; },
                          [](const float&) { throw std::runtime_error("setter broke"); }, 1.0f, 1.0f)
                          .OnKill([&] { ++kills; });
  manager.Update(0.25f, 0.25f);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(kills, 0);
  EXPECT_TRUE(log.Contains("setter broke"));
}

// Two tweens share keyA, one has keyB and one has no target. Null is not a key that matches the
// tween without a target, so Kill(nullptr) finds nothing; only KillAll reaches that one, which is
// why it returns 2.
TEST(TweenTest, KillByTargetAndKillAll) {
  TweenManager manager;
  Value values[4];
  int keyA = 0;
  int keyB = 0;
  FloatTo(manager, values[0], 1.0f, 1.0f).SetTarget(&keyA);
  FloatTo(manager, values[1], 1.0f, 1.0f).SetTarget(&keyA);
  FloatTo(manager, values[2], 1.0f, 1.0f).SetTarget(&keyB);
  FloatTo(manager, values[3], 1.0f, 1.0f);
  EXPECT_TRUE(manager.IsTweening(&keyA));
  EXPECT_FALSE(manager.IsTweening(nullptr));
  EXPECT_EQ(manager.Kill(nullptr), 0);
  EXPECT_EQ(manager.Kill(&keyA, true), 2);
  EXPECT_FLOAT_EQ(values[0].value, 1.0f);
  EXPECT_FALSE(manager.IsTweening(&keyA));
  EXPECT_TRUE(manager.IsTweening(&keyB));
  EXPECT_EQ(manager.KillAll(), 2);
  EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST(TweenTest, PausePlayRestartAndGoto) {
  TweenManager manager;
  Value v;
  TweenHandle tween = FloatTo(manager, v, 10.0f, 1.0f).SetEase(Ease::Linear);
  manager.Update(0.5f, 0.5f);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  manager.Update(0.25f, 0.25f);
  EXPECT_FLOAT_EQ(v.value, 5.0f);
  // Goto writes at once even though the tween is paused, and 0.75 s of 1 s gives 7.5. Restart
  // below also writes at once, back to 0, and lifts the pause as well.
  tween.Goto(0.75f);
  EXPECT_FLOAT_EQ(v.value, 7.5f);
  tween.Restart();
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_FLOAT_EQ(v.value, 0.0f);
  manager.Update(0.25f, 0.25f);
  EXPECT_FLOAT_EQ(v.value, 2.5f);
}

// A handle may outlive its manager, for example as a member of a game object. It must then report
// inactive and ignore every call.
TEST(TweenTest, HandlesStayHarmlessAfterTheManagerIsGone) {
  TweenHandle tween;
  EXPECT_FALSE(tween.IsActive());
  tween.Kill();  // empty handle: nothing to do
  int callbacks = 0;
  Value v;
  {
    TweenManager manager;
    tween = FloatTo(manager, v, 1.0f, 1.0f).OnKill([&] { ++callbacks; }).OnComplete([&] { ++callbacks; });
    EXPECT_TRUE(tween.IsActive());
  }
  EXPECT_EQ(callbacks, 0);  // destroying the manager runs no callbacks
  EXPECT_FALSE(tween.IsActive());
  tween.Complete();
  // The setters still return a usable handle when nothing is behind it, so a chain needs no check
  // between its calls.
  tween.SetEase(Ease::InBack).OnComplete([] {});
}

// Half of a 90 degree turn is 45 degrees, and the result must keep unit length to remain a
// rotation. Alpha goes from 1 to 0 like the other channels, hence 0.5.
TEST(TweenTest, RotationsSlerpAndColoursMixPerChannel) {
  TweenManager manager;
  Quaternion rotation = kQuaternionIdentity;
  Color color = Color::black;
  const Quaternion quarterTurn = glm::angleAxis(glm::radians(90.0f), kVector3Up);
  Tweens::To(
      manager, [&] { return rotation; }, [&](const Quaternion& q) { rotation = q; }, quarterTurn, 1.0f)
      .SetEase(Ease::Linear);
  Tweens::To(
      manager, [&] { return color; }, [&](const Color& c) { color = c; }, Color{1.0f, 0.5f, 0.0f, 0.0f}, 1.0f)
      .SetEase(Ease::Linear);
  manager.Update(0.5f, 0.5f);
  EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 45.0f, 1e-3f);
  EXPECT_NEAR(glm::length(rotation), 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(color.r, 0.5f);
  EXPECT_FLOAT_EQ(color.g, 0.25f);
  EXPECT_FLOAT_EQ(color.a, 0.5f);
}

TEST(TweenTest, CustomCurveReplacesTheEase) {
  TweenManager manager;
  Value v;
  // The curve is 0.3 at every time, so the value is 0 + 10 * 0.3 = 3. It would be 7.5 if the
  // default ease were still applied.
  FloatTo(manager, v, 10.0f, 1.0f).SetEase(AnimationCurve::Constant(0.0f, 1.0f, 0.3f));
  manager.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(v.value, 3.0f);
}

TEST(TweenTest, BadInputIsLoggedAndReadSafely) {
  LogCapture log;
  TweenManager manager;
  Value v;
  EXPECT_FALSE(Tweens::To(
                   manager, std::function<float()>(), [](const float&) {}, 1.0f, 1.0f)
                   .IsActive());
  EXPECT_TRUE(log.Contains("needs both a getter and a setter"));
  // Three bad settings on one tween: the negative duration acts as zero, and the NaN delay must
  // not hold the tween back, as the value is expected at its end after a single update.
  FloatTo(manager, v, 1.0f, -2.0f).SetDelay(std::numeric_limits<float>::quiet_NaN()).SetLoops(-5);
  EXPECT_TRUE(log.Contains("duration of -2"));
  EXPECT_TRUE(log.Contains("loop count -5"));
  manager.Update(-1.0f, std::numeric_limits<float>::infinity());
  EXPECT_TRUE(log.Contains("scaled delta -1"));
  EXPECT_FLOAT_EQ(v.value, 1.0f);  // zero duration: done at the first update
}

}  // namespace
}  // namespace Engine
