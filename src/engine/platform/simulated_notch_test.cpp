#include "engine/platform/simulated_notch.h"

#include <gtest/gtest.h>

#include <optional>

namespace Engine {
namespace {

class SimulatedNotchTest : public testing::Test {
 protected:
  SimulatedNotchTest() { Screen::Reset(); }
  ~SimulatedNotchTest() override { Screen::Reset(); }
};

TEST_F(SimulatedNotchTest, InsetsLikeANotchedPhoneScaledToTheScreen) {
  const struct {
    int width, height;
    PixelRect safe;
  } cases[] = {
      {1125, 2436, {0, 102, 1125, 2202}},   // the phone itself: notch 132 on top, 102 below
      {540, 1218, {0, 51, 540, 1101}},      // half of it
      {1080, 2640, {0, 111, 1080, 2386}},   // taller: the insets follow the height
      {2436, 1125, {132, 63, 2172, 1062}},  // landscape: notch on both sides, 63 below
      {800, 800, {0, 33, 800, 724}},        // square counts as portrait
  };
  for (const auto& c : cases)
    EXPECT_EQ(SimulatedNotch::SafeAreaFor(c.width, c.height), c.safe) << c.width << " x " << c.height;
}

TEST_F(SimulatedNotchTest, OffByDefaultOnWhileItLivesAndAgainAfterEveryResize) {
  Screen::SetSize(1125, 2436);
  EXPECT_EQ(Screen::SafeArea(), (PixelRect{0, 0, 1125, 2436})) << "no notch unless asked for";
  int changes = 0;
  const int listener = Screen::AddChangedListener([&changes] { ++changes; });
  {
    std::optional<SimulatedNotch> notch;
    notch.emplace();
    EXPECT_EQ(Screen::SafeArea(), SimulatedNotch::SafeAreaFor(1125, 2436));
    EXPECT_EQ(changes, 1);

    // The resized window would otherwise drop the insets.
    changes = 0;
    Screen::SetSize(2436, 1125);
    EXPECT_EQ(Screen::SafeArea(), SimulatedNotch::SafeAreaFor(2436, 1125));
    EXPECT_EQ(changes, 2) << "the size, then the safe area";

    // A safe area set for the same size afterwards stands.
    Screen::SetSafeArea({10, 10, 100, 100});
    EXPECT_EQ(Screen::SafeArea(), (PixelRect{10, 10, 100, 100}));
    notch.reset();
    EXPECT_EQ(Screen::SafeArea(), (PixelRect{0, 0, 2436, 1125})) << "whole again once it is gone";
  }
  Screen::SetSize(1125, 2436);
  EXPECT_EQ(Screen::SafeArea(), (PixelRect{0, 0, 1125, 2436})) << "it no longer listens";
  Screen::RemoveChangedListener(listener);
}

}  // namespace
}  // namespace Engine
