/*
 * Steps a real Runtime with EngineServices hooked in and observes the effects from outside:
 * tweened values, key states, unsaved preferences and the current instance. In each test the
 * services are declared after the runtime and so die first, as their destructor unhooks them from
 * it.
 */
#include "engine/engine_services.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/tween/tweens.h"

namespace Engine {
namespace {

// Five frames of 0.05 s are 0.25 s, half of the 0.5 s tween, so a linear ease stands at 0.5. Ten
// more pass the end, and the value stops at 1.
TEST(EngineServicesTest, TweensAdvanceWithTheFramesOfTheRuntime) {
  Runtime runtime;
  EngineServices services(runtime);
  float value = 0.0f;
  Tweens::To(
      services.Tweens(), [&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
      .SetEase(Ease::Linear);

  runtime.RunFrames(5, 0.05f);
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  runtime.RunFrames(10, 0.05f);
  EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST(EngineServicesTest, InputEdgesBelongToTheFrameThatBeganThem) {
  Runtime runtime;
  InputState input;
  EngineServices services(runtime, &input);
  ASSERT_EQ(&Input::Current(), &input);

  // The queued press takes effect when the next step begins the input frame. One step later the
  // edge is gone, but the key still counts as held.
  input.Queue(KeyEvent{KeyCode::Escape, true, false});
  runtime.Step(0.02f);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  runtime.Step(0.02f);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
}

TEST(EngineServicesTest, PreferencesAreWrittenOnPauseAndQuit) {
  Runtime runtime;
  EngineServices services(runtime);
  Preferences& preferences = Preferences::Default();

  preferences.SetInt("engine-services-test", 1);
  runtime.Pause(false);
  EXPECT_TRUE(preferences.HasUnsavedChanges()) << "a resume writes nothing";
  runtime.Pause(true);
  EXPECT_FALSE(preferences.HasUnsavedChanges());

  preferences.SetInt("engine-services-test", 2);
  runtime.Quit();
  EXPECT_FALSE(preferences.HasUnsavedChanges());
}

TEST(EngineServicesTest, RemovingTheServicesUnhooksThemFromTheFrame) {
  Runtime runtime;
  float value = 0.0f;
  {
    EngineServices services(runtime);
    EXPECT_EQ(EngineServices::Current(), &services);
    Tweens::To(
        services.Tweens(), [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
  }
  EXPECT_EQ(EngineServices::Current(), nullptr);
  runtime.RunFrames(3, 0.1f);
  EXPECT_EQ(value, 0.0f);
}

}  // namespace
}  // namespace Engine
