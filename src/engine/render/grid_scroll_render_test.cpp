// Two recycling grid lists drawn after a jump deep into them: each cell sits where its item
// belongs, coloured by its item, with the spacing and the view showing between the cells and the
// mask cutting the part line off. The frame goes to render-output/grid-scroll.png.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/testing/render_test_window.h"
#include "engine/render/testing/screen_pixels.h"
#include "engine/render/testing/screen_rect.h"
#include "engine/runtime.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"

namespace Engine {
namespace {

using Testing::Near;
using Testing::Rgb;
using Testing::ScreenPixel;

constexpr Color kPalette[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};

// A grey masked view at area with 40 x 40 cells, 10 apart, inside a padding of 5, lines of
// perLine items; each cell is coloured by its item: red, green, blue, red ...
GridScrollView* MakeList(SceneObject* canvas, const char* name, Rect area,
                         GridScrollView::Direction direction, int perLine) {
  SceneObject* view = Testing::PlaceRect(canvas, name, area);
  view->AddComponent<Image>()->SetColor({0.3f, 0.3f, 0.3f, 1.0f});
  view->AddComponent<RectMask2D>();
  SceneObject* content = Testing::PlaceRect(view, "Content", {0, 0, 10, 10});
  SceneObject* cell = Testing::PlaceRect(content, "Cell", {0, 0, 40, 40});
  cell->AddComponent<Image>();
  auto* grid = view->AddComponent<GridScrollView>();
  grid->SetCellTemplate(cell);
  grid->SetContent(content);
  grid->SetDirection(direction);
  grid->SetConstraintCount(perLine);
  grid->SetSpacing({10, 10});
  grid->SetPadding(RectOffset{5, 5, 5, 5});
  grid->SetFill([](GridCellHolder& holder) {
    holder.Root()->GetComponent<Image>()->SetColor(kPalette[holder.ItemIndex() % 3]);
  });
  return grid;
}

class GridScrollRenderTest : public Testing::RenderTestWindow {
 protected:
  void SetUp() override { OpenWindow({.width = 480, .height = 240, .uiRenderer = true, .exactSize = true}); }
};

TEST_F(GridScrollRenderTest, CellsAfterAJumpShowTheirItemsInPlaceInsideTheMask) {
  Runtime runtime;
  SceneObject* eye = SceneObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->AddComponent<Camera>()->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
  SceneObject* canvas = SceneObject::Create("Canvas", TransformKind::Rect);
  canvas->AddComponent<Canvas>();

  // 4 columns in a 200 x 200 view: line 100 (items 400-403) jumps to the top.
  GridScrollView* vertical =
      MakeList(canvas, "Vertical", {20, 20, 200, 200}, GridScrollView::Direction::Vertical, 4);
  vertical->Reset(1'000);
  vertical->JumpTo(400);
  // 2 rows in a 220 x 100 view: line 25 (items 50, 51) jumps to the left.
  GridScrollView* horizontal =
      MakeList(canvas, "Horizontal", {240, 20, 220, 100}, GridScrollView::Direction::Horizontal, 2);
  horizontal->Reset(1'000);
  horizontal->JumpTo(50);

  runtime.Step(0.016f);
  const std::filesystem::path png = std::filesystem::path("render-output") / "grid-scroll.png";
  std::filesystem::create_directories(png.parent_path());
  renderer_->RequestScreenshot(png);
  renderer_->RenderFrame();
  ASSERT_TRUE(std::filesystem::exists(png));
  const RgbaImage image = renderer_->ReadPixels();

  const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, view{77, 77, 77}, black{0, 0, 0};
  const struct {
    const char* label;
    int x, y;
    Rgb colour;
  } samples[] = {
      {"item 400, top-left", 45, 200, green},
      {"item 401 beside it", 95, 200, blue},
      {"item 402, the third column", 145, 200, red},
      {"item 404 below 400", 45, 150, blue},
      {"spacing between 400 and 401", 70, 200, view},
      {"item 412, the last whole line", 45, 50, green},
      {"the part line below is cut by the mask", 45, 12, black},
      {"horizontal item 50, top", 260, 95, blue},
      {"item 51 below it", 260, 45, red},
      {"item 52, the next line", 310, 95, green},
      {"spacing between the rows", 260, 70, view},
      {"padding under the rows", 260, 22, view},
  };
  for (const auto& s : samples) {
    const Rgb c = ScreenPixel(image, s.x, s.y);
    EXPECT_TRUE(Near(c, s.colour)) << s.label << ": " << c.r << ", " << c.g << ", " << c.b;
  }
  EXPECT_LE(vertical->CellCount(), (4 + 2) * 4);
}

}  // namespace
}  // namespace Engine
