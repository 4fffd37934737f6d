/*
 * Steps a real runtime frame by frame with hand-made key events and counts how often the back
 * action runs. One test covers the platform and the moment of the key event, the other the contest
 * with dialogs that take the press. Platform and current input are global, so each test restores
 * them for those that follow.
 */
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
  // The events are queued before BeginFrame, so that they belong to the frame that Step then runs.
  for (const Engine::KeyEvent& key : keys)
    input.Queue(key);
  input.BeginFrame();
  runtime.Step(0.016f);
}

// A dialog's back control: closes on a back press it can take.
class BackControl final : public Engine::Behaviour {
 public:
  int closes = 0;

 protected:
  void Update() override {
    // Every live control asks in each frame, but a press is granted to just one of them.
    if (Engine::Input::TakeBackPress()) ++closes;
  }
};

TEST(NativeBackPressTest, QuitsWhenTheBackKeyIsReleasedOnAPhoneOnly) {
  Engine::Runtime runtime;
  Engine::InputState input;
  // The previous input is remembered because nothing restores it automatically in this test.
  Engine::InputState* previous = Engine::Input::SetCurrent(&input);
  int backs = 0;
  auto* watcher = runtime.CreateObject("Back")->AddComponent<NativeBackPress>();
  watcher->SetBackAction([&] { ++backs; });

  Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop);
  Frame(runtime, input, {{Engine::KeyCode::Escape, true}});
  // A full press and release, so only the platform can be what holds the action back.
  Frame(runtime, input, {{Engine::KeyCode::Escape, false}});
  EXPECT_EQ(backs, 0) << "the desktop keeps its Escape";

  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  Frame(runtime, input, {{Engine::KeyCode::Escape, true}});
  EXPECT_EQ(backs, 0) << "not on the press";
  Frame(runtime, input, {{Engine::KeyCode::Escape, false}});
  EXPECT_EQ(backs, 1);
  // A frame without events: the release must not be seen a second time.
  Frame(runtime, input, {});
  EXPECT_EQ(backs, 1) << "once per release";

  Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop);
  Engine::Input::SetCurrent(previous);
}

TEST(NativeBackPressTest, TheReleaseOfATakenPressDoesNotQuit) {
  Engine::Runtime runtime;
  Engine::InputState input;
  // Puts the earlier input back when the test ends, also when it ends early.
  Engine::ScopedCurrentInput current(input);
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  int quits = 0;
  // The quitter comes first, so its place in the frame is not what keeps it from quitting.
  auto* watcher = runtime.CreateObject("Back")->AddComponent<NativeBackPress>();
  watcher->SetBackAction([&] { ++quits; });
  auto* dialog = runtime.CreateObject("Dialog")->AddComponent<BackControl>();
  auto* lowerDialog = runtime.CreateObject("LowerDialog")->AddComponent<BackControl>();

  // Both dialogs try for the press in this frame, so a sum of 1 shows that the second was refused,
  // whichever came first.
  Frame(runtime, input, {{Engine::KeyCode::Escape, true}});
  EXPECT_EQ(dialog->closes + lowerDialog->closes, 1) << "one press closes one dialog";
  Frame(runtime, input, {{Engine::KeyCode::Escape, false}});
  EXPECT_EQ(quits, 0) << "the press closed a dialog";

  // Press and release share one frame: a dialog takes the press in Update, and the watcher sees
  // the release in LateUpdate, when it is already marked as taken.
  Frame(runtime, input, {{Engine::KeyCode::Escape, true}, {Engine::KeyCode::Escape, false}});
  EXPECT_EQ(dialog->closes + lowerDialog->closes, 2);
  EXPECT_EQ(quits, 0) << "a tap inside one frame that a dialog took";

  // With both controls gone nobody takes the next press, which also shows that the earlier taking
  // does not carry over to it.
  runtime.DestroyImmediate(dialog);
  runtime.DestroyImmediate(lowerDialog);
  Frame(runtime, input, {{Engine::KeyCode::Escape, true}});
  Frame(runtime, input, {{Engine::KeyCode::Escape, false}});
  EXPECT_EQ(quits, 1) << "with nothing left to close, the next press quits";

  Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop);
}

}  // namespace
}  // namespace GameClient
