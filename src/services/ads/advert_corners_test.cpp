/*
 * Checks the corner text as exact strings on a 720 x 1280 screen, once from screen pixels and once
 * through an orthographic camera.
 */
#include "services/ads/advert_corners.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/object/scene_object.h"
#include "engine/platform/platform_screen.h"
#include "engine/runtime.h"
#include "engine/scene/camera.h"

namespace GameClient {
namespace {

using Engine::Vector3;

// The corners of a screen rectangle, bottom-left first and clockwise, from its left, bottom,
// right and top edges.
std::array<Vector3, 4> Corners(float left, float bottom, float right, float top, float z = 0.0f) {
  return {Vector3(left, bottom, z), Vector3(left, top, z), Vector3(right, top, z), Vector3(right, bottom, z)};
}

class AdvertCornersTest : public testing::Test {
 protected:
  // The size is set for the whole process, so the destructor puts it back for other tests.
  AdvertCornersTest() { Engine::Screen::SetSize(720, 1280); }
  ~AdvertCornersTest() override { Engine::Screen::Reset(); }
};

TEST_F(AdvertCornersTest, ScreenPixelsGiveFractionsMeasuredFromTheTopLeft) {
  // The edges divide into exact binary fractions, such as 180 / 720 = 0.25 and 960 / 1280 = 0.75,
  // so the text carries no rounding digits.
  const struct {
    const char* name;
    std::array<Vector3, 4> corners;
    std::string text;
  } cases[] = {
      {"the whole screen", Corners(0, 0, 720, 1280), "0|0|1|1"},
      {"the top-right quarter", Corners(360, 640, 720, 1280), "0.5|0|0.5|0.5"},
      {"the bottom half", Corners(0, 0, 720, 640), "0|0.5|1|0.5"},
      {"a strip at the top", Corners(180, 960, 540, 1280), "0.25|0|0.5|0.25"},
  };
  for (const auto& each : cases)
    EXPECT_EQ(AdvertCornerText(each.corners, nullptr), each.text) << each.name;
}

TEST_F(AdvertCornersTest, WorldCornersGoThroughTheCamera) {
  Engine::Runtime runtime;
  Engine::Camera* camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5.0f;  // 10 units high, 5.625 wide on a 720 x 1280 screen
  EXPECT_EQ(AdvertCornerText(Corners(-2.8125f, -5, 2.8125f, 5, 10), camera), "0|0|1|1");
  // World (0, 0) is the middle of the camera's view and (2.8125, 5) its top-right corner, so this
  // rectangle is the top-right quarter.
  EXPECT_EQ(AdvertCornerText(Corners(0, 0, 2.8125f, 5, 10), camera), "0.5|0|0.5|0.5");
}

}  // namespace
}  // namespace GameClient
