// The game in a window on a virtual display, run as `--frames N --screenshot <png>` runs it: the
// picture is written, and it shows the home page the menu boots to, however few frames were
// asked for.

#include "app/windowed_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/testing/menu_world.h"
#include "engine/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/png_file.h"
#include "engine/render/xvfb_display.h"
#include "engine/testing/temporary_folder.h"
#include "foundation/security/cipher_keys.h"
#include "foundation/storage/cache_file.h"

namespace App::Testing {
namespace {

Engine::Testing::XvfbDisplay& Display() {
  static Engine::Testing::XvfbDisplay display;
  return display;
}

// The first captured line that contains text; lines.size() when none does.
std::size_t FirstLine(const std::vector<Engine::LogLine>& lines, const std::string& text) {
  return static_cast<std::size_t>(
      std::find_if(lines.begin(), lines.end(),
                   [&](const Engine::LogLine& line) { return line.text.find(text) != std::string::npos; }) -
      lines.begin());
}

// The number of frames asked for.
class WindowedStartTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    if (!Display().Ready()) GTEST_SKIP() << "no X display and no Xvfb to start";
    StartAsAFreshPlayer();
  }
  void TearDown() override { Engine::Application::SetResourcesFolder({}); }

  Engine::Testing::TemporaryFolder pictures_{"windowed-start"};
};

TEST_P(WindowedStartTest, AScreenshotShowsTheHomePage) {
  const std::filesystem::path picture = pictures_ / "frame.png";
  Engine::LogCapture log;
  const std::string path = picture.string();
  const int code = RunWindowed(WindowedOptions{.maxFrames = GetParam(), .screenshot = path.c_str()});
  if (log.Contains("running headless")) GTEST_SKIP() << "no window could be opened on the display";
  ASSERT_EQ(code, 0);

  const std::optional<Engine::RgbaImage> image = Engine::ReadPng(picture);
  ASSERT_TRUE(image) << "no picture at " << path;
  // A black or cleared frame has one colour; the home page, its wallpaper and buttons have many.
  std::set<std::tuple<int, int, int>> colours;
  for (int y = 0; y < image->height; y += 4) {
    for (int x = 0; x < image->width; x += 4) {
      const std::uint8_t* pixel = image->At(x, y);
      colours.insert({pixel[0], pixel[1], pixel[2]});
    }
  }
  EXPECT_GT(colours.size(), 50u);

  // The frame written came after the home page was shown.
  const std::vector<Engine::LogLine> lines = log.Lines();
  const std::size_t shown = FirstLine(lines, "the home page is shown");
  const std::size_t written = FirstLine(lines, "screenshot written");
  ASSERT_LT(shown, lines.size()) << "the home page did not show";
  ASSERT_LT(written, lines.size());
  EXPECT_LT(shown, written);
}

INSTANTIATE_TEST_SUITE_P(Frames, WindowedStartTest, testing::Values(1, 2));

}  // namespace
}  // namespace App::Testing
