/*
 * Steps a whole Runtime in frames of 0.1 s and checks in which of them delayed calls run. A table
 * pairs schedules with the frames expected for each; the other tests cover calls that are
 * cancelled or lose their owner, and a call scheduled from inside another. Apart from that nested
 * one, the calls are scheduled before the first step, so frame 1 is the earliest in which one can
 * run.
 */
#include "engine/time/delayed_calls.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"

namespace Engine {
namespace {

class Owner : public Behaviour {};

TEST(DelayedCallsTest, CallsRunInTheFrameTheirTimeComes) {
  struct Case {
    const char* name;
    float timeScale;
    std::function<InvokeId(DelayedCalls&, std::function<void()>)> schedule;
    std::vector<int> expectedFrames;  // frames (0.1 s each, 8 in all) in which the call ran
  };
  // Repeating(0.2, 0.3) comes due at 0.2, 0.5 and 0.8 s, which at 0.1 s a step are frames 2, 5 and
  // 8.
  const Case cases[] = {
      {"next frame", 1.0f, [](DelayedCalls& d, auto f) { return d.NextFrame(f); }, {1}},
      {"after 0.3 scaled s",
       1.0f,
       [](DelayedCalls& d, auto f) { return d.After(0.3, TimeKind::Scaled, f); },
       {3}},
      {"scaled waits freeze at scale 0",
       0.0f,
       [](DelayedCalls& d, auto f) { return d.After(0.3, TimeKind::Scaled, f); },
       {}},
      {"real time runs at scale 0",
       0.0f,
       [](DelayedCalls& d, auto f) { return d.After(0.3, TimeKind::Realtime, f); },
       {3}},
      {"repeating",
       1.0f,
       [](DelayedCalls& d, auto f) { return d.Repeating(0.2, 0.3, TimeKind::Scaled, f); },
       {2, 5, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime runtime;
    Time::SetTimeScale(c.timeScale);
    std::vector<int> frames;
    int frame = 0;
    c.schedule(runtime.Delayed(), [&] { frames.push_back(frame); });
    // Counts in the outer variable, because the scheduled lambda captured it by reference and
    // records its value.
    for (frame = 1; frame <= 8; ++frame)
      runtime.Step(0.1f);
    EXPECT_EQ(frames, c.expectedFrames);
  }
}

TEST(DelayedCallsTest, CancelledAndOrphanedCallsNeverRun) {
  Runtime runtime;
  int cancelled = 0;
  int orphaned = 0;
  int kept = 0;
  const InvokeId id = runtime.Delayed().After(0.1, TimeKind::Scaled, [&] { ++cancelled; });
  Owner* owner = SceneObject::Create("Owner")->AddComponent<Owner>();
  // Zero delay and zero interval mean every frame, so the one step before the owner is destroyed
  // gives exactly one run.
  owner->InvokeRepeating([&] { ++orphaned; }, 0.0f, 0.0f);
  owner->Invoke([&] { ++kept; }, 0.1f);
  EXPECT_TRUE(runtime.Delayed().Cancel(id));
  EXPECT_FALSE(runtime.Delayed().Cancel(id));
  runtime.Step(0.1f);
  EXPECT_EQ(orphaned, 1);
  EXPECT_EQ(kept, 1);
  runtime.DestroyImmediate(&owner->GetSceneObject());
  runtime.RunFrames(3, 0.1f);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(orphaned, 1);
  EXPECT_EQ(runtime.Delayed().Count(), 0u);
}

TEST(DelayedCallsTest, ACallScheduledByACallWaitsForALaterFrame) {
  Runtime runtime;
  std::vector<std::int64_t> frames;
  runtime.Delayed().NextFrame([&] {
    frames.push_back(Time::FrameCount());
    runtime.Delayed().NextFrame([&] { frames.push_back(Time::FrameCount()); });
  });
  runtime.RunFrames(3, 0.1f);
  EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2}));
}

}  // namespace
}  // namespace Engine
