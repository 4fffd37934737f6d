#include "engine/window/sdl_input_source.h"

#include <gtest/gtest.h>

#include "engine/input/input_state.h"
#include "engine/window/sdl_key_map.h"

namespace Engine {
namespace {

SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = sym;
  event.key.repeat = repeat ? 1 : 0;
  return event;
}

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.which = which;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

TEST(SdlKeyMapTest, KeysAndButtonsGoThroughTheTables) {
  const struct {
    SDL_Keycode sdl;
    KeyCode key;
  } keys[] = {{SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},
              {SDLK_0, KeyCode::Alpha0},      {SDLK_9, KeyCode::Alpha9},
              {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape},
              {SDLK_UP, KeyCode::UpArrow},    {SDLK_LEFT, KeyCode::LeftArrow},
              {SDLK_RETURN, KeyCode::Return}, {SDLK_KP_0, KeyCode::Keypad0},
              {SDLK_KP_9, KeyCode::Keypad9},  {SDLK_F12, KeyCode::F12},
              {SDLK_MENU, KeyCode::Menu},     {SDLK_LSHIFT, KeyCode::LeftShift},
              {SDLK_VOLUMEUP, KeyCode::None}};
  for (const auto& k : keys)
    EXPECT_EQ(KeyCodeFromSdlKey(k.sdl), k.key) << SDL_GetKeyName(k.sdl);
  const struct {
    SDL_GameControllerButton button;
    KeyCode key;
  } buttons[] = {{SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::UpArrow},
                 {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::DownArrow},
                 {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::LeftArrow},
                 {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::RightArrow},
                 {SDL_CONTROLLER_BUTTON_A, KeyCode::JoystickButton0},
                 {SDL_CONTROLLER_BUTTON_B, KeyCode::Escape},
                 {SDL_CONTROLLER_BUTTON_START, KeyCode::Menu},
                 {SDL_CONTROLLER_BUTTON_GUIDE, KeyCode::None},
                 {SDL_CONTROLLER_BUTTON_LEFTSTICK, KeyCode::None}};
  for (const auto& b : buttons)
    EXPECT_EQ(KeyCodeFromControllerButton(b.button), b.key) << static_cast<int>(b.button);
}

class SdlInputSourceTest : public ::testing::Test {
 protected:
  SdlInputSourceTest() {
    // A high-DPI window: 400 x 300 units, 800 x 600 pixels.
    source_.SetMetrics({400, 300, 800, 600});
    state_.AddSource(source_);
  }
  ~SdlInputSourceTest() override { state_.RemoveSource(source_); }

  SdlInputSource source_;
  InputState state_;
};

TEST_F(SdlInputSourceTest, KeysGiveEdgesAndRepeatsAreNoPresses) {
  source_.Translate(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  state_.BeginFrame();
  EXPECT_TRUE(state_.GetKeyDown(KeyCode::Escape));
  source_.Translate(Key(SDL_KEYDOWN, SDLK_ESCAPE, true));
  state_.BeginFrame();
  EXPECT_FALSE(state_.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(state_.GetKey(KeyCode::Escape));
  source_.Translate(Key(SDL_KEYUP, SDLK_ESCAPE));
  state_.BeginFrame();
  EXPECT_TRUE(state_.GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(source_.Translate(Key(SDL_KEYDOWN, SDLK_VOLUMEUP))) << "unmapped keys are dropped";
}

TEST_F(SdlInputSourceTest, MouseIsTouchZeroInPixelsFromTheBottomLeft) {
  source_.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
  state_.BeginFrame();
  ASSERT_EQ(state_.TouchCount(), 1);
  EXPECT_EQ(state_.GetTouch(0).fingerId, 0);
  EXPECT_EQ(state_.GetTouch(0).position, glm::vec2(200, 500));
  EXPECT_TRUE(state_.GetMouseButtonDown(0));
  EXPECT_FALSE(source_.Translate(Mouse(SDL_MOUSEBUTTONUP, 100, 50, SDL_TOUCH_MOUSEID)))
      << "mouse events made up from touches are dropped";
}

TEST_F(SdlInputSourceTest, FingersTakeTheLowestFreeNumber) {
  source_.Translate(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
  source_.Translate(Finger(SDL_FINGERDOWN, 12, 0.1f, 0.1f));
  state_.BeginFrame();
  ASSERT_EQ(state_.TouchCount(), 2);
  EXPECT_EQ(state_.GetTouch(0).fingerId, 0);
  EXPECT_EQ(state_.GetTouch(0).position, glm::vec2(400, 450));
  EXPECT_EQ(state_.GetTouch(1).fingerId, 1);
  source_.Translate(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
  state_.BeginFrame();
  source_.Translate(Finger(SDL_FINGERDOWN, 99, 0.9f, 0.9f));
  state_.BeginFrame();
  bool reused = false;
  for (const Touch& touch : state_.Touches())
    if (touch.fingerId == 0 && touch.phase == TouchPhase::Began) reused = true;
  EXPECT_TRUE(reused) << "a lifted finger's number is free again";
  EXPECT_FALSE(source_.Translate(Finger(SDL_FINGERMOTION, 5, 0, 0))) << "an unknown finger is ignored";
}

}  // namespace
}  // namespace Engine
