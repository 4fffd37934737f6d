/*
 * Builds buttons in a WidgetScene and plays pointer input to them with Tap, Drag, Press and
 * Release, running frames in between. The tests then look at the click count, the tint on the
 * graphic, the neighbours found for navigation and the calls made through bound events.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/object/component_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_components.h"
#include "engine/ui/widget_components_test_scene.h"

namespace Engine {
namespace {

class ButtonTest : public ::testing::Test {
 protected:
  // The image comes first and the button is added to the same object, which gives the button a
  // graphic to tint. A listener counts the clicks in clicks_.
  Button* MakeButton(Rect placement, SceneObject* parent = nullptr) {
    Image* image = scene_.AddImage("Button", placement, parent);
    auto* button = image->GetSceneObject().AddComponent<Button>();
    button->OnClick().AddListener([this] { ++clicks_; });
    return button;
  }

  Testing::WidgetScene scene_;
  int clicks_ = 0;
};

TEST_F(ButtonTest, ClicksReachOnlyInteractableButtons) {
  SceneObject* panel = scene_.AddRect("Panel", {0, 0, 400, 400});
  auto* group = panel->AddComponent<CanvasGroup>();
  Button* button = MakeButton({0, 0, 100, 100}, panel);
  scene_.Frames(1);
  struct Case {
    bool buttonInteractable;
    bool groupInteractable;
    // The last row repeats the first, to show that a button works again after it and its group
    // have been switched off and on.
    int clicks;
  } cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}, {true, true, 1}};
  for (const Case& c : cases) {
    clicks_ = 0;
    button->SetInteractable(c.buttonInteractable);
    group->SetInteractable(c.groupInteractable);
    scene_.Tap({50, 50});
    EXPECT_EQ(clicks_, c.clicks) << c.buttonInteractable << c.groupInteractable;
    EXPECT_EQ(button->CurrentSelectionState() == SelectionState::Disabled,
              !c.buttonInteractable || !c.groupInteractable);
  }
}

// The drag begins on the button and ends at (300, 300), well outside its 100 x 100 rect. Letting
// go there must still clear the pressed state.
TEST_F(ButtonTest, ReleasingOutsideOrOnADisabledButtonIsNoClick) {
  Button* button = MakeButton({0, 0, 100, 100});
  scene_.Frames(1);
  scene_.Drag({50, 50}, {300, 300}, 3);
  EXPECT_EQ(clicks_, 0);
  EXPECT_FALSE(button->IsPressed());
}

TEST_F(ButtonTest, TheColourTintShowsEachState) {
  Button* button = MakeButton({0, 0, 100, 100});
  ColorBlock colors;
  colors.normalColor = {1, 1, 1, 1};
  colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
  colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
  colors.selectedColor = {0.8f, 0.8f, 0.8f, 1};
  colors.disabledColor = {0.3f, 0.3f, 0.3f, 0.5f};
  // Without a fade the tint takes its full value at once, so the colours below can be compared
  // exactly.
  colors.fadeDuration = 0;
  button->SetColors(colors);
  Graphic* graphic = button->TargetGraphic();
  ASSERT_NE(graphic, nullptr);
  scene_.Frames(1);
  EXPECT_EQ(graphic->RendererColor(), colors.normalColor);
  scene_.Script().Press({50, 50});
  scene_.Frames(1);
  EXPECT_EQ(graphic->RendererColor(), colors.pressedColor);
  scene_.Script().Release({50, 50});
  scene_.Frames(2);
  EXPECT_EQ(graphic->RendererColor(), colors.selectedColor);  // a pressed button stays selected
  scene_.Tap({300, 300});                                     // a press elsewhere deselects it
  EXPECT_EQ(graphic->RendererColor(), colors.normalColor);
  EXPECT_EQ(scene_.Events().SelectedObject(), nullptr);
  button->SetInteractable(false);
  // Checked without running a frame: disabling must change the tint immediately.
  EXPECT_EQ(graphic->RendererColor(), colors.disabledColor);
  // The graphic's own colour is never touched.
  EXPECT_EQ(graphic->GetColor(), Color::white);
}

// The middle button covers 150 to 250 on both axes. The right one is centred at (350, 210),
// slightly off the row, and must still be found; the upper one is straight above at (200, 350).
TEST_F(ButtonTest, AutomaticNavigationFindsTheNeighbourInEachDirection) {
  Button* middle = MakeButton({150, 150, 100, 100});
  Button* right = MakeButton({300, 160, 100, 100});
  Button* up = MakeButton({150, 300, 100, 100});
  Button* farUp = MakeButton({0, 300, 60, 60});
  farUp->SetInteractable(false);
  EXPECT_EQ(middle->FindSelectableOnRight(), right);
  EXPECT_EQ(middle->FindSelectableOnUp(), up);
  EXPECT_EQ(middle->FindSelectableOnLeft(), nullptr);  // the only one left is not interactable
  EXPECT_EQ(middle->FindSelectableOnDown(), nullptr);
  Navigation explicitNavigation;
  explicitNavigation.mode = NavigationMode::Explicit;
  explicitNavigation.selectOnDown = Handle<Selectable>(up);
  middle->SetNavigation(explicitNavigation);
  // In explicit mode only the given links count and positions are ignored: down leads to the
  // button that lies above, and right finds nothing although a neighbour is there.
  EXPECT_EQ(middle->FindSelectableOnDown(), up);
  EXPECT_EQ(middle->FindSelectableOnRight(), nullptr);
}

// A component whose methods a template binds to widget events.
class Recorder : public Behaviour {
  ENGINE_COMPONENT(Recorder)

 public:
  // The names given here are the ones AddCall is asked for below.
  static void Describe(ComponentDescriptor<Recorder>& d) {
    d.Method("Clicked", &Recorder::Clicked).Method("Switched", &Recorder::Switched);
  }
  void Clicked() { calls.push_back("clicked"); }
  void Switched(bool on) { calls.push_back(on ? "on" : "off"); }
  std::vector<std::string> calls;
};

// Covers the ways to bind an argument: an empty optional passes on the event's own value, while an
// EventArgument is a constant sent on every call.
TEST_F(ButtonTest, EventCallsBoundByNameRunWithTheConstantOrTheValue) {
  RegisterUiWidgetComponents();
  ComponentRegistry::Global().Register<Recorder>();
  EXPECT_NE(ComponentRegistry::Global().Find("Button"), nullptr);
  EXPECT_NE(ComponentRegistry::Global().Find("ScrollRect"), nullptr);
  EXPECT_NE(ComponentRegistry::Global().Find("GridLayoutGroup")->FindField("cellSize"), nullptr);

  auto* recorder = scene_.AddRect("Recorder", {0, 0, 1, 1})->AddComponent<Recorder>();
  Button* button = MakeButton({0, 0, 100, 100});
  std::string error;
  ASSERT_TRUE(button->OnClick().AddCall(*recorder, "Clicked", {}, error)) << error;
  auto* toggle = scene_.AddImage("Toggle", {200, 0, 100, 100})->GetSceneObject().AddComponent<Toggle>();
  ASSERT_TRUE(toggle->OnValueChanged().AddCall(*recorder, "Switched", std::nullopt, error)) << error;
  ASSERT_TRUE(toggle->OnValueChanged().AddCall(*recorder, "Switched", EventArgument(true), error)) << error;
  // Switched takes a bool, so a text constant must be refused when it is bound, not when the event
  // is raised.
  EXPECT_FALSE(
      toggle->OnValueChanged().AddCall(*recorder, "Switched", EventArgument(std::string("x")), error));

  scene_.Frames(1);
  scene_.Tap({50, 50});
  toggle->SetIsOn(true);
  toggle->SetIsOn(false);
  // Each toggle change runs both bindings in the order they were added. Switching on gives "on"
  // from the value and "on" from the constant; switching off gives "off" from the value and again
  // "on" from the constant. The refused binding adds nothing.
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"clicked", "on", "on", "off", "on"}));
}

}  // namespace
}  // namespace Engine
