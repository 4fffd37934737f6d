/*
 * Checks the clocks and the frame loop by driving a real Runtime with chosen frame lengths, so no
 * test waits for actual time. Each test builds its own Runtime on the stack, and the static Time
 * functions then read that one. The last two tests cover the order of phases within a frame and
 * what happens to systems that are removed or throw.
 */
#include "engine/time/time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

// Fixed steps follow the sum of the clamped, scaled deltas divided by 0.02. Half speed gives 5 *
// 0.05 = 0.25 seconds, so 12 whole steps with half a step left over. The hitch gives 5 * 1/3 =
// 1.67 seconds, so 83 steps, although 10 real seconds went by.
TEST(TimeTest, ScaledUnscaledAndRealTimeAdvanceByTheirRules) {
  struct Case {
    const char* name;
    float timeScale;
    float dt;
    float deltaTime;
    float unscaledDeltaTime;
    int fixedSteps;  // over 5 frames
  };
  const Case cases[] = {
      {"normal", 1.0f, 0.1f, 0.1f, 0.1f, 25},
      {"half speed", 0.5f, 0.1f, 0.05f, 0.1f, 12},
      {"frozen", 0.0f, 0.1f, 0.0f, 0.1f, 0},
      {"long hitch is clamped", 1.0f, 2.0f, 1.0f / 3.0f, 2.0f, 83},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime runtime;
    Time::SetTimeScale(c.timeScale);
    int fixedSteps = 0;
    runtime.AddSystem(FramePhase::FixedStep, [&] {
      ++fixedSteps;
      // Checked inside the callback because DeltaTime switches to the fixed value only while a
      // step runs; the checks after RunFrames see the frame's own delta.
      EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::FixedDeltaTime());
    });
    runtime.RunFrames(5, c.dt);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), c.deltaTime);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), c.unscaledDeltaTime);
    EXPECT_NEAR(Time::CurrentTime(), 5 * c.deltaTime, 1e-4);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 5 * c.dt, 1e-4);
    EXPECT_EQ(Time::FrameCount(), 5);
    EXPECT_EQ(fixedSteps, c.fixedSteps);
  }
}

// NaN is in the list because plain range comparisons would let it through. The runtime is created
// before the bad values so that they are refused for their range, not for want of a runtime.
TEST(TimeTest, BadValuesAreRefusedWithALogLine) {
  Runtime runtime;
  LogCapture log;
  for (const float scale : {-1.0f, 101.0f, std::numeric_limits<float>::quiet_NaN()})
    Time::SetTimeScale(scale);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  Time::SetFixedDeltaTime(0.0f);
  EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
  // A negative frame length still counts as a frame, but adds no time.
  runtime.Step(-0.5f);
  EXPECT_EQ(Time::UnscaledDeltaTime(), 0.0f);
  EXPECT_EQ(Time::FrameCount(), 1);
  EXPECT_TRUE(log.Contains("out of range"));
  EXPECT_TRUE(log.Contains("not a valid duration"));
}

// Holds only if no Runtime is alive, so the other tests must not leave one behind.
TEST(TimeTest, WithoutARuntimeTimeReadsZero) {
  EXPECT_EQ(Runtime::Current(), nullptr);
  EXPECT_EQ(Time::DeltaTime(), 0.0f);
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

// Systems are registered in a shuffled order, so the expected list can only come from their
// phases. Within a phase the behaviour's method runs before the systems, and a zero delay fires
// between the Update systems and LateUpdate.
TEST(FrameLoopTest, PhasesRunInTheDocumentedOrder) {
  Runtime runtime;
  std::vector<std::string> order;
  struct Probe : Behaviour {
    std::vector<std::string>* order = nullptr;
    void FixedUpdate() override { order->push_back("FixedUpdate"); }
    void Update() override { order->push_back("Update"); }
    void LateUpdate() override { order->push_back("LateUpdate"); }
  };
  Probe* probe = SceneObject::Create("Probe")->AddComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  // Must be set before Step, since the overrides dereference it.
  probe->order = &order;
  const std::pair<FramePhase, const char*> phases[] = {
      {FramePhase::Render, "render"},           {FramePhase::Web, "web"},
      {FramePhase::LateUpdate, "late systems"}, {FramePhase::Update, "update systems"},
      {FramePhase::FixedStep, "physics"},       {FramePhase::Input, "input"}};
  for (const auto& [phase, name] : phases) {
    runtime.AddSystem(phase, [&order, label = name] { order.push_back(label); });
  }
  runtime.Delayed().After(0.0, TimeKind::Scaled, [&] { order.push_back("delayed"); });
  // Exactly one default fixed step long, so FixedUpdate and physics appear once each.
  runtime.Step(0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"input", "FixedUpdate", "physics", "Update", "update systems",
                                             "delayed", "LateUpdate", "late systems", "web", "render"}));
}

// The count of 1 after two frames proves both points: the counting system still ran in the frame
// where the other threw, and did not run again once removed. The throwing system stays registered
// throughout.
TEST(FrameLoopTest, ASystemCanBeRemovedAndAThrowingOneDoesNotStopTheFrame) {
  Runtime runtime;
  LogCapture log;
  int runs = 0;
  runtime.AddSystem(FramePhase::Update, [] { throw std::runtime_error("system broke"); });
  const SystemId id = runtime.AddSystem(FramePhase::Update, [&] { ++runs; });
  runtime.Step(0.1f);
  runtime.RemoveSystem(id);
  runtime.Step(0.1f);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(log.Contains("system broke"));
}

}  // namespace
}  // namespace Engine
