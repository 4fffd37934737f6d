/*
 * Feeds InputState hand-made events, begins a frame and checks what the queries report. The table
 * tests describe a case as a row of frames run through one state, so what must last between
 * frames, such as a held key or a taken mark, is checked along with the edges. Keys come first,
 * then mouse and touches, and last the static Input calls. Each test builds its own InputState, so
 * no test depends on another.
 */
#include "engine/input/input_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"
#include "engine/log.h"

namespace Engine {
namespace {

constexpr KeyCode kKey = KeyCode::Return;

KeyEvent Down() {
  return KeyEvent{kKey, true, false};
}
KeyEvent Up() {
  return KeyEvent{kKey, false, false};
}
// Carries down = true just like a press; the last flag alone tells them apart, and it makes Apply
// skip the event.
KeyEvent Repeat() {
  return KeyEvent{kKey, true, true};
}

// One step of a case: the events queued before BeginFrame, then the answers expected of GetKey,
// GetKeyDown and GetKeyUp after it.
struct KeyFrame {
  std::vector<KeyEvent> events;
  bool held;
  bool down;
  bool up;
};

// The frames run in order on the same state, so the expectations of a frame depend on the ones
// before it.
struct KeyEdgeCase {
  const char* name;
  std::vector<KeyFrame> frames;
};

// In the release and press again case, the second frame starts with the key held: Up clears held
// and marks a release, then Down sets held and marks a press, so all three answers are true. The
// repeat without a press stays false throughout, because a repeat never reaches ApplyKey.
TEST(InputStateKeys, ComputesEdgesPerFrame) {
  const KeyEdgeCase cases[] = {
      {"press", {{{Down()}, true, true, false}, {{}, true, false, false}}},
      {"press and release in one frame", {{{Down(), Up()}, false, true, true}, {{}, false, false, false}}},
      {"release, press again in one frame",
       {{{Down()}, true, true, false}, {{Up(), Down()}, true, true, true}}},
      {"auto-repeat is no press",
       {{{Down()}, true, true, false},
        {{Repeat(), Repeat()}, true, false, false},
        {{Up()}, false, false, true}}},
      {"repeat without a press is dropped", {{{Repeat()}, false, false, false}}},
      {"second down while held is no press", {{{Down()}, true, true, false}, {{Down()}, true, false, false}}},
      {"hold across frames",
       {{{Down()}, true, true, false}, {{}, true, false, false}, {{}, true, false, false}}},
      {"release", {{{Down()}, true, true, false}, {{Up()}, false, false, true}, {{}, false, false, false}}},
      {"release without a press is dropped", {{{Up()}, false, false, false}}},
  };
  for (const KeyEdgeCase& c : cases) {
    // A new state per case, so that a key left held by one case cannot swallow the first press of
    // the next.
    InputState state;
    for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
      SCOPED_TRACE(testing::Message() << c.name << ", frame " << frame + 1);
      const KeyFrame& expected = c.frames[frame];
      for (const KeyEvent& event : expected.events)
        state.Queue(event);
      state.BeginFrame();
      EXPECT_EQ(state.GetKey(kKey), expected.held);
      EXPECT_EQ(state.GetKeyDown(kKey), expected.down);
      EXPECT_EQ(state.GetKeyUp(kKey), expected.up);
      // Holds because no other key is used in this table, so any press is a press of kKey.
      EXPECT_EQ(state.AnyKeyDown(), expected.down);
    }
  }
}

// Code 9999 lies beyond kKeyCodeLimit, 512. Its event is logged and dropped without disturbing the
// valid one queued before it, and a query for it answers false instead of indexing the bitset.
TEST(InputStateKeys, KeepsKeysApartAndDropsInvalidCodes) {
  InputState state;
  // Has to exist before BeginFrame, since the warning is written while events are applied, not
  // when they are queued.
  LogCapture log;
  state.Queue(KeyEvent{KeyCode::Escape, true, false});
  state.Queue(KeyEvent{static_cast<KeyCode>(9999), true, false});
  state.BeginFrame();
  EXPECT_TRUE(state.GetKeyDown(KeyCode::Escape));
  EXPECT_FALSE(state.GetKey(KeyCode::Return));
  EXPECT_FALSE(state.GetKey(static_cast<KeyCode>(9999)));
  EXPECT_TRUE(log.Contains("invalid key code 9999"));
}

// The presses get a frame of their own before focus is lost. In the same frame the touch would
// have just begun, and its cancelling would wait for the next frame.
TEST(InputStateKeys, FocusLossReleasesEverythingHeld) {
  InputState state;
  state.Queue(KeyEvent{KeyCode::LeftShift, true, false});
  state.Queue(MouseButtonEvent{0, true, {10, 10}});
  state.BeginFrame();
  state.Queue(FocusLostEvent{});
  state.BeginFrame();
  EXPECT_TRUE(state.GetKeyUp(KeyCode::LeftShift));
  EXPECT_TRUE(state.GetMouseButtonUp(0));
  EXPECT_FALSE(state.AnyKey());
  // Pressing mouse button 0 also started touch 0, so losing focus has a touch to cancel.
  ASSERT_EQ(state.TouchCount(), 1);
  EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Canceled);
  state.BeginFrame();
  EXPECT_EQ(state.TouchCount(), 0);
}

