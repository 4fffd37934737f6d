/*
 * Checks the vertices that QuadMask and DarkHole compute against positions worked out by hand. The
 * fixture fixes the screen at 800 x 400 and the orthographic size at 5, so the view is 20 x 10
 * units at 40 pixels a unit, and most expected numbers follow from that. Masks are made through
 * MakeMask, which steps the runtime once so that Start has run before a test looks at them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/platform/platform_screen.h"
#include "engine/runtime.h"
#include "engine/scene/camera.h"
#include "ui/effects/dark_hole.h"
#include "ui/effects/mask_test_drivers.h"
#include "ui/effects/quad_mask.h"

namespace {

using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class ScreenMaskTest : public testing::Test {
 protected:
  // The screen size is global state, so the destructor resets it for the tests that follow.
  ScreenMaskTest() { Engine::Screen::SetSize(800, 400); }
  ~ScreenMaskTest() override { Engine::Screen::Reset(); }

  Engine::Camera* MakeCamera(bool orthographic) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Main Camera");
    // Off the origin on all three axes, so that mixing up world and local coordinates shows in the
    // results.
    object->GetTransform().SetPosition({3.0f, 1.0f, -10.0f});
    Engine::Camera* camera = object->AddComponent<Engine::Camera>();
    camera->orthographic = orthographic;
    camera->orthographicSize = 5.0f;
    return camera;
  }
  // A mask on a child of the camera, started.
  template <typename Mask>
  Mask* MakeMask(Engine::Camera* camera) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Mask");
    object->GetTransform().SetParent(&camera->GetTransform(), false);
    Mask* mask = object->AddComponent<Mask>();
    // The two masks name their camera field differently. It has to be set before the step below,
    // since Start already measures the view and logs an error without a camera.
    if constexpr (std::is_same_v<Mask, TavPlugin::QuadMask>) {
      mask->Camera = Engine::Handle<Engine::Camera>(camera);
    } else {
      mask->cam = Engine::Handle<Engine::Camera>(camera);
    }
    runtime_.Step(0.02f);
    return mask;
  }

  Engine::Runtime runtime_;
};

TEST_F(ScreenMaskTest, TheViewCornersOfAnOrthographicCameraComeBottomLeftFirst) {
  Engine::Camera* camera = MakeCamera(true);  // size 5 on an 800 x 400 screen: aspect 2
  const auto corners = TavPlugin::QuadMask::GetWorldCorners(*camera, 4.0f);
  // The camera stands at z = -10, so depth 4 along its view is z = -6.
  const Vector3 at{3.0f, 1.0f, -6.0f};
  ExpectNear(corners[0], at + Vector3(-10, -5, 0), "bottom left");
  ExpectNear(corners[1], at + Vector3(-10, 5, 0), "top left");
  ExpectNear(corners[2], at + Vector3(10, 5, 0), "top right");
  ExpectNear(corners[3], at + Vector3(10, -5, 0), "bottom right");
  const auto local = TavPlugin::QuadMask::GetWorldCorners(*camera, 4.0f, &camera->GetTransform());
  ExpectNear(local[2], {10, 5, 4}, "relative to the camera");
}

TEST_F(ScreenMaskTest, QuadMaskShowsNothingBeforeSetAndACentredHoleLeavesAQuarterEachSide) {
  for (bool orthographic : {true, false}) {
    Engine::Camera* camera = MakeCamera(orthographic);
    auto* mask = MakeMask<TavPlugin::QuadMask>(camera);
    ASSERT_EQ(mask->Vertices().size(), 8u);
    // With each hole corner on its outer corner the frame has no area, so nothing is dimmed until
    // Set.
    for (int i = 0; i < 4; ++i)
      ExpectNear(mask->Vertices()[static_cast<size_t>(i + 4)], mask->Vertices()[static_cast<size_t>(i)],
                 "no hole yet");
    ExpectNear(mask->GetTransform().LocalPosition(), {0, 0, TavPlugin::QuadMask::PlaneDepth(*camera)},
               "just beyond the near plane");
    EXPECT_GT(TavPlugin::QuadMask::PlaneDepth(*camera), camera->nearClipPlane);

    mask->Set({200.0f, 100.0f, 400.0f, 200.0f});  // half the screen, centred
    const std::vector<Vector3>& v = mask->Vertices();
    // Measured from the outer corners, not written as numbers, because the perspective camera's
    // view has another size than the orthographic one.
    const float width = v[2].x - v[1].x;
    const float height = v[1].y - v[0].y;
    // The hole spans pixels 200 to 600 of 800, so its edges lie 200 pixels, a quarter of the
    // width, from the centre. The height works the same way, with 100 of 400.
    ExpectNear(v[4], {-width / 4, -height / 4, 0}, "hole bottom left");
    ExpectNear(v[5], {-width / 4, height / 4, 0}, "hole top left");
    ExpectNear(v[6], {width / 4, height / 4, 0}, "hole top right");
    ExpectNear(v[7], {width / 4, -height / 4, 0}, "hole bottom right");
    EXPECT_EQ(mask->FrameMesh()->Vertices(), v);
    // Two triangles for each of the frame's four sides.
    EXPECT_EQ(mask->FrameMesh()->TriangleCount(), 8);
    // The mask is a child of the camera's object and goes with it, so the second pass starts with
    // neither.
    Engine::DestroyImmediate(&camera->GetSceneObject());
  }
}

TEST_F(ScreenMaskTest, QuadMaskOnATurnedCameraStillCoversTheWholeView) {
  Engine::Camera* camera = MakeCamera(true);
  // Turned before the mask is made, because the mask's Start measures the view.
  camera->GetTransform().SetRotation(Engine::QuaternionEuler({0.0f, 30.0f, 0.0f}));
  auto* mask = MakeMask<TavPlugin::QuadMask>(camera);
  const std::vector<Vector3>& v = mask->Vertices();
  // In the mask's own plane: a 20 x 10 frame round its centre, whatever the camera's turn.
  ExpectNear(v[0], {-10, -5, 0}, "bottom left");
  ExpectNear(v[2], {10, 5, 0}, "top right");
}

TEST_F(ScreenMaskTest, SetByWorldCentresTheHoleOnWhereThePointShows) {
  Engine::Camera* camera = MakeCamera(true);
  auto* mask = MakeMask<TavPlugin::QuadMask>(camera);
  // The point lies straight ahead of the camera at (3, 1), so it shows at pixel (400, 200). The
  // hole covers 360 to 440 across and 180 to 220 up: 2 x 1 units, or 1 and 0.5 each way from the
  // centre.
  mask->SetByWorld({3.0f, 1.0f, 0.0f}, {80.0f, 40.0f});  // the view's centre
  const std::vector<Vector3>& v = mask->Vertices();
  ExpectNear(v[4], {-1.0f, -0.5f, 0}, "80 x 40 px at 40 px a unit");
  ExpectNear(v[6], {1.0f, 0.5f, 0}, "top right");
}

TEST_F(ScreenMaskTest, DarkHoleWritesTheHoleTwiceAtItsAlphaAndItsInstanceGoesWithIt) {
  Engine::Camera* camera = MakeCamera(true);
  auto* hole = MakeMask<Game::DarkHole>(camera);
  // Start has already coloured the mesh with the default Alpha; the Set below has to bring the new
  // value in.
  hole->Alpha = 0.7f;
  EXPECT_EQ(Game::DarkHole::Ins(), hole);
  hole->Set({200.0f, 100.0f, 400.0f, 200.0f});
  const std::vector<Vector3>& v = hole->Vertices();
  ASSERT_EQ(v.size(), 12u);
  ExpectNear(v[0], {10, 5, 0}, "outer top right");
  ExpectNear(v[3], {-10, -5, 0}, "outer bottom left");
  // 400 x 200 pixels are 10 x 5 units, so the corners lie 5 and 2.5 from the centre.
  ExpectNear(v[4], {5, 2.5f, 0}, "hole top right");
  ExpectNear(v[6], {-5, -2.5f, 0}, "hole bottom left");
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(v[static_cast<size_t>(8 + i)], v[static_cast<size_t>(4 + i)]);
  const Engine::Mesh& mesh = *hole->GetComponent<Engine::MeshFilter>()->SharedMesh();
  ASSERT_EQ(mesh.Colors().size(), 12u);
  // 0.7 of 255 is 178.5, stored as 179.
  for (const Engine::Color32& colour : mesh.Colors())
    EXPECT_EQ(colour, (Engine::Color32{255, 255, 255, 179}));
  ExpectNear(hole->GetTransform().LocalPosition(), {0, 0, camera->nearClipPlane + 1.0f},
             "behind the near plane");

  // The driver holds the hole under the mouse while an instance is there, and does nothing after.
  auto* driver = Engine::SceneObject::Create("Driver")->AddComponent<Game::DarkHoleTest>();
  runtime_.Step(0.02f);
  // Destroyed at once, not at the end of a frame, so Ins() must be empty on the very next line.
  Engine::DestroyImmediate(&hole->GetSceneObject());
  EXPECT_EQ(Game::DarkHole::Ins(), nullptr);
  // A driver step with no instance left: Ins() returns null and the update must pass over it.
  runtime_.Step(0.02f);
  EXPECT_TRUE(driver->IsActiveAndEnabled());
}

TEST_F(ScreenMaskTest, WithoutACameraTheMasksLogAndStayEmpty) {
  std::vector<std::string> errors;
  // The sink writes into the local errors vector, so it is removed before the test ends.
  const int sink = Engine::Log::AddSink([&](const Engine::LogLine& line) {
    if (line.level == Engine::LogLevel::Error) errors.push_back(line.text);
  });
  auto* quad = Engine::SceneObject::Create("Quad")->AddComponent<TavPlugin::QuadMask>();
  auto* hole = Engine::SceneObject::Create("Hole")->AddComponent<Game::DarkHole>();
  runtime_.Step(0.02f);
  quad->Set({0, 0, 10, 10});
  hole->Set({0, 0, 10, 10});
  Engine::Log::RemoveSink(sink);
  // The order tells who logged when: QuadMask once, during the step, and nothing more from its
  // Set; DarkHole in Start and again in Set, as both go through Prepare.
  EXPECT_EQ(errors, (std::vector<std::string>{"camera not found", "camera is null ,darkhole will be disable!",
                                              "camera is null ,darkhole will be disable!"}));
  EXPECT_TRUE(quad->Vertices().empty());
  // Prepare gives up before it touches vertices_, so not even the outer ring is there.
  EXPECT_TRUE(hole->Vertices().empty());
}

}  // namespace
