#include "engine/window/app_loop.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/platform/platform_screen.h"
#include "engine/render/testing/render_test_window.h"

namespace Engine {
namespace {

TEST(AppLoopTest, HeadlessRunsTheSameFramesUntilQuit) {
  Runtime runtime;
  AppLoopOptions options;
  options.headless = true;
  AppLoop loop(runtime, options);
  EXPECT_TRUE(loop.Headless());
  EXPECT_EQ(loop.GetWindow(), nullptr);

  const std::int64_t inputFrames = Input::Current().FrameCount();
  int renders = 0;
  runtime.AddSystem(FramePhase::Render, [&] {
    if (++renders == 3) runtime.Quit();
  });
  loop.Run();
  EXPECT_EQ(renders, 3);
  EXPECT_TRUE(runtime.HasQuit());
  EXPECT_EQ(Input::Current().FrameCount() - inputFrames, 3) << "the input model begins every frame";
  EXPECT_FALSE(loop.RunFrame(0.016f));
}

TEST(AppLoopTest, ScreenshotsAreRefusedHeadless) {
  Runtime runtime;
  AppLoopOptions options;
  options.headless = true;
  AppLoop loop(runtime, options);
  LogCapture log;
  loop.GetRenderer().RequestScreenshot("never.png");
  loop.RunFrame(0.016f);
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_NE(log.Lines().back().text.find("headless"), std::string::npos);
}

TEST(AppLoopTest, TheWindowHoldsOffTheScreenSaverOnlyWhileTheGameAsks) {
  if (!Testing::SharedDisplay().Ready()) GTEST_SKIP() << "no X display and no Xvfb to start";
  Runtime runtime;
  AppLoopOptions options;
  options.window.hidden = true;
  AppLoop loop(runtime, options);
  if (loop.Headless()) GTEST_SKIP() << "no window on this display";
  Screen::SetSleepTimeout(SleepTimeout::SystemSetting);
  loop.RunFrame(0.016f);
  EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE) << "the device's own setting lets it run";
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  loop.RunFrame(0.016f);
  EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_FALSE);
  Screen::SetSleepTimeout(SleepTimeout::SystemSetting);
  loop.RunFrame(0.016f);
  EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE);
  Screen::Reset();
}

}  // namespace
}  // namespace Engine