// Two back controls that both answer the back key, asked in their order every frame.
struct BackFrame {
  std::vector<KeyEvent> events;
  int acted;   // how many of the two controls acted
  bool taken;  // IsKeyPressTaken after they had their turn
};

// Asks twice per frame, as two controls would. In the last frame of the new press case, the
// release keeps the old mark, the press after it clears the mark, and the first caller can take
// again. A press released within its frame can still be taken, because taking looks at the press
// edge and not at whether the key is held.
TEST(InputStateKeys, ABackPressIsTakenByTheFirstControlOnly) {
  const KeyEvent press{kBackKey, true, false};
  const KeyEvent release{kBackKey, false, false};
  const struct {
    const char* name;
    std::vector<BackFrame> frames;
  } cases[] = {
      {"one press, two controls", {{{press}, 1, true}, {{}, 0, true}}},
      {"the mark holds through the release", {{{press}, 1, true}, {{release}, 0, true}, {{}, 0, true}}},
      {"a new press is untaken again",
       {{{press}, 1, true}, {{release}, 0, true}, {{press}, 1, true}, {{release, press}, 1, true}}},
      {"press and release in one frame", {{{press, release}, 1, true}}},
      {"auto-repeat is no new press", {{{press}, 1, true}, {{KeyEvent{kBackKey, true, true}}, 0, true}}},
      {"no press, nothing taken", {{{}, 0, false}}},
  };
  for (const auto& c : cases) {
    InputState state;
    for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
      SCOPED_TRACE(testing::Message() << c.name << ", frame " << frame + 1);
      const BackFrame& expected = c.frames[frame];
      for (const KeyEvent& event : expected.events)
        state.Queue(event);
      state.BeginFrame();
      const bool firstActs = state.TakeKeyDown(kBackKey);
      const bool secondActs = state.TakeKeyDown(kBackKey);
      EXPECT_EQ(int{firstActs} + int{secondActs}, expected.acted);
      EXPECT_FALSE(secondActs) << "the second control never acts on a press the first took";
      EXPECT_EQ(state.IsKeyPressTaken(kBackKey), expected.taken);
      // Wherever a press occurs in this table one control takes it, so the press edge and acted ==
      // 1 must agree.
      EXPECT_EQ(state.GetKeyDown(kBackKey), expected.acted == 1) << "taking does not hide the press";
    }
  }
}

