/*
 * Drives a real manager through FocusRig: each test builds roots and items, lets frames pass, then
 * presses keys or calls the manager and checks who holds the focus or how many clicks a target
 * got. Frames matter throughout, since an item registers two frames after it is made and the
 * choice of focus follows a frame later, so the tests settle the rig before they rely on a focus.
 * Where two groups tie, a test puts the focus by hand on the item it wants to start from. The
 * expected values spell out the rules for priority, layers, first focus and the Back, Menu and
 * Home targets.
 */
#include "ui/focus/focus_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/runtime.h"
#include "ui/back/alpha_bg_back.h"
#include "ui/back/menu_back_btn.h"
#include "ui/focus/focus_input_listener.h"
#include "ui/focus/focus_key_targets.h"
#include "ui/focus/testing/focus_rig.h"
#include "ui/stack/ui_stack.h"

namespace TavPlugin::Focus {
namespace {

using Engine::KeyCode;
using Engine::SceneObject;
using Testing::FocusRig;

// Counts the clicks its object gets.
class ClickCounter final : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  void OnPointerClick(Engine::PointerEventData&) override { ++clicks; }
  int clicks = 0;
};

// Both ways in are tried: the item's own registration while the rig settles, and a direct call to
// Register. Neither may leave a container behind.
TEST(FocusManagerTest, WhileOffNothingRegistersAndNoKeyReachesAnItem) {
  FocusRig rig(false);
  FocusRoot* root = FocusRig::Root("Page");
  FocusItem* item = FocusRig::Item(root, "A", {0, 0});
  auto* clicks = item->GetSceneObject().AddComponent<ClickCounter>();
  rig.Settle();
  bool done = false;
  rig.manager->Register(root, item, [&] { done = true; });
  EXPECT_FALSE(done) << "onDone is not called while off";
  EXPECT_TRUE(rig.manager->Containers.empty());
  EXPECT_EQ(rig.Current(), "none");
  rig.Step(20);
  rig.Press(KeyCode::Return);
  rig.Press(KeyCode::RightArrow);
  EXPECT_EQ(clicks->clicks, 0);
}

// Counted from the item's creation: after frame 2 its container exists but nothing has the focus,
// and frame 3 gives it the focus. A choice made in the frame of registration would fail the check
// for "none".
TEST(FocusManagerTest, ARegistrationIsChosenInTheLateUpdateOfTheNextFrame) {
  FocusRig rig;
  FocusRoot* root = FocusRig::Root("Page");
  rig.Step(5);
  FocusItem* item = FocusRig::Item(root, "A", {0, 0});
  rig.Step(2);  // the item waits two frames before it registers
  ASSERT_EQ(rig.manager->Containers.size(), 1u) << "registered in this frame";
  EXPECT_EQ(rig.Current(), "none");
  rig.Step();
  EXPECT_EQ(rig.manager->CurrentFocusItem(), item);
}

// The focused item and the candidate list are checked together, because a shared layer widens the
// list without moving the focus. In the last case both roots have layer 3, so the list holds P1,
// P2, D1 and D2 while P1 keeps the focus.
TEST(FocusManagerTest, TheContainerOfTheHighestPriorityOwnsTheFocus) {
  struct Case {
    const char* name;
    int pagePriority, pageLayer, dialogPriority, dialogLayer;
    const char* focused;
    std::vector<std::string> candidatesOfPage;  // names of LastFocusItems
  };
  const std::vector<Case> cases = {
      {"equal priority: the later container", 0, 0, 0, 0, "D1", {"D1", "D2"}},
      {"a dialog at level 1 over a page at level 0", 0, 0, 1, 0, "D1", {"D1", "D2"}},
      {"a page at level 1 under a later dialog at level 0", 1, 0, 0, 0, "P1", {"P1", "P2"}},
      {"one layer: the focus already in the layer stays", 0, 3, 0, 3, "P1", {"P1", "P2", "D1", "D2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FocusRig rig;
    FocusRoot* page = FocusRig::Root("Page", c.pagePriority, c.pageLayer);
    FocusRig::Item(page, "P1", {0, 0});
    FocusRig::Item(page, "P2", {200, 0});
    // This frame gives the page's items a head start on their two-frame wait, so the page's
    // container is created first. The first case needs that order: with priorities equal, the
    // later container, the dialog's, must win.
    rig.Step();
    FocusRoot* dialog = FocusRig::Root("Dialog", c.dialogPriority, c.dialogLayer);
    FocusRig::Item(dialog, "D1", {0, 300});
    FocusRig::Item(dialog, "D2", {200, 300});
    rig.Settle();
    EXPECT_EQ(rig.Current(), c.focused);
    std::vector<std::string> names;
    const std::optional<FocusItemList> items = rig.manager->LastFocusItems();
    ASSERT_TRUE(items.has_value());
    for (const auto& item : *items)
      names.push_back(item->Name());
    EXPECT_EQ(names, c.candidatesOfPage);
  }
}

// With layer 0 each root is searched alone, so A has no neighbour to the right and keeps the
// focus. With layer 3 both roots form one candidate list and the same key reaches B.
TEST(FocusManagerTest, MovesCrossRootsOfOneLayerOnly) {
  for (const int layer : {0, 3}) {
    SCOPED_TRACE(layer);
    FocusRig rig;
    FocusRoot* left = FocusRig::Root("Left", 0, layer);
    FocusItem* a = FocusRig::Item(left, "A", {0, 0});
    FocusRoot* right = FocusRig::Root("Right", 0, layer);
    FocusRig::Item(right, "B", {300, 0});
    rig.Settle();
    // The roots have equal priority, so the tie can leave the focus on B; the move has to start
    // from A.
    rig.manager->Focus(a);
    rig.Press(KeyCode::RightArrow);
    EXPECT_EQ(rig.Current(), layer == 0 ? "A" : "B");
  }
}

TEST(FocusManagerTest, DestroyingTheOnlyGroupTakesTheFocusToNothing) {
  FocusRig rig;
  FocusRoot* root = FocusRig::Root("Page");
  FocusItem* item = FocusRig::Item(root, "A", {0, 0});
  int lost = 0;
  // Set before the first focus is given, so the final count of 1 also shows that gaining a focus
  // does not call it.
  rig.manager->OnLoseFocus = [&] { ++lost; };
  rig.Settle();
  ASSERT_EQ(rig.Current(), "A");
  Engine::DestroyImmediate(&root->GetSceneObject());
  // This call is what prunes the destroyed root's container, so Containers is looked at only after
  // it.
  EXPECT_EQ(rig.manager->LastFocusContainer(), nullptr);
  EXPECT_TRUE(rig.manager->Containers.empty());
  rig.Settle();
  EXPECT_EQ(rig.Current(), "none");
  EXPECT_EQ(lost, 1);
  (void)item;
}

// The rules, first match wins: an active forced item, the current item, the first active item in
// list order that is marked or remembered, the first active item, and last the first item of all.
// Mark and memory rank equally: mark on C with memory of B gives B, mark on A with memory of C
// gives A.
TEST(FocusManagerTest, ChoosingAfreshFollowsTheRulesInOrder) {
  struct Case {
    const char* name;
    int force;          // index of the item with ForceFirstFocus, -1 none
    int firstFocus;     // index with FirstFocus
    int remembered;     // index whose encode string is in the memory
    int inactive;       // index switched off, -1 none; 3: all of them
    int currentBefore;  // index focused before the refresh, -1 none
    const char* focused;
  };
  const std::vector<Case> cases = {
      {"force wins over the current item", 2, -1, -1, -1, 0, "C"},
      {"an inactive forced item does not count", 2, -1, -1, 2, -1, "A"},
      {"the current item stays", -1, 2, -1, -1, 1, "B"},
      {"the first-focus mark", -1, 2, -1, -1, -1, "C"},
      {"the memory", -1, -1, 1, -1, -1, "B"},
      {"memory and mark: list order", -1, 2, 1, -1, -1, "B"},
      {"an earlier marked item beats a later remembered one", -1, 0, 2, -1, -1, "A"},
      {"force beats the memory", 1, -1, 2, -1, -1, "B"},
      {"an inactive marked item is passed over", -1, 1, -1, 1, -1, "A"},
      {"all inactive: the first item", -1, 2, -1, 3, -1, "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FocusRig rig;
    FocusRoot* root = FocusRig::Root("Page");
    std::vector<FocusItem*> items = {FocusRig::Item(root, "A", {0, 0}), FocusRig::Item(root, "B", {200, 0}),
                                     FocusRig::Item(root, "C", {400, 0})};
    rig.Settle();
    if (c.currentBefore >= 0) rig.manager->Focus(items[c.currentBefore]);
    for (int i = 0; i < 3; ++i) {
      // Indices 0, 1 and 2 stand for A, B and C, so -1 matches no item and leaves the flag clear
      // on all three.
      items[i]->ForceFirstFocus = i == c.force;
      items[i]->FirstFocus = i == c.firstFocus;
      items[i]->SetIsActive(!(i == c.inactive || c.inactive == 3));
      // Set on all three so that the check at the end proves the choice itself cleared it, even
      // where the current item simply stays.
      items[i]->UseLerpEffect = true;
    }
    if (c.remembered >= 0) rig.manager->AddFirstFocus(items[c.remembered]->EncodeString());
    // Settling has already focused an item, and a current item outranks mark and memory. Without
    // clearing it those rules would never be reached.
    if (c.currentBefore < 0) rig.manager->Focus(nullptr);
    rig.manager->UnRegister(root, nullptr);  // only asks for a refresh
    // The refresh is put off to the next frame and the choice falls in a late update, so one step
    // is not relied on.
    rig.Step(2);
    EXPECT_EQ(rig.Current(), c.focused);
    EXPECT_FALSE(rig.manager->CurrentFocusItem()->UseLerpEffect) << "the finger is to jump to a fresh choice";
  }
}

// The order matters to listeners: the old item hears of its loss before the new one hears of its
// gain, and the manager's callback comes last.
TEST(FocusManagerTest, FocusCallsTheOldItemThenTheNewOneThenTheManager) {
  FocusRig rig;
  FocusRoot* root = FocusRig::Root("Page");
  FocusItem* a = FocusRig::Item(root, "A", {0, 0});
  FocusItem* b = FocusRig::Item(root, "B", {200, 0});
  rig.Settle();
  std::vector<std::string> calls;
  a->OnLoseFocus.AddListener([&] { calls.push_back("A lost"); });
  a->OnGetFocus.AddListener([&] { calls.push_back("A got"); });
  b->OnGetFocus.AddListener([&] { calls.push_back("B got"); });
  rig.manager->OnGetFocus = [&](FocusItem* item) { calls.push_back("manager " + item->Name()); };
  rig.manager->OnLoseFocus = [&] { calls.push_back("manager none"); };
  ASSERT_EQ(rig.Current(), "A");
  rig.manager->Focus(b);
  EXPECT_EQ(calls, (std::vector<std::string>{"A lost", "B got", "manager B"}));
  calls.clear();
  rig.manager->Focus(b);
  EXPECT_TRUE(calls.empty()) << "the same item again calls nothing";
  // B loses the focus here too, but only A has a listener for that, so the manager's own call is
  // all that is recorded.
  rig.manager->Focus(nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"manager none"}));
}

// Both rounds start with the focus on A. When B belongs to another root than the focused item, the
// request lapses after its four frames instead of pulling the focus across groups.
TEST(FocusManagerTest, DelayedFocusActsAfterFourFramesWithinTheSameGroup) {
  for (const bool sameRoot : {true, false}) {
    SCOPED_TRACE(sameRoot ? "same root" : "another root");
    FocusRig rig;
    FocusRoot* page = FocusRig::Root("Page");
    FocusItem* a = FocusRig::Item(page, "A", {0, 0});
    FocusRoot* other = sameRoot ? page : FocusRig::Root("Other");
    FocusItem* b = FocusRig::Item(other, "B", {200, 0});
    rig.Settle();
    rig.manager->Focus(a);
    rig.manager->FocusDelayed(b);
    // Three frames must change nothing; the fourth, stepped below, is the one that acts.
    rig.Step(3);
    EXPECT_EQ(rig.Current(), "A");
    rig.Step();
    EXPECT_EQ(rig.Current(), sameRoot ? "B" : "A");
  }
}

TEST(FocusManagerTest, SwitchingOffAndOnAgainHooksTheKeysOnce) {
  FocusRig rig;
  FocusRoot* root = FocusRig::Root("Page");
  FocusItem* a = FocusRig::Item(root, "A", {0, 0});
  auto* clicks = a->GetSceneObject().AddComponent<ClickCounter>();
  FocusRig::Item(root, "B", {200, 0});
  // C is there to expose a double hook: two moves for one press would end on C, whereas with B as
  // the last item they would look like one.
  FocusRig::Item(root, "C", {400, 0});
  // Off and on again happens before the items' two-frame wait is over, so they still register with
  // the manager on.
  rig.manager->SetEnable(false);
  rig.manager->SetEnable(true);
  rig.Settle();
  rig.Step(20);
  ASSERT_EQ(rig.Current(), "A");
  rig.Press(KeyCode::Return);
  EXPECT_EQ(clicks->clicks, 1);
  rig.Press(KeyCode::RightArrow);
  EXPECT_EQ(rig.Current(), "B") << "one move a press";
}

// None of these targets sits under a FocusRoot or is a FocusItem: Menu and Home work from the
// lists of enabled targets and need no focus.
TEST(FocusManagerTest, MenuAndHomeClickTheLastEnabledTarget) {
  FocusRig rig;
  SceneObject* first = FocusRig::Rect("Menu1", nullptr, {0, 0});
  first->AddComponent<FocusMenuItem>();
  auto* firstClicks = first->AddComponent<ClickCounter>();
  SceneObject* second = FocusRig::Rect("Menu2", nullptr, {0, 0});
  second->AddComponent<FocusMenuItem>();
  auto* secondClicks = second->AddComponent<ClickCounter>();
  SceneObject* home = FocusRig::Rect("Home", nullptr, {0, 0});
  home->AddComponent<FocusHomeItem>();
  auto* homeClicks = home->AddComponent<ClickCounter>();
  rig.Step();
  rig.Press(KeyCode::Menu);
  rig.Press(KeyCode::Home);
  EXPECT_EQ(firstClicks->clicks, 0);
  EXPECT_EQ(secondClicks->clicks, 1);
  EXPECT_EQ(homeClicks->clicks, 1);
  second->SetActive(false);
  // Right Control reaches the menu targets just as the Menu key does.
  rig.Press(KeyCode::RightControl);
  EXPECT_EQ(firstClicks->clicks, 1) << "the one before takes over once the last is disabled";
}

// Back normally goes to the last enabled cancel item wherever it is. With a shield enabled, only
// one in the group that holds the focus counts, so the page's button under a focused dialog gets
// no click.
TEST(FocusManagerTest, AShieldLimitsBackToTheFocusedGroup) {
  struct Case {
    const char* name;
    bool shield;
    bool cancelOnTopDialog;
    int clicks;
  };
  const std::vector<Case> cases = {
      {"no shield: the last cancel item acts", false, false, 1},
      {"shield, cancel item in the focused dialog", true, true, 1},
      {"shield, cancel item on the page below", true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FocusRig rig;
    FocusRoot* page = FocusRig::Root("Page", 0);
    FocusRig::Item(page, "P", {0, 0});
    // Priority 1 puts the focus on D whichever group registers first; the shield cases depend on
    // that.
    FocusRoot* dialog = FocusRig::Root("Dialog", 1);
    FocusRig::Item(dialog, "D", {0, 300});
    if (c.shield)
      FocusRig::Rect("Shield", &dialog->GetSceneObject(), {0, 0})->AddComponent<FocusShieldCancelItem>();
    SceneObject* cancel =
        FocusRig::Rect("Close", &(c.cancelOnTopDialog ? dialog : page)->GetSceneObject(), {0, 0});
    cancel->AddComponent<FocusCancelItem>();
    auto* clicks = cancel->AddComponent<ClickCounter>();
    rig.Settle();
    ASSERT_EQ(rig.Current(), "D");
    rig.Press(KeyCode::Escape);
    EXPECT_EQ(clicks->clicks, c.clicks);
  }
}

// A stack with a page and two dialogs, each a dimmer that closes its group on the back key and a
// dialog whose close button is also the focus's Back target.
TEST(FocusManagerTest, OneBackPressWithFocusOnClosesOneGroup) {
  FocusRig rig;
  SceneObject* menu = SceneObject::Create("ModMenu", Engine::TransformKind::Rect);
  auto* stack = menu->AddComponent<TavUI::UIStack>();
  SceneObject* dimmer = SceneObject::CreateTemplate("AlphaBG", Engine::TransformKind::Rect);
  dimmer->AddComponent<TavUI::AlphaBGBack>();
  SceneObject* dialog = SceneObject::CreateTemplate("Dialog", Engine::TransformKind::Rect);
  // Above the page's default of 0, so a dialog owns the focus. The two dialogs tie at 1 and the
  // later, upper one wins, which makes its close button the target of Back.
  dialog->AddComponent<FocusRoot>()->PriorityLevel = 1;
  SceneObject* close = SceneObject::Create("Btn_Close", Engine::TransformKind::Rect);
  close->SetParent(dialog, false);
  close->AddComponent<TavUI::MenuBackBtn>();
  close->AddComponent<FocusItem>();
  close->AddComponent<FocusCancelItem>();
  stack->Cover(TavUI::UIStack::Templates{SceneObject::CreateTemplate("Home", Engine::TransformKind::Rect)},
               false, {});
  stack->Overlay(TavUI::UIStack::Templates{dimmer, dialog}, {});
  stack->Overlay(TavUI::UIStack::Templates{dimmer, dialog}, {});
  // Groups of the topmost page: one from Cover and one from each Overlay, hence 3 at the start.
  const auto groups = [&] { return static_cast<int>(stack->Pages.back().size()); };
  rig.Settle();
  ASSERT_EQ(groups(), 3);
  // The dimmer and the close button both listen for this press. If each acted on it, the count
  // would drop from 3 to 1 instead of to 2.
  rig.Press(KeyCode::Escape);
  rig.Settle();
  EXPECT_EQ(groups(), 2);
  rig.Press(KeyCode::Escape);
  rig.Settle();
  EXPECT_EQ(groups(), 1);
}

}  // namespace
}  // namespace TavPlugin::Focus
