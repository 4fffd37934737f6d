/*
 * Plays scripts through a real InputState, so the tests cover both the frame an event is delivered
 * in and the per-frame view that results. With the fixture, the script joins a new state and the
 * first BeginFrame is frame 1.
 */
#include "engine/input/input_scripted.h"

#include <gtest/gtest.h>

#include "engine/input/input_state.h"

namespace Engine {
namespace {

struct ScriptedFixture : testing::Test {
  ScriptedFixture() { state.AddSource(script); }
  // Members are destroyed in reverse order, script before state, so the script is detached while
  // both still exist.
  ~ScriptedFixture() override { state.RemoveSource(script); }

  InputState state;
  ScriptedInput script;
};

TEST_F(ScriptedFixture, TapPressesInOneFrameAndReleasesInTheNext) {
  script.Tap({50, 60});
  state.BeginFrame();
  EXPECT_TRUE(state.GetMouseButtonDown(0));
  EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Began);
  state.BeginFrame();
  EXPECT_TRUE(state.GetMouseButtonUp(0));
  EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(script.Finished());
}

TEST_F(ScriptedFixture, DragMovesOnceAFrameAndEndsAtItsTarget) {
  script.Drag({200, 100}, {140, 100}, 3);
  std::vector<TouchPhase> phases;
  std::vector<float> xs;
  float pressX = 0;
  // Ten is only an upper bound. The drag fills five frames (press, three moves, release), and the
  // loop stops at the first frame without a touch.
  for (int frame = 0; frame < 10; ++frame) {
    state.BeginFrame();
    if (state.TouchCount() == 0) break;
    const Touch touch = state.GetTouch(0);
    if (touch.phase == TouchPhase::Began) pressX = touch.position.x;
    phases.push_back(touch.phase);
    xs.push_back(touch.position.x);
  }
  const std::vector<TouchPhase> expectedPhases = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                                  TouchPhase::Moved, TouchPhase::Ended};
  EXPECT_EQ(phases, expectedPhases);
  // Each move covers 20 pixels, and the release repeats the target, hence 140 twice.
  EXPECT_EQ(xs, (std::vector<float>{200, 180, 160, 140, 140}));
  EXPECT_FLOAT_EQ(xs.back() - pressX, -60.0F);  // a leftward swipe of 60 pixels
}

TEST_F(ScriptedFixture, PlaysActionsAtTheirFrames) {
  script.KeyPress(KeyCode::Escape, 3);
  // Queued behind the press in the same frame; the key must still read as newly down in frame 3
  // alone.
  script.Repeat(KeyCode::Escape, 3);
  for (int frame = 1; frame <= 4; ++frame) {
    state.BeginFrame();
    SCOPED_TRACE(frame);
    EXPECT_EQ(state.GetKeyDown(KeyCode::Escape), frame == 3);
    EXPECT_EQ(state.GetKeyUp(KeyCode::Escape), frame == 4);
  }
}

TEST(ScriptedInput, ScriptAddedLateCountsFromTheStatesFrame) {
  InputState state;
  for (int i = 0; i < 5; ++i)
    state.BeginFrame();
  ScriptedInput script;
  // Queued for frames 1 and 2; adding the script after 5 frames shifts them to 6 and 7.
  script.KeyPress(KeyCode::Space);  // queued before it knows the state's frame
  state.AddSource(script);
  state.BeginFrame();
  EXPECT_TRUE(state.GetKeyDown(KeyCode::Space));
  EXPECT_FALSE(state.GetKeyUp(KeyCode::Space));
  state.BeginFrame();
  EXPECT_TRUE(state.GetKeyUp(KeyCode::Space));
  state.RemoveSource(script);
}

}  // namespace
}  // namespace Engine
