// The tab row and the grid list as the player sees them: a shop dialog whose middle tab is on, and
// the level list scrolled to show part lines at both ends, both in the bright, rounded look of the
// UI atlas. Each picture goes to render-output/; UI_TABS_PNG and UI_GRID_PNG name copies of them
// (how docs/ui-tab-row.png and docs/ui-grid-list.png are made).
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine_components.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "engine/platform/platform.h"
#include "engine/render/png_file.h"
#include "engine/render/testing/render_test_window.h"
#include "engine/render/testing/screen_pixels.h"
#include "engine/render/testing/screen_rect.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/ui/atlas_registration.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_material.h"
#include "ui/widgets/simple_scroller.h"
#include "ui/widgets/tab_btn.h"

namespace {

// One level of the list: its number, the stars won, or a lock.
struct LevelItem {
  int number;
  int stars;
  bool locked;
};

// A level cell: a green button for a won level, a blue one for the next, greyed and locked
// beyond; the number, and three stars under it.
class LevelCellView final : public Lumo::SimpleCellView {
  ENGINE_COMPONENT(LevelCellView)

 public:
  static void Describe(Engine::ComponentDescriptor<LevelCellView>& d) {
    d.Inherit<Lumo::SimpleCellView>()
        .Field("background", &LevelCellView::background)
        .Field("number", &LevelCellView::number)
        .Field("lockIcon", &LevelCellView::lockIcon)
        .Field("stars", &LevelCellView::stars);
  }

  Engine::Handle<Engine::Image> background;
  Engine::Handle<Engine::Text> number;
  Engine::Handle<Engine::Image> lockIcon;
  std::vector<Engine::Handle<Engine::Image>> stars;
  std::shared_ptr<Engine::Sprite> won;
  std::shared_ptr<Engine::Sprite> next;
  std::shared_ptr<Engine::Sprite> filled;
  std::shared_ptr<Engine::Sprite> empty;

  void UpdateCell(Engine::GridCellHolder&, const std::any& data) override {
    const auto& level = std::any_cast<const LevelItem&>(data);
    background->SetSprite(level.locked || level.stars == 0 ? next : won);
    background->SetMaterial(level.locked ? Engine::GreyUiMaterial() : nullptr);
    number->GetSceneObject().SetActive(!level.locked);
    number->SetText(std::to_string(level.number));
    lockIcon->GetSceneObject().SetActive(level.locked);
    for (std::size_t i = 0; i < stars.size(); ++i) {
      stars[i]->GetSceneObject().SetActive(!level.locked);
      stars[i]->SetSprite(static_cast<int>(i) < level.stars ? filled : empty);
    }
  }
};

}  // namespace

