/*
 * Drives a scrolling grid with scripted key presses and checks that the focus moves by whole lines
 * and that its cell stays visible. The scene supplies input and frames, the scroller fills cells
 * from the data, and the focus manager reports the current item.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/object/rect_transform.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/widget_components_test_scene.h"
#include "ui/focus/focus_lumo_item.h"
#include "ui/focus/focus_manager.h"
#include "ui/focus/focus_root.h"
#include "ui/widgets/simple_scroller.h"

namespace TavPlugin::Focus {
namespace {

using Engine::SceneObject;

// The level list as the game lays it out: 120 levels, four to a line, in a window three lines
// high, each cell a focus item of the grid list.
TEST(FocusGridTest, MovingTheFocusDownAGridBringsTheFocusedCellIntoView) {
  Engine::Testing::WidgetScene scene;
  FocusManager::Ins().SetEnable(true);
  SceneObject* list = scene.AddRect("LevelList", {100, 50, 200, 300});
  // Kept off until the template and column count are set, so the components first become active
  // fully configured.
  list->SetActive(false);
  list->AddComponent<Engine::RectMask2D>();
  list->AddComponent<FocusRoot>();
  SceneObject* cell = scene.AddRect("Level", {0, 0, 50, 100}, list);
  cell->AddComponent<FocusLumoItem>();
  auto* scroller = list->AddComponent<Lumo::SimpleScroller>();
  scroller->SetCellTemplate(cell);
  scroller->SetConstraintCount(4);
  list->SetActive(true);
  auto levels = std::make_shared<Lumo::ItemList>();
  for (int i = 0; i < 120; ++i)
    levels->push_back(i);
  scroller->SetDatas(levels);
  scene.Frames(10);

  const auto focused = [] { return dynamic_cast<FocusLumoItem*>(FocusManager::Ins().CurrentFocusItem()); };
  ASSERT_NE(focused(), nullptr);
  ASSERT_EQ(focused()->index, 0);
  // Taken once, since only the content scrolls and the window stays where it is.
  const auto window = list->GetRectTransform()->GetWorldCorners();
  for (int press = 1; press <= 25; ++press) {
    SCOPED_TRACE(press);
    scene.Script().KeyPress(Engine::KeyCode::DownArrow);
    scene.Frames(40);
    FocusLumoItem* item = focused();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->index, 4 * press) << "straight down one line";
    const auto corners = item->GetSceneObject().GetRectTransform()->GetWorldCorners();
    // Half a unit of slack absorbs rounding and the tail of the scroll.
    EXPECT_GE(corners[0].y, window[0].y - 0.5f) << "the cell's bottom is inside the window";
    EXPECT_LE(corners[2].y, window[2].y + 0.5f) << "the cell's top is inside the window";
  }
}

}  // namespace
}  // namespace TavPlugin::Focus
