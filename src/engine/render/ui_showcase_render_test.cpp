// A whole game-like screen: a daily sign-in dialog drawn by a portrait canvas (reference
// 1080 x 1920, Expand) over the board with a few match objects on it. It uses the UI atlas's
// sliced and plain sprites, a filled bar, Chinese and Latin text with effects, a scissor-masked
// list and a QR code, and checks each at pixels it must cover. The frame is written to
// render-output/ui-sample.png and to the file UI_SAMPLE_PNG names, which is how docs/ui-sample.png
// (the picture docs/ui.md shows) is made.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine_components.h"
#include "engine/mesh/material.h"
#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/object/transform.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/platform.h"
#include "engine/render/png_file.h"
#include "engine/render/testing/render_test_window.h"
#include "engine/render/testing/screen_pixels.h"
#include "engine/render/testing/screen_rect.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/ui/atlas_registration.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/qr_code_texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/shadow.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

using Testing::Near;
using Testing::Rgb;

// Half the reference resolution: the Expand rule gives a scale of exactly 0.5, so every
// canvas unit below is half a screen pixel.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kScale = 0.5f;

Color FromHex(std::uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// The screen pixel under canvas point (x, y), both counted from the bottom-left.
Rgb CanvasPixel(const RgbaImage& image, float x, float y) {
  const int px = static_cast<int>(x * kScale);
  const int py = static_cast<int>(y * kScale);
  const std::uint8_t* p = image.At(px, image.height - 1 - py);
  return {p[0], p[1], p[2]};
}

int Difference(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// How many screen pixels inside area (canvas units) differ strongly from colour.
int CountUnlike(const RgbaImage& image, Engine::Rect area, Rgb colour) {
  int count = 0;
  for (int y = static_cast<int>(area.YMin() * kScale); y < static_cast<int>(area.YMax() * kScale); ++y) {
    for (int x = static_cast<int>(area.XMin() * kScale); x < static_cast<int>(area.XMax() * kScale); ++x) {
      const std::uint8_t* p = image.At(x, image.height - 1 - y);
      if (Difference({p[0], p[1], p[2]}, colour) > 150) ++count;
    }
  }
  return count;
}

Image* Sprited(SceneObject* parent, const char* name, Engine::Rect area, std::shared_ptr<Sprite> sprite,
               Color tint = Color::white) {
  Image* image = Testing::PlaceRect(parent, name, area)->AddComponent<Image>();
  image->SetSprite(std::move(sprite));
  image->SetColor(tint);
  return image;
}

Image* SlicedPanel(SceneObject* parent, const char* name, Engine::Rect area, std::shared_ptr<Sprite> sprite,
                   Color tint = Color::white, float borderScale = 1.0f) {
  Image* image = Sprited(parent, name, area, std::move(sprite), tint);
  image->SetType(ImageType::Sliced);
  // A smaller multiplier draws the sprite's frame wider, in proportion to a phone-sized dialog.
  image->SetPixelsPerUnitMultiplier(1.0f / borderScale);
  return image;
}

Text* Label(SceneObject* parent, const char* name, Engine::Rect area, const std::string& text, int size,
            Color colour, TextAnchor alignment = TextAnchor::MiddleCenter) {
  Text* label = Testing::PlaceRect(parent, name, area)->AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(colour);
  label->SetAlignment(alignment);
  // Captions are sized to fit by eye; a line a little too long should stay one line, not wrap
  // its last word out of the box.
  label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  return label;
}

// Where the screen point (sx, sy) of the view (world units from the centre) meets the floor.
Vector3 OnFloor(const Quaternion& view, float sx, float sy, float floorTop) {
  const Vector3 inPlane = (view * kVector3Right) * sx + (view * kVector3Up) * sy;
  const Vector3 ahead = view * kVector3Forward;
  return inPlane + ahead * ((floorTop - inPlane.y) / ahead.y);
}

class UiShowcaseRenderTest : public Testing::RenderTestWindow {
 protected:
  void SetUp() override {
    OpenWindow({.width = kWidth, .height = kHeight, .uiRenderer = true, .exactSize = true});
    if (IsSkipped() || HasFatalFailure()) return;
    Application::SetResourcesFolder(GAME_RESOURCES_DIR);
    RegisterCoreComponents();
    RegisterPhysicsComponents();
    RegisterUiAssetLoaders();
  }
  void TearDown() override {
    Resources::UnloadAll();
    Application::SetResourcesFolder({});
    RenderTestWindow::TearDown();
  }
};

// The board under the dialog: a checkered floor seen from above the front, as the board
// camera sees it, with match objects along the bottom, below the dialog.
void BuildBoard(Runtime& runtime) {
  RenderSettings::SetAmbientLight({0.5f, 0.5f, 0.55f, 1.0f});
  const Quaternion view = QuaternionEuler({50.0f, 0.0f, 0.0f});
  SceneObject* cameraObject = runtime.CreateObject("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform().SetRotation(view);
  cameraObject->GetTransform().SetPosition(view * kVector3Forward * -20.0f);
  Camera* camera = cameraObject->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 8.0f;
  camera->backgroundColor = FromHex(0x2B5F8A);
  SceneObject* sun = runtime.CreateObject("Sun");
  sun->GetTransform().SetEulerAngles({50.0f, 30.0f, 0.0f});
  sun->AddComponent<Light>()->intensity = 0.85f;

  // One mesh of tiles in two tones, a little apart so the grout shows.
  constexpr float kTile = 1.5f;
  MeshDescription floor{"Board", {}};
  for (int row = -8; row < 8; ++row) {
    for (int column = -5; column < 5; ++column) {
      MeshPart tile;
      tile.shape = MeshShape::Box;
      tile.size = {kTile - 0.08f, 0.3f, kTile - 0.08f};
      tile.position = {(static_cast<float>(column) + 0.5f) * kTile, -0.15f,
                       (static_cast<float>(row) + 0.5f) * kTile};
      tile.color = (row + column) % 2 == 0 ? FromHex(0x8FD3C4) : FromHex(0x6FBFAF);
      floor.parts.push_back(tile);
    }
  }
  MeshPart base;
  base.shape = MeshShape::Box;
  base.size = {10.0f * kTile + 0.4f, 0.25f, 16.0f * kTile + 0.4f};
  base.position = {0.0f, -0.2f, 0.0f};
  base.color = FromHex(0x3E8E86);
  floor.parts.push_back(base);
  SceneObject* board = runtime.CreateObject("Board");
  board->AddComponent<MeshFilter>(BuildMesh(floor));
  board->AddComponent<MeshRenderer>(std::make_shared<Material>("Board"));

  // Screen places in world units of the view (8 above and below the centre, 4.5 to each side).
  const struct {
    const char* kind;
    float x, y;
    float yaw;
  } pieces[] = {
      {"Apple", -3.0f, -6.8f, 20.0f},
      {"Orange", -1.0f, -7.1f, -30.0f},
      {"Strawberry", 1.1f, -6.7f, 10.0f},
      {"Pineapple", 3.1f, -7.0f, 45.0f},
  };
  for (const auto& piece : pieces) {
    const SceneObject* original = Resources::Load<SceneObject>(std::string("MatchObjects/") + piece.kind);
    ASSERT_NE(original, nullptr) << piece.kind;
    constexpr float kSize = 1.6f;
    SceneObject* shown = runtime.Instantiate(*original, OnFloor(view, piece.x, piece.y, 0.45f * kSize),
                                             QuaternionEuler({0.0f, piece.yaw, 0.0f}));
    shown->GetTransform().SetLocalScale(Vector3(kSize));
    // Nothing here for them to land on: they hold still where the picture wants them.
    if (Rigidbody* body = shown->GetComponent<Rigidbody>()) body->SetIsKinematic(true);
  }
}

TEST_F(UiShowcaseRenderTest, ADailySignInDialogDrawsOverTheBoard) {
  Runtime runtime;
  BuildBoard(runtime);
  if (HasFatalFailure()) return;
  const std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Load("UI");
  ASSERT_NE(atlas, nullptr);

  SceneObject* canvas = runtime.CreateObject("Canvas", TransformKind::Rect);
  canvas->AddComponent<Canvas>();
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080.0f, 1920.0f});
  scaler->SetScreenMatchMode(ScreenMatchMode::Expand);

  const Color white = Color::white;
  const Color brown = FromHex(0x7A4A1E);
  const Color darkBrown = FromHex(0x5A3210);

  // --- The top bar: coins and stars on dark pills ---
  const struct {
    const char* sprite;
    float x;
    const char* amount;
  } counters[] = {{"coin", 90.0f, "12,580"}, {"star_filled", 600.0f, "36"}};
  for (const auto& counter : counters) {
    SlicedPanel(canvas, "Counter", {counter.x + 40.0f, 1760.0f, 340.0f, 90.0f}, atlas->GetSprite("panel"),
                FromHex(0x1E2A3A, 0.75f), 0.6f);
    Sprited(canvas, "Counter Icon", {counter.x, 1745.0f, 120.0f, 120.0f}, atlas->GetSprite(counter.sprite));
    Text* amount = Label(canvas, "Counter Amount", {counter.x + 130.0f, 1760.0f, 230.0f, 90.0f},
                         counter.amount, 48, white);
    amount->GetSceneObject().AddComponent<Shadow>()->SetEffectDistance({0.0f, -3.0f});
  }

  // --- The dialog ---
  const Engine::Rect panelArea{70.0f, 240.0f, 940.0f, 1300.0f};
  Image* panel = SlicedPanel(canvas, "Dialog", panelArea, atlas->GetSprite("panel"), white, 2.0f);
  SceneObject* dialog = &panel->GetSceneObject();
  // Children below are placed in the dialog's units, from its bottom-left corner.

  // The title ribbon straddles the top edge, the close button its corner, three stars above.
  Image* ribbon = SlicedPanel(dialog, "Title Ribbon", {120.0f, 1190.0f, 700.0f, 150.0f},
                              atlas->GetSprite("button_yellow"), white, 1.5f);
  Text* title = Label(&ribbon->GetSceneObject(), "Title", {20.0f, 20.0f, 660.0f, 120.0f},
                      "每日签到 Daily Sign-in", 54, white);
  title->SetFontStyle(FontStyle::Bold);
  auto* titleOutline = title->GetSceneObject().AddComponent<Outline>();
  titleOutline->SetEffectColor(FromHex(0xB8641A));
  titleOutline->SetEffectDistance({3.0f, 3.0f});
  Sprited(dialog, "Close", {850.0f, 1210.0f, 110.0f, 110.0f}, atlas->GetSprite("close"));
  for (int i = 0; i < 3; ++i) {
    const float lift = i == 1 ? 24.0f : 0.0f;  // the middle star rides higher, as on a medal
    Sprited(dialog, "Title Star", {300.0f + 120.0f * static_cast<float>(i), 1320.0f + lift, 100.0f, 100.0f},
            atlas->GetSprite("star_filled"));
  }

  // The week's progress: a track, the filled bar over it, and its labels.
  Label(dialog, "Progress Caption", {90.0f, 1100.0f, 700.0f, 60.0f}, "本周进度 Weekly progress", 40, brown,
        TextAnchor::MiddleLeft);
  Label(dialog, "Progress Count", {90.0f, 1100.0f, 700.0f, 60.0f}, "6 / 10", 40, brown,
        TextAnchor::MiddleRight);
  const Color trackTint = FromHex(0x8A5A2B);
  SlicedPanel(dialog, "Progress Track", {90.0f, 1030.0f, 700.0f, 64.0f}, atlas->GetSprite("panel"), trackTint,
              0.9f);
  const Color barColour = FromHex(0x5BCB4B);
  Image* bar =
      Testing::PlaceRect(dialog, "Progress Bar", {100.0f, 1040.0f, 680.0f, 44.0f})->AddComponent<Image>();
  bar->SetColor(barColour);
  bar->SetType(ImageType::Filled);
  bar->SetFillMethod(FillMethod::Horizontal);
  bar->SetFillAmount(0.6f);
  // A lighter stripe over the filled part's upper half gives it the glossy look of the buttons.
  Image* gloss =
      Testing::PlaceRect(dialog, "Progress Gloss", {100.0f, 1066.0f, 680.0f, 12.0f})->AddComponent<Image>();
  gloss->SetColor(FromHex(0xFFFFFF, 0.35f));
  gloss->SetType(ImageType::Filled);
  gloss->SetFillMethod(FillMethod::Horizontal);
  gloss->SetFillAmount(0.6f);
  Text* percent = Label(dialog, "Progress Label", {100.0f, 1040.0f, 680.0f, 44.0f}, "60%", 34, white);
  percent->GetSceneObject().AddComponent<Outline>()->SetEffectColor(FromHex(0x2F6B25));
  Sprited(dialog, "Progress Prize", {800.0f, 1002.0f, 120.0f, 120.0f}, atlas->GetSprite("prop_magic"));

  // The days: six rows in a scissor-masked viewport; the fifth is cut by its bottom edge, the
  // sixth lies wholly below it.
  const Color wellTint = FromHex(0xE9C9A0);
  SlicedPanel(dialog, "List Well", {70.0f, 440.0f, 800.0f, 560.0f}, atlas->GetSprite("panel"), wellTint,
              0.5f);
  const Engine::Rect viewportArea{80.0f, 456.0f, 780.0f, 530.0f};
  SceneObject* viewport = Testing::PlaceRect(dialog, "Viewport", viewportArea);
  viewport->AddComponent<RectMask2D>();
  // Days before today are claimed (dimmed, a star), today is the green one, the rest are locked.
  constexpr std::size_t kToday = 3;
  const struct {
    const char* day;
    const char* icon;
    const char* reward;
  } days[] = {
      {"第1天 Day 1", "coin", "+100"},       {"第2天 Day 2", "heart", "+1"},
      {"第3天 Day 3", "prop_shuffle", "×2"}, {"第4天 Day 4", "coin", "+300"},
      {"第5天 Day 5", "prop_revert", "×3"},  {"第6天 Day 6", "star_filled", "+5"},
  };
  constexpr float kRowHeight = 110.0f;
  constexpr float kRowPitch = 120.0f;
  const auto rowTop = [&](std::size_t i) {
    return viewportArea.height - 10.0f - static_cast<float>(i) * kRowPitch;
  };
  for (std::size_t i = 0; i < std::size(days); ++i) {
    const bool claimed = i < kToday;
    const Engine::Rect rowArea{10.0f, rowTop(i) - kRowHeight, 760.0f, kRowHeight};
    Image* row =
        SlicedPanel(viewport, "Row", rowArea, atlas->GetSprite(i == kToday ? "button_green" : "button_blue"),
                    claimed ? FromHex(0xC4CCD8) : white, 1.0f);
    SceneObject* cell = &row->GetSceneObject();
    Sprited(cell, "Row Icon", {24.0f, 12.0f, 86.0f, 86.0f}, atlas->GetSprite(days[i].icon));
    Text* dayLabel = Label(cell, "Row Day", {140.0f, 10.0f, 400.0f, 90.0f}, days[i].day, 40, white,
                           TextAnchor::MiddleLeft);
    auto* dayShadow = dayLabel->GetSceneObject().AddComponent<Shadow>();
    dayShadow->SetEffectColor({0.0f, 0.0f, 0.0f, 0.35f});
    dayShadow->SetEffectDistance({0.0f, -3.0f});
    Text* reward = Label(cell, "Row Reward", {480.0f, 10.0f, 180.0f, 90.0f}, days[i].reward, 44,
                         i <= kToday ? white : FromHex(0xFFE45C), TextAnchor::MiddleRight);
    reward->GetSceneObject().AddComponent<Outline>()->SetEffectColor({0.0f, 0.0f, 0.0f, 0.45f});
    if (claimed) {
      Sprited(cell, "Row Claimed", {675.0f, 22.0f, 66.0f, 66.0f}, atlas->GetSprite("star_filled"));
    } else if (i == kToday) {
      Sprited(cell, "Row Today", {675.0f, 22.0f, 66.0f, 66.0f}, atlas->GetSprite("star_empty"));
    } else {
      Sprited(cell, "Row Locked", {680.0f, 20.0f, 60.0f, 70.0f}, atlas->GetSprite("lock"));
    }
  }

  // The share corner: a QR code of the game's page, and the claim button.
  SlicedPanel(dialog, "QR Frame", {80.0f, 110.0f, 300.0f, 300.0f}, atlas->GetSprite("panel"), white, 0.5f);
  const Engine::Rect qrArea{92.0f, 122.0f, 276.0f, 276.0f};
  constexpr int kModulePixels = 8;
  std::shared_ptr<Texture2D> qrTexture =
      QRCodeTexture::Encode("https://example.com/daily-sign-in", kModulePixels, {.quietZone = 2});
  ASSERT_NE(qrTexture, nullptr);
  ASSERT_EQ(qrTexture->filter, TextureFilter::Point);
  RawImage* qr = Testing::PlaceRect(dialog, "QR Code", qrArea)->AddComponent<RawImage>();
  qr->SetTexture(qrTexture);
  Label(dialog, "QR Caption", {80.0f, 66.0f, 300.0f, 44.0f}, "扫码分享 Scan to share", 28, brown);
  Image* claim = SlicedPanel(dialog, "Claim Button", {440.0f, 220.0f, 420.0f, 160.0f},
                             atlas->GetSprite("button_green"), white, 1.2f);
  Text* claimText =
      Label(&claim->GetSceneObject(), "Claim Label", {20.0f, 24.0f, 380.0f, 120.0f}, "领取 Claim", 58, white);
  claimText->SetFontStyle(FontStyle::Bold);
  claimText->GetSceneObject().AddComponent<Outline>()->SetEffectColor(FromHex(0x2F7A24));
  Sprited(dialog, "Claim Coin", {470.0f, 120.0f, 70.0f, 70.0f}, atlas->GetSprite("coin"));
  Label(dialog, "Claim Reward", {550.0f, 120.0f, 320.0f, 70.0f}, "+300 金币 coins", 36, darkBrown,
        TextAnchor::MiddleLeft);

  runtime.Step(0.016f);
  ASSERT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), kScale);
  const std::filesystem::path png = std::filesystem::path("render-output") / "ui-sample.png";
  renderer_->RequestScreenshot(png);
  renderer_->RenderFrame();
  ASSERT_TRUE(std::filesystem::exists(png));
  const RgbaImage image = renderer_->ReadPixels();
  if (const char* copy = std::getenv("UI_SAMPLE_PNG"); copy != nullptr && *copy != '\0') {
    ASSERT_TRUE(WritePng(copy, image));
  }
  ASSERT_EQ(image.width, kWidth);
  ASSERT_EQ(image.height, kHeight);

  // The panel sprite's flat middle, and what a tint makes of it.
  const Rgb cream{255, 243, 220};
  const auto tinted = [&](Color tint) {
    return Rgb{static_cast<int>(tint.r * static_cast<float>(cream.r)),
               static_cast<int>(tint.g * static_cast<float>(cream.g)),
               static_cast<int>(tint.b * static_cast<float>(cream.b))};
  };
  const Rgb barRgb{static_cast<int>(barColour.r * 255.0f), static_cast<int>(barColour.g * 255.0f),
                   static_cast<int>(barColour.b * 255.0f)};
  // The QR picture's modules, counted from its top-left corner as it shows on screen; the
  // symbol starts after the two-module quiet zone.
  const float modules = static_cast<float>(qrTexture->Width() / kModulePixels);
  const auto module = [&](float column, float row) {
    return Vector2{qrArea.x + qrArea.width * column / modules,
                   qrArea.y + qrArea.height * (1.0f - row / modules)};
  };
  const float last = modules - 1.0f;
  const Rgb dark{0, 0, 0};
  const Rgb light{255, 255, 255};

  const struct {
    const char* label;
    Vector2 at;  // the dialog's units
    Rgb colour;
  } samples[] = {
      {"panel inside, between the bar and the list", {470.0f, 1015.0f}, cream},
      {"bar, filled part", {200.0f, 1055.0f}, barRgb},
      {"bar, last of the filled part", {495.0f, 1055.0f}, barRgb},
      {"bar, empty part shows the track", {700.0f, 1055.0f}, tinted(trackTint)},
      {"list, the fifth row's part below the clip shows the well", {300.0f, 450.0f}, tinted(wellTint)},
      {"QR quiet zone, top-left", module(0.5f, 0.5f), light},
      {"QR top-left finder, outer ring", module(2.5f, 2.5f), dark},
      {"QR top-left finder, light ring", module(3.5f, 3.5f), light},
      {"QR top-left finder, centre", module(5.5f, 5.5f), dark},
      {"QR top-left finder, its separator", module(9.5f, 2.5f), light},
      {"QR top-right finder, outer ring", module(last - 2.5f, 2.5f), dark},
      {"QR top-right finder, centre", module(last - 5.5f, 5.5f), dark},
      {"QR bottom-left finder, outer ring", module(2.5f, last - 2.5f), dark},
      {"QR bottom-left finder, light ring", module(3.5f, last - 3.5f), light},
      {"QR quiet zone, bottom-right", module(last - 0.5f, last - 0.5f), light},
      // The timing row between the top finders alternates from a dark module; a picture shown
      // upside down has finders in the same corners but data here.
      {"QR timing row, first module", module(10.5f, 8.5f), dark},
      {"QR timing row, second module", module(11.5f, 8.5f), light},
      {"QR timing row, third module", module(12.5f, 8.5f), dark},
      {"QR timing row, fourth module", module(13.5f, 8.5f), light},
      {"QR timing row, fifth module", module(14.5f, 8.5f), dark},
  };
  for (const auto& s : samples) {
    const Rgb c = CanvasPixel(image, panelArea.x + s.at.x, panelArea.y + s.at.y);
    EXPECT_TRUE(Near(c, s.colour, 30))
        << s.label << ": " << c.r << ", " << c.g << ", " << c.b << " instead of " << s.colour.r << ", "
        << s.colour.g << ", " << s.colour.b;
  }

  // The title's glyphs and their outline stand out from the ribbon.
  const Rgb ribbonColour = CanvasPixel(image, panelArea.x + 150.0f, panelArea.y + 1265.0f);
  EXPECT_GT(CountUnlike(image, {panelArea.x + 200.0f, panelArea.y + 1215.0f, 540.0f, 100.0f}, ribbonColour),
            400)
      << "title text";
  // The fifth row's upper part, inside the viewport, draws.
  const Rgb fifthRow = CanvasPixel(image, panelArea.x + viewportArea.x + 400.0f,
                                   panelArea.y + viewportArea.y + rowTop(4) - 8.0f);
  EXPECT_GT(Difference(fifthRow, tinted(wellTint)), 60) << "fifth row, its part inside the mask";
  // Outside the dialog the board shows: below it, between the match objects.
  const Rgb below = CanvasPixel(image, 540.0f, 30.0f);
  EXPECT_GT(Difference(below, cream), 150)
      << "board below the dialog: " << below.r << ", " << below.g << ", " << below.b;
}

}  // namespace
}  // namespace Engine
