/*
 * Checks what an OK press does to a focused item: how often a press-and-hold item clicks, what
 * ends its repeat, and what a click leaves behind in the item and the manager. Further tests cover
 * the registration wait, the first-focus key, the guide and text field items and the objects tied
 * to the focus mode. The press tests send real key edges through a PressRig, so the listener's 0.3
 * s release delay applies to them; most others call the item or manager directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/pointer_handlers.h"
#include "engine/runtime.h"
#include "engine/ui/input_field.h"
#include "ui/focus/focus_item_variants.h"
#include "ui/focus/focus_key_targets.h"
#include "ui/focus/testing/focus_rig.h"

namespace TavPlugin::Focus {
namespace {

using Engine::KeyCode;
using Engine::SceneObject;
using Testing::FocusRig;

// Stands in for a button: it counts the clicks that DeliverClick brings to the object it sits on.
class ClickCounter final : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  void OnPointerClick(Engine::PointerEventData&) override { ++clicks; }
  int clicks = 0;
};

// A focused press-and-hold item beside a plain one, on a 10 ms clock, with the listener's OK
// delay already run out.
struct PressRig {
  FocusRig rig;
  FocusItemPress* press = nullptr;
  FocusItem* other = nullptr;
  ClickCounter* clicks = nullptr;

  PressRig() {
    // Set before any step, since Hold turns seconds into frames with it.
    rig.dt = 0.01f;
    FocusRoot* root = FocusRig::Root("Page");
    press = FocusRig::Item<FocusItemPress>(root, "Press", {0, 0});
    clicks = press->GetSceneObject().AddComponent<ClickCounter>();
    other = FocusRig::Item(root, "Other", {200, 0});
    // 40 steps of 10 ms are 0.4 s: more than the 0.3 s release delay, and far more than the two
    // frames an item waits to register.
    rig.Step(40);
  }
  void Down() {
    rig.script.KeyDown(KeyCode::Return);
    rig.Step();
  }
  void Up() {
    rig.script.KeyUp(KeyCode::Return);
    rig.Step();
  }
  // Steps until the given seconds have passed.
  void Hold(float seconds) { rig.Step(static_cast<int>(seconds / rig.dt + 0.5f)); }
};

TEST(FocusItemPressTest, AOneSecondHoldClicksFirstAtTheWaitThenAtTheRate) {
  PressRig p;
  ASSERT_EQ(p.rig.Current(), "Press");
  p.Down();
  // With the 0.01 s frame of Down the key has been held for 0.29 s, just short of the first click.
  // The next hold brings it to 0.33 s.
  p.Hold(0.28f);
  EXPECT_EQ(p.clicks->clicks, 0);
  p.Hold(0.04f);
  EXPECT_EQ(p.clicks->clicks, 1) << "the first click after 0.3 s";
  p.Hold(0.67f);
  const int held = p.clicks->clicks;
  // The hold now totals 1 s. After the click at 0.3 s, 0.7 s at 15 clicks a second adds about ten,
  // so 11 are expected, with one either way for frame rounding.
  EXPECT_GE(held, 10);
  EXPECT_LE(held, 12);
  p.Up();
  p.Hold(0.5f);
  EXPECT_EQ(p.clicks->clicks, held) << "no click on release, and the repeat ended";
}

TEST(FocusItemPressTest, AShortPressClicksOnceOnRelease) {
  PressRig p;
  p.Down();
  p.Hold(0.1f);
  // At 0.11 s the press is still under the 0.3 s wait, so the one click has to come from the
  // release.
  EXPECT_EQ(p.clicks->clicks, 0);
  p.Up();
  EXPECT_EQ(p.clicks->clicks, 1);
  // Long enough for a repeat to show itself if the release had failed to end the press.
  p.Hold(1.0f);
  EXPECT_EQ(p.clicks->clicks, 1);
  EXPECT_TRUE(p.press->FirstFocus);
}

TEST(FocusItemPressTest, LosingTheFocusStopsAndBlocksTheClicks) {
  PressRig p;
  p.Down();
  // 0.36 s in all: past the first click at 0.3 s but before the second, due at about 0.37 s.
  p.Hold(0.35f);
  ASSERT_EQ(p.clicks->clicks, 1);
  p.rig.manager->Focus(p.other);
  p.Hold(0.5f);
  EXPECT_EQ(p.clicks->clicks, 1);
  p.press->OnPointerUp();  // a late release, as if the focus came back before it
  EXPECT_EQ(p.clicks->clicks, 1);
}

// A quick second press whose release the listener drops used to leave the repeat running, clicking
// 15 times a second with no key held.
TEST(FocusItemPressTest, ADroppedReleaseEndsThePressWithoutAClick) {
  PressRig p;
  p.Down();
  p.Hold(0.05f);
  p.Up();
  ASSERT_EQ(p.clicks->clicks, 1);
  p.Hold(0.05f);
  p.Down();
  p.Hold(0.05f);
  p.Up();  // 0.11 s after the last delivered release: dropped
  // A press still taken as held would pass its 0.3 s wait within this second and click again.
  p.Hold(1.0f);
  EXPECT_EQ(p.clicks->clicks, 1);
  EXPECT_FALSE(p.press->IsRepeating());
}

TEST(FocusItemTest, WithClicksOffAClickStillMarksTheItemAndAllowsRefreshes) {
  FocusRig rig;
  FocusRoot* root = FocusRig::Root("Page");
  FocusItem* item = FocusRig::Item(root, "A", {0, 0});
  auto* clicks = item->GetSceneObject().AddComponent<ClickCounter>();
  rig.Settle();
  for (const bool clickEnable : {false, true}) {
    SCOPED_TRACE(clickEnable);
    rig.manager->ClickEnable = clickEnable;
    // Each value is set to the opposite of what the click must leave, so the second pass cannot
    // succeed on the results of the first.
    rig.manager->CanUpdate = false;
    item->FirstFocus = false;
    clicks->clicks = 0;
    item->DoPointerClick();
    EXPECT_EQ(clicks->clicks, clickEnable ? 1 : 0);
    EXPECT_TRUE(item->FirstFocus);
    EXPECT_TRUE(rig.manager->CanUpdate);
  }
}

// An item closed while it waited to register never gave back CanUpdate, so every later refresh
// was dropped and the focus stayed on the closed dialog.
TEST(FocusItemTest, AnItemClosedDuringItsRegistrationWaitGivesBackTheRefresh) {
  // Both ways of closing are tried, because a wait can be ended from OnDisable or from OnDestroy.
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
    FocusRig rig;
    FocusRoot* page = FocusRig::Root("Page", 0);
    FocusRig::Item(page, "P", {0, 0});
    FocusRoot* dialog = FocusRig::Root("Dialog", 1);
    FocusRig::Item(dialog, "D", {0, 300});
    rig.Settle();
    ASSERT_EQ(rig.Current(), "D");
    FocusItem* late = FocusRig::Item(dialog, "Late", {200, 300});
    // One frame of the two has passed, so Late is still waiting and holds CanUpdate at false.
    rig.Step();
    ASSERT_TRUE(late->IsRegistering());
    ASSERT_FALSE(rig.manager->CanUpdate);
    if (destroy) {
      Engine::DestroyImmediate(&dialog->GetSceneObject());
    } else {
      dialog->GetSceneObject().SetActive(false);
    }
    // Tested before any further frame: closing the dialog must give CanUpdate back at once. The
    // frames after it let the focus move to the page.
    EXPECT_TRUE(rig.manager->CanUpdate);
    rig.Settle();
    EXPECT_EQ(rig.Current(), "P");
  }
}

TEST(FocusItemTest, EncodeStringJoinsRootGrandparentParentAndItem) {
  FocusRig rig;
  FocusRoot* root = FocusRig::Root("Root");
  SceneObject* group = FocusRig::Rect("Group", &root->GetSceneObject(), {0, 0});
  SceneObject* row = FocusRig::Rect("Row", group, {0, 0});
  FocusItem* deep = FocusRig::Rect("Btn", row, {0, 0})->AddComponent<FocusItem>();
  // No frame has run, so the registration has not looked for the root yet and the test must do it.
  deep->FindRoot();
  EXPECT_EQ(deep->EncodeString(), "RootGroupRowBtn");
  SceneObject* alone = FocusRig::Rect("Alone", nullptr, {0, 0});
  // The root sits on the item's own object, which has no parent, so the key is the same name
  // twice: once for the root and once for the item.
  alone->AddComponent<FocusRoot>();
  FocusItem* top = alone->AddComponent<FocusItem>();
  top->FindRoot();
  EXPECT_EQ(top->EncodeString(), "AloneAlone") << "a missing parent or grandparent counts as empty";
}

TEST(FocusItemTest, OnlyTheGuideItemReportsTheFocusWhileClicksAreOff) {
  for (const bool clickEnable : {false, true}) {
    SCOPED_TRACE(clickEnable);
    FocusRig rig;
    FocusRoot* root = FocusRig::Root("Page");
    FocusItem* plain = FocusRig::Item(root, "Plain", {0, 0});
    FocusItem* guide = FocusRig::Item<FocusGuideItem>(root, "Guide", {200, 0});
    std::vector<std::string> got;
    plain->OnGetFocus.AddListener([&] { got.push_back("Plain"); });
    guide->OnGetFocus.AddListener([&] { got.push_back("Guide"); });
    rig.manager->ClickEnable = clickEnable;
    // The focus is set by hand, without a frame between, so the list holds just these two changes
    // in their order.
    rig.manager->Focus(plain);
    rig.manager->Focus(guide);
    const std::vector<std::string> expected =
        clickEnable ? std::vector<std::string>{"Plain", "Guide"} : std::vector<std::string>{"Guide"};
    EXPECT_EQ(got, expected);
  }
}

TEST(FocusItemTest, ATextFieldThatMerelyHoldsTheFocusKeepsItsText) {
  FocusRig rig;
  FocusRoot* root = FocusRig::Root("Page");
  SceneObject* object = FocusRig::Rect("Name", &root->GetSceneObject(), {0, 0});
  auto* field = object->AddComponent<Engine::InputField>();
  field->SetText("Ann");
  auto* item = object->AddComponent<FocusInputItem>();
  rig.Settle();
  ASSERT_EQ(rig.manager->CurrentFocusItem(), item);
  // SetText plays the part of the stray key; the item must put "Ann" back within the next frame.
  field->SetText("Annx");  // a key that reached the field while it was not being edited
  rig.Step();
  EXPECT_EQ(field->GetText(), "Ann");
  rig.manager->Focus(nullptr);
  field->SetText("Bob");
  rig.Step();
  EXPECT_EQ(field->GetText(), "Bob") << "once the focus left, the field is its own again";
}

TEST(FocusSwitchesTest, ObjectsShowOnlyInTheirMode) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "focus on" : "focus off");
    FocusRig rig(on);
    SceneObject* touchHint = FocusRig::Rect("TouchHint", nullptr, {0, 0});
    touchHint->AddComponent<DisableOnFocusable>();
    SceneObject* remoteHint = FocusRig::Rect("RemoteHint", nullptr, {0, 0});
    remoteHint->AddComponent<EnableOnFocusable>();
    // No step is taken first: the objects must be in the right state as soon as the component is
    // added.
    EXPECT_EQ(touchHint->ActiveSelf(), !on);
    EXPECT_EQ(remoteHint->ActiveSelf(), on);
  }
}

}  // namespace
}  // namespace TavPlugin::Focus
