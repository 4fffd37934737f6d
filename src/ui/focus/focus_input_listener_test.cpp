/*
 * Drives the listener through a scripted input source and checks which callbacks fire on which key
 * edge, that a held arrow counts once, and that an OK release coming too soon is dropped yet
 * announced. Each case builds its own ListenerRig, so the listener and its delay start afresh.
 * Keys go to the script first, the next Step lets the listener see them, and the call counts are
 * compared after that.
 */
#include "ui/focus/focus_input_listener.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/engine_services.h"
#include "engine/input/input_scripted.h"
#include "engine/input/input_state.h"
#include "engine/object/scene_object.h"
#include "engine/runtime.h"

namespace TavPlugin::Focus {
namespace {

using Engine::KeyCode;

// Members are built in this order and destroyed in reverse. The services take runtime and input,
// so both must come first. The callbacks hold this, so a rig must stay where it was made.
struct ListenerRig {
  Engine::InputState input;
  Engine::ScriptedInput script;
  Engine::Runtime runtime;
  Engine::EngineServices services{runtime, &input};
  FocusInputListener* listener = nullptr;
  std::map<std::string, int> calls;

  ListenerRig() {
    input.AddSource(script);
    listener = Engine::SceneObject::Create("Listener")->AddComponent<FocusInputListener>();
    const std::vector<std::pair<std::string, FocusInputListener::Signal*>> signals = {
        {"Left", &listener->OnLeft},
        {"Right", &listener->OnRight},
        {"Up", &listener->OnUp},
        {"Down", &listener->OnDown},
        {"PointerDown", &listener->OnPointerDown},
        {"PointerUp", &listener->OnPointerUp},
        {"PointerUpDropped", &listener->OnPointerUpDropped},
        {"BackDown", &listener->OnBackDown},
        {"BackUp", &listener->OnBackUp},
        {"Menu", &listener->OnMenu},
        {"Home", &listener->OnHome},
    };
    // An entry appears in calls only once its callback fires. The name is copied into the callback
    // because signals ends with the constructor.
    for (const auto& [name, signal] : signals)
      signal->Add([this, name = name] { ++calls[name]; });
  }
  // Runs before any member is destroyed, so input lets go of script while both still exist.
  ~ListenerRig() { input.RemoveSource(script); }
  void Step(float dt, int frames = 1) {
    for (int i = 0; i < frames; ++i)
      runtime.Step(dt);
  }
  // Lets the OK delay run out, so the next OK release is delivered.
  void WaitOutDelay() { Step(0.1f, 3); }
};

TEST(FocusInputListenerTest, EachKeyReachesItsCallbackOnItsEdge) {
  struct Case {
    KeyCode key;
    std::string onDown;  // called in the frame the key goes down ("" none)
    std::string onUp;    // called in the frame it goes up
  };
  const std::vector<Case> cases = {
      {KeyCode::LeftArrow, "", "Left"},
      {KeyCode::RightArrow, "", "Right"},
      {KeyCode::UpArrow, "", "Up"},
      {KeyCode::DownArrow, "", "Down"},
      {KeyCode::Return, "PointerDown", "PointerUp"},
      {KeyCode::JoystickButton0, "PointerDown", "PointerUp"},
      {static_cast<KeyCode>(10), "PointerDown", "PointerUp"},
      {KeyCode::Escape, "BackDown", "BackUp"},
      {KeyCode::Pause, "BackDown", "BackUp"},
      {KeyCode::JoystickButton11, "BackDown", "BackUp"},
      {KeyCode::JoystickButton1, "BackDown", "BackUp"},
      {KeyCode::Menu, "", "Menu"},
      {KeyCode::RightControl, "", "Menu"},
      {KeyCode::Home, "", "Home"},
      {KeyCode::Space, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    ListenerRig rig;
    rig.WaitOutDelay();
    rig.script.KeyDown(c.key);
    rig.Step(0.1f);
    std::map<std::string, int> expected;
    if (!c.onDown.empty()) expected[c.onDown] = 1;
    // Whole maps are compared, so a callback belonging to another key fails the case too. For
    // Space the map must stay empty throughout.
    EXPECT_EQ(rig.calls, expected) << "after the press";
    rig.script.KeyUp(c.key);
    rig.Step(0.1f);
    if (!c.onUp.empty()) ++expected[c.onUp];
    EXPECT_EQ(rig.calls, expected) << "after the release";
  }
}

TEST(FocusInputListenerTest, AHeldArrowWithRepeatsMovesOnce) {
  ListenerRig rig;
  rig.script.KeyDown(KeyCode::DownArrow);
  rig.Step(0.1f);
  for (int i = 0; i < 5; ++i) {
    rig.script.Repeat(KeyCode::DownArrow);
    rig.Step(0.1f);
  }
  // The arrow has now been down for six frames, 0.6 s, without a call; the only one comes with the
  // release.
  EXPECT_EQ(rig.calls["Down"], 0);
  rig.script.KeyUp(KeyCode::DownArrow);
  rig.Step(0.1f);
  EXPECT_EQ(rig.calls["Down"], 1);
}

TEST(FocusInputListenerTest, AnOkReleaseTooSoonAfterTheLastIsDroppedButAnnounced) {
  struct Case {
    const char* name;
    float waitBefore;   // seconds from the listener's creation to the first release
    float gap;          // seconds between the two releases
    bool arrowBetween;  // an arrow released halfway between them
    int delivered;
    int dropped;
  };
  const std::vector<Case> cases = {
      {"two releases 0.2 s apart", 0.3f, 0.2f, false, 1, 1},
      {"two releases 0.4 s apart", 0.3f, 0.4f, false, 2, 0},
      {"a release right after the listener was made", 0.0f, 0.4f, false, 1, 1},
      {"two releases 0.2 s apart with an arrow between", 0.3f, 0.2f, true, 2, 0},
      {"a release right after the listener was made, then an arrow", 0.0f, 0.2f, true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListenerRig rig;
    // The press and release frames below add 0.05 s each. After a 0.3 s wait the first release
    // comes at 0.4 s and is delivered; with no wait it comes at 0.1 s, under the 0.3 s delay, and
    // is dropped.
    if (c.waitBefore > 0.0f) rig.Step(c.waitBefore / 3.0f, 3);
    rig.script.KeyDown(KeyCode::Return);
    rig.Step(0.05f);
    rig.script.KeyUp(KeyCode::Return);
    rig.Step(0.05f);
    // The gap is spent in four quarter steps, the last of which carries the second release: 0.2 s
    // is 4 x 0.05 s.
    rig.Step(c.gap / 4.0f);
    if (c.arrowBetween) rig.script.KeyPress(KeyCode::RightArrow);
    rig.Step(c.gap / 4.0f, 2);
    rig.script.KeyDown(KeyCode::Return);
    // Press and release fall in one frame here, and both must still be reported: PointerDown
    // reaches 2 in every case.
    rig.script.KeyUp(KeyCode::Return);
    rig.Step(c.gap / 4.0f);
    EXPECT_EQ(rig.calls["PointerDown"], 2);
    EXPECT_EQ(rig.calls["PointerUp"], c.delivered);
    EXPECT_EQ(rig.calls["PointerUpDropped"], c.dropped);
  }
}

}  // namespace
}  // namespace TavPlugin::Focus
