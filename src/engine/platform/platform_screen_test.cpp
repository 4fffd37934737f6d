#include "engine/platform/platform_screen.h"

#include <gtest/gtest.h>

#include "engine/log.h"

namespace Engine {
namespace {

class ScreenTest : public testing::Test {
 protected:
  ScreenTest() { Screen::Reset(); }
  ~ScreenTest() override { Screen::Reset(); }
};

TEST_F(ScreenTest, SafeAreaIsTheWholeScreenUntilSet) {
  Screen::SetSize(1080, 2400);
  EXPECT_EQ(Screen::SafeArea(), (PixelRect{0, 0, 1080, 2400}));
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
  Screen::SetSize(2400, 1080);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(ScreenTest, SafeAreaIsClippedToTheScreen) {
  Screen::SetSize(1000, 2000);
  const struct {
    const char* name;
    PixelRect given;
    PixelRect expected;
  } cases[] = {
      {"notch at the top", {0, 0, 1000, 1900}, {0, 0, 1000, 1900}},
      {"sticking out", {-50, 100, 1100, 2000}, {0, 100, 1000, 1900}},
      {"outside the screen", {1200, 0, 100, 100}, {0, 0, 1000, 2000}},
      {"no area", {10, 10, 0, 500}, {0, 0, 1000, 2000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetSafeArea(c.given);
    EXPECT_EQ(Screen::SafeArea(), c.expected);
  }
}

TEST_F(ScreenTest, ListenersHearSizeAndSafeAreaChangesOnly) {
  int calls = 0;
  const int id = Screen::AddChangedListener([&calls] { ++calls; });
  Screen::SetSize(800, 600);
  Screen::SetSize(800, 600);  // unchanged
  Screen::SetSafeArea({0, 20, 800, 580});
  Screen::SetDpi(160);
  EXPECT_EQ(calls, 2);
  Screen::RemoveChangedListener(id);
  Screen::SetSize(640, 480);
  EXPECT_EQ(calls, 2);
}

TEST_F(ScreenTest, NewSizeDropsTheOldSafeArea) {
  Screen::SetSize(1000, 2000);
  Screen::SetSafeArea({0, 0, 1000, 1900});
  Screen::SetSize(1200, 2400);
  EXPECT_EQ(Screen::SafeArea(), (PixelRect{0, 0, 1200, 2400}));
}

TEST_F(ScreenTest, BadValuesAreLoggedAndIgnored) {
  LogCapture log;
  Screen::SetSize(0, 100);
  Screen::SetDpi(-1);
  EXPECT_EQ(Screen::Width(), 720);
  EXPECT_GT(Screen::Dpi(), 0);
  EXPECT_TRUE(log.Contains("ignoring the screen size 0 x 100"));
  EXPECT_TRUE(log.Contains("ignoring the density"));
}

}  // namespace
}  // namespace Engine