// Taking Return must leave the back key's mark alone. In the second frame the back key's press
// edge is gone, so there is nothing to take and its mark stays false.
TEST(InputStateKeys, AnUntakenPressStaysUntakenAndKeysAreTakenApart) {
  InputState state;
  state.Queue(KeyEvent{kBackKey, true, false});
  state.Queue(KeyEvent{KeyCode::Return, true, false});
  state.BeginFrame();
  EXPECT_TRUE(state.TakeKeyDown(KeyCode::Return));
  EXPECT_FALSE(state.IsKeyPressTaken(kBackKey));
  state.Queue(KeyEvent{kBackKey, false, false});
  state.BeginFrame();
  EXPECT_FALSE(state.TakeKeyDown(kBackKey)) << "a release is no press to take";
  EXPECT_FALSE(state.IsKeyPressTaken(kBackKey));
  EXPECT_FALSE(state.TakeKeyDown(static_cast<KeyCode>(9999)));
  EXPECT_FALSE(state.IsKeyPressTaken(static_cast<KeyCode>(9999)));
}

// Position and delta come from the end of each frame. In the second frame the stop at (110, 190)
// is overwritten, so the delta is (130, 180) - (100, 200) = (30, -20). The release at (135, 180)
// still reports the last movement, (5, 0), in the Ended frame.
TEST(InputStatePointer, MouseDragIsTouchZeroBeganMovedStationaryEnded) {
  InputState state;
  const struct {
    std::vector<InputEvent> events;
    TouchPhase phase;
    glm::vec2 position;
    glm::vec2 delta;
    bool buttonHeld;
    bool buttonDown;
    bool buttonUp;
  } frames[] = {
      {{MouseButtonEvent{0, true, {100, 200}}}, TouchPhase::Began, {100, 200}, {0, 0}, true, true, false},
      {{MouseMoveEvent{{110, 190}}, MouseMoveEvent{{130, 180}}},
       TouchPhase::Moved,
       {130, 180},
       {30, -20},
       true,
       false,
       false},
      {{}, TouchPhase::Stationary, {130, 180}, {0, 0}, true, false, false},
      {{MouseButtonEvent{0, false, {135, 180}}}, TouchPhase::Ended, {135, 180}, {5, 0}, false, false, true},
  };
  for (std::size_t i = 0; i < std::size(frames); ++i) {
    SCOPED_TRACE(testing::Message() << "frame " << i + 1);
    for (const InputEvent& event : frames[i].events)
      state.Queue(event);
    state.BeginFrame();
    ASSERT_EQ(state.TouchCount(), 1);
    const Touch touch = state.GetTouch(0);
    EXPECT_EQ(touch.fingerId, 0);
    EXPECT_EQ(touch.phase, frames[i].phase);
    EXPECT_EQ(touch.position, frames[i].position);
    EXPECT_EQ(touch.deltaPosition, frames[i].delta);
    EXPECT_EQ(state.MousePosition(), frames[i].position);
    EXPECT_EQ(state.GetMouseButton(0), frames[i].buttonHeld);
    EXPECT_EQ(state.GetMouseButtonDown(0), frames[i].buttonDown);
    EXPECT_EQ(state.GetMouseButtonUp(0), frames[i].buttonUp);
  }
  state.BeginFrame();
  EXPECT_EQ(state.TouchCount(), 0);
}

// The move finds no held finger 0 and button 1 is not mirrored to a touch, so the list stays
// empty. The later event decides the position, (7, 8).
TEST(InputStatePointer, HoverAndOtherButtonsMoveTheMouseWithoutATouch) {
  InputState state;
  state.Queue(MouseMoveEvent{{5, 6}});
  state.Queue(MouseButtonEvent{1, true, {7, 8}});
  state.BeginFrame();
  EXPECT_EQ(state.TouchCount(), 0);
  EXPECT_EQ(state.MousePosition(), glm::vec2(7, 8));
  EXPECT_TRUE(state.GetMouseButtonDown(1));
  EXPECT_TRUE(state.GetKey(KeyCode::Mouse1));
  EXPECT_FALSE(state.GetMouseButton(0));
}

