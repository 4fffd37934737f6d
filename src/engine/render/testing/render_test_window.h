#pragma once
// The base fixture of the tests that draw: a hidden window with its GL context on a virtual
// display, the GL renderer and, when asked, the UI renderer over it. Where the machine has no
// display or no OpenGL 3.3 core context the test skips instead of failing, so the suite still
// runs headless.
//
//   class MyRenderTest : public Testing::RenderTestWindow {
//    protected:
//     void SetUp() override { OpenWindow({.width = 320, .height = 240}); }
//   };

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/platform_screen.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/ui_renderer.h"
#include "engine/render/xvfb_display.h"
#include "engine/window/window.h"

namespace Engine::Testing {

// One display for the whole test process: SDL keeps its connection to the display open once it
// has one, so the server must outlive every test (it is stopped at exit).
inline XvfbDisplay& SharedDisplay() {
  static XvfbDisplay display;
  return display;
}

struct RenderWindowOptions {
  int width = 0;  // window units
  int height = 0;
  bool uiRenderer = false;  // also a UiRenderer drawing over the scene
  // Skip when the display gives the window another size, for tests that cut the frame into
  // cells of a fixed pixel size.
  bool exactSize = false;
};

class RenderTestWindow : public ::testing::Test {
 protected:
  // Call from SetUp. It may skip the test or fail an assertion: a SetUp that goes on after it
  // checks IsSkipped() and HasFatalFailure() first.
  void OpenWindow(const RenderWindowOptions& options) {
    if (!SharedDisplay().Ready()) GTEST_SKIP() << "no X display and no Xvfb to start";
    WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.hidden = true;
    window_ = Window::Open(window);
    if (!window_) GTEST_SKIP() << "no OpenGL 3.3 core context on this display";
    if (options.exactSize && (Screen::Width() != window.width || Screen::Height() != window.height))
      GTEST_SKIP() << "the display gave another window size";
    renderer_ = std::make_unique<GlRenderer>();
    if (options.uiRenderer) ui_ = std::make_unique<UiRenderer>(*renderer_);
    ASSERT_TRUE(renderer_->Valid());
    if (ui_) {
      ASSERT_TRUE(ui_->Valid());
    }
  }

  // Renderers go before the window: they free GPU objects in its context.
  void TearDown() override {
    ui_.reset();
    renderer_.reset();
    window_.reset();
    Screen::Reset();
  }

  std::unique_ptr<Window> window_;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<UiRenderer> ui_;  // null unless asked for
};

}  // namespace Engine::Testing
