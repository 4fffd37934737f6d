/*
 * Checks the camera's conversions, matrices, rays, selection and culling against hand-worked
 * geometry or a second route to the same value. The fixture gives each test an 800 by 600 screen
 * and a Runtime of its own, which becomes current, so the static camera queries see only cameras
 * made in that test. The conversion tests mostly loop over a shared table of placements that mixes
 * both projections, turned transforms and partial viewports, and print the placement's label on
 * failure.
 */
#include "engine/scene/camera.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/object/transform.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

// Uses EXPECT rather than ASSERT, so one failure still reports the other components and lets the
// calling loop go on.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& label) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << label;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << label;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << label;
}

class CameraTest : public ::testing::Test {
 protected:
  // The screen size is static state that outlives a test, so the destructor resets it. The
  // runtime_ member is built before this body runs and destroyed after the destructor's body.
  CameraTest() { Screen::SetSize(800, 600); }
  ~CameraTest() override { Screen::Reset(); }

  // The object belongs to the current runtime, so the returned reference is good only until that
  // object is destroyed. The projection is set after the component is added, which works because
  // the camera reads its fields on each call.
  Camera& MakeCamera(Vector3 position, Vector3 euler, bool orthographic, std::string tag = "Untagged") {
    SceneObject* object = SceneObject::Create("Camera");
    object->SetTag(std::move(tag));
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetEulerAngles(euler);
    Camera* camera = object->AddComponent<Camera>();
    camera->orthographic = orthographic;
    return *camera;
  }

  Runtime runtime_;
};

struct Placement {
  const char* label;
  Vector3 position;
  Vector3 euler;
  bool orthographic;
  Rect viewport;
};

// The viewport takes effect only in tests that copy it into camera.rect; the others run these
// placements on the full screen.
const Placement kPlacements[] = {
    {"perspective at the origin", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 1, 1}},
    {"perspective above, tilted down", {0, 10, -6}, {60, 0, 0}, false, {0, 0, 1, 1}},
    {"perspective turned and rolled", {3, -2, 5}, {10, 135, 20}, false, {0, 0, 1, 1}},
    {"perspective in half the screen", {1, 2, 3}, {0, -30, 0}, false, {0.5f, 0, 0.5f, 1}},
    {"orthographic at the origin", {0, 0, 0}, {0, 0, 0}, true, {0, 0, 1, 1}},
    {"orthographic turned", {2, 8, -4}, {45, 30, 0}, true, {0.1f, 0.2f, 0.6f, 0.5f}},
};

TEST_F(CameraTest, ScreenPointsRoundTripThroughTheWorld) {
  // Some of these pixels lie outside the partial viewports. They still round trip, because the
  // conversions do not clamp to 0..1.
  const Vector3 screenPoints[] = {{400, 300, 10}, {0, 0, 1}, {800, 600, 50}, {123, 456, 0.5f}};
  for (const Placement& placement : kPlacements) {
    Camera& camera = MakeCamera(placement.position, placement.euler, placement.orthographic);
    camera.rect = placement.viewport;
    for (const Vector3& screen : screenPoints) {
      const Vector3 world = camera.ScreenToWorldPoint(screen);
      // The tolerance grows with depth, as a rounding error does: 0.002 up to depth 1, and 0.1 at
      // depth 50.
      ExpectNear(camera.WorldToScreenPoint(world), screen, 2e-3f * std::max(1.0f, screen.z), placement.label);
    }
  }
}

TEST_F(CameraTest, DepthIsTheDistanceAlongTheView) {
  for (const Placement& placement : kPlacements) {
    Camera& camera = MakeCamera(placement.position, placement.euler, placement.orthographic);
    const Transform& transform = camera.GetTransform();
    // The sideways step separates depth from straight distance: the point is about 7.28 away, yet
    // its z must be 7.
    const Vector3 point = transform.Position() + transform.Forward() * 7.0f + transform.Right() * 2.0f;
    EXPECT_NEAR(camera.WorldToScreenPoint(point).z, 7.0f, 1e-4f) << placement.label;
    const Vector3 behind = transform.Position() - transform.Forward() * 3.0f;
    EXPECT_NEAR(camera.WorldToScreenPoint(behind).z, -3.0f, 1e-4f) << placement.label;
  }
}

