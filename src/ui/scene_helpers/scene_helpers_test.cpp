/*
 * Checks the scene helpers by putting them on freshly created objects, stepping a local Runtime in
 * fixed frames and reading back meshes, materials, transforms and counters. Values are set before
 * a step and read after it, because the components do their work inside the step. The camera tests
 * add an input state, fed by queued events, that the runtime advances in its Input phase. The
 * arrival check calls a static function and needs no runtime.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "ui/scene_helpers/animator_check_end.h"
#include "ui/scene_helpers/camera_fly.h"
#include "ui/scene_helpers/mouse_look.h"
#include "ui/scene_helpers/move.h"
#include "ui/scene_helpers/navmesh_agent_extension.h"
#include "ui/scene_helpers/pot_sprite.h"
#include "ui/scene_helpers/uv_move.h"

namespace TavUI {
namespace {

using Engine::Vector3;

// Fifty of these make one simulated second, so after RunFrames(50, kFrame) a distance reads
// directly as a speed in units a second.
constexpr float kFrame = 0.02f;

TEST(PotSpriteTest, BuildsACentredQuadAHundredPixelsToAUnit) {
  Engine::Runtime runtime;
  auto* sprite = Engine::SceneObject::Create("Wallpaper")->AddComponent<PotSprite>();
  sprite->SetSize({200.0f, 100.0f});
  sprite->SetColor({1.0f, 0.5f, 0.25f, 1.0f});
  runtime.Step(kFrame);

  const Engine::Mesh& mesh = *sprite->QuadMesh();
  // 200 x 100 pixels at 100 to the unit is 2 x 1 units, so the corners lie at half of that from
  // the centre. They run bottom left, top left, top right, bottom right, and the triangle indices
  // and texture coordinates below follow the same order.
  const std::vector<Vector3> corners{
      {-1.0f, -0.5f, 0.0f}, {-1.0f, 0.5f, 0.0f}, {1.0f, 0.5f, 0.0f}, {1.0f, -0.5f, 0.0f}};
  EXPECT_EQ(mesh.Vertices(), corners);
  EXPECT_EQ(mesh.Triangles(), (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
  EXPECT_EQ(mesh.Uv(), (std::vector<Engine::Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
  ASSERT_EQ(mesh.Colors().size(), 4u);
  // Channels are rounded, not cut off: 0.5 x 255 = 127.5 gives 128 and 0.25 x 255 = 63.75 gives
  // 64.
  EXPECT_EQ(mesh.Colors()[2], (Engine::Color32{255, 128, 64, 255}));
  const Engine::Material& material = *sprite->QuadMaterial();
  EXPECT_FALSE(material.lit);
  EXPECT_TRUE(material.doubleSided);
  EXPECT_EQ(material.name, PotSprite::kOpaqueShader);
  EXPECT_FALSE(material.IsTransparent());
  const auto* renderer = sprite->GetComponent<Engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->SharedMaterial(), sprite->QuadMaterial());
  EXPECT_EQ(renderer->GetMesh(), sprite->QuadMesh());

  // The material reference taken above is read again after this change, so the switch has to alter
  // the existing material in place instead of giving the sprite a new one.
  sprite->SetTransparent(true);
  runtime.Step(kFrame);
  EXPECT_EQ(material.name, PotSprite::kTransparentShader);
  EXPECT_TRUE(material.IsTransparent());
}

TEST(PotSpriteTest, OnlyAChangedValueRebuildsAndSeveralChangesInAFrameRebuildOnce) {
  Engine::Runtime runtime;
  auto* sprite = Engine::SceneObject::Create("Wallpaper")->AddComponent<PotSprite>();
  runtime.Step(kFrame);
  // Taken after the first step, so the work of the initial build stays out of the comparisons
  // below.
  const int built = sprite->RebuildCount();
  auto picture = std::make_shared<Engine::Texture2D>(4, 4);
  sprite->SetTexture(picture);
  runtime.Step(kFrame);
  EXPECT_EQ(sprite->RebuildCount(), built + 1);
  EXPECT_EQ(sprite->QuadMaterial()->mainTexture, picture);

  sprite->SetTexture(picture);
  sprite->SetSize(sprite->Size());
  sprite->SetTransparent(sprite->Transparent());
  runtime.Step(kFrame);
  EXPECT_EQ(sprite->RebuildCount(), built + 1) << "the same values rebuild nothing";

  sprite->SetTexture(std::make_shared<Engine::Texture2D>(2, 2));
  sprite->SetSize({300.0f, 300.0f});
  runtime.Step(kFrame);
  EXPECT_EQ(sprite->RebuildCount(), built + 2);
}

// A stand-in animator whose normalized time the test sets frame by frame.
class FakeAnimator final : public AnimatorStateSource {
  ENGINE_COMPONENT(FakeAnimator)

 public:
  static void Describe(Engine::ComponentDescriptor<FakeAnimator>&) {}
  // The index is ignored: whichever one the checker asks for, it gets the same state.
  AnimatorStateInfo CurrentState(int) const override { return {"Drop", time}; }
  std::optional<AnimationClipInfo> CurrentClip(int) const override {
    return AnimationClipInfo{"DropClip", 1.0f};
  }
  // Counted in passes of the clip: 1.0 is the end of the first pass and 2.3 is three tenths into
  // the third.
  float time = 0.0f;
};

// One run of the checker: times holds the normalized time of each successive frame, and reports is
// the number of end callbacks expected over the whole list.
struct AnimatorEndCase {
  const char* name;
  std::vector<float> times;
  int reports;
};

class AnimatorCheckEndTest : public testing::TestWithParam<AnimatorEndCase> {};

TEST_P(AnimatorCheckEndTest, ReportsOncePerPass) {
  Engine::Runtime runtime;
  Engine::SceneObject* object = Engine::SceneObject::Create("Animated");
  auto* animator = object->AddComponent<FakeAnimator>();
  auto* check = object->AddComponent<AnimatorCheckEnd>();
  int reports = 0;
  // Set before the first step so that no report is missed. Nothing here hands the animator to the
  // checker, which has to find it by itself.
  check->OnAnimatorStateEnd = [&](const AnimatorStateInfo& state,
                                  const std::optional<AnimationClipInfo>& clip) {
    ++reports;
    EXPECT_EQ(state.name, "Drop");
    // ASSERT_TRUE leaves only this lambda, not the test. It is needed because the next line would
    // otherwise read through an empty optional.
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->name, "DropClip");
  };
  for (float t : GetParam().times) {
    // The time goes in before the step, so the checker sees this value in the very frame it
    // belongs to.
    animator->time = t;
    runtime.Step(kFrame);
  }
  EXPECT_EQ(reports, GetParam().reports);
}

// A time held at 1.0 for four frames is reported once, and 0.89 is still too early to count as an
// end. In the skipping case the time passes 1.0, 2.0 and 3.0 yet two reports are expected, so the
// count is not simply the number of whole values crossed. The last argument names each case in the
// test output, where googletest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Passes, AnimatorCheckEndTest,
    testing::Values(AnimatorEndCase{"Looping", {0.5f, 0.95f, 1.05f, 1.5f, 1.95f, 2.05f}, 2},
                    AnimatorEndCase{"HeldAtItsEnd", {0.5f, 1.0f, 1.0f, 1.0f, 1.0f}, 1},
                    AnimatorEndCase{
                        "PassesSkippedWithNoFrameBeforeTheirEnd", {0.3f, 1.3f, 2.3f, 2.5f, 3.2f}, 2},
                    AnimatorEndCase{"NotYetAtItsEnd", {0.1f, 0.5f, 0.89f}, 0}),
    [](const auto& passes) { return std::string(passes.param.name); });

TEST(MoveTest, DriftsInItsOwnAxesAndStandsStillAtTimeScaleZero) {
  Engine::Runtime runtime;
  auto* move = Engine::SceneObject::Create("Cloud")->AddComponent<Move>();
  // A quarter turn about up points the object's own z axis along world x. The speed is left at its
  // default, which the expected 10 units in one second pin down.
  move->GetTransform().SetRotation(Engine::QuaternionEuler({0.0f, 90.0f, 0.0f}));
  runtime.RunFrames(50, kFrame);  // one second
  const Vector3 moved = move->GetTransform().Position();
  EXPECT_NEAR(moved.x, 10.0f, 1e-3f) << "its forward is the world's right";
  EXPECT_NEAR(moved.z, 0.0f, 1e-3f);
  Engine::Time::SetTimeScale(0.0f);
  runtime.RunFrames(50, kFrame);
  // The scale is set by a static call and not on this runtime, so it is put back to 1 before the
  // test ends.
  Engine::Time::SetTimeScale(1.0f);
  // Compared exactly: a frame of zero length must add nothing, not even a rounding error.
  EXPECT_EQ(move->GetTransform().Position(), moved);
}

TEST(UVMoveTest, ScrollsTheSharedOrItsOwnMaterialWithinZeroToOne) {
  Engine::Runtime runtime;
  auto shared = std::make_shared<Engine::Material>("Water");
  Engine::SceneObject* first = Engine::SceneObject::Create("Water A");
  first->AddComponent<Engine::MeshRenderer>(shared);
  Engine::SceneObject* second = Engine::SceneObject::Create("Water B");
  auto* secondRenderer = second->AddComponent<Engine::MeshRenderer>(shared);
  auto* sharedMove = first->AddComponent<UVMove>();
  sharedMove->Speed = {0.5f, -0.25f};
  auto* ownMove = second->AddComponent<UVMove>();
  ownMove->Speed = {0.1f, 0.0f};
  // Set before the first frame, so the copy is made before this mover has written any offset to
  // the shared material.
  ownMove->SharedMaterial = false;
  runtime.RunFrames(150, kFrame);  // three seconds: 1.5 and -0.75 wrap to 0.5 and 0.25
  // UVMove overwrites the material's offset, so a second mover writing to the same material could
  // have left its own 0.3 here.
  EXPECT_NEAR(shared->textureOffset.x, 0.5f, 1e-3f);
  EXPECT_NEAR(shared->textureOffset.y, 0.25f, 1e-3f);
  ASSERT_NE(secondRenderer->SharedMaterial(), shared) << "the second took a copy of its own";
  EXPECT_NEAR(secondRenderer->SharedMaterial()->textureOffset.x, 0.3f, 1e-3f);
}

class TestCameraTest : public testing::Test {
 protected:
  TestCameraTest() : scoped_(input_) {
    // Queued events wait for this call at the start of a step, so a test queues first and steps
    // afterwards.
    runtime_.AddSystem(Engine::FramePhase::Input, [this] { input_.BeginFrame(); });
  }
  // The order of these members matters: scoped_ is built from input_, and runtime_, whose system
  // calls into input_, comes last so that it is destroyed first.
  Engine::InputState input_;
  Engine::ScopedCurrentInput scoped_;
  Engine::Runtime runtime_;
};

TEST_F(TestCameraTest, MouseLookTiltsWithinItsLimitsAndTurnsAboutUp) {
  Engine::SceneObject* object = Engine::SceneObject::Create("Camera");
  auto* body = object->AddComponent<Engine::Rigidbody>();
  auto* look = object->AddComponent<MouseLook>();
  runtime_.Step(kFrame);
  // The freeze is applied by the component during the first step, not when it is added.
  EXPECT_TRUE(body->FreezeRotation());

  look->Look({2.0f, 4.0f});  // yaw 10, tilt 20
  EXPECT_NEAR(look->GetTransform().LocalEulerAngles().y, 10.0f, 1e-3f);
  // Looking up is a negative turn about x, and Euler angles read back within 0 to 360, so a tilt
  // of 20 shows as 340.
  EXPECT_NEAR(look->GetTransform().LocalEulerAngles().x, 340.0f, 1e-3f);
  // 40 on the axis is 200 degrees at a sensitivity of 5; added to the 20 already there it would
  // make 220.
  look->Look({0.0f, 40.0f});  // tilt clamped to 60
  EXPECT_FLOAT_EQ(look->rotationY, 60.0f);
  EXPECT_NEAR(look->GetTransform().LocalEulerAngles().x, 300.0f, 1e-3f);

  look->axes = MouseLook::RotationAxes::MouseY;
  look->Look({5.0f, -4.0f});
  EXPECT_NEAR(look->GetTransform().LocalEulerAngles().y, 10.0f, 1e-3f) << "MouseY never turns";
  // The tilt goes on from the clamped 60, not from the unclamped sum: 60 - 4 x 5 = 40.
  EXPECT_FLOAT_EQ(look->rotationY, 40.0f);

  // Driven by the mouse: 20 pixels to the right is 2 on the axis, 10 degrees.
  look->axes = MouseLook::RotationAxes::MouseX;
  look->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});  // MouseX turns about its own up
  input_.Queue(Engine::MouseMoveEvent{{100.0f, 100.0f}});
  runtime_.Step(kFrame);
  // Read after the pointer has reached its starting place, so a turn caused by that first event
  // does not count in the difference.
  const float before = look->GetTransform().LocalEulerAngles().y;
  input_.Queue(Engine::MouseMoveEvent{{120.0f, 100.0f}});
  runtime_.Step(kFrame);
  EXPECT_NEAR(look->GetTransform().LocalEulerAngles().y - before, 10.0f, 1e-2f);
}

TEST_F(TestCameraTest, CameraFlyMovesByTheKeysInItsOwnAxesAndFasterWithShift) {
  auto* fly = Engine::SceneObject::Create("Camera")->AddComponent<CameraFly>();
  input_.Queue(Engine::KeyEvent{Engine::KeyCode::W, true});
  runtime_.RunFrames(50, kFrame);
  // The tolerance covers one frame more or less of travel: 10 x 0.02 = 0.2 units here, and 20 x
  // 0.02 = 0.4 for the faster run below.
  EXPECT_NEAR(fly->GetTransform().Position().z, 10.0f, 0.3f);
  input_.Queue(Engine::KeyEvent{Engine::KeyCode::W, false});
  input_.Queue(Engine::KeyEvent{Engine::KeyCode::LeftArrow, true});
  input_.Queue(Engine::KeyEvent{Engine::KeyCode::LeftShift, true});
  runtime_.RunFrames(50, kFrame);
  EXPECT_NEAR(fly->GetTransform().Position().x, -20.0f, 0.5f);
}

// The limit itself counts as arrived: with a stopping distance of 1, 1.5 passes and 1.51 does not.
// Both 0.5 and 1.5 are exact in binary, so the edge can be tested without a tolerance.
TEST(NavmeshAgentExtensionTest, ArrivesWithinHalfAUnitBeyondTheStoppingDistance) {
  EXPECT_TRUE(NavmeshAgentExtension::IsArrive(1.5f, 1.0f));
  EXPECT_FALSE(NavmeshAgentExtension::IsArrive(1.51f, 1.0f));
  EXPECT_TRUE(NavmeshAgentExtension::IsArrive(0.0f, 0.0f));
}

}  // namespace
}  // namespace TavUI
