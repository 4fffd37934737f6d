/*
 * Builds sequences through the public handles, drives a TweenManager by hand and compares the
 * tweened floats, the callbacks and the log. Ease is linear and times are mostly multiples of
 * 0.25, so expected values can be worked out by hand and the float steps add up exactly. Between
 * them the tests cover placement, looping, nesting, killing, refused changes and the two clocks
 * that Update takes.
 */
#include "engine/tween/sequence_tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/tween/tweens.h"

namespace Engine {
namespace {

// The getter and setter hold a reference to value, so the variable must outlive the last update
// that moves this tween.
TweenHandle LinearTo(TweenManager& manager, float& value, float end, float duration) {
  return Tweens::To(
             manager, [&value] { return value; }, [&value](const float& x) { value = x; }, end, duration)
      .SetEase(Ease::Linear);
}

// Moves both clocks equally. The loop runs until t reaches seconds, so 1.5 in steps of 0.25 makes
// six updates, and a span that is not a multiple of step is overshot.
void Step(TweenManager& manager, float seconds, float step) {
  for (float t = 0.0f; t < seconds; t += step)
    manager.Update(step, step);
}

TEST(SequenceTest, PlacementDecidesWhenEachTweenRuns) {
  struct Case {
    const char* name;
    float bStartsAt;
    float length;
  };
  // a and b last one second each. Inserting b at 0.25 therefore ends the sequence at 1.25, and an
  // interval of 0.5 between the two puts b at 1.5 and the end at 2.5.
  const Case cases[] = {{"append", 1.0f, 2.0f},
                        {"join", 0.0f, 1.0f},
                        {"insert", 0.25f, 1.25f},
                        {"append after interval", 1.5f, 2.5f},
                        {"prepended interval", 1.5f, 2.5f}};
  for (const Case& c : cases) {
    TweenManager manager;
    float a = 0.0f;
    float b = 0.0f;
    bool done = false;
    SequenceHandle sequence = Tweens::Sequence(manager).OnComplete([&] { done = true; });
    const std::string name = c.name;
    if (name == "prepended interval") {
      // The interval is added last on purpose: it has to shift entries already placed, moving a
      // from 0 to 0.5 and b from 1 to 1.5.
      sequence.Append(LinearTo(manager, a, 1.0f, 1.0f))
          .Append(LinearTo(manager, b, 1.0f, 1.0f))
          .PrependInterval(0.5f);
    } else {
      sequence.Append(LinearTo(manager, a, 1.0f, 1.0f));
      if (name == "append") sequence.Append(LinearTo(manager, b, 1.0f, 1.0f));
      if (name == "join") sequence.Join(LinearTo(manager, b, 1.0f, 1.0f));
      if (name == "insert") sequence.Insert(0.25f, LinearTo(manager, b, 1.0f, 1.0f));
      if (name == "append after interval")
        sequence.AppendInterval(0.5f).Append(LinearTo(manager, b, 1.0f, 1.0f));
    }
    ASSERT_FLOAT_EQ(sequence.Get()->Duration(), c.length) << c.name;
    // Step to half a second after b's start.
    Step(manager, c.bStartsAt + 0.5f, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f) << c.name;
    // Half of b is left at this point, so another full length is more than enough to finish the
    // sequence.
    Step(manager, c.length, 0.25f);
    EXPECT_FLOAT_EQ(a, 1.0f) << c.name;
    EXPECT_FLOAT_EQ(b, 1.0f) << c.name;
    EXPECT_TRUE(done) << c.name;
    // A sequence that completes during an update is killed, which ends its handle.
    EXPECT_FALSE(sequence.IsActive()) << c.name;
  }
}

TEST(SequenceTest, CallbacksRunInTimelineOrder) {
  TweenManager manager;
  float a = 0.0f;
  std::vector<std::string> events;
  // what is captured by value because the parameter is gone by the time the callback runs.
  const auto note = [&](const char* what) { return [&events, what] { events.push_back(what); }; };
  Tweens::Sequence(manager)
      .AppendCallback(note("begin"))
      .Append(LinearTo(manager, a, 1.0f, 1.0f).OnComplete(note("tween done")))
      .AppendCallback(note("after tween"))
      .AppendInterval(1.0f)
      .AppendCallback(note("end"))
      .InsertCallback(0.5f, note("half"))
      .OnComplete(note("sequence done"));
  Step(manager, 3.0f, 0.25f);
  // "half" was placed last but runs second, because each step only runs callbacks inside its own
  // time window. "tween done" and "after tween" both fall at 1.0, where placement order decides.
  // The sequence's own OnComplete follows after the whole timeline has been rendered.
  EXPECT_EQ(events,
            (std::vector<std::string>{"begin", "half", "tween done", "after tween", "end", "sequence done"}));
}

// The second tween must read its start value when it is reached, not when it is created. It then
// runs from -100 to 0 and stands at -50 halfway; starting from the original 1000 it would stand at
// 500.
TEST(SequenceTest, ATweenStartsFromWhereThePreviousOneLeftTheValue) {
  TweenManager manager;
  float y = 1000.0f;
  bool done = false;
  Tweens::Sequence(manager)
      .Append(LinearTo(manager, y, -100.0f, 0.25f))
      .Append(LinearTo(manager, y, 0.0f, 0.5f))
      .AppendCallback([&] { done = true; })
      .SetUpdate(true);
  // The game clock stands still in this test, so only the unscaled time chosen by SetUpdate(true)
  // moves the sequence.
  manager.Update(0.0f, 0.25f);
  EXPECT_FLOAT_EQ(y, -100.0f);
  manager.Update(0.0f, 0.25f);
  EXPECT_FLOAT_EQ(y, -50.0f);
  manager.Update(0.0f, 0.25f);
  EXPECT_FLOAT_EQ(y, 0.0f);
  EXPECT_TRUE(done);
}

TEST(SequenceTest, LoopsReplayTheTimeline) {
  struct Case {
    LoopType type;
    float aAt1_25;
    float bAt1_25;
    float end;
  };
  // a plays over 0..0.5 and b over 0.5..1 of each loop.
  for (const Case& c : {Case{LoopType::Restart, 0.5f, 0.0f, 1.0f}, Case{LoopType::Yoyo, 1.0f, 0.5f, 0.0f}}) {
    TweenManager manager;
    float a = 0.0f;
    float b = 0.0f;
    int callbacks = 0;
    Tweens::Sequence(manager)
        .Append(LinearTo(manager, a, 1.0f, 0.5f))
        .AppendCallback([&] { ++callbacks; })
        .Append(LinearTo(manager, b, 1.0f, 0.5f))
        .SetLoops(2, c.type);
    // 1.25 is a quarter into the second loop. Restart is then at local time 0.25, with a half done
    // and b back at 0. Yoyo is at 0.75 on its way back, with a still at its end and b half undone.
    Step(manager, 1.25f, 0.25f);
    // Restart: the second loop rewound both and replays a; Yoyo: b plays back first.
    EXPECT_FLOAT_EQ(a, c.aAt1_25) << static_cast<int>(c.type);
    EXPECT_FLOAT_EQ(b, c.bAt1_25) << static_cast<int>(c.type);
    Step(manager, 1.0f, 0.25f);
    EXPECT_FLOAT_EQ(a, c.end) << static_cast<int>(c.type);
    EXPECT_FLOAT_EQ(b, c.end) << static_cast<int>(c.type);
    // Restart's jump back to 0 passes the callback's time without running it, otherwise the count
    // would be 3. Yoyo runs it once in each direction.
    EXPECT_EQ(callbacks, 2) << static_cast<int>(c.type);
  }
}

TEST(SequenceTest, NestedSequencesKeepTheirTiming) {
  TweenManager manager;
  float a = 0.0f;
  float b = 0.0f;
  SequenceHandle inner =
      Tweens::Sequence(manager).AppendInterval(0.5f).Append(LinearTo(manager, b, 1.0f, 1.0f));
  // The inner sequence lasts 1.5 and starts at 1.0. Its own interval delays b until 1.5, so at 2.0
  // b is halfway, and everything ends at 2.5.
  Tweens::Sequence(manager).Append(LinearTo(manager, a, 1.0f, 1.0f)).Append(inner);
  Step(manager, 2.0f, 0.25f);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_TRUE(inner.IsActive());  // alive inside its parent
  Step(manager, 0.5f, 0.25f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_FALSE(inner.IsActive());
}

TEST(SequenceTest, KillStopsTheRestOfTheTimelineUnlessCompleting) {
  for (const bool complete : {false, true}) {
    TweenManager manager;
    float a = 0.0f;
    int endCallbacks = 0;
    TweenHandle sequence =
        Tweens::Sequence(manager).Append(LinearTo(manager, a, 1.0f, 1.0f)).AppendCallback([&] {
          ++endCallbacks;
        });
    manager.Update(0.25f, 0.25f);
    // Killing at 0.25 leaves a where it is. With complete set, the timeline first jumps to its
    // end, which also runs the callback placed there.
    sequence.Kill(complete);
    // These further updates show that nothing moves or fires after the kill.
    Step(manager, 2.0f, 0.25f);
    EXPECT_FLOAT_EQ(a, complete ? 1.0f : 0.25f) << complete;
    EXPECT_EQ(endCallbacks, complete ? 1 : 0) << complete;
  }
}

TEST(SequenceTest, ANestedTweenWhoseTargetDiedKillsTheSequenceQuietly) {
  TweenManager manager;
  float a = 0.0f;
  bool alive = true;
  int callbacks = 0;
  TweenHandle sequence = Tweens::Sequence(manager)
                             .Append(LinearTo(manager, a, 1.0f, 1.0f).SetAlive([&] { return alive; }))
                             .AppendCallback([&] { ++callbacks; })
                             .OnKill([&] { ++callbacks; });
  // OnKill shares the counter with the placed callback, so the expected 0 proves that the kill was
  // quiet too.
  manager.Update(0.5f, 0.5f);
  alive = false;
  manager.Update(1.0f, 1.0f);
  // a keeps the value from before its target died, so nothing may be rendered in the update that
  // notices it.
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(sequence.IsActive());
}

TEST(SequenceTest, RefusesToBeChangedOnceStartedOrToNestTwice) {
  LogCapture log;
  TweenManager manager;
  float a = 0.0f;
  float b = 0.0f;
  TweenHandle child = LinearTo(manager, a, 1.0f, 1.0f);
  SequenceHandle first = Tweens::Sequence(manager).Append(child);
  SequenceHandle second = Tweens::Sequence(manager).Append(child);
  EXPECT_TRUE(log.Contains("already inside a sequence"));
  // A length of 0 shows that the refused tween left no trace in the second sequence.
  EXPECT_FLOAT_EQ(second.Get()->Duration(), 0.0f);

  child.Pause();
  EXPECT_TRUE(log.Contains("control the sequence instead"));
  child.SetLoops(3);
  EXPECT_TRUE(log.Contains("loops of a tween inside a sequence"));

  // This update starts the first sequence, and from then on it can no longer be built.
  manager.Update(0.25f, 0.25f);
  TweenHandle late = LinearTo(manager, b, 1.0f, 1.0f);
  first.Append(late);
  EXPECT_TRUE(log.Contains("Append refused"));
  // The refusal comes before the tween is detached, so it still belongs to the manager and plays
  // by itself.
  EXPECT_FALSE(late.Get()->IsNested());

  TweenManager other;
  float c = 0.0f;
  // The sequence lives in one manager and the tween in another, so their links differ and Append
  // refuses.
  Tweens::Sequence(other).Append(LinearTo(manager, c, 1.0f, 1.0f));
  EXPECT_TRUE(log.Contains("another manager"));
}

TEST(SequenceTest, DelayedCallWaitsOnItsClock) {
  TweenManager manager;
  int scaledCalls = 0;
  int unscaledCalls = 0;
  Tweens::DelayedCall(manager, 1.0f, [&] { ++scaledCalls; });
  Tweens::DelayedCall(
      manager, 1.0f, [&] { ++unscaledCalls; }, true);
  // Eight steps give two unscaled seconds and no scaled time. The unscaled call is due after one
  // second and must not repeat in the next.
  for (int i = 0; i < 8; ++i)
    manager.Update(0.0f, 0.25f);
  EXPECT_EQ(scaledCalls, 0);
  EXPECT_EQ(unscaledCalls, 1);
  manager.Update(1.0f, 0.0f);
  EXPECT_EQ(scaledCalls, 1);
}

}  // namespace
}  // namespace Engine