TEST_F(CameraTest, PixelsPerUnitIsWhatAUnitAcrossTheViewSpansOnScreen) {
  for (const Placement& p : kPlacements) {
    Camera& camera = MakeCamera(p.position, p.euler, p.orthographic);
    camera.rect = p.viewport;
    const Transform& eye = camera.GetTransform();
    const Vector3 centre = eye.Position() + eye.Forward() * 10.0f;
    // The two points are one unit apart at equal depth, so their pixel gap is the scale itself.
    // The turned orthographic placement has a viewport 300 pixels high, so it expects 150 / 5 =
    // 30.
    const Vector3 a = camera.WorldToScreenPoint(centre - eye.Up() * 0.5f);
    const Vector3 b = camera.WorldToScreenPoint(centre + eye.Up() * 0.5f);
    EXPECT_NEAR(camera.PixelsPerUnit(10.0f), glm::length(Vector2(b - a)), 0.01f) << p.label;
    // Orthographic cameras are left out because they ignore the depth and return their usual scale
    // even for -1.
    if (!p.orthographic) {
      EXPECT_EQ(camera.PixelsPerUnit(-1.0f), 0.0f) << p.label;
    }
    DestroyImmediate(&camera.GetSceneObject());
  }
}

TEST_F(CameraTest, TheRayThroughTheViewportCentreIsTheForwardAxis) {
  for (const Placement& placement : kPlacements) {
    Camera& camera = MakeCamera(placement.position, placement.euler, placement.orthographic);
    camera.rect = placement.viewport;
    const PixelRect pixels = camera.PixelRectangle();
    // The viewport's own offset has to be added: the right half of the screen has its centre at
    // (600, 300), not (400, 300).
    const Ray ray = camera.ScreenPointToRay({pixels.x + pixels.width / 2, pixels.y + pixels.height / 2, 0});
    const Transform& transform = camera.GetTransform();
    ExpectNear(ray.direction, transform.Forward(), 1e-5f, placement.label);
    ExpectNear(ray.origin, transform.Position() + transform.Forward() * camera.nearClipPlane, 1e-4f,
               placement.label);
  }
}

TEST_F(CameraTest, RaysHitTheWorldPointsTheyWereCastAt) {
  for (const Placement& placement : kPlacements) {
    Camera& camera = MakeCamera(placement.position, placement.euler, placement.orthographic);
    const Vector3 target = camera.ScreenToWorldPoint({600, 150, 20});
    const Ray ray = camera.ScreenPointToRay({600, 150, 0});
    // Depth 20 is measured along the view axis, not along the slanted ray, so the target is
    // projected onto the ray to find its distance. This holds only for a unit direction, which is
    // checked below.
    const float along = glm::dot(target - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), target, 1e-3f, placement.label);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f) << placement.label;
    if (placement.orthographic)
      ExpectNear(ray.direction, camera.GetTransform().Forward(), 1e-5f, placement.label);
  }
}

TEST_F(CameraTest, ScreenEdgesMeetTheFrustum) {
  // Default perspective camera at the origin: at depth d the half height is d * tan(30 degrees).
  Camera& perspective = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
  // About 5.77; the 800 by 600 aspect widens it to about 7.70 horizontally.
  const float halfHeight = 10.0f * std::tan(Mathf::Deg2Rad(30.0f));
  ExpectNear(perspective.ScreenToWorldPoint({800, 600, 10}), {halfHeight * 800.0f / 600.0f, halfHeight, 10},
             1e-4f, "perspective top right");
  ExpectNear(perspective.ViewportToWorldPoint({0, 0, 10}), {-halfHeight * 800.0f / 600.0f, -halfHeight, 10},
             1e-4f, "perspective bottom left");
  // Orthographic size 5: the view is 10 units high whatever the depth.
  Camera& orthographic = MakeCamera({0, 0, 0}, {0, 0, 0}, true);
  ExpectNear(orthographic.ViewportToWorldPoint({1, 1, 3}), {5.0f * 800.0f / 600.0f, 5, 3}, 1e-4f,
             "orthographic top right");
  // Screen x grows to the right of the camera and y upwards.
  const Vector3 right = perspective.WorldToScreenPoint({1, 0, 5});
  const Vector3 up = perspective.WorldToScreenPoint({0, 1, 5});
  // 400 and 300 are the screen's centre, where a point straight ahead would land.
  EXPECT_GT(right.x, 400.0f);
  EXPECT_GT(up.y, 300.0f);
}

