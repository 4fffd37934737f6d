#include "services/native/native_back_press.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/platform/platform.h"
#include "engine/runtime.h"

namespace GameClient {
namespace {

// One frame in which the test's input state sees the given key events.
void Frame(Engine::Runtime& runtime, Engine::InputState& input,
           std::initializer_list<Engine::KeyEvent> keys) {
  for (const Engine::KeyEvent& key : keys)
    input.Queue(key);
  input.BeginFrame();
  runtime.Step(0.016f);
}

TEST(NativeBackPressTest, QuitsWhenTheBackKeyIsReleasedOnAPhoneOnly) {
  Engine::Runtime runtime;
  Engine::InputState input;
  Engine::InputState* previous = Engine::Input::SetCurrent(&input);
  int backs = 0;
  auto* watcher = runtime.CreateObject("Back")->AddComponent<NativeBackPress>();
  watcher->SetBackAction([&] { ++backs; });

  Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop);
  Frame(runtime, input, {{Engine::KeyCode::Escape, true}});
  Frame(runtime, input, {{Engine::KeyCode::Escape, false}});
  EXPECT_EQ(backs, 0) << "the desktop keeps its Escape";

  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  Frame(runtime, input, {{Engine::KeyCode::Escape, true}});
  EXPECT_EQ(backs, 0) << "not on the press";
  Frame(runtime, input, {{Engine::KeyCode::Escape, false}});
  EXPECT_EQ(backs, 1);
  Frame(runtime, input, {});
  EXPECT_EQ(backs, 1) << "once per release";

  Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop);
  Engine::Input::SetCurrent(previous);
}

}  // namespace
}  // namespace GameClient
