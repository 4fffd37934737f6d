/*
 * Drives the scene components through real engine objects, mostly by stepping a Runtime by hand,
 * and checks what they leave behind: destroyed objects, camera distances, label layout, rotation,
 * app settings and child copies. Time scale, screen, frame rate, log sinks and Bias are shared by
 * the whole process, so a test or fixture that changes one puts it back before the next test runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object/component_registry.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_screen.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/scene/camera.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "foundation/resources/res_test_support.h"
#include "foundation/scene/auto_destroy.h"
#include "foundation/scene/camera_layer_cull.h"
#include "foundation/scene/common_player_setting.h"
#include "foundation/scene/destroy_on_awake.h"
#include "foundation/scene/load_prefab_on_awake.h"
#include "foundation/scene/rotate.h"
#include "foundation/scene/scene_utility_components.h"
#include "foundation/scene/show_fps.h"

namespace {

using DovelUtility::LayerCullData;

// One row of the table: which time the component counts, the global time scale, and whether the
// object should be gone at the end.
struct AutoDestroyCase {
  bool ignoreTimeScale;
  float timeScale;
  bool destroyed;  // after well over the delay
};

class AutoDestroyTest : public testing::TestWithParam<AutoDestroyCase> {
 protected:
  // Restored in the destructor because it also runs after a failed ASSERT has left the test body
  // early.
  ~AutoDestroyTest() override { Engine::Time::SetTimeScale(1.0f); }
  Engine::Runtime runtime_;
};

TEST_P(AutoDestroyTest, GoesAfterItsDelayOnTheTimeItCounts) {
  const AutoDestroyCase& c = GetParam();
  Engine::Time::SetTimeScale(c.timeScale);
  Engine::SceneObject* object = Engine::SceneObject::Create("Effect");
  auto* autoDestroy = object->AddComponent<DovelUtility::AutoDestroy>();
  autoDestroy->delay = 1.0f;
  autoDestroy->ignoreTimeScale = c.ignoreTimeScale;
  // The object may be destroyed during the test, so it is watched through a handle, which answers
  // null then, and not through the raw pointer, which would dangle.
  const Engine::Handle<Engine::SceneObject> handle(object);
  runtime_.RunFrames(10, 0.05f);  // half the delay
  ASSERT_NE(handle.Get(), nullptr) << "gone before its delay";
  // Brings the total to 70 frames of 0.05 s, or 3.5 s against a delay of 1 s.
  runtime_.RunFrames(60, 0.05f);
  EXPECT_EQ(handle.Get() == nullptr, c.destroyed);
}

// Only the third row expects the object to survive: it counts scaled time while the scale is 0, so
// its delay never passes. The fourth has the same scale but ignores it.
INSTANTIATE_TEST_SUITE_P(TimeScales, AutoDestroyTest,
                         testing::Values(AutoDestroyCase{false, 1.0f, true},
                                         AutoDestroyCase{true, 1.0f, true},
                                         AutoDestroyCase{false, 0.0f, false},
                                         AutoDestroyCase{true, 0.0f, true}));

class CameraLayerCullTest : public testing::Test {
 protected:
  // Bias is static, so a value left at 2 would double the distances in later tests.
  ~CameraLayerCullTest() override { DovelUtility::CameraLayerCull::Bias = 1.0f; }

  // Builds a camera with the given entries, runs one frame so that Start is called, and returns
  // what the camera then holds.
  std::vector<float> StartWith(std::vector<LayerCullData> entries) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Main Camera");
    camera_ = object->AddComponent<Engine::Camera>();
    // A marker value: a layer that Start failed to write would still read 99 and not pass for a 0.
    camera_->layerCullDistances.fill(99.0f);
    auto* cull = object->AddComponent<DovelUtility::CameraLayerCull>();
    // Set after AddComponent yet still in time, because Start waits for the first frame.
    cull->LayerCull = std::move(entries);
    runtime_.Step(0.02f);
    return {camera_->layerCullDistances.begin(), camera_->layerCullDistances.end()};
  }

  Engine::Runtime runtime_;
  // Null until StartWith has run.
  Engine::Camera* camera_ = nullptr;
};

TEST_F(CameraLayerCullTest, NoEntriesGiveEveryLayerTheFarPlane) {
  EXPECT_EQ(StartWith({}), std::vector<float>(32, 0.0f));
}

TEST_F(CameraLayerCullTest, LaterEntriesWinBiasScalesAndLayersOutsideTheRangeAreSkipped) {
  DovelUtility::CameraLayerCull::Bias = 2.0f;
  std::vector<std::string> errors;
  // The sink captures errors by reference, so it has to be removed before that vector goes out of
  // scope.
  const int sink = Engine::Log::AddSink([&](const Engine::LogLine& line) {
    if (line.level == Engine::LogLevel::Error) errors.push_back(line.text);
  });
  // Layer 8 appears twice, and the later 20 times a Bias of 2 gives 40. Layers 9 and 31 give 60
  // and 2. Layers 32 and -1 lie just past either end of the range and log one error each.
  const std::vector<float> distances = StartWith({{8, 10}, {9, 30}, {8, 20}, {32, 5}, {-1, 5}, {31, 1}});
  Engine::Log::RemoveSink(sink);
  std::vector<float> expected(32, 0.0f);
  expected[8] = 40.0f;
  expected[9] = 60.0f;
  expected[31] = 2.0f;
  EXPECT_EQ(distances, expected);
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(DovelUtility::CameraLayerCull::Ins(), camera_->GetComponent<DovelUtility::CameraLayerCull>());
}

// The label's placement and colour, on a 1280-px screen (scale 2) and at the 640-px reference.
struct FpsLabelCase {
  int screenHeight;
  float fps;
  int fontSize;
  Engine::Rect rect;
  Engine::Color color;
  const char* text;
};

class ShowFpsLabelTest : public testing::TestWithParam<FpsLabelCase> {};

TEST_P(ShowFpsLabelTest, FollowsTheScreenHeightAndTurnsRedBelowThirty) {
  const FpsLabelCase& c = GetParam();
  // The base font size is 16 in each row, so only the height and the rate vary.
  const DovelUtility::ShowFPS::Label label = DovelUtility::ShowFPS::LabelFor(16, c.fps, c.screenHeight);
  EXPECT_EQ(label.fontSize, c.fontSize);
  EXPECT_FLOAT_EQ(label.rect.x, c.rect.x);
  EXPECT_FLOAT_EQ(label.rect.y, c.rect.y);
  EXPECT_FLOAT_EQ(label.rect.width, c.rect.width);
  EXPECT_FLOAT_EQ(label.rect.height, c.rect.height);
  EXPECT_EQ(label.color, c.color);
  EXPECT_EQ(label.text, c.text);
}

// The rates 30.00 and 29.99 sit on either side of the colour change. The rectangle's y is the
// height less a fixed 100 px, giving 1180, 540 and 900, while its other values scale with the
// height.
INSTANTIATE_TEST_SUITE_P(
    Screens, ShowFpsLabelTest,
    testing::Values(
        FpsLabelCase{1280, 30.0f, 32, {200, 1180, 200, 40}, Engine::Color::green, "fps 30.00"},
        FpsLabelCase{1280, 29.99f, 32, {200, 1180, 200, 40}, Engine::Color::red, "fps 29.99"},
        FpsLabelCase{640, 60.0f, 16, {100, 540, 100, 20}, Engine::Color::green, "fps 60.00"},
        // 1000 / 640 = 1.5625: the font size is truncated, the rectangle is not.
        FpsLabelCase{1000, 59.5f, 25, {156.25f, 900, 156.25f, 31.25f}, Engine::Color::green, "fps 59.50"}));

TEST(ShowFpsTest, MeasuresOverItsIntervalAndLaysOutItsOwnLabel) {
  Engine::Runtime runtime;
  // A height of 1280 is scale 2, so the layout below matches the first row of the table above.
  Engine::Screen::SetSize(720, 1280);
  auto* show = Engine::SceneObject::Create("FPS")->AddComponent<DovelUtility::ShowFPS>();
  runtime.RunFrames(40, 0.02f);  // 50 frames a second of real time
  // The rate is frames divided by the time they really took, so it stays near 50 whether float
  // rounding closes a window after 5 or 6 frames.
  EXPECT_NEAR(show->fps, 50.0f, 1.0f);
  // The text is created in Start, so it can be asked for only after frames have run.
  Engine::Text* text = show->LabelText();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->FontSize(), 32);
  EXPECT_EQ(text->GetColor(), Engine::Color::green);
  EXPECT_EQ(text->GetText().substr(0, 4), "fps ");
  // Drawn at the rectangle's place, counted down from the top of the screen.
  const Engine::Vector3 corner = text->GetTransform().Position();
  EXPECT_NEAR(corner.x, 200.0f, 0.5f);
  // The position counts up from the bottom of the screen while the label's rectangle counts down,
  // hence the subtraction, which gives 100.
  EXPECT_NEAR(corner.y, 1280.0f - 1180.0f, 0.5f);
  Engine::Screen::Reset();
}

TEST(RotateTest, FollowsItsTimeScaleFlag) {
  Engine::Runtime runtime;
  // With the scale at 0 the scaled delta is 0, and only the component with timeScale unset should
  // turn.
  Engine::Time::SetTimeScale(0.0f);
  auto* scaled = Engine::SceneObject::Create("Scaled")->AddComponent<DovelUtility::Rotate>();
  auto* unscaled = Engine::SceneObject::Create("Unscaled")->AddComponent<DovelUtility::Rotate>();
  scaled->eulerAngle = unscaled->eulerAngle = {0.0f, 90.0f, 0.0f};
  unscaled->timeScale = false;
  runtime.RunFrames(10, 0.05f);  // half a second
  Engine::Time::SetTimeScale(1.0f);
  EXPECT_NEAR(scaled->GetTransform().LocalEulerAngles().y, 0.0f, 1e-3f);
  // 90 degrees a second for 10 frames of 0.05 s is 45 degrees.
  EXPECT_NEAR(unscaled->GetTransform().LocalEulerAngles().y, 45.0f, 1e-2f);
}

TEST(CommonPlayerSettingTest, SetsTheFrameRateAndKeepsTheScreenAwake) {
  Engine::Runtime runtime;
  auto* setting = Engine::SceneObject::Create("Settings")->AddComponent<DovelUtility::CommonPlayerSetting>();
  // No frame is run first: Awake has already applied the settings by the time AddComponent
  // returns.
  EXPECT_EQ(Engine::Application::TargetFrameRate(), setting->targetFrameRate);
  EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::SleepTimeout::NeverSleep);
  // The component does not undo its settings, so the test puts them back itself.
  Engine::Application::SetTargetFrameRate(-1);
  Engine::Screen::Reset();
}

TEST(DestroyOnAwakeTest, ATemplateCarryingItInstantiatesToNothing) {
  Engine::Runtime runtime;
  Engine::SceneObject* original = Engine::SceneObject::CreateTemplate("Gone");
  // Adding the component to a template does not wake it; the original is still there to be copied,
  // and only the copy destroys itself.
  original->AddComponent<DovelUtility::DestroyOnAwake>();
  EXPECT_EQ(Engine::Instantiate(*original), nullptr);
  Engine::DestroyImmediate(original);
}

class LoadPrefabOnAwakeTest : public testing::Test {
 protected:
  LoadPrefabOnAwakeTest() {
    // The component types must be known to the global registry before template files that use them
    // are read.
    DovelUtility::RegisterSceneUtilityComponents(Engine::ComponentRegistry::Global());
    env_.WriteBuiltIn("Props/Lamp.json",
                      R"({"template": {"name": "Lamp", "transform": {"position": [0, 2, 0]}}})");
  }
  TavPlugin::Testing::ResTestEnvironment env_;
};

TEST_F(LoadPrefabOnAwakeTest, ReferencedTemplatesComeFirstThenPathsAndAMissingPathIsSkipped) {
  Engine::SceneObject* star = Engine::SceneObject::CreateTemplate("Star");
  star->GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
  Engine::SceneObject* holder = Engine::SceneObject::CreateTemplate("Holder");
  holder->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
  auto* loader = holder->AddComponent<DovelUtility::LoadPrefabOnAwake>();
  loader->_asParent = true;
  loader->Prefabs = {Engine::Handle<Engine::SceneObject>(star)};
  // The missing path stands before the good one, so a Lamp among the children proves that the loop
  // went on after the error.
  loader->PrefabsInRes = {"Props/Missing", "Props/Lamp"};

  std::vector<std::string> errors;
  const int sink = Engine::Log::AddSink([&](const Engine::LogLine& line) {
    if (line.level == Engine::LogLevel::Error) errors.push_back(line.text);
  });
  // Awake runs inside Instantiate, so both lists are done when it returns and no frame is needed.
  Engine::SceneObject* made = Engine::Instantiate(*holder);
  Engine::Log::RemoveSink(sink);

  ASSERT_NE(made, nullptr);
  Engine::Transform& transform = made->GetTransform();
  ASSERT_EQ(transform.ChildCount(), 2);
  EXPECT_EQ(transform.GetChild(0)->Name(), "Star(Clone)");
  EXPECT_EQ(transform.GetChild(1)->Name(), "Lamp(Clone)");
  // The local placement is kept, so the copies sit relative to their new parent.
  EXPECT_EQ(transform.GetChild(0)->Position(), Engine::Vector3(11.0f, 0.0f, 0.0f));
  // The parent's (10, 0, 0) plus the Lamp's own (0, 2, 0) from its file.
  EXPECT_EQ(transform.GetChild(1)->Position(), Engine::Vector3(10.0f, 2.0f, 0.0f));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Props/Missing"), std::string::npos);
  Engine::DestroyImmediate(holder);
  Engine::DestroyImmediate(star);
}

}  // namespace
