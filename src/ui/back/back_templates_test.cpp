// The shipped dimmers and the toast: what the screens open by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/ui/atlas_registration.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_components.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/widget_components_test_scene.h"
#include "ui/back/alpha_bg_back.h"
#include "ui/stack/ui_mod.h"
#include "ui/tip/common_tip.h"
#include "ui/tip/ui_tip_components.h"

namespace TavUI {
namespace {

// Loads the real templates. Component types and asset loaders are registered before any test asks
// for a prefab, since the templates refer to them.
class ShippedTipTemplatesTest : public ::testing::Test {
 protected:
  ShippedTipTemplatesTest() {
    Engine::RegisterUiComponents();
    Engine::RegisterUiTextComponents();
    Engine::RegisterUiAssetLoaders();
    RegisterUiTipComponents();
    Engine::Application::SetResourcesFolder(GAME_RESOURCES_DIR);
  }
  // Loaded resources and the folder setting are global and would otherwise carry over into the
  // next test.
  ~ShippedTipTemplatesTest() override {
    Engine::Resources::UnloadAll();
    Engine::Application::SetResourcesFolder({});
  }
  Engine::Runtime runtime_;
};

// Taking taps and closing are separate traits: the image's raycast flag stops the tap, and the
// presence of AlphaBGBack decides whether it closes anything. The blocking dimmer has the first
// without the second.
TEST_F(ShippedTipTemplatesTest, DimmersTakeTapsAndOnlyTheBackOneCloses) {
  struct Case {
    const char* name;
    bool closes;
  };
  // Screens name the closing dimmer in two spellings.
  const std::vector<Case> cases = {{"UI/AlphaBG", true}, {"UI/AlphaBg", true}, {"UI/AlphaBGBlock", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Capture starts before the prefab is requested, so a warning logged while it loads fails the
    // test.
    Engine::LogCapture log;
    const Engine::SceneObject* dimmer = UIMod::GetPrefab(c.name);
    ASSERT_NE(dimmer, nullptr);
    // The streamed message is evaluated on failure only, so front() isn't called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    const auto* image = dimmer->GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->RaycastTarget()) << "a dimmer keeps taps off what lies beneath";
    // Accepts an opacity from 0.65 to 0.75, leaving room for small changes of the look.
    EXPECT_NEAR(image->GetColor().a, 0.7F, 0.05F);
    EXPECT_EQ(dimmer->GetComponent<AlphaBGBack>() != nullptr, c.closes);
  }
}

// Both dimmers cover the screen; the event system gives a tap to the top one only.
TEST(ShippedDimmerTapTest, ATapClosesOnlyTheTopDialog) {
  // Uses a widget scene instead of the fixture, because this test needs real hit testing: taps are
  // given as screen positions and go through the event system.
  Engine::Testing::WidgetScene scene;
  Engine::RegisterUiComponents();
  RegisterUiTipComponents();
  Engine::Application::SetResourcesFolder(GAME_RESOURCES_DIR);
  const Engine::SceneObject* dimmer = UIMod::GetPrefab("UI/AlphaBG");
  ASSERT_NE(dimmer, nullptr);
  Engine::SceneObject* root = scene.AddRect("ModMenu", {0, 0, 400, 400});
  auto* stack = root->AddComponent<UIStack>();
  // A bare dialog without an image or a back control, so whatever closes a group here is a dimmer.
  Engine::SceneObject* dialog = Engine::SceneObject::CreateTemplate("Dialog", Engine::TransformKind::Rect);
  stack->Cover(UIStack::Templates{Engine::SceneObject::CreateTemplate("Home", Engine::TransformKind::Rect)},
               false, {});
  stack->Overlay(UIStack::Templates{dimmer, dialog}, {});
  stack->Overlay(UIStack::Templates{dimmer, dialog}, {});
  // One frame runs before the first tap, giving the newly opened instances a chance to be laid
  // out.
  scene.Frames(1);
  // The page starts with three groups. The first tap closes the top dialog and the second the
  // lower one; the third meets the home page, which has no dimmer, so one group stays.
  for (const std::size_t groupsAfter : {2U, 1U, 1U}) {
    // The root spans 400 by 400, so this is its centre, which both dimmers cover.
    scene.Tap({200.0F, 200.0F});
    EXPECT_EQ(stack->Pages.back().size(), groupsAfter);
  }
  Engine::Resources::UnloadAll();
  Engine::Application::SetResourcesFolder({});
}

TEST_F(ShippedTipTemplatesTest, TheToastHasItsGroupAndItsText) {
  Engine::LogCapture log;
  const Engine::SceneObject* toast = UIMod::GetPrefab(CommonTip::kTemplate);
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  const auto* tip = toast->GetComponent<CommonTip>();
  ASSERT_NE(tip, nullptr);
  // The handles must already be bound in the template, as nothing here assigns them.
  ASSERT_NE(tip->canvasGroup.Get(), nullptr);
  // The group must sit on the toast's root, so that its alpha fades the text beneath it as well.
  EXPECT_EQ(&tip->canvasGroup->GetSceneObject(), toast);
  EXPECT_FLOAT_EQ(tip->canvasGroup->Alpha(), 0.0F) << "a fresh toast starts clear";
  EXPECT_FALSE(tip->canvasGroup->BlocksRaycasts()) << "a toast never swallows a tap";
  ASSERT_NE(tip->content.Get(), nullptr);
  EXPECT_EQ(tip->content->GetSceneObject().Name(), "Content");
}

}  // namespace
}  // namespace TavUI