TEST_F(CameraTest, MatricesMapIntoOpenGlClipSpace) {
  // From z = -10 the default planes lie at z = -9.7 and z = 990.
  Camera& camera = MakeCamera({0, 0, -10}, {0, 0, 0}, false);
  const Matrix4 viewProjection = camera.ViewProjectionMatrix();
  // The division by w turns clip coordinates into the -1..1 range that the checks below use.
  auto ndc = [&](Vector3 world) {
    const Vector4 clip = viewProjection * Vector4(world, 1.0f);
    return Vector3(clip) / clip.w;
  };
  // In front of the camera: right handed eye space looks down -Z, depth -1 at near, 1 at far.
  EXPECT_NEAR(ndc({0, 0, -10 + camera.nearClipPlane}).z, -1.0f, 1e-4f);
  EXPECT_NEAR(ndc({0, 0, -10 + camera.farClipPlane}).z, 1.0f, 1e-3f);
  EXPECT_GT(ndc({1, 0, 0}).x, 0.0f);  // +X stays to the right
  EXPECT_GT(ndc({0, 1, 0}).y, 0.0f);
  EXPECT_LT(ndc({0, 0, 0}).z, ndc({0, 0, 5}).z);  // further is deeper
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndSkipsDisabledOnes) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& plain = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
  EXPECT_EQ(Camera::Main(), &plain);
  Camera& tagged = MakeCamera({0, 0, 0}, {0, 0, 0}, false, "MainCamera");
  // The tagged camera was enabled second, so it wins by its tag and not by its place in the list.
  EXPECT_EQ(Camera::Main(), &tagged);
  tagged.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &plain);
  tagged.SetEnabled(true);
  // Here the component itself stays enabled; deactivating its object must be enough to take it
  // out.
  tagged.GetSceneObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), &plain);
  // The tagged camera still exists, but on an inactive object, so nothing is left to find.
  DestroyImmediate(&plain.GetSceneObject());
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, AllCamerasComeInRisingDepth) {
  Camera& high = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
  // Depth is set after the camera was enabled, so the order must come from sorting at query time.
  // Creation order differs from the expected order on purpose of the comparison below.
  high.depth = 5;
  Camera& low = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
  low.depth = -1;
  Camera& middle = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&low, &middle, &high}));
}

TEST_F(CameraTest, CullingByLayerMaskAndDistance) {
  Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
  // Layers 0 and 8 pass the mask. Only layer 8 gets a distance of its own, so layer 0 falls back
  // to the far plane at 1000.
  camera.cullingMask = (1u << 0) | (1u << 8);
  camera.layerCullDistances[8] = 20.0f;
  const struct {
    const char* label;
    int layer;
    Vector3 point;
    float radius;
    bool drawn;
  } cases[] = {
      {"default layer near", 0, {0, 0, 10}, 0, true},
      {"default layer uses the far plane", 0, {0, 0, 999}, 0, true},
      {"default layer beyond the far plane", 0, {0, 0, 1001}, 0, false},
      {"layer outside the mask", 3, {0, 0, 10}, 0, false},
      {"culled layer inside its distance", 8, {5, 0, 19}, 0, true},
      {"culled layer beyond its distance", 8, {0, 0, 21}, 0, false},
      {"culled layer reached by its radius", 8, {0, 0, 21}, 1.5f, true},
      {"view depth, not straight distance", 8, {30, 0, 19}, 0, true},
      {"invalid layer", 40, {0, 0, 10}, 0, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(camera.ShouldDraw(c.layer, c.point, c.radius), c.drawn) << c.label;
  camera.layerCullSpherical = true;
  // The same point was drawn by view depth, 19 against 20, but its straight distance is about
  // 35.5.
  EXPECT_FALSE(camera.ShouldDraw(8, {30, 0, 19})) << "spherical distance";
  EXPECT_FLOAT_EQ(camera.CullDistance(8), 20.0f);
  // Layer 1 is outside the mask, which CullDistance does not consult.
  EXPECT_FLOAT_EQ(camera.CullDistance(1), camera.farClipPlane);
}

}  // namespace
}  // namespace Engine
