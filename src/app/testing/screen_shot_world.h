#pragma once
// What the screens' picture tests share: the game's world (MenuWorld) drawn on a hidden window
// of a virtual display by the GL and UI renderers, a switch of the shown language, and Save,
// which writes a frame to render-output/<name> and, when SCREENS_PNG_DIR names a folder, there
// too (docs/screens/ is made that way).
//
//   class HomePageShotTest : public ScreenShotWorld {};
//   TEST_F(HomePageShotTest, ...) {
//     StartMenuAndClient();
//     for (const ShotLanguage& language : ShotLanguages()) {
//       UseLanguage(language.language);
//       ... open the page, step until it has settled ...
//       const Engine::RgbaImage image = Draw();
//       ASSERT_TRUE(Save(std::string("home-") + language.suffix + ".png", image));
//     }
//   }
//
// A test without a display or an OpenGL 3.3 context is skipped, not failed.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/testing/menu_world.h"
#include "engine/log.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/png_file.h"
#include "engine/render/ui_renderer.h"
#include "engine/render/xvfb_display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/window/window.h"
#include "foundation/localization/language_enum.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_dict.h"

namespace App::Testing {

// The languages every screen is pictured in, with the suffix of their file names.
struct ShotLanguage {
  TavPlugin::Localization::LanguageEnum language;
  const char* suffix;
};
inline std::vector<ShotLanguage> ShotLanguages() {
  return {{TavPlugin::Localization::LanguageEnum::zh, "zh"},
          {TavPlugin::Localization::LanguageEnum::en, "en"}};
}

// The one virtual display of the test binary, started at first use.
inline Engine::Testing::XvfbDisplay& ShotDisplay() {
  static Engine::Testing::XvfbDisplay display;
  return display;
}

// The sum of the channel differences of two pixels: 0 for the same colour, up to 765.
inline int ColourDistance(const std::uint8_t* a, const std::uint8_t* b) {
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}
inline int ColourDistance(const std::uint8_t* a, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  const std::uint8_t other[3] = {r, g, b};
  return ColourDistance(a, other);
}

// Every text under root shows all of its characters: none cut by its box, none missing from the
// font.
inline void ExpectTextsFit(const Engine::SceneObject& root) {
  for (const Engine::Text* text : root.GetComponentsInChildren<Engine::Text>()) {
    int drawn = 0;
    for (const unsigned char byte : text->GetText())
      if ((byte & 0xC0U) != 0x80U && byte != ' ') ++drawn;
    EXPECT_EQ(text->VisibleGlyphCount(), drawn) << text->GetSceneObject().Name() << ": " << text->GetText();
  }
}

// The captured lines that say a template named a class, field, method or sprite nobody knows (and
// any line holding one of more), one per line: empty when every name was found.
inline std::string TemplateProblems(const Engine::LogCapture& log,
                                    std::initializer_list<std::string_view> more = {}) {
  std::string problems;
  for (const Engine::LogLine& line : log.Lines()) {
    bool problem = line.text.find("[Templates]") != std::string::npos ||
                   line.text.find("[UI] Sprite") != std::string::npos;
    for (const std::string_view marker : more)
      problem = problem || line.text.find(marker) != std::string::npos;
    if (problem) problems += line.text + "\n";
  }
  return problems;
}

class ScreenShotWorld : public MenuWorld {
 protected:
  void SetUp() override {
    if (!ShotDisplay().Ready()) GTEST_SKIP() << "no X display and no Xvfb to start";
    Engine::WindowOptions options;
    options.width = kScreenWidth;
    options.height = kScreenHeight;
    options.hidden = true;
    window_ = Engine::Window::Open(options);
    if (!window_) GTEST_SKIP() << "no OpenGL 3.3 core context on this display";
    if (Engine::Screen::Width() != kScreenWidth || Engine::Screen::Height() != kScreenHeight)
      GTEST_SKIP() << "the display gave another window size";
    renderer_ = std::make_unique<Engine::GlRenderer>();
    ui_ = std::make_unique<Engine::UiRenderer>(*renderer_);
    ASSERT_TRUE(renderer_->Valid());
    ASSERT_TRUE(ui_->Valid());
  }
  void TearDown() override {
    ui_.reset();
    renderer_.reset();
    window_.reset();
  }

  // Shows the game in language from now on: the dictionaries are read again as the menu's boot
  // reads them, and every localized text on show follows the language change.
  static void UseLanguage(TavPlugin::Localization::LanguageEnum language) {
    TavPlugin::Localization::Localization::SetLanguage(language);
    TavLocalization::LocalizedDict& dict = TavLocalization::LocalizedDict::Ins();
    dict.UnLoad();
    for (const char* name : {"RuvoText", "ScriptText", "UIPrefabText"})
      dict.Load(name);
  }

  // The home page in language with nothing over it (the day's sign-in may have opened by itself):
  // the backdrop of a dialog's picture.
  void ShowBareHome(const ShotLanguage& language) {
    UseLanguage(language.language);
    Screens::ModMenu* menu = Screens::ModMenu::Ins();
    menu->BackTo(nullptr, true);
    Screens::MainBoard::Show();
    runtime_.Step(kFrame);
    while (menu->Pages.size() == 1 && menu->Pages.back().size() > 1)
      menu->Back(true);
  }

  // The frame as the window shows it now, rows from the top.
  Engine::RgbaImage Draw() {
    Engine::Canvas::ForceUpdateCanvases();
    renderer_->RenderFrame();
    return renderer_->ReadPixels();
  }

  // Writes image to render-output/<name> and, when SCREENS_PNG_DIR is set, to that folder.
  static bool Save(std::string_view name, const Engine::RgbaImage& image) {
    if (!Engine::WritePng(std::filesystem::path("render-output") / name, image)) return false;
    if (const char* folder = std::getenv("SCREENS_PNG_DIR"); folder != nullptr && *folder != '\0') {
      std::error_code error;
      std::filesystem::create_directories(folder, error);
      if (!Engine::WritePng(std::filesystem::path(folder) / name, image)) return false;
    }
    return true;
  }

  std::unique_ptr<Engine::Window> window_;
  std::unique_ptr<Engine::GlRenderer> renderer_;
  std::unique_ptr<Engine::UiRenderer> ui_;
};

}  // namespace App::Testing
