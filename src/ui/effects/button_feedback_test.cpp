/*
 * Runs the button effects through simulated frames and checks where their targets settle. Most
 * tests call the pointer handlers directly through Play and then step the fixture's runtime until
 * the tween is disabled; the last one sends a scripted finger through the event system. The
 * feedback tests run a frame before the first event, so the rest value comes from the layout set
 * up beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/events/pointer_event_data.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/widget_components_test_scene.h"
#include "ui/effects/ui_button_activate.h"
#include "ui/effects/ui_button_offset.h"
#include "ui/effects/ui_button_rotation.h"
#include "ui/effects/ui_button_scale.h"
#include "ui/tween/tween_position.h"
#include "ui/tween/tween_rotation.h"
#include "ui/tween/tween_scale.h"

namespace TavUI {
namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

enum class Pointer { Enter, Down, Up, Click, Exit };

// Plays the whole script with no frame in between, so each event redirects the tween before it has
// advanced and the last goal decides where it settles.
void Play(ButtonFeedback& feedback, const std::vector<Pointer>& script) {
  Engine::PointerEventData data;
  for (Pointer event : script) {
    switch (event) {
      case Pointer::Enter:
        feedback.OnPointerEnter(data);
        break;
      case Pointer::Down:
        feedback.OnPointerDown(data);
        break;
      case Pointer::Up:
        feedback.OnPointerUp(data);
        break;
      case Pointer::Click:
        feedback.OnPointerClick(data);
        break;
      case Pointer::Exit:
        feedback.OnPointerExit(data);
        break;
    }
  }
}

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class ButtonFeedbackTest : public testing::Test {
 protected:
  // Steps frames until done holds, for at most a generous number of simulated seconds.
  bool RunUntil(const std::function<bool()>& done) {
    // The condition is tested before each step, so one that already holds costs no frame. The
    // limit is about 1500 frames of 0.02 s, which turns a tween that never ends into a failure
    // instead of a hang.
    for (float elapsed = 0.0f; elapsed < 30.0f; elapsed += 0.02f) {
      if (done()) return true;
      runtime_.Step(0.02f);
    }
    // Covers a condition that became true in the very last step.
    return done();
  }
  template <typename Tween>
  bool Settled(SceneObject& object) {
    // A disabled tween counts as finished. A missing one does too, because a script with only a
    // click starts none.
    return RunUntil([&] {
      Tween* tween = object.GetComponent<Tween>();
      return tween == nullptr || !tween->Enabled();
    });
  }

  Engine::Runtime runtime_;
};

TEST_F(ButtonFeedbackTest, ScaleFollowsThePointerScriptAndEveryReleaseReturnsToRest) {
  // The rest scale differs from the usual 1 so that a release returning to a fixed scale of 1
  // would be caught.
  const Vector3 rest{1.5f, 1.5f, 1.0f};
  const Vector3 hover(1.1f);
  const Vector3 pressed(0.95f);
  struct Case {
    const char* name;
    std::vector<Pointer> script;
    Vector3 settles;
  };
  // Hover and pressed are absolute scales, not factors of the rest: a button resting at 1.5
  // settles at 1.1 when hovered, not 1.65. A release goes to rest even with the pointer still over
  // the button; hover comes back only with a new enter.
  const std::vector<Case> cases = {
      {"hovered", {Pointer::Enter}, hover},
      {"held down", {Pointer::Enter, Pointer::Down}, pressed},
      {"slid off, then released outside", {Pointer::Enter, Pointer::Down, Pointer::Exit, Pointer::Up}, rest},
      {"released inside while still over it", {Pointer::Enter, Pointer::Down, Pointer::Up}, rest},
      {"a whole tap", {Pointer::Enter, Pointer::Down, Pointer::Up, Pointer::Click, Pointer::Exit}, rest},
      {"a click alone", {Pointer::Click}, rest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* button = runtime_.CreateObject("Btn_Play", Engine::TransformKind::Rect);
    button->GetTransform().SetLocalScale(rest);
    auto* feedback = button->AddComponent<UIButtonScale>();
    // Only hover is set; the 0.95 expected when held down is the component's own default for
    // pressed.
    feedback->hover = hover;
    runtime_.Step(0.02f);
    Play(*feedback, c.script);
    ASSERT_TRUE(Settled<TweenScale>(*button));
    ExpectNear(button->GetTransform().LocalScale(), c.settles, c.name);
    // The click-only row may have no tween to inspect.
    if (auto* tween = button->GetComponent<TweenScale>()) {
      EXPECT_EQ(tween->easeType, EaseType::linear);
    }
    Engine::DestroyImmediate(button);
  }
}

TEST_F(ButtonFeedbackTest, ScaleMovesAnotherTargetWhenOneIsSet) {
  SceneObject* button = runtime_.CreateObject("Btn_Play", Engine::TransformKind::Rect);
  SceneObject* icon = runtime_.CreateObject("Img_Icon", Engine::TransformKind::Rect);
  icon->SetParent(button, false);
  auto* feedback = button->AddComponent<UIButtonScale>();
  // Set before the first frame, because the component fills an empty target with its own object
  // when it starts and captures the rest value only once.
  feedback->tweenTarget = Engine::Handle<SceneObject>(icon);
  runtime_.Step(0.02f);
  Play(*feedback, {Pointer::Enter, Pointer::Down});
  // The tween is looked for on the icon, the object being moved. Asking the button would find none
  // there and count as settled at once.
  ASSERT_TRUE(Settled<TweenScale>(*icon));
  ExpectNear(icon->GetTransform().LocalScale(), Vector3(0.95f), "the icon is pressed");
  ExpectNear(button->GetTransform().LocalScale(), Vector3(1.0f), "the button itself stays");
}

// A button in a 400 x 400 panel, anchored as the case says, resting at (x, y) from its anchors.
SceneObject* AnchoredButton(Engine::Runtime& runtime, Vector2 anchor, Vector2 anchored) {
  SceneObject* panel = runtime.CreateObject("Panel", Engine::TransformKind::Rect);
  panel->GetRectTransform()->SetSizeDelta({400.0f, 400.0f});
  SceneObject* button = runtime.CreateObject("Btn_Close", Engine::TransformKind::Rect);
  button->SetParent(panel, false);
  Engine::RectTransform* rect = button->GetRectTransform();
  // Anchors and pivot share one point, so the anchored position is the gap between matching
  // corners. At anchor (1, 1) with (-30, -40), the button's top-right corner lies 30 left of and
  // 40 below the panel's. With the panel's pivot at its centre, the local position would be (170,
  // 160) instead.
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetPivot(anchor);
  rect->SetSizeDelta({80.0f, 80.0f});
  rect->SetAnchoredPosition(anchored);
  return button;
}

TEST_F(ButtonFeedbackTest, OffsetMovesFromTheAnchoredRestAndReturnsToItExactly) {
  // Anywhere but the parent's pivot, a button's local position is not its anchored position; the
  // rest must be the anchored one TweenPosition moves, or the button jumps by the difference.
  struct Case {
    const char* name;
    Vector2 anchor;
    Vector2 anchored;
  };
  const std::vector<Case> cases = {
      {"centred", {0.5f, 0.5f}, {10.0f, 20.0f}},
      {"top-right corner", {1.0f, 1.0f}, {-30.0f, -40.0f}},
      {"bottom-left corner", {0.0f, 0.0f}, {24.0f, 36.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* button = AnchoredButton(runtime_, c.anchor, c.anchored);
    auto* feedback = button->AddComponent<UIButtonOffset>();
    // Both offsets are added to the rest, not to the current place. The centred row rests at (10,
    // 20), hovers at (10, 24) and is pressed at (12, 18); adding the press to the hover would give
    // (12, 22).
    feedback->hover = {0.0f, 4.0f, 0.0f};
    runtime_.Step(0.02f);
    Engine::RectTransform* rect = button->GetRectTransform();

    Play(*feedback, {Pointer::Enter});
    ASSERT_TRUE(Settled<TweenPosition>(*button));
    EXPECT_NEAR(rect->AnchoredPosition().x, c.anchored.x, 1e-4f);
    EXPECT_NEAR(rect->AnchoredPosition().y, c.anchored.y + 4.0f, 1e-4f) << "hovered: rest + hover";
    Play(*feedback, {Pointer::Down});
    ASSERT_TRUE(Settled<TweenPosition>(*button));
    EXPECT_NEAR(rect->AnchoredPosition().x, c.anchored.x + 2.0f, 1e-4f) << "pressed: rest + (2, -2)";
    EXPECT_NEAR(rect->AnchoredPosition().y, c.anchored.y - 2.0f, 1e-4f);
    Play(*feedback, {Pointer::Up, Pointer::Exit});
    ASSERT_TRUE(Settled<TweenPosition>(*button));
    // Compared exactly, unlike the steps before: the end of the tween must be the captured rest
    // itself, since a small error would add up over many presses.
    EXPECT_EQ(rect->AnchoredPosition().x, c.anchored.x);
    EXPECT_EQ(rect->AnchoredPosition().y, c.anchored.y);
    // Destroys the panel, and the button with it, before the next row builds its own pair.
    Engine::DestroyImmediate(button->Parent());
  }
}

TEST_F(ButtonFeedbackTest, DisablingAPressedOffsetButtonPutsItAtRestAtOnce) {
  SceneObject* button = AnchoredButton(runtime_, {1.0f, 1.0f}, {-30.0f, -40.0f});
  auto* feedback = button->AddComponent<UIButtonOffset>();
  runtime_.Step(0.02f);
  Play(*feedback, {Pointer::Enter, Pointer::Down});
  // The press moves x from -30 toward -28, so stopping just past -29.5 catches the tween about a
  // quarter of the way, with most of the movement still to come.
  ASSERT_TRUE(RunUntil([&] { return button->GetRectTransform()->AnchoredPosition().x > -29.5f; }))
      << "on its way down";

  // No frame runs between disabling and the checks, so OnDisable itself has to restore the
  // position.
  feedback->SetEnabled(false);
  EXPECT_EQ(button->GetRectTransform()->AnchoredPosition().x, -30.0f);
  EXPECT_EQ(button->GetRectTransform()->AnchoredPosition().y, -40.0f);
  auto* tween = button->GetComponent<TweenPosition>();
  ASSERT_NE(tween, nullptr);
  EXPECT_FALSE(tween->Enabled());
  // Half a second of frames would show a tween that was still running and pulling the button back
  // toward its pressed place.
  runtime_.Step(0.5f);
  EXPECT_EQ(button->GetRectTransform()->AnchoredPosition().x, -30.0f) << "nothing moves it afterwards";
}

TEST_F(ButtonFeedbackTest, RotationTurnsByTheFeedbackAfterTheRestRotation) {
  SceneObject* button = runtime_.CreateObject("Btn_Spin", Engine::TransformKind::Rect);
  button->GetTransform().SetLocalRotation(Engine::QuaternionEuler({0.0f, 0.0f, 10.0f}));
  auto* feedback = button->AddComponent<UIButtonRotation>();
  feedback->hover = {0.0f, 0.0f, 30.0f};
  feedback->pressed = {0.0f, 0.0f, -20.0f};
  runtime_.Step(0.02f);
  struct Step {
    Pointer event;
    float z;
  };
  // Each turn is added to the rest angle of 10 degrees: hover gives 10 + 30 = 40, pressed 10 - 20
  // = -10, and the release returns to 10. Every step settles before the next event, so each tween
  // starts from the previous goal.
  for (const Step& step :
       {Step{Pointer::Enter, 40.0f}, Step{Pointer::Down, -10.0f}, Step{Pointer::Up, 10.0f}}) {
    Play(*feedback, {step.event});
    ASSERT_TRUE(Settled<TweenRotation>(*button));
    const float z = Engine::QuaternionToEuler(button->GetTransform().LocalRotation()).z;
    // Euler angles may come back a full turn away. An angle of 350 for an expected -10 differs by
    // 360, and the remainder makes that 0.
    EXPECT_NEAR(std::remainder(z - step.z, 360.0f), 0.0f, 1e-2f) << z;
  }
}

TEST_F(ButtonFeedbackTest, ActivateSetsItsTargetByStateOnAClickOnly) {
  struct Case {
    bool state;
    bool startsActive;
  };
  // The panel starts in the opposite state, so the check cannot pass unless the click changes
  // something.
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.state ? "state true" : "state false");
    SceneObject* panel = runtime_.CreateObject("Panel");
    panel->SetActive(c.startsActive);
    auto* activate = runtime_.CreateObject("Btn_Open")->AddComponent<UIButtonActivate>();
    activate->target = Engine::Handle<SceneObject>(panel);
    activate->state = c.state;
    Engine::PointerEventData data;
    activate->OnPointerClick(data);
    // No frame is stepped, so the change must happen within the click handler.
    EXPECT_EQ(panel->ActiveSelf(), c.state);
  }
  auto* alone = runtime_.CreateObject("Btn_Nothing")->AddComponent<UIButtonActivate>();
  Engine::PointerEventData data;
  alone->OnPointerClick(data);  // no target: nothing to do, nothing to crash
}

TEST(ButtonFeedbackEventsTest, AFingerSlidOffAPressedButtonLeavesItAtRest) {
  // The event system's own order for a finger: enter with the press, exit as it slides off (or
  // at the release), up at the release wherever it is.
  Engine::Testing::WidgetScene scene;
  Engine::Image* face = scene.AddImage("Btn_Play", {100, 100, 100, 100});
  SceneObject& button = face->GetSceneObject();
  button.AddComponent<UIButtonScale>();
  // Lets the component start and take the unscaled 1.0 as its rest before the finger arrives.
  scene.Frames(1);
  auto runUntil = [&](const std::function<bool()>& done) {
    // At most 3000 frames, after which the condition is asked once more and a failure is reported.
    for (int guard = 0; guard < 3000 && !done(); ++guard)
      scene.Frames(1);
    return done();
  };
  auto scale = [&] { return button.GetTransform().LocalScale().x; };

  // The point (150, 150) lies on the button and (350, 350) off it.
  scene.Script().FingerDown(0, {150, 150});
  // Waits for the full press, so that the later 1.0 can only come from a real return and not from
  // a scale that never moved.
  ASSERT_TRUE(runUntil([&] { return std::abs(scale() - 0.95f) < 1e-4f; })) << "held down: " << scale();
  scene.Script().FingerMove(0, {350, 350});
  scene.Script().FingerUp(0, {350, 350});
  scene.PlayScript();
  // The press has already created the tween, so it is used without a null check.
  ASSERT_TRUE(runUntil([&] { return !button.GetComponent<TweenScale>()->Enabled(); }));
  EXPECT_NEAR(scale(), 1.0f, 1e-4f) << "released outside";
}

}  // namespace
}  // namespace TavUI
