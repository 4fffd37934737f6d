/*
 * Checks tasks on a stepped Runtime: results passed between nested tasks, awaiting a Routine,
 * cancellation, exceptions, shutdown and a start without a runtime. RunTask takes each task to its
 * first wait, and the steps after that resume it. Results come back through callbacks or pointers,
 * and DestroyedFlag shows that a task's frame was torn down.
 */
#include "engine/time/task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/log.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

struct DestroyedFlag {
  std::shared_ptr<bool> flag;
  ~DestroyedFlag() {
    if (flag) *flag = true;
  }
};

Task<int> AddLater(int a, int b) {
  co_await NextFrame();
  co_return a + b;
}

// The first await gives 1 + 2 = 3 in frame 1. The second begins in that frame, so its own wait
// ends in frame 2 with 3 + 4 = 7.
Task<int> SumOfThree() {
  const int first = co_await AddLater(1, 2);
  const int second = co_await AddLater(first, 4);
  co_return second;
}

Routine Pause(int frames) {
  co_await WaitFrames(frames);
}

Task<void> AwaitsARoutine(int* stage) {
  *stage = 1;
  co_await Pause(2);
  *stage = 2;
}

TEST(TaskTest, TasksAwaitEachOtherWithResultsAndRunOnTheFrameLoop) {
  Runtime runtime;
  int result = 0;
  // The explicit int is needed, because T cannot be deduced from a lambda passed as a
  // std::function.
  const RoutineHandle handle = RunTask<int>(SumOfThree(), [&](int value) { result = value; });
  EXPECT_TRUE(IsTaskRunning(handle));
  runtime.Step(0.1f);
  EXPECT_EQ(result, 0);
  runtime.Step(0.1f);
  EXPECT_EQ(result, 7);
  EXPECT_FALSE(IsTaskRunning(handle));
}

TEST(TaskTest, ATaskCanAwaitAnEngineRoutine) {
  Runtime runtime;
  int stage = 0;
  RunTask(AwaitsARoutine(&stage));
  EXPECT_EQ(stage, 1);
  runtime.Step(0.1f);
  EXPECT_EQ(stage, 1);
  runtime.Step(0.1f);
  EXPECT_EQ(stage, 2);
}

Task<void> Forever(std::shared_ptr<bool> destroyed, int* steps) {
  DestroyedFlag guard{std::move(destroyed)};
  while (true) {
    co_await WaitForSecondsRealtime(0.1f);
    ++*steps;
  }
}

TEST(TaskTest, ACancelledTaskIsDestroyedAtItsNextWait) {
  Runtime runtime;
  CancellationSource source;
  auto destroyed = std::make_shared<bool>(false);
  int steps = 0;
  RunTask(Forever(destroyed, &steps), source.Token());
  runtime.RunFrames(2, 0.1f);
  EXPECT_EQ(steps, 2);
  source.Cancel();
  // Cancelling alone destroys nothing; the scheduler sees the token in its next pass and ends the
  // task before it could take a third step.
  EXPECT_FALSE(*destroyed);
  runtime.Step(0.1f);
  EXPECT_TRUE(*destroyed);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(runtime.Routines().Count(), 0u);
}

Task<int> Fails() {
  co_await NextFrame();
  throw std::runtime_error("no answer");
}

Task<void> Catches(bool* caught) {
  try {
    co_await Fails();
  } catch (const std::runtime_error&) {
    *caught = true;
  }
}

// Both tasks fail in frame 1. One handles the exception at its await; in the other it leaves the
// wrapper before the callback is reached, so nothing is delivered and the error is logged.
TEST(TaskTest, ANestedExceptionRethrowsAtTheAwaitAndAnUncaughtOneIsLogged) {
  Runtime runtime;
  LogCapture log;
  bool caught = false;
  RunTask(Catches(&caught));
  bool delivered = false;
  RunTask<int>(Fails(), [&](int) { delivered = true; });
  runtime.RunFrames(2, 0.1f);
  EXPECT_TRUE(caught);
  EXPECT_FALSE(delivered);
  EXPECT_TRUE(log.Contains("no answer"));
}

TEST(TaskTest, TasksLeftAtShutdownAreDestroyedOnce) {
  auto destroyed = std::make_shared<bool>(false);
  int steps = 0;
  {
    // Leaves the scope with the task still parked, so its frame has to be destroyed along with the
    // runtime.
    Runtime runtime;
    RunTask(Forever(destroyed, &steps));
    runtime.Step(0.1f);
  }
  EXPECT_TRUE(*destroyed);
}

TEST(TaskTest, WithoutARuntimeNothingRuns) {
  LogCapture log;
  int steps = 0;
  auto destroyed = std::make_shared<bool>(false);
  // A task does nothing until it is run, so a refused one has taken no step.
  EXPECT_FALSE(RunTask(Forever(destroyed, &steps)));
  EXPECT_EQ(steps, 0);
  EXPECT_TRUE(log.Contains("RunTask without a runtime"));
}

}  // namespace
}  // namespace Engine