namespace TavUI {
namespace {

using namespace Engine;
using Testing::Near;
using Testing::Rgb;

// Half the reference resolution, so the Expand rule gives a scale of exactly 0.5.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kScale = 0.5f;

Color FromHex(std::uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

Rgb RgbOf(std::uint32_t rgb) {
  return {static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
          static_cast<int>(rgb & 0xFF)};
}

// A sprite colour under a tint.
Rgb Tinted(std::uint32_t colour, std::uint32_t tint) {
  const Rgb c = RgbOf(colour);
  const Rgb t = RgbOf(tint);
  return {c.r * t.r / 255, c.g * t.g / 255, c.b * t.b / 255};
}

// The flat faces of the atlas's sprites and the sky behind the dialogs.
constexpr std::uint32_t kSky = 0x9CC8EE;
constexpr std::uint32_t kCream = 0xFFF3DC;
constexpr std::uint32_t kBlue = 0x45A8F5;
constexpr std::uint32_t kYellow = 0xFFC83D;
constexpr std::uint32_t kGreen = 0x5CCB4F;
constexpr std::uint32_t kWell = 0xE9C9A0;

Image* Sprited(SceneObject* parent, const char* name, Engine::Rect area, std::shared_ptr<Sprite> sprite,
               Color tint = Color::white) {
  Image* image = Testing::PlaceRect(parent, name, area)->AddComponent<Image>();
  image->SetSprite(std::move(sprite));
  image->SetColor(tint);
  return image;
}

Image* Sliced(SceneObject* parent, const char* name, Engine::Rect area, std::shared_ptr<Sprite> sprite,
              Color tint = Color::white, float borderScale = 1.0f) {
  Image* image = Sprited(parent, name, area, std::move(sprite), tint);
  image->SetType(ImageType::Sliced);
  image->SetPixelsPerUnitMultiplier(1.0f / borderScale);
  return image;
}

Text* Label(SceneObject* parent, const char* name, Engine::Rect area, const std::string& text, int size,
            Color colour, std::uint32_t outline = 0) {
  Text* label = Testing::PlaceRect(parent, name, area)->AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(colour);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetFontStyle(FontStyle::Bold);
  label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  label->SetRaycastTarget(false);
  if (outline != 0) label->GetSceneObject().AddComponent<Outline>()->SetEffectColor(FromHex(outline));
  return label;
}

class WidgetsRenderTest : public Testing::RenderTestWindow {
 protected:
  void SetUp() override {
    OpenWindow({.width = kWidth, .height = kHeight, .uiRenderer = true, .exactSize = true});
    if (IsSkipped() || HasFatalFailure()) return;
    Application::SetResourcesFolder(GAME_RESOURCES_DIR);
    RegisterCoreComponents();
    RegisterUiAssetLoaders();
    atlas_ = SpriteAtlas::Load("UI");
    ASSERT_NE(atlas_, nullptr);
  }
  void TearDown() override {
    atlas_.reset();
    Resources::UnloadAll();
    Application::SetResourcesFolder({});
    RenderTestWindow::TearDown();
  }

  // A portrait canvas (reference 1080 x 1920, Expand) with the sky drawn over it.
  SceneObject* SkyCanvas(Runtime& runtime) {
    SceneObject* canvas = runtime.CreateObject("Canvas", TransformKind::Rect);
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    scaler->SetScreenMatchMode(ScreenMatchMode::Expand);
    Testing::PlaceRect(canvas, "Sky", {0.0f, 0.0f, 1080.0f, 1920.0f})
        ->AddComponent<Image>()
        ->SetColor(FromHex(kSky));
    return canvas;
  }

  // Draws the frame, writes it to render-output/<file> and to the file envName names, and
  // answers it.
  RgbaImage Shoot(const char* file, const char* envName) {
    const std::filesystem::path png = std::filesystem::path("render-output") / file;
    renderer_->RequestScreenshot(png);
    renderer_->RenderFrame();
    RgbaImage image = renderer_->ReadPixels();
    if (const char* copy = std::getenv(envName); copy != nullptr && *copy != '\0') {
      EXPECT_TRUE(WritePng(copy, image));
    }
    return image;
  }

  // The screen pixel under canvas point (x, y), both counted from the bottom-left.
  static Rgb At(const RgbaImage& image, float x, float y) {
    return Testing::ScreenPixel(image, static_cast<int>(x * kScale), static_cast<int>(y * kScale));
  }

  std::shared_ptr<SpriteAtlas> atlas_;
};

// A shop dialog with three tabs over their pages; the player has moved from the first to the
// second, so the first's page is gone, the second's shows and only the second tab is yellow.
TEST_F(WidgetsRenderTest, ATabRowShowsOnlyTheActiveTabsPage) {
  Runtime runtime;
  SceneObject* canvas = SkyCanvas(runtime);
  const Engine::Rect dialogArea{70.0f, 380.0f, 940.0f, 1160.0f};
  SceneObject* dialog =
      &Sliced(canvas, "Dialog", dialogArea, atlas_->GetSprite("panel"), Color::white, 2.0f)->GetSceneObject();
  Image* ribbon = Sliced(dialog, "Title", {170.0f, 1080.0f, 600.0f, 140.0f},
                         atlas_->GetSprite("button_yellow"), Color::white, 1.5f);
  Label(&ribbon->GetSceneObject(), "Title Label", {0.0f, 16.0f, 600.0f, 110.0f}, "商店 Shop", 56,
        Color::white, 0xB8641A);

  // The row: three toggles in one group, each showing a blue face when off and a yellow one when
  // on, over a page in the well below.
  SceneObject* row = Testing::PlaceRect(dialog, "Tabs", {50.0f, 900.0f, 840.0f, 130.0f});
  auto* group = row->AddComponent<ToggleGroup>();
  Sliced(dialog, "Well", {40.0f, 60.0f, 860.0f, 850.0f}, atlas_->GetSprite("panel"), FromHex(kWell), 0.6f);
  const struct {
    const char* name;
    const char* caption;
  } tabs[] = {{"Tab_Props", "道具 Props"}, {"Tab_Coins", "金币 Coins"}, {"Tab_Hearts", "体力 Lives"}};
  std::vector<TabBtn*> tabButtons;
  std::vector<SceneObject*> pages;
  for (std::size_t i = 0; i < std::size(tabs); ++i) {
    SceneObject* tab =
        Testing::PlaceRect(row, tabs[i].name, {static_cast<float>(i) * 285.0f, 0.0f, 270.0f, 130.0f});
    Image* off = Sliced(tab, "Off", {0.0f, 0.0f, 270.0f, 120.0f}, atlas_->GetSprite("button_blue"),
                        Color::white, 1.2f);
    Image* on = Sliced(tab, "On", {0.0f, 0.0f, 270.0f, 130.0f}, atlas_->GetSprite("button_yellow"),
                       Color::white, 1.2f);
    Label(tab, "Caption", {0.0f, 14.0f, 270.0f, 100.0f}, tabs[i].caption, 38, Color::white, 0x2A5A8A);
    auto* toggle = tab->AddComponent<Toggle>();
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetGroup(group);
    auto* tabButton = tab->AddComponent<TabBtn>();
    tabButton->activeNode = Handle<SceneObject>(&on->GetSceneObject());
    tabButton->disactiveNode = Handle<SceneObject>(&off->GetSceneObject());
    toggle->OnValueChanged().AddListener([tabButton](const bool& value) { tabButton->OnToggleOn(value); });
    SceneObject* page = Testing::PlaceRect(dialog, "Page", {40.0f, 60.0f, 860.0f, 850.0f});
    tabButton->contents = {Handle<SceneObject>(page)};
    tabButton->HandleData(false);
    tabButtons.push_back(tabButton);
    pages.push_back(page);
  }
  // Each page: three offers on cards, an icon, its amount and a green price button.
  const char* icons[][3] = {
      {"prop_revert", "prop_magic", "prop_shuffle"}, {"coin", "coin", "coin"}, {"heart", "heart", "heart"}};
  const char* amounts[][3] = {{"×1", "×1", "×1"}, {"500", "1200", "3000"}, {"+1", "+3", "+5"}};
  const char* prices[][3] = {{"200", "300", "250"}, {"¥6", "¥12", "¥25"}, {"100", "250", "400"}};
  for (std::size_t p = 0; p < pages.size(); ++p) {
    for (int card = 0; card < 3; ++card) {
      const float x = 30.0f + static_cast<float>(card) * 275.0f;
      SceneObject* face = &Sliced(pages[p], "Card", {x, 260.0f, 250.0f, 540.0f}, atlas_->GetSprite("panel"),
                                  Color::white, 0.6f)
                               ->GetSceneObject();
      Sprited(face, "Icon", {35.0f, 290.0f, 180.0f, 180.0f}, atlas_->GetSprite(icons[p][card]));
      Label(face, "Amount", {0.0f, 200.0f, 250.0f, 70.0f}, amounts[p][card], 48, FromHex(0x7A4A1E));
      Image* buy = Sliced(face, "Buy", {20.0f, 40.0f, 210.0f, 120.0f}, atlas_->GetSprite("button_green"),
                          Color::white, 1.0f);
      Label(&buy->GetSceneObject(), "Price", {0.0f, 14.0f, 210.0f, 96.0f}, prices[p][card], 46, Color::white,
            0x2F7A24);
    }
    Label(pages[p], "Note", {0.0f, 100.0f, 860.0f, 80.0f}, "每日限购 Daily offers", 40, FromHex(0x7A4A1E));
  }

  // The page on show draws below the others, so a page left on by mistake would cover it.
  pages[1]->GetTransform().SetSiblingIndex(pages[0]->GetTransform().GetSiblingIndex());

  // The dialog opens on its first tab; then the player picks the second.
  tabButtons[0]->SetActive(true);
  runtime.Step(0.016f);
  tabButtons[1]->SetActive(true);
  runtime.Step(0.016f);
  EXPECT_FALSE(pages[0]->ActiveSelf());
  EXPECT_TRUE(pages[1]->ActiveSelf());
  EXPECT_FALSE(pages[2]->ActiveSelf());

  const RgbaImage image = Shoot("ui-tab-row.png", "UI_TABS_PNG");
  const float rowY = dialogArea.y + 900.0f;
  const float tabX = dialogArea.x + 50.0f;
  const float pageX = dialogArea.x + 40.0f;
  const float pageY = dialogArea.y + 60.0f;
  struct Sample {
    const char* what;
    float x, y;
    Rgb colour;
  };
  // Faces are sampled below their captions and above the darker lip of the buttons.
  const Sample samples[] = {
      {"the first tab, now off, is blue", tabX + 135.0f, rowY + 26.0f, RgbOf(kBlue)},
      {"the second tab, on, is yellow", tabX + 285.0f + 135.0f, rowY + 26.0f, RgbOf(kYellow)},
      {"the third tab is blue", tabX + 570.0f + 135.0f, rowY + 26.0f, RgbOf(kBlue)},
      {"the coin page's buy button", pageX + 30.0f + 45.0f, pageY + 260.0f + 70.0f, RgbOf(kGreen)},
      {"a coin where the props page had its revert badge", pageX + 30.0f + 35.0f + 90.0f,
       pageY + 260.0f + 290.0f + 62.0f, RgbOf(0xFFB000)},
      {"the cards lie on the well", pageX + 292.0f, pageY + 500.0f, Tinted(kCream, kWell)},
      {"the dialog's cream face", dialogArea.x + 470.0f, dialogArea.y + 1060.0f, RgbOf(kCream)},
      {"the sky around the dialog", 30.0f, 200.0f, RgbOf(kSky)},
  };
  for (const Sample& sample : samples) {
    const Rgb seen = At(image, sample.x, sample.y);
    EXPECT_TRUE(Near(seen, sample.colour, 30))
        << sample.what << ": " << seen.r << " " << seen.g << " " << seen.b;
  }
}

// The level list: 60 levels, four to a line, in a masked well, scrolled half a line so the lines
// at both ends are cut by the mask; the cells on show are recycled copies of one template.
TEST_F(WidgetsRenderTest, AGridListDrawsItsCellsInsideTheMask) {
  ComponentRegistry::Global().Register<LevelCellView>();
  Runtime runtime;
  SceneObject* canvas = SkyCanvas(runtime);
  const Engine::Rect dialogArea{70.0f, 240.0f, 940.0f, 1380.0f};
  SceneObject* dialog =
      &Sliced(canvas, "Dialog", dialogArea, atlas_->GetSprite("panel"), Color::white, 2.0f)->GetSceneObject();
  Image* ribbon = Sliced(dialog, "Title", {170.0f, 1300.0f, 600.0f, 140.0f},
                         atlas_->GetSprite("button_yellow"), Color::white, 1.5f);
  Label(&ribbon->GetSceneObject(), "Title Label", {0.0f, 16.0f, 600.0f, 110.0f}, "选择关卡 Levels", 52,
        Color::white, 0xB8641A);
  const Engine::Rect wellArea{40.0f, 60.0f, 860.0f, 1152.0f};
  Sliced(dialog, "Well", wellArea, atlas_->GetSprite("panel"), FromHex(kWell), 0.6f);
  const Engine::Rect viewArea{50.0f, 76.0f, 840.0f, 1120.0f};
  SceneObject* list = Testing::PlaceRect(dialog, "List", viewArea);
  list->SetActive(false);
  SceneObject* viewport = Testing::PlaceRect(list, "Viewport", {0.0f, 0.0f, viewArea.width, viewArea.height});
  viewport->AddComponent<RectMask2D>();
  SceneObject* content = Testing::PlaceRect(viewport, "Content", {0.0f, 0.0f, 10.0f, 10.0f});

  constexpr float kCell = 180.0f;
  SceneObject* cell = Testing::PlaceRect(list, "Cell", {0.0f, 0.0f, kCell, 200.0f});
  auto* view = cell->AddComponent<LevelCellView>();
  view->background = Handle<Image>(Sliced(cell, "Face", {0.0f, 40.0f, kCell, 160.0f},
                                          atlas_->GetSprite("button_green"), Color::white, 0.9f));
  view->number =
      Handle<Text>(Label(cell, "Number", {0.0f, 70.0f, kCell, 120.0f}, "1", 64, Color::white, 0x2A5A2A));
  view->lockIcon =
      Handle<Image>(Sprited(cell, "Lock", {55.0f, 80.0f, 70.0f, 82.0f}, atlas_->GetSprite("lock")));
  for (int i = 0; i < 3; ++i) {
    const float lift = i == 1 ? 12.0f : 0.0f;
    view->stars.emplace_back(Sprited(cell, "Star",
                                     {18.0f + static_cast<float>(i) * 50.0f, lift, 46.0f, 46.0f},
                                     atlas_->GetSprite("star_filled")));
  }
  view->won = atlas_->GetSprite("button_green");
  view->next = atlas_->GetSprite("button_blue");
  view->filled = atlas_->GetSprite("star_filled");
  view->empty = atlas_->GetSprite("star_empty");

  auto* scroller = list->AddComponent<Lumo::SimpleScroller>();
  scroller->SetCellTemplate(cell);
  scroller->SetViewport(viewport);
  scroller->SetContent(content);
  scroller->SetConstraintCount(4);
  scroller->SetSpacing({24.0f, 24.0f});
  scroller->SetPaddingRect({24.0f, 24.0f, 24.0f, 24.0f});
  list->SetActive(true);
  constexpr int kLevels = 60;
  constexpr int kReached = 14;  // levels 1-13 won, 14 next, the rest locked
  auto levels = std::make_shared<Lumo::ItemList>();
  for (int number = 1; number <= kLevels; ++number) {
    levels->push_back(LevelItem{number, number < kReached ? 1 + (number * 7) % 3 : 0, number > kReached});
  }
  scroller->SetDatas(levels);
  runtime.Step(0.016f);
  // Past the first line and half the second, so the mask cuts a line at the top and one at the
  // bottom.
  constexpr float kLine = 200.0f + 24.0f;
  scroller->JumpTo(4, 0.0f, 0.5f);
  runtime.Step(0.016f);
  runtime.Step(0.016f);
  EXPECT_LE(scroller->CellCount(), (static_cast<int>(viewArea.height / kLine) + 2) * 4);

  const RgbaImage image = Shoot("ui-grid-list.png", "UI_GRID_PNG");
  // Canvas point (dx, dy) inside the cell of item index, from the cell's bottom-left corner.
  const float viewTop = dialogArea.y + viewArea.y + viewArea.height;
  const float scrolled = scroller->ScrollOffset();
  auto cellPoint = [&](int index, float dx, float dy) {
    const float left = dialogArea.x + viewArea.x + 24.0f + static_cast<float>(index % 4) * (kCell + 24.0f);
    const float top = viewTop - 24.0f - static_cast<float>(index / 4) * kLine + scrolled;
    return Vector2{left + dx, top - 200.0f + dy};
  };
  struct Sample {
    const char* what;
    Vector2 at;
    Rgb colour;
  };
  // Faces are sampled beside the numbers, above the stars and below the buttons' highlight.
  const Sample samples[] = {
      {"a won level is green", cellPoint(9, 20.0f, 80.0f), RgbOf(kGreen)},
      {"the next level is blue", cellPoint(13, 20.0f, 80.0f), RgbOf(kBlue)},
      {"between two cells the well shows", cellPoint(9, kCell + 12.0f, 120.0f), Tinted(kCream, kWell)},
      {"the top line's lower part shows inside the mask", cellPoint(4, 20.0f, 70.0f), RgbOf(kGreen)},
      {"its upper part is cut off by the mask", cellPoint(4, 20.0f, 140.0f), RgbOf(kCream)},
      {"the dialog's face beside the well", {dialogArea.x + 20.0f, dialogArea.y + 700.0f}, RgbOf(kCream)},
  };
  for (const Sample& sample : samples) {
    const Rgb seen = At(image, sample.at.x, sample.at.y);
    EXPECT_TRUE(Near(seen, sample.colour, 30))
        << sample.what << ": " << seen.r << " " << seen.g << " " << seen.b;
  }
  // Locked levels are greyed, so they read as out of reach beside the bright ones; a recycled cell
  // that showed a won level before must lose the grey again (the won ones above prove that).
  const Vector2 lockedAt = cellPoint(21, 20.0f, 80.0f);
  const Rgb locked = At(image, lockedAt.x, lockedAt.y);
  EXPECT_LE(std::abs(locked.r - locked.g) + std::abs(locked.g - locked.b), 2)
      << locked.r << " " << locked.g << " " << locked.b;
  EXPECT_GT(locked.r, 60) << "grey, not black";
}

}  // namespace
}  // namespace TavUI
