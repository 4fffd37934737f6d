/*
 * Drives routines through a Runtime frame by frame and checks when they resume, in what order, and
 * what ends them. The coroutines under test are free functions that report through pointers to the
 * test's variables, so what they touch outlives their frames. AwaitThenSet shows the frame in
 * which a single wait ended, Record and Outer log the order of nested routines, and Guarded counts
 * its resumes and tells when its frame is destroyed.
 */
#include "engine/time/routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

using Calls = std::vector<std::string>;

class Host : public Behaviour {};

// Sets a flag when destroyed, to see that a stopped routine's frame is torn down.
struct DestroyedFlag {
  // Shared with the test, which reads the value after the coroutine frame and the copy inside it
  // are gone.
  std::shared_ptr<bool> flag;
  ~DestroyedFlag() {
    if (flag) *flag = true;
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  Host* MakeHost(const char* name = "Host") { return SceneObject::Create(name)->AddComponent<Host>(); }
  // Steps until the flag is set; the frame number it was set in, or -1.
  int FramesUntil(const bool& flag, int limit, float dt = 0.1f) {
    for (int frame = 1; frame <= limit; ++frame) {
      runtime_.Step(dt);
      if (flag) return frame;
    }
    return -1;
  }

  Runtime runtime_;
};

// The wait is taken by value, so it lives in the coroutine frame while the routine is suspended.
// The flag is set as soon as the wait ends, which dates the resume to one frame.
template <typename Wait>
Routine AwaitThenSet(Wait wait, bool* done) {
  co_await std::move(wait);
  *done = true;
}

TEST_F(RoutineTest, EachWaitResumesInTheExpectedFrame) {
  struct Case {
    const char* name;
    float timeScale;
    std::function<Routine(bool*)> make;
    int expectedFrame;  // steps of 0.1 s; -1: not within 30 frames
  };
  // At half speed a step adds 0.05 s of scaled time, so 0.5 s takes 10 steps. At scale 0 scaled
  // time and fixed steps stand still, and the loop below gives up after 30 steps, leaving -1.
  const Case cases[] = {
      {"next frame", 1.0f, [](bool* d) { return AwaitThenSet(NextFrame(), d); }, 1},
      {"three frames", 1.0f, [](bool* d) { return AwaitThenSet(WaitFrames(3), d); }, 3},
      {"0.5 scaled seconds", 1.0f, [](bool* d) { return AwaitThenSet(WaitForSeconds(0.5f), d); }, 5},
      {"0.5 scaled seconds at half speed", 0.5f,
       [](bool* d) { return AwaitThenSet(WaitForSeconds(0.5f), d); }, 10},
      {"scaled seconds freeze at scale 0", 0.0f,
       [](bool* d) { return AwaitThenSet(WaitForSeconds(0.5f), d); }, -1},
      {"0 seconds still waits a frame", 1.0f, [](bool* d) { return AwaitThenSet(WaitForSeconds(0.0f), d); },
       1},
      {"realtime runs at scale 0", 0.0f,
       [](bool* d) { return AwaitThenSet(WaitForSecondsRealtime(0.5f), d); }, 5},
      {"fixed update at scale 1", 1.0f, [](bool* d) { return AwaitThenSet(WaitForFixedUpdate(), d); }, 1},
      {"no fixed update at scale 0", 0.0f, [](bool* d) { return AwaitThenSet(WaitForFixedUpdate(), d); }, -1},
      {"end of frame", 1.0f, [](bool* d) { return AwaitThenSet(WaitForEndOfFrame(), d); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime runtime;
    Time::SetTimeScale(c.timeScale);
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();
    bool done = false;
    host->StartRoutine(c.make(&done));
    // Starting runs the routine only up to its wait; even a wait of 0 seconds must not finish on
    // the spot.
    EXPECT_FALSE(done);
    int frame = -1;
    for (int i = 1; i <= 30 && frame < 0; ++i) {
      runtime.Step(0.1f);
      if (done) frame = i;
    }
    EXPECT_EQ(frame, c.expectedFrame);
  }
}

TEST_F(RoutineTest, ConditionWaitsAreTestedFromTheNextFrame) {
  Host* host = MakeHost();
  int counter = 0;
  bool untilDone = false;
  bool whileDone = false;
  host->StartRoutine(AwaitThenSet(WaitUntil([&] { return counter >= 3; }), &untilDone));
  host->StartRoutine(AwaitThenSet(WaitWhile([&] { return counter < 2; }), &whileDone));
  // Delayed calls run after the routines of a frame, so a condition sees the count left by the
  // frame before. Counter reaches 2 in frame 2 and 3 in frame 3, which ends the waits in frames 3
  // and 4.
  host->InvokeRepeating([&] { ++counter; }, 0.0f, 0.0f);
  runtime_.Step(0.1f);  // counter becomes 1 after the routines step
  runtime_.Step(0.1f);  // sees 1, becomes 2
  EXPECT_FALSE(whileDone);
  runtime_.Step(0.1f);  // sees 2
  EXPECT_TRUE(whileDone);
  EXPECT_FALSE(untilDone);
  runtime_.Step(0.1f);  // sees 3
  EXPECT_TRUE(untilDone);
}

// The begin entry comes before any wait, so it is in the log by the time StartRoutine returns.
// Each step after it costs one frame.
Routine Record(Calls* calls, const char* label, int steps) {
  calls->push_back(std::string(label) + ":begin");
  for (int i = 0; i < steps; ++i) {
    co_await NextFrame();
    calls->push_back(std::string(label) + ":" + std::to_string(i));
  }
}

Routine Outer(Calls* calls) {
  calls->push_back("outer:begin");
  // Starts the inner routine at once, without a frame in between, and goes on only when it has
  // ended. Its two steps take two frames.
  co_await Record(calls, "inner", 2);
  calls->push_back("outer:end");
}

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndNestedRoutinesResumeTheirParent) {
  Calls calls;
  MakeHost()->StartRoutine(Outer(&calls));
  EXPECT_EQ(calls, (Calls{"outer:begin", "inner:begin"}));
  runtime_.RunFrames(3, 0.1f);
  EXPECT_EQ(calls, (Calls{"outer:begin", "inner:begin", "inner:0", "inner:1", "outer:end"}));
  EXPECT_EQ(runtime_.Routines().Count(), 0u);
}

// The two entries lie on either side of the wait, so the log shows both where the routine began
// and where it was resumed.
Routine EndOfFrameProbe(Calls* calls) {
  calls->push_back("routine:start");
  co_await WaitForEndOfFrame();
  calls->push_back("routine:end of frame");
}

TEST_F(RoutineTest, WaitForEndOfFrameResumesAfterLateUpdateAndRendering) {
  struct Probe : Behaviour {
    Calls* calls = nullptr;
    void Update() override {
      calls->push_back("update");
      // Runs to the wait inside Update, which puts routine:start before late. The wait is parked
      // ahead of this frame's end-of-frame point, so it resumes within the same Step and not a
      // frame later.
      if (!started) StartRoutine(EndOfFrameProbe(calls));
      started = true;
    }
    void LateUpdate() override { calls->push_back("late"); }
    bool started = false;
  };
  Calls calls;
  Probe* probe = SceneObject::Create("Probe")->AddComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  // Must be set before the first Step, because Update writes through the pointer.
  probe->calls = &calls;
  // Puts rendering into the same log, so its place before the end-of-frame resume can be checked.
  runtime_.AddSystem(FramePhase::Render, [&] { calls.push_back("render"); });
  runtime_.Step(0.1f);
  EXPECT_EQ(calls, (Calls{"update", "routine:start", "late", "render", "routine:end of frame"}));
}

// Loops without end, so the flag turns true only when the frame is destroyed from outside or an
// exception unwinds it. The guard is made before the first wait and therefore covers every later
// suspension.
Routine Guarded(std::shared_ptr<bool> destroyed, int* steps) {
  DestroyedFlag guard{std::move(destroyed)};
  while (true) {
    co_await NextFrame();
    ++*steps;
  }
}

// Each case ends the routine in another way after two frames; in all of them the frame must be
// destroyed and the scheduler must hold no chain afterwards.
TEST_F(RoutineTest, ARoutineStopsWithItsObjectAndItsFrameIsDestroyed) {
  struct Case {
    const char* name;
    std::function<void(Runtime&, Host&)> end;
  };
  const Case cases[] = {
      {"deactivated", [](Runtime&, Host& host) { host.GetSceneObject().SetActive(false); }},
      {"parent deactivated",
       [](Runtime&, Host& host) {
         if (SceneObject* parent = host.GetSceneObject().Parent()) parent->SetActive(false);
       }},
      {"object destroyed", [](Runtime& r, Host& host) { r.Destroy(&host.GetSceneObject()); }},
      {"component destroyed", [](Runtime& r, Host& host) { r.DestroyImmediate(&host); }},
      {"stopped by handle", [](Runtime&, Host& host) { host.StopAllRoutines(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime runtime;
    SceneObject* parent = SceneObject::Create("Parent");
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();
    // Gives the host a parent, so that one case can deactivate it from above while its own object
    // is left alone.
    host->GetSceneObject().SetParent(parent);
    auto destroyed = std::make_shared<bool>(false);
    int steps = 0;
    ASSERT_TRUE(host->StartRoutine(Guarded(destroyed, &steps)));
    runtime.RunFrames(2, 0.1f);
    EXPECT_EQ(steps, 2);
    c.end(runtime, *host);
    runtime.RunFrames(2, 0.1f);
    EXPECT_TRUE(*destroyed);
    // One step beyond the two already counted is allowed, for an ending that takes effect only
    // during the next frame.
    EXPECT_LE(steps, 3);
    EXPECT_EQ(runtime.Routines().Count(), 0u);
  }
}

TEST_F(RoutineTest, DisablingTheComponentDoesNotStopItsRoutines) {
  Host* host = MakeHost();
  int steps = 0;
  host->StartRoutine(Guarded(std::make_shared<bool>(false), &steps));
  // Disabling the component leaves its object active, and a routine's life follows the object, so
  // both frames still count a step.
  host->SetEnabled(false);
  runtime_.RunFrames(2, 0.1f);
  EXPECT_EQ(steps, 2);
}

Routine DeactivatesItself(Host* host, std::shared_ptr<bool> destroyed, bool* after) {
  DestroyedFlag guard{std::move(destroyed)};
  co_await NextFrame();
  // Asks for the stop of the routine that is executing. The scheduler cannot destroy a running
  // frame, so it notes the request and the body continues.
  host->GetSceneObject().SetActive(false);
  *after = true;  // runs on to the next wait, then the frame goes
  // The coroutine suspends here and is destroyed, so the assignment after it is not reached and
  // after stays true.
  co_await NextFrame();
  *after = false;
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
  Host* host = MakeHost();
  auto destroyed = std::make_shared<bool>(false);
  bool after = false;
  host->StartRoutine(DeactivatesItself(host, destroyed, &after));
  runtime_.RunFrames(3, 0.1f);
  EXPECT_TRUE(after);
  EXPECT_TRUE(*destroyed);
}

// Throws after a wait, so the exception comes out of a resume by the frame loop and not out of
// StartRoutine.
Routine Throws(int* steps) {
  co_await NextFrame();
  ++*steps;
  throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndNamesTheObject) {
  LogCapture log;
  Host* host = MakeHost("Spawner");
  int failing = 0;
  int healthy = 0;
  // Started first, so in frame 1 it fails before the healthy routine's turn in the same pass. The
  // healthy one still gets all 3 of its steps.
  host->StartRoutine(Throws(&failing));
  host->StartRoutine(Guarded(std::make_shared<bool>(false), &healthy));
  runtime_.RunFrames(3, 0.1f);
  EXPECT_EQ(failing, 1);
  EXPECT_EQ(healthy, 3);
  EXPECT_TRUE(log.Contains("routine failed"));
  EXPECT_TRUE(log.Contains("'Spawner'"));
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
  LogCapture log;
  Host* host = MakeHost("Asleep");
  host->GetSceneObject().SetActive(false);
  bool done = false;
  // The null handle tells the caller that nothing was started; the frames run afterwards confirm
  // that the flag stays unset.
  EXPECT_FALSE(host->StartRoutine(AwaitThenSet(NextFrame(), &done)));
  runtime_.RunFrames(2, 0.1f);
  EXPECT_FALSE(done);
  EXPECT_TRUE(log.Contains("'Asleep' is inactive"));
}

TEST_F(RoutineTest, StopRoutineEndsOneRoutine) {
  Host* host = MakeHost();
  int first = 0;
  int second = 0;
  const RoutineHandle handle = host->StartRoutine(Guarded(std::make_shared<bool>(false), &first));
  host->StartRoutine(Guarded(std::make_shared<bool>(false), &second));
  runtime_.Step(0.1f);
  // Stopped between frames, while it is parked, so its frame goes at once. The first count stays
  // at 1 and the other routine reaches 2.
  host->StopRoutine(handle);
  runtime_.Step(0.1f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(host->RunningRoutineCount(), 1);
}

}  // namespace
}  // namespace Engine
