// A whole game-like screen: a daily sign-in dialog drawn by a portrait canvas (reference
// 1080 x 1920, Expand) over the board with a few match objects on it. It uses the UI atlas's
// sliced and plain sprites, a filled bar, Chinese and Latin text with effects, a scissor-masked
// list and a QR code, and checks each at pixels it must cover. The frame is written to
// docs/ui-sample.png, the picture docs/ui.md shows, so a change that breaks how the toolkit looks
// shows up there as well as here.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/camera.h"
#include "engine/engine_components.h"
#include "engine/light.h"
#include "engine/material.h"
#include "engine/mesh_builder.h"
#include "engine/mesh_filter.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform.h"
#include "engine/render/testing/render_test_window.h"
#include "engine/render/testing/screen_rect.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "engine/transform.h"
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

// Half the reference resolution: the Expand rule gives a scale of exactly 0.5, so every
// canvas unit below is half a screen pixel.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kScale = 0.5f;

struct Rgb {
  int r, g, b;
};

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

int Difference(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

bool Near(Rgb actual, Rgb expected, int tolerance = 24) {
  return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
         std::abs(actual.b - expected.b) <= tolerance;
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
// camera sees it, with match objects at the top and bottom where the dialog leaves it open.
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
      tile.position = {(static_cast<float>(column) + 0.5f) * kTile, -0.15f, (static_cast<float>(row) + 0.5f) * kTile};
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
      {"Apple", -3.0f, -6.8f, 20.0f},     {"Orange", -1.0f, -7.1f, -30.0f}, {"Strawberry", 1.1f, -6.7f, 10.0f},
      {"Pineapple", 3.1f, -7.0f, 45.0f}, {"Grape", -2.6f, 7.4f, 0.0f},     {"Star", 2.6f, 7.4f, -15.0f},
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
    Text* amount =
        Label(canvas, "Counter Amount", {counter.x + 130.0f, 1760.0f, 230.0f, 90.0f}, counter.amount, 48, white);
    amount->GetSceneObject().AddComponent<Shadow>()->SetEffectDistance({0.0f, -3.0f});
  }

  // --- The dialog ---
  const Engine::Rect panelArea{70.0f, 300.0f, 940.0f, 1320.0f};
  Image* panel = SlicedPanel(canvas, "Dialog", panelArea, atlas->GetSprite("panel"), white, 2.0f);
  SceneObject* dialog = &panel->GetSceneObject();
  // Children below are placed in the dialog's units, from its bottom-left corner.

  // The title ribbon straddles the top edge, the close button its corner.
  Image* ribbon = SlicedPanel(dialog, "Title Ribbon", {120.0f, 1220.0f, 700.0f, 150.0f},
                              atlas->GetSprite("button_yellow"), white, 1.5f);
  Text* title = Label(&ribbon->GetSceneObject(), "Title", {20.0f, 20.0f, 660.0f, 120.0f}, "每日签到 Daily Sign-in", 60,
                      white);
  title->SetFontStyle(FontStyle::Bold);
  auto* titleOutline = title->GetSceneObject().AddComponent<Outline>();
  titleOutline->SetEffectColor(FromHex(0xB8641A));
  titleOutline->SetEffectDistance({3.0f, 3.0f});
  Sprited(dialog, "Close", {850.0f, 1230.0f, 110.0f, 110.0f}, atlas->GetSprite("close"));
  for (int i = 0; i < 3; ++i) {
    const float lift = i == 1 ? 24.0f : 0.0f;  // the middle star rides higher, as on a medal
    Sprited(dialog, "Title Star", {300.0f + 120.0f * static_cast<float>(i), 1360.0f + lift, 100.0f, 100.0f},
            atlas->GetSprite("star_filled"));
  }

  // The week's progress: a track, the filled bar over it, and its label.
  Label(dialog, "Progress Caption", {90.0f, 1120.0f, 760.0f, 70.0f}, "本周进度 Weekly progress", 40, brown,
        TextAnchor::MiddleLeft);
  Label(dialog, "Progress Count", {90.0f, 1120.0f, 760.0f, 70.0f}, "6 / 10", 40, brown, TextAnchor::MiddleRight);
  const Engine::Rect trackArea{90.0f, 1040.0f, 760.0f, 70.0f};
  SlicedPanel(dialog, "Progress Track", trackArea, atlas->GetSprite("panel"), FromHex(0x8A5A2B), 0.9f);
  const Engine::Rect barArea{100.0f, 1048.0f, 740.0f, 54.0f};
  Image* bar = Testing::PlaceRect(dialog, "Progress Bar", barArea)->AddComponent<Image>();
  bar->SetColor(FromHex(0x5BCB4B));
  bar->SetType(ImageType::Filled);
  bar->SetFillMethod(FillMethod::Horizontal);
  bar->SetFillAmount(0.6f);
  // A lighter stripe on the filled part's upper half gives it the glossy look of the buttons.
  Image* gloss = Testing::PlaceRect(dialog, "Progress Gloss", {100.0f, 1080.0f, 740.0f, 14.0f})->AddComponent<Image>();
  gloss->SetColor(FromHex(0xFFFFFF, 0.35f));
  gloss->SetType(ImageType::Filled);
  gloss->SetFillMethod(FillMethod::Horizontal);
  gloss->SetFillAmount(0.6f);
  Text* percent = Label(dialog, "Progress Label", {100.0f, 1048.0f, 740.0f, 54.0f}, "60%", 36, white);
  percent->GetSceneObject().AddComponent<Outline>()->SetEffectColor(FromHex(0x2F6B25));
  Sprited(dialog, "Progress Prize", {800.0f, 1010.0f, 120.0f, 120.0f}, atlas->GetSprite("prop_magic"));

  // The days: six rows in a scissor-masked viewport; the last ones run past its bottom.
  const Engine::Rect viewportArea{80.0f, 440.0f, 780.0f, 540.0f};
  SlicedPanel(dialog, "List Well", {70.0f, 430.0f, 800.0f, 560.0f}, atlas->GetSprite("panel"),
              FromHex(0xE9C9A0), 1.0f);
  SceneObject* viewport = Testing::PlaceRect(dialog, "Viewport", viewportArea);
  viewport->AddComponent<RectMask2D>();
  const struct {
    const char* day;
    const char* icon;
    const char* reward;
    bool claimed;
  } days[] = {
      {"第1天 Day 1", "coin", "+100", true},         {"第2天 Day 2", "heart", "+1", true},
      {"第3天 Day 3", "prop_shuffle", "×2", true},   {"第4天 Day 4", "coin", "+300", false},
      {"第5天 Day 5", "prop_revert", "×3", false},   {"第6天 Day 6", "star_filled", "+5", false},
  };
  constexpr float kRowHeight = 150.0f;
  constexpr float kRowGap = 12.0f;
  for (std::size_t i = 0; i < std::size(days); ++i) {
    const float top = viewportArea.height - 10.0f - static_cast<float>(i) * (kRowHeight + kRowGap);
    const Engine::Rect rowArea{10.0f, top - kRowHeight, 760.0f, kRowHeight};
    Image* row = SlicedPanel(viewport, "Row", rowArea, atlas->GetSprite("button_blue"),
                             days[i].claimed ? FromHex(0xB8E6FF) : white, 1.0f);
    SceneObject* cell = &row->GetSceneObject();
    Sprited(cell, "Row Icon", {24.0f, 25.0f, 100.0f, 100.0f}, atlas->GetSprite(days[i].icon));
    Text* dayLabel = Label(cell, "Row Day", {150.0f, 20.0f, 400.0f, 110.0f}, days[i].day, 44, white,
                           TextAnchor::MiddleLeft);
    dayLabel->GetSceneObject().AddComponent<Shadow>()->SetEffectColor(FromHex(0x1E5A9E, 0.8f));
    Text* reward = Label(cell, "Row Reward", {520.0f, 20.0f, 210.0f, 110.0f}, days[i].reward, 48,
                         days[i].claimed ? FromHex(0xE8F7FF) : FromHex(0xFFE45C), TextAnchor::MiddleRight);
    reward->GetSceneObject().AddComponent<Outline>()->SetEffectColor(FromHex(0x1E5A9E));
    if (days[i].claimed) {
      Sprited(cell, "Row Claimed", {610.0f, 35.0f, 80.0f, 80.0f}, atlas->GetSprite("star_filled"),
              {1.0f, 1.0f, 1.0f, 0.9f});
    }
  }

  // The share corner: a QR code of the game's page, and the claim button.
  const Engine::Rect qrArea{90.0f, 90.0f, 300.0f, 300.0f};
  SlicedPanel(dialog, "QR Frame", {80.0f, 80.0f, 320.0f, 320.0f}, atlas->GetSprite("panel"), white, 0.5f);
  std::shared_ptr<Texture2D> qrTexture = QRCodeTexture::Encode("https://example.com/daily-sign-in", 8,
                                                               {.quietZone = 2});
  ASSERT_NE(qrTexture, nullptr);
  ASSERT_EQ(qrTexture->filter, TextureFilter::Point);
  RawImage* qr = Testing::PlaceRect(dialog, "QR Code", qrArea)->AddComponent<RawImage>();
  qr->SetTexture(qrTexture);
  Label(dialog, "QR Caption", {80.0f, 20.0f, 320.0f, 60.0f}, "扫码分享 Scan to share", 30, brown);
  Image* claim = SlicedPanel(dialog, "Claim Button", {450.0f, 150.0f, 420.0f, 160.0f},
                             atlas->GetSprite("button_green"), white, 1.2f);
  Text* claimText = Label(&claim->GetSceneObject(), "Claim Label", {20.0f, 20.0f, 380.0f, 130.0f}, "领取 Claim", 58,
                          white);
  claimText->SetFontStyle(FontStyle::Bold);
  claimText->GetSceneObject().AddComponent<Outline>()->SetEffectColor(FromHex(0x2F7A24));
  Sprited(dialog, "Claim Coin", {470.0f, 60.0f, 70.0f, 70.0f}, atlas->GetSprite("coin"));
  Label(dialog, "Claim Cost", {550.0f, 60.0f, 300.0f, 70.0f}, "+300 金币 coins", 34, darkBrown,
        TextAnchor::MiddleLeft);

  runtime.Step(0.016f);
  ASSERT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), kScale);
  const std::filesystem::path png = std::filesystem::path(GAME_SOURCE_DIR) / "docs" / "ui-sample.png";
  renderer_->RequestScreenshot(png);
  renderer_->RenderFrame();
  ASSERT_TRUE(std::filesystem::exists(png));
  const RgbaImage image = renderer_->ReadPixels();
  ASSERT_EQ(image.width, kWidth);
  ASSERT_EQ(image.height, kHeight);

  // Canvas points of the dialog's children: the dialog's corner plus their own place.
  const auto at = [&](float x, float y) { return CanvasPixel(image, panelArea.x + x, panelArea.y + y); };
  const Rgb panelInside = at(470.0f, 1000.0f);  // between the bar and the list
  const Rgb cream{255, 244, 222};
  EXPECT_TRUE(Near(panelInside, cream, 30)) << "panel inside: " << panelInside.r << ", " << panelInside.g << ", "
                                            << panelInside.b;

  const struct {
    const char* label;
    float x, y;  // the dialog's units
    Rgb colour;
  } samples[] = {
      {"bar, filled part", 200.0f, 1060.0f, {91, 203, 75}},
      {"bar, last of the filled part", 530.0f, 1060.0f, {91, 203, 75}},
      {"bar, empty part shows the track", 700.0f, 1060.0f, {138, 90, 43}},
      {"list, below the clip shows the well, not a row", 300.0f, 436.0f, {233, 201, 160}},
      {"QR finder, top-left corner is dark", 90.0f + 300.0f * 3.0f / 37.0f, 90.0f + 300.0f * 34.0f / 37.0f, {0, 0, 0}},
      {"QR finder, its inner ring is light", 90.0f + 300.0f * 4.0f / 37.0f, 90.0f + 300.0f * 33.0f / 37.0f,
       {255, 255, 255}},
      {"QR finder, its centre is dark", 90.0f + 300.0f * 5.5f / 37.0f, 90.0f + 300.0f * 31.5f / 37.0f, {0, 0, 0}},
      {"QR finder, top-right is dark", 90.0f + 300.0f * 34.0f / 37.0f, 90.0f + 300.0f * 34.0f / 37.0f, {0, 0, 0}},
      {"QR finder, bottom-left is dark", 90.0f + 300.0f * 3.0f / 37.0f, 90.0f + 300.0f * 3.0f / 37.0f, {0, 0, 0}},
      {"QR quiet zone is light", 90.0f + 300.0f * 1.0f / 37.0f, 90.0f + 300.0f * 1.0f / 37.0f, {255, 255, 255}},
      {"QR bottom-right holds no finder: its corner module is light",
       90.0f + 300.0f * 34.5f / 37.0f,
       90.0f + 300.0f * 2.5f / 37.0f,
       {255, 255, 255}},
  };
  for (const auto& s : samples) {
    const Rgb c = at(s.x, s.y);
    EXPECT_TRUE(Near(c, s.colour, 40)) << s.label << ": " << c.r << ", " << c.g << ", " << c.b;
  }

  // The title's glyphs and their outline stand out from the ribbon.
  const Rgb ribbonColour = at(140.0f, 1240.0f);
  EXPECT_GT(CountUnlike(image, {panelArea.x + 200.0f, panelArea.y + 1250.0f, 540.0f, 90.0f}, ribbonColour), 400)
      << "title text";
  // The fifth row is cut at the viewport's bottom: its upper part draws, nothing below the clip.
  const float fifthTop = viewportArea.height - 10.0f - 4.0f * (kRowHeight + kRowGap);
  EXPECT_GT(fifthTop - kRowHeight, 0.0f) << "the fifth row must reach past the viewport for this check";
  const Rgb fifthRow = at(viewportArea.x + 400.0f, viewportArea.y + fifthTop - 20.0f);
  EXPECT_FALSE(Near(fifthRow, {233, 201, 160}, 30)) << "fifth row, its part inside the mask";
  // Outside the dialog the board shows through: below it, between the match objects.
  const Rgb below = CanvasPixel(image, 540.0f, 60.0f);
  EXPECT_GT(Difference(below, cream), 150) << "board below the dialog: " << below.r << ", " << below.g << ", "
                                           << below.b;
}

}  // namespace
}  // namespace Engine
