/*
 * Writes a dialog template as JSON, loads it, instantiates it in a running engine and drives the
 * copy with scripted arrow keys. The checks follow that path: the load must log no template
 * complaint, then the copy's field values must match the JSON, and finally the key presses must
 * move the focus through the copied references.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/resources/resources.h"
#include "ui/focus/focus_components.h"
#include "ui/focus/focus_item_variants.h"
#include "ui/focus/testing/focus_rig.h"

namespace TavPlugin::Focus {
namespace {

using Testing::FocusRig;

// A dialog as a template would give it: the copy's items keep their settings and point at each
// other's copies, and they register and move by them.
TEST(FocusTemplatesTest, ACopiedDialogKeepsItsSettingsAndNeighbours) {
  // The JSON names its components by class, so the classes are registered before Load reads them.
  RegisterFocusComponents();
  FocusRig rig;
  Engine::TestResourceFolder folder;
  folder.Write("UI/FocusDialog.json", R"({"template": {"name": "FocusDialog",
    "components": [{"class": "FocusRoot", "fields": {"PriorityLevel": 2, "RootLayer": 0}}],
    "children": [
      {"name": "Ok", "rect": {"anchoredPosition": [0, 0], "sizeDelta": [100, 100]},
       "components": [{"class": "FocusItem", "id": "ok", "fields": {
         "FirstFocus": true, "Dot": 0.5, "DisableLeft": true, "Right": {"ref": "up"}}}]},
      {"name": "Up", "rect": {"anchoredPosition": [0, 300], "sizeDelta": [100, 100]},
       "components": [{"class": "FocusItemPress", "id": "up", "fields": {"perSec": 5}}]},
      {"name": "Close", "rect": {"anchoredPosition": [300, 0], "sizeDelta": [100, 100]},
       "components": [{"class": "FocusItem"}, {"class": "FocusCancelItem"}]}]}})");
  // Capturing starts before the load, because the load is what would log an unknown class or
  // field.
  Engine::LogCapture log;
  const Engine::SceneObject* original = Engine::Resources::Load<Engine::SceneObject>("UI/FocusDialog");
  ASSERT_NE(original, nullptr);
  EXPECT_FALSE(log.Contains("[Templates]")) << "every class and field is known";
  Engine::SceneObject* dialog = rig.runtime.Instantiate(*original);
  // Registration and the first choice of focus take a few frames, so nothing is read from the
  // manager before this.
  rig.Settle();
  ASSERT_EQ(rig.Current(), "Ok") << "the first-focus mark came along";
  const FocusItem* ok = rig.manager->CurrentFocusItem();
  EXPECT_FLOAT_EQ(ok->Dot, 0.5f);
  EXPECT_EQ(ok->Root->PriorityLevel, 2);
  EXPECT_EQ(dialog->Find("Up")->GetComponent<FocusItemPress>()->perSec, 5);
  EXPECT_EQ(rig.manager->CancelItems.size(), 1u);
  rig.Press(Engine::KeyCode::LeftArrow);
  EXPECT_EQ(rig.Current(), "Ok") << "barred";
  // Close at (300, 0) lies straight to the right of Ok at (0, 0), while Up at (0, 300) shares its
  // column, so only the "Right" reference can lead to Up.
  rig.Press(Engine::KeyCode::RightArrow);
  EXPECT_EQ(rig.Current(), "Up") << "the explicit neighbour, in the copy, wins over the button to the right";
}

}  // namespace
}  // namespace TavPlugin::Focus