// The release reaches the button at once but waits for the touch, which began in the same frame.
TEST(InputStatePointer, ClickInsideOneFrameShowsBothButtonEdgesAndBothTouchPhases) {
  InputState state;
  state.Queue(MouseButtonEvent{0, true, {40, 50}});
  state.Queue(MouseButtonEvent{0, false, {40, 50}});
  state.BeginFrame();
  EXPECT_TRUE(state.GetMouseButtonDown(0));
  EXPECT_TRUE(state.GetMouseButtonUp(0));
  EXPECT_FALSE(state.GetMouseButton(0));
  ASSERT_EQ(state.TouchCount(), 1);
  EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Began);

  state.BeginFrame();
  // The carried Up goes to the touch alone, so the button does not report a second release.
  EXPECT_FALSE(state.GetMouseButtonDown(0));
  EXPECT_FALSE(state.GetMouseButtonUp(0));
  ASSERT_EQ(state.TouchCount(), 1);
  EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Ended);

  state.BeginFrame();
  EXPECT_EQ(state.TouchCount(), 0);
}

// Touches keep the order of their Down events, so finger 3 stays at index 1 in the frame it ends,
// even though its Up comes before finger 0's Move. Only finger 0 moves the mouse position.
TEST(InputStatePointer, FingersKeepTheirIdsAndFingerZeroDrivesTheMouse) {
  InputState state;
  state.Queue(TouchEvent{0, TouchAction::Down, {10, 10}});
  state.Queue(TouchEvent{3, TouchAction::Down, {300, 300}});
  state.BeginFrame();
  ASSERT_EQ(state.TouchCount(), 2);
  EXPECT_EQ(state.GetTouch(0).fingerId, 0);
  EXPECT_EQ(state.GetTouch(1).fingerId, 3);
  EXPECT_TRUE(state.GetMouseButtonDown(0));
  EXPECT_EQ(state.MousePosition(), glm::vec2(10, 10));

  state.Queue(TouchEvent{3, TouchAction::Up, {320, 300}});
  state.Queue(TouchEvent{0, TouchAction::Move, {12, 10}});
  state.BeginFrame();
  EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(state.GetTouch(1).phase, TouchPhase::Ended);
  EXPECT_TRUE(state.GetMouseButton(0));

  state.BeginFrame();
  ASSERT_EQ(state.TouchCount(), 1);
  EXPECT_EQ(state.GetTouch(0).fingerId, 0);
}

// The first frame adds 1 and 2 to get 3; the second starts again from zero.
TEST(InputStatePointer, SumsScrollingOverOneFrameOnly) {
  InputState state;
  state.Queue(MouseScrollEvent{{0, 1}});
  state.Queue(MouseScrollEvent{{0, 2}});
  state.BeginFrame();
  EXPECT_EQ(state.MouseScrollDelta(), glm::vec2(0, 3));
  state.BeginFrame();
  EXPECT_EQ(state.MouseScrollDelta(), glm::vec2(0, 0));
}

// No frame has begun, so there are no touches and even index 0 is out of range. The result is a
// default Touch.
TEST(InputStatePointer, TouchOutOfRangeIsLoggedAndSafe) {
  InputState state;
  LogCapture log;
  const Touch touch = state.GetTouch(0);
  EXPECT_EQ(touch.fingerId, -1);
  EXPECT_EQ(touch.phase, TouchPhase::Canceled);
  EXPECT_TRUE(log.Contains("GetTouch(0) is out of range"));
}

// The static calls must reach this state inside the block and stop doing so once the scoped object
// is gone. The second TakeBackPress fails because the first one marked the Escape press as taken.
TEST(Input, StaticCallsReadTheCurrentState) {
  InputState state;
  {
    ScopedCurrentInput current(state);
    state.Queue(KeyEvent{KeyCode::Escape, true, false});
    state.BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::TakeBackPress());
    EXPECT_FALSE(Input::TakeBackPress());
    EXPECT_TRUE(Input::IsBackPressTaken());
    EXPECT_EQ(&Input::Current(), &state);
  }
  EXPECT_NE(&Input::Current(), &state);
}

}  // namespace
}  // namespace Engine
