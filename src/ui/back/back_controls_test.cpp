/*
 * Exercises the back controls against a real UIStack, by key press and by direct click. MenuRig
 * opens a home page with two dialog groups above it, and the tests count the groups left after
 * each action. Key presses travel through scripted input and a runtime step, while clicks call the
 * handlers directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_services.h"
#include "engine/events/pointer_event_data.h"
#include "engine/input/input.h"
#include "engine/input/input_scripted.h"
#include "engine/input/input_state.h"
#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/platform/platform.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "ui/back/alpha_bg_back.h"
#include "ui/back/menu_back_btn.h"
#include "ui/stack/ui_stack.h"

namespace TavUI {
namespace {

using Engine::SceneObject;

// A menu stack with a home page and two dialogs over it, each a dimmer carrying AlphaBGBack and
// a dialog whose close button carries MenuBackBtn, as the game opens them.
struct MenuRig {
  // Declaration order matters: services takes pointers to runtime and input, so both must be built
  // before it and outlive it.
  Engine::InputState input;
  Engine::ScriptedInput script;
  Engine::Runtime runtime;
  Engine::EngineServices services{runtime, &input};
  UIStack* stack = nullptr;
  SceneObject* dimmer = nullptr;
  SceneObject* dialog = nullptr;

  MenuRig() {
    input.AddSource(script);
    SceneObject* root = SceneObject::Create("ModMenu", Engine::TransformKind::Rect);
    root->AddComponent<Engine::Canvas>();
    stack = root->AddComponent<UIStack>();
    // One dimmer and one dialog template serve both overlays; the tests work on the instances the
    // stack made from them.
    dimmer = SceneObject::CreateTemplate("AlphaBG", Engine::TransformKind::Rect);
    dimmer->AddComponent<AlphaBGBack>();
    dialog = SceneObject::CreateTemplate("Dialog", Engine::TransformKind::Rect);
    SceneObject* close = SceneObject::Create("Btn_Close", Engine::TransformKind::Rect);
    close->SetParent(dialog, false);
    close->AddComponent<MenuBackBtn>();
    stack->Cover(UIStack::Templates{SceneObject::CreateTemplate("Home", Engine::TransformKind::Rect)}, false,
                 {});
    // Each overlay adds a group to the page that Cover opened, giving three: home at index 0, the
    // lower dialog at 1, the top one at 2.
    stack->Overlay(UIStack::Templates{dimmer, dialog}, {});
    stack->Overlay(UIStack::Templates{dimmer, dialog}, {});
  }
  // script is declared after input and so destroyed before it; removing it here keeps input from
  // holding a dead source.
  ~MenuRig() { input.RemoveSource(script); }

  // Counts the groups on the top page, not the pages, and gives 0 when the stack is empty.
  int Groups() const { return stack->Pages.empty() ? 0 : static_cast<int>(stack->Pages.back().size()); }
  // The opened instance of group g on the top page, item i (0 the dimmer, 1 the dialog).
  SceneObject* Item(int g, int i) const { return stack->Pages.back()[g]->items[i].Instance.Get(); }
  // Presses Escape and releases it in the next frame; true when some control took the press.
  bool PressBack() {
    script.KeyPress(Engine::kBackKey);
    runtime.Step(1.0F / 60.0F);
    // Read between the two steps, while the frame of the press is still the current one.
    const bool taken = Engine::Input::IsBackPressTaken();
    runtime.Step(1.0F / 60.0F);
    return taken;
  }
};

class BackControlsTest : public ::testing::Test {
 protected:
  // The platform setting is global, so a test that switched to Android must not leave it for the
  // next one.
  ~BackControlsTest() override { Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop); }
};

// Every back control acted on the same press, so one Escape closed both dialogs (and, on a phone,
// the close buttons closed the home page as well).
TEST_F(BackControlsTest, OneBackPressClosesExactlyTheTopDialog) {
  for (const auto platform : {Engine::RuntimePlatform::Desktop, Engine::RuntimePlatform::Android}) {
    SCOPED_TRACE(platform == Engine::RuntimePlatform::Android ? "android" : "desktop");
    Engine::Application::SetPlatform(platform);
    // A fresh rig per platform, so each pass starts from three groups again.
    MenuRig rig;
    ASSERT_EQ(rig.Groups(), 3);
    // The top group holds two back controls, the dimmer and the close button, yet the count may
    // fall by just one.
    EXPECT_TRUE(rig.PressBack());
    EXPECT_EQ(rig.Groups(), 2);
    EXPECT_TRUE(rig.PressBack());
    EXPECT_EQ(rig.Groups(), 1);
    EXPECT_FALSE(rig.PressBack()) << "the home page has no back control: the press stays free";
    EXPECT_EQ(rig.Groups(), 1);
  }
}

TEST_F(BackControlsTest, ATapActsOnlyOnTheTopGroup) {
  struct Case {
    const char* name;
    int group;
    int item;
    int groupsAfter;
  };
  // Group 1 is the lower dialog and 2 the top one. A tap on the lower group leaves all three; a
  // tap on the top group leaves two.
  const std::vector<Case> cases = {
      {"the lower dimmer", 1, 0, 3},
      {"the lower close button", 1, 1, 3},
      {"the top dimmer", 2, 0, 2},
      {"the top close button", 2, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuRig rig;
    SceneObject* target = rig.Item(c.group, c.item);
    // The dialog itself carries no click handler; its button is a child.
    if (c.item == 1) target = target->Find("Btn_Close");
    ASSERT_NE(target, nullptr);
    Engine::PointerEventData click;
    // Calling the handlers directly skips hit testing, so the lower controls can be reached
    // although the upper dimmer would cover them on screen.
    for (Engine::IPointerClickHandler* handler : target->GetComponents<Engine::IPointerClickHandler>())
      handler->OnPointerClick(click);
    EXPECT_EQ(rig.Groups(), c.groupsAfter);
  }
}

TEST_F(BackControlsTest, ACloseButtonKeepsItsDialogForReuseWhenAsked) {
  MenuRig rig;
  // Handles are taken before closing, because afterwards Item would look up a different group and
  // a raw pointer might dangle.
  const Engine::Handle<SceneObject> dialog = rig.Item(2, 1)->GetHandle();
  const Engine::Handle<SceneObject> dimmer = rig.Item(2, 0)->GetHandle();
  auto* close = dialog->Find("Btn_Close")->GetComponent<MenuBackBtn>();
  close->destroy = false;
  Engine::PointerEventData click;
  close->OnPointerClick(click);
  // Let a frame pass before looking, so that a destruction carried out late would show up too.
  rig.runtime.Step(1.0F / 60.0F);
  ASSERT_EQ(rig.Groups(), 2);
  ASSERT_NE(dialog.Get(), nullptr) << "released to the pool, not destroyed";
  EXPECT_FALSE(dialog->ActiveSelf());
  EXPECT_NE(dimmer.Get(), nullptr);
}

TEST_F(BackControlsTest, AControlOnNoStackLogsAndClosesNothing) {
  MenuRig rig;
  // It has no parent, so the search for a stack above it finds none even though the rig has one.
  SceneObject* loose = SceneObject::Create("LooseDimmer", Engine::TransformKind::Rect);
  auto* back = loose->AddComponent<AlphaBGBack>();
  Engine::LogCapture log;
  Engine::PointerEventData click;
  back->OnPointerClick(click);
  EXPECT_TRUE(log.Contains("'LooseDimmer' is on no stack"));
  EXPECT_EQ(rig.Groups(), 3);
}

}  // namespace
}  // namespace TavUI
