/*
 * Checks what a UI page does when it is shown or uncovered: it slides in from above, or it fades
 * from a black cover. The tests call the show and resume hooks by hand, then move time on with
 * runtime_.Step and read the page's position or the cover's state. Screen size and time scale are
 * static engine state, so the fixture puts them back after each test. The last test needs no scene
 * and checks the names under which the effects are registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_services.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/platform/platform_screen.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "ui/effects/tween_on_ui_show.h"
#include "ui/effects/ui_effect_components.h"
#include "ui/effects/ui_fade_in.h"
#include "ui/screen/black.h"

namespace TavUI {
namespace {

using Engine::SceneObject;
using Engine::Vector3;

class PageShowEffectsTest : public testing::Test {
 protected:
  void SetUp() override {
    oldWidth_ = Engine::Screen::Width();
    oldHeight_ = Engine::Screen::Height();
    Engine::Screen::SetSize(540, 1200);
  }
  void TearDown() override {
    // The slide test leaves the time scale at 0, which would freeze scaled time for later tests in
    // the process.
    Engine::Time::SetTimeScale(1.0f);
    Engine::Screen::SetSize(oldWidth_, oldHeight_);
  }

  // services_ is built from runtime_, so runtime_ must stay declared first; destruction runs in
  // reverse, so it also outlives services_.
  Engine::Runtime runtime_;
  Engine::EngineServices services_{runtime_};
  int oldWidth_ = 0;
  int oldHeight_ = 0;
};

TEST_F(PageShowEffectsTest, AShownPageSlidesInFromAboveOnUnscaledTime) {
  SceneObject* page = runtime_.CreateObject("Page", Engine::TransformKind::Rect);
  auto* slide = page->AddComponent<TweenOnUIShow>();
  runtime_.Step(0.02f);
  // Under a dialog that paused the game the page must still arrive.
  Engine::Time::SetTimeScale(0.0f);
  slide->OnUIShow({});
  struct Check {
    float at;
    Vector3 position;
  };
  const std::vector<Check> checks = {
      {0.0f, {0.0f, 1800.0f, 0.0f}},  // one and a half screen heights up
      {0.5f, {0.0f, -100.0f, 0.0f}},  // dropped past its place
      {0.8f, {0.0f, 0.0f, 0.0f}},     // settled
  };
  float now = 0.0f;
  for (const Check& check : checks) {
    SCOPED_TRACE(check.at);
    // Steps cover only the gap since the last check, here 0.5 and then 0.3 seconds. At 0 no frame
    // runs, so OnUIShow itself must have put the page at 1.5 * 1200 = 1800.
    if (check.at > now) runtime_.Step(check.at - now);
    now = check.at;
    const Vector3 position = page->GetTransform().LocalPosition();
    EXPECT_NEAR(position.x, check.position.x, 0.5f);
    EXPECT_NEAR(position.y, check.position.y, 0.5f);
    EXPECT_NEAR(position.z, check.position.z, 0.5f);
  }
}

class FadeInTest : public PageShowEffectsTest {
 protected:
  void SetUp() override {
    PageShowEffectsTest::SetUp();
    cover_ = runtime_.CreateObject("Black", Engine::TransformKind::Rect);
    group_ = cover_->AddComponent<Engine::CanvasGroup>();
    cover_->AddComponent<Black>()->canvasGroup = Engine::Handle<Engine::CanvasGroup>(group_);
  }
  // Meant to be read right after a hook call, before a frame lowers the alpha from exactly 1.
  bool Fading() const { return cover_->ActiveSelf() && group_->Alpha() == 1.0f; }

  SceneObject* cover_ = nullptr;
  Engine::CanvasGroup* group_ = nullptr;
};

TEST_F(FadeInTest, ThePageFadesFromBlackOnShowAndOnlyWhenUncovered) {
  enum class Event { Show, ResumeFromCover, ResumeFromDialog };
  struct Case {
    const char* name;
    bool onlyOnResume;
    Event event;
    bool fades;
  };
  const std::vector<Case> cases = {
      {"shown", false, Event::Show, true},
      {"shown, only on resume", true, Event::Show, false},
      {"uncovered", false, Event::ResumeFromCover, true},
      {"uncovered, only on resume", true, Event::ResumeFromCover, true},
      {"a dialog above it closed", false, Event::ResumeFromDialog, false},
      {"a dialog above it closed, only on resume", true, Event::ResumeFromDialog, false},
  };
  // The cases share one cover, so each must end with it hidden: left active at alpha 1, it would
  // make Fading() true for a following case that expects no fade.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* page = runtime_.CreateObject("Page", Engine::TransformKind::Rect);
    auto* fade = page->AddComponent<UIFadeIn>();
    fade->onlyOnResume = c.onlyOnResume;
    switch (c.event) {
      case Event::Show:
        fade->OnUIShow({});
        break;
      case Event::ResumeFromCover:
        fade->OnUIResume(true);
        break;
      case Event::ResumeFromDialog:
        fade->OnUIResume(false);
        break;
    }
    EXPECT_EQ(Fading(), c.fades);
    // The cover clears within its half second and hides itself again.
    for (float waited = 0.0f; cover_->ActiveSelf() && waited < 30.0f; waited += 0.05f)
      runtime_.Step(0.05f);
    // The 30 second bound on the wait turns a fade that never finishes into a failure here instead
    // of an endless loop.
    EXPECT_FALSE(cover_->ActiveSelf());
    Engine::DestroyImmediate(page);
  }
}

TEST(UiEffectComponentsTest, TemplatesCanNameEveryEffectWithItsFields) {
  Engine::ComponentRegistry registry;
  RegisterUiEffectComponents(registry);
  struct Case {
    const char* name;
    std::vector<const char*> fields;
  };
  const std::vector<Case> cases = {
      {"UIButtonScale", {"tweenTarget", "hover", "pressed", "duration"}},
      {"UIButtonOffset", {"tweenTarget", "hover", "pressed", "duration"}},
      {"UIButtonRotation", {"tweenTarget", "hover", "pressed", "duration"}},
      {"UIButtonActivate", {"target", "state"}},
      {"ScaleItem", {"button", "cd"}},
      {"ShineItem", {"image"}},
      {"ArrowMove", {"Imgs"}},
      {"TweenOnUIShow", {}},
      {"UIFadeIn", {"onlyOnResume"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Engine::ComponentClass* type = registry.Find(c.name);
    // Ends the test on a missing name, because type is dereferenced below. With its empty field
    // list, TweenOnUIShow gets no check but this one.
    ASSERT_NE(type, nullptr);
    for (const char* field : c.fields)
      EXPECT_NE(type->FindField(field), nullptr) << field;
  }
  EXPECT_NE(registry.Find("ScaleItem")->FindMethod("StartScale"), nullptr);
}

}  // namespace
}  // namespace TavUI
