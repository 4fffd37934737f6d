/*
 * Drives Toggle and ToggleGroup in a widget scene, by setters and by taps. Every toggle's listener
 * appends its name and new state to the shared events_ list, so a test can compare the number and
 * the order of events across toggles.
 */
#include "engine/ui/toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/toggle_group.h"
#include "engine/ui/widget_components_test_scene.h"

namespace Engine {
namespace {

class ToggleTest : public ::testing::Test {
 protected:
  // Boxes are 50 wide and placed 60 apart, so the first is centred at x = 25 and the second at x =
  // 85, the points the tests tap.
  Toggle* MakeToggle(const std::string& name, bool on, ToggleGroup* group = nullptr) {
    Image* box = scene_.AddImage(name, {static_cast<float>(count_++) * 60.0f, 0, 50, 50});
    Image* check = scene_.AddImage(name + " check", {0, 0, 50, 50}, &box->GetSceneObject());
    // The check mark covers its box, so it is taken out of raycasts and the tap is left to the box
    // that carries the toggle.
    check->SetRaycastTarget(false);
    auto* toggle = box->GetSceneObject().AddComponent<Toggle>();
    // Without a fade the alpha jumps to 0 or 1 at once, so tests can compare it exactly.
    toggle->SetToggleTransition(Toggle::ToggleTransition::None);
    toggle->SetGraphic(check);
    // Set before the listener is added and without notifying, so the starting value leaves no
    // entry in events_.
    toggle->SetIsOnWithoutNotify(on);
    toggle->SetGroup(group);
    toggle->OnValueChanged().AddListener(
        [this, name](const bool& value) { events_.push_back(name + (value ? " on" : " off")); });
    return toggle;
  }

  std::vector<std::string> events_;  // before the scene, which may still report as it goes
  Testing::WidgetScene scene_;
  int count_ = 0;
};

TEST_F(ToggleTest, RaisesItsEventOnlyWhenTheValueChanges) {
  Toggle* toggle = MakeToggle("A", false);
  // Each step starts from the value the previous one left. The fourth asks for an off that the
  // silent third step already made, so it raises nothing.
  struct Step {
    bool set;
    bool notify;
    std::vector<std::string> events;
  } steps[] = {{true, true, {"A on"}},
               {true, true, {}},
               {false, false, {}},
               {false, true, {}},
               {true, true, {"A on"}}};
  for (const Step& step : steps) {
    events_.clear();
    if (step.notify) {
      toggle->SetIsOn(step.set);
    } else {
      toggle->SetIsOnWithoutNotify(step.set);
    }
    EXPECT_EQ(toggle->IsOn(), step.set);
    EXPECT_EQ(events_, step.events) << step.set << step.notify;
  }
}

TEST_F(ToggleTest, AClickFlipsItAndShowsOrHidesTheGraphic) {
  Toggle* toggle = MakeToggle("A", false);
  scene_.Frames(1);
  Graphic* check = toggle->GetGraphic();
  EXPECT_EQ(check->RendererColor().a, 0.0f);
  scene_.Tap({25, 25});
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(check->RendererColor().a, 1.0f);
  scene_.Tap({25, 25});
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_EQ(check->RendererColor().a, 0.0f);
  EXPECT_EQ(events_, (std::vector<std::string>{"A on", "A off"}));
}

TEST_F(ToggleTest, AGroupKeepsOneOnAndTellsTheOthersFirst) {
  auto* group = scene_.AddRect("Group", {0, 300, 10, 10})->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("A", true, group);
  Toggle* b = MakeToggle("B", false, group);
  Toggle* c = MakeToggle("C", false, group);
  scene_.Frames(1);

  events_.clear();
  b->SetIsOn(true);
  // A comes first because B's Set has the group switch the others off before it raises B's own
  // event.
  EXPECT_EQ(events_, (std::vector<std::string>{"A off", "B on"}));
  EXPECT_FALSE(a->IsOn());
  EXPECT_FALSE(c->IsOn());

  // Without allowSwitchOff the one that is on stays on, and that is no change to report.
  events_.clear();
  // Taps the centre of B, 60 + 25.
  scene_.Tap({85, 25});
  EXPECT_TRUE(b->IsOn());
  EXPECT_TRUE(events_.empty());

  group->SetAllowSwitchOff(true);
  scene_.Tap({85, 25});
  EXPECT_FALSE(b->IsOn());
  EXPECT_EQ(events_, (std::vector<std::string>{"B off"}));
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, AGroupStartingWithNoneOnSwitchesTheFirstOn) {
  auto* group = scene_.AddRect("Group", {0, 300, 10, 10})->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("A", false, group);
  Toggle* b = MakeToggle("B", false, group);
  // The first frame lets the group start and apply its rule; A wins because it joined before B.
  scene_.Frames(1);
  EXPECT_TRUE(a->IsOn());
  EXPECT_FALSE(b->IsOn());
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{a});
}

}  // namespace
}  // namespace Engine
