/*
 * Puts the frame picker through whole simulated runs without drawing anything. A table pairs
 * requested frame counts with the frame that first draws the board, and a second test holds the
 * board back for thirty frames before showing it.
 */
#include "app/screenshot_schedule.h"

#include <gtest/gtest.h>

namespace App {
namespace {

TEST(ScreenshotScheduleTest, PicksTheLastFrameAskedForOrTheFirstThatDrawsTheBoard) {
  const struct {
    const char* name;
    int frames;     // --frames
    int drawnFrom;  // the first frame that draws the board
    int picked;
  } cases[] = {
      {"drawn early: the last frame asked for", 3, 1, 3},
      {"one frame, drawn at once", 1, 1, 1},
      {"one frame, drawn later", 1, 40, 40},
      {"drawn on the last frame asked for", 5, 5, 5},
      {"drawn after the last frame asked for", 2, 7, 7},
      {"no frame count: as one", 0, 3, 3},
      {"a negative count: as one", -4, 1, 1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    ScreenshotSchedule schedule(each.frames);
    int due = 0;
    int dueFrame = 0;
    // Sixty frames outlast the latest pick, 40, so a second true would raise due to 2. With frames
    // 2 and drawnFrom 7, calls 2 to 6 return false because nothing is shown, and call 7 picks.
    for (int frame = 1; frame <= 60; ++frame) {
      if (schedule.NextFrame(frame >= each.drawnFrom)) {
        ++due;
        dueFrame = frame;
      }
    }
    EXPECT_EQ(due, 1);
    EXPECT_EQ(dueFrame, each.picked);
    EXPECT_EQ(schedule.PickedFrame(), each.picked);
    EXPECT_EQ(schedule.Frames(), 60);
  }
}

TEST(ScreenshotScheduleTest, NothingIsPickedWhileTheBoardIsNotDrawn) {
  ScreenshotSchedule schedule(2);
  for (int frame = 1; frame <= 30; ++frame)
    EXPECT_FALSE(schedule.NextFrame(false));
  EXPECT_EQ(schedule.PickedFrame(), 0);
  // One frame is written, however long the run goes on.
  EXPECT_TRUE(schedule.NextFrame(true));
  EXPECT_FALSE(schedule.NextFrame(true));
  EXPECT_EQ(schedule.PickedFrame(), 31);
}

}  // namespace
}  // namespace App
