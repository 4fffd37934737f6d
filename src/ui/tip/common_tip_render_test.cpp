// The toast as the player sees it over the menu, in Chinese and in English: the panel with its
// text in the middle of the screen, the menu around it untouched. The pictures go to
// render-output/ (ui-toast-zh.png, ui-toast-en.png) and to the files UI_TOAST_ZH_PNG and
// UI_TOAST_EN_PNG name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine_services.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "engine/platform/platform.h"
#include "engine/render/png_file.h"
#include "engine/render/testing/render_test_window.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/ui/atlas_registration.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text_components.h"
#include "engine/ui/ui_components.h"
#include "ui/tip/common_tip.h"
#include "ui/tip/mod_tip.h"
#include "ui/tip/ui_tip_components.h"

namespace TavUI {
namespace {

using namespace Engine;

// A tall phone at half its size: 1125 x 2436 reference units on 540 x 1170 pixels.
constexpr int kWidth = 540;
constexpr int kHeight = 1170;

class CommonTipRenderTest : public Testing::RenderTestWindow {
 protected:
  void SetUp() override {
    OpenWindow({.width = kWidth, .height = kHeight, .uiRenderer = true, .exactSize = true});
    RegisterUiComponents();
    RegisterUiTextComponents();
    RegisterUiAssetLoaders();
    RegisterUiTipComponents();
    SetUiSortingLayers();
    Application::SetResourcesFolder(GAME_RESOURCES_DIR);
  }
  void TearDown() override {
    Resources::UnloadAll();
    Application::SetResourcesFolder({});
    RenderTestWindow::TearDown();
  }
};

TEST_F(CommonTipRenderTest, TheToastShowsItsTextOverTheMenuInBothLanguages) {
  struct Case {
    const char* language;
    std::string text;
    const char* copyVariable;
  };
  const std::vector<Case> cases = {{"zh", "金币不足，看视频领取金币", "UI_TOAST_ZH_PNG"},
                                   {"en", "Not enough coins: watch a video for more", "UI_TOAST_EN_PNG"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    Runtime runtime;
    EngineServices services(runtime);
    SceneObject* root = SceneObject::Create("UIRoot", TransformKind::Rect);
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(ScreenMatchMode::Expand);
    scaler->SetReferenceResolution({1125.0F, 2436.0F});
    // The menu's sky, standing in for the pages beneath.
    SceneObject* menu = SceneObject::Create("Menu", TransformKind::Rect);
    menu->SetParent(root, false);
    RectTransform* rect = menu->GetRectTransform();
    rect->SetAnchorMin({0.0F, 0.0F});
    rect->SetAnchorMax({1.0F, 1.0F});
    rect->SetSizeDelta({0.0F, 0.0F});
    const Color sky{0.61F, 0.78F, 0.925F, 1.0F};
    menu->AddComponent<Image>()->SetColor(sky);
    SceneObject* tips = SceneObject::Create("ModTip", TransformKind::Rect);
    tips->SetParent(root, false);
    tips->GetRectTransform()->SetAnchorMin({0.0F, 0.0F});
    tips->GetRectTransform()->SetAnchorMax({1.0F, 1.0F});
    tips->GetRectTransform()->SetSizeDelta({0.0F, 0.0F});
    auto* tipCanvas = tips->AddComponent<Canvas>();
    tipCanvas->SetOverrideSorting(true);
    tipCanvas->SetSortingLayerName(kTipSortingLayer);
    tips->AddComponent<ModTip>();

    CommonTip::Show(c.text);
    ASSERT_NE(CommonTip::Ins(), nullptr);
    for (float waited = 0.0F; CommonTip::Ins()->canvasGroup->Alpha() < 1.0F && waited < 10.0F;
         waited += 0.05F)
      runtime.Step(0.05F);
    ASSERT_FLOAT_EQ(CommonTip::Ins()->canvasGroup->Alpha(), 1.0F);

    const std::filesystem::path png =
        std::filesystem::path("render-output") / (std::string("ui-toast-") + c.language + ".png");
    renderer_->RequestScreenshot(png);
    renderer_->RenderFrame();
    const RgbaImage image = renderer_->ReadPixels();
    if (const char* copy = std::getenv(c.copyVariable); copy != nullptr && *copy != '\0') {
      ASSERT_TRUE(WritePng(copy, image));
    }
    auto near = [](const std::uint8_t* pixel, Color color) {
      return std::abs(pixel[0] - color.r * 255.0F) < 4.0F && std::abs(pixel[1] - color.g * 255.0F) < 4.0F &&
             std::abs(pixel[2] - color.b * 255.0F) < 4.0F;
    };
    const Color cream{1.0F, 0xF3 / 255.0F, 0xDC / 255.0F, 1.0F};
    // The toast is 900 x 170 units at 0.48 pixels a unit: 432 x 82 pixels around the centre.
    EXPECT_TRUE(near(image.At(kWidth / 2, kHeight / 4), sky)) << "the menu above the toast";
    EXPECT_TRUE(near(image.At(kWidth / 2, kHeight * 3 / 4), sky)) << "the menu below the toast";
    EXPECT_TRUE(near(image.At(kWidth / 2 - 200, kHeight / 2), cream)) << "the panel, left of the text";
    int ink = 0;
    for (int y = kHeight / 2 - 30; y < kHeight / 2 + 30; ++y) {
      for (int x = kWidth / 2 - 180; x < kWidth / 2 + 180; ++x) {
        const std::uint8_t* pixel = image.At(x, y);
        if (pixel[0] < 160 && pixel[1] < 120) ++ink;
      }
    }
    EXPECT_GT(ink, 200) << "the text's strokes in the toast's middle";
    // A long text shrinks to fit the panel rather than losing its end.
    int drawn = 0;
    for (const unsigned char byte : c.text)
      if ((byte & 0xC0U) != 0x80U && byte != ' ') ++drawn;
    EXPECT_EQ(CommonTip::Ins()->content->VisibleGlyphCount(), drawn) << "every character is drawn";
  }
}

}  // namespace
}  // namespace TavUI
