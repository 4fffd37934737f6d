// The wallpaper quad as the player sees it: a picture drawn flat in the 3D scene, facing the
// camera from behind as well as from the front.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/render/testing/render_test_window.h"
#include "engine/runtime.h"
#include "engine/scene/camera.h"
#include "ui/scene_helpers/pot_sprite.h"

namespace TavUI {
namespace {

using namespace Engine;

class PotSpriteRenderTest : public Testing::RenderTestWindow {
 protected:
  void SetUp() override { OpenWindow({.width = 320, .height = 240, .exactSize = true}); }
};

// Four quadrants of plain colours, so the test can tell which way up and round the picture is.
std::shared_ptr<Texture2D> Quadrants() {
  auto texture = std::make_shared<Texture2D>(2, 2);
  texture->filter = TextureFilter::Point;
  texture->SetPixel(0, 0, {230, 60, 60, 255});   // bottom left: red
  texture->SetPixel(1, 0, {60, 200, 80, 255});   // bottom right: green
  texture->SetPixel(0, 1, {250, 210, 60, 255});  // top left: yellow
  texture->SetPixel(1, 1, {70, 110, 230, 255});  // top right: blue
  return texture;
}

TEST_F(PotSpriteRenderTest, DrawsThePictureUprightFromTheFrontAndFromBehind) {
  Runtime runtime;
  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform().SetPosition({0, 0, -5});
  Camera* camera = cameraObject->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 1.5f;  // 3 units tall: the 2 x 2 quad leaves a border
  camera->backgroundColor = {1.0f, 1.0f, 1.0f, 1.0f};

  auto* sprite = SceneObject::Create("Wallpaper")->AddComponent<PotSprite>();
  sprite->SetTexture(Quadrants());
  sprite->SetSize({200.0f, 200.0f});
  runtime.Step(0.016f);
  renderer_->RequestScreenshot(std::filesystem::path("render-output") / "pot-sprite.png");
  renderer_->RenderFrame();
  const RgbaImage front = renderer_->ReadPixels();
  // Rows of the read-back run from the top; the quad spans 160 px around the centre (160, 120).
  auto at = [](const RgbaImage& image, int x, int yFromTop) { return image.At(x, yFromTop); };
  auto isColour = [](const std::uint8_t* c, int r, int g, int b) {
    return std::abs(c[0] - r) < 12 && std::abs(c[1] - g) < 12 && std::abs(c[2] - b) < 12;
  };
  EXPECT_TRUE(isColour(at(front, 120, 160), 230, 60, 60)) << "bottom left red";
  EXPECT_TRUE(isColour(at(front, 200, 160), 60, 200, 80)) << "bottom right green";
  EXPECT_TRUE(isColour(at(front, 120, 80), 250, 210, 60)) << "top left yellow";
  EXPECT_TRUE(isColour(at(front, 200, 80), 70, 110, 230)) << "top right blue";
  EXPECT_TRUE(isColour(at(front, 20, 20), 255, 255, 255)) << "the border shows the background";

  // Turned away from the camera it still shows (mirrored): both sprite shaders draw both faces.
  sprite->GetTransform().SetRotation(QuaternionEuler({0, 180, 0}));
  runtime.Step(0.016f);
  renderer_->RenderFrame();
  const RgbaImage back = renderer_->ReadPixels();
  EXPECT_TRUE(isColour(at(back, 200, 160), 230, 60, 60)) << "red now on the right";
}

}  // namespace
}  // namespace TavUI
