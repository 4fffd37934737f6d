// The match objects as the player sees them: every kind's template drawn side by side from
// above the front, as the board camera looks at them, into one picture
// (render-output/match-objects.png; also to the file MATCH_OBJECTS_PNG names, which is how
// docs/match-objects.png is made). Each kind must fill a fair part of its cell and stay inside it.
//
// This binary has no physics: the templates' bodies and colliders are unknown classes here and
// are skipped with a log line each, which does not change how they look.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine_components.h"
#include "engine/object/transform.h"
#include "engine/platform/platform.h"
#include "engine/render/png_file.h"
#include "engine/render/testing/render_test_window.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"

namespace Engine {
namespace {

// In the order of their numbers.
constexpr std::array<const char*, 31> kKinds = {
    "Apple",         "Blueberry",   "Basketball", "Battery",    "Beachball", "Brain",     "Cabbage",
    "Clock",         "DinosaurEgg", "Football",   "Grape",      "HealthBox", "Heart",     "HoneyJar",
    "IceCreamStick", "Jigsaw",      "Mango",      "Mangosteen", "Mushroom",  "Orange",    "Peanut",
    "Pepper",        "PiggyBank",   "Pineapple",  "Pumpkin",    "Star",      "StarFruit", "Strawberry",
    "SwimRing",      "WaterMelon",  "GreenApple"};

constexpr int kCell = 160;        // pixels
constexpr int kFrameColumns = 4;  // a 640 x 480 frame holds 4 x 3 cells
constexpr int kFrameRows = 3;
constexpr int kSheetColumns = 8;  // the picture: 8 x 4 cells
constexpr int kSheetRows = 4;
constexpr float kSpacing = 1.3f;  // world units a cell
const Color kBackground{0.86f, 0.9f, 0.95f, 1.0f};

bool IsBackground(const std::uint8_t* pixel) {
  const auto near = [](std::uint8_t value, float wanted) {
    return std::abs(static_cast<float>(value) - wanted * 255.0f) < 6.0f;
  };
  return near(pixel[0], kBackground.r) && near(pixel[1], kBackground.g) && near(pixel[2], kBackground.b);
}

class MatchObjectsPreviewTest : public Testing::RenderTestWindow {
 protected:
  void SetUp() override {
    OpenWindow({.width = kCell * kFrameColumns, .height = kCell * kFrameRows, .exactSize = true});
    if (IsSkipped() || HasFatalFailure()) return;
    Application::SetResourcesFolder(GAME_RESOURCES_DIR);
    RegisterCoreComponents();
  }
  void TearDown() override {
    Resources::UnloadAll();
    Application::SetResourcesFolder({});
    RenderTestWindow::TearDown();
  }
};

TEST_F(MatchObjectsPreviewTest, EveryKindFillsItsCellAndStaysInIt) {
  Runtime runtime;
  RenderSettings::SetAmbientLight({0.45f, 0.45f, 0.5f, 1.0f});
  // The board camera's view: from above the front, looking down at about 40 degrees.
  const Quaternion view = QuaternionEuler({40.0f, 0.0f, 0.0f});
  SceneObject* cameraObject = runtime.CreateObject("Camera");
  cameraObject->GetTransform().SetRotation(view);
  Camera* camera = cameraObject->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = kSpacing * kFrameRows / 2.0f;
  camera->backgroundColor = kBackground;
  SceneObject* sun = runtime.CreateObject("Sun");
  sun->GetTransform().SetEulerAngles({45.0f, 30.0f, 0.0f});
  sun->AddComponent<Light>()->intensity = 0.9f;
  SceneObject* fill = runtime.CreateObject("Fill");
  fill->GetTransform().SetEulerAngles({10.0f, -140.0f, 0.0f});
  fill->AddComponent<Light>()->intensity = 0.25f;

  const Vector3 right = view * kVector3Right;
  const Vector3 up = view * kVector3Up;
  const Vector3 ahead = view * kVector3Forward;
  cameraObject->GetTransform().SetPosition(ahead * -10.0f);

  RgbaImage sheet{kCell * kSheetColumns, kCell * kSheetRows, {}};
  // Cells no kind fills show the background too.
  const std::uint8_t backgroundPixel[4] = {static_cast<std::uint8_t>(kBackground.r * 255.0f + 0.5f),
                                           static_cast<std::uint8_t>(kBackground.g * 255.0f + 0.5f),
                                           static_cast<std::uint8_t>(kBackground.b * 255.0f + 0.5f), 255};
  for (int i = 0; i < sheet.width * sheet.height; ++i)
    sheet.pixels.insert(sheet.pixels.end(), backgroundPixel, backgroundPixel + 4);
  const int perFrame = kFrameColumns * kFrameRows;
  for (std::size_t first = 0; first < kKinds.size(); first += perFrame) {
    std::vector<SceneObject*> shown;
    for (int cell = 0; cell < perFrame && first + cell < kKinds.size(); ++cell) {
      const SceneObject* original =
          Resources::Load<SceneObject>(std::string("MatchObjects/") + kKinds[first + cell]);
      ASSERT_NE(original, nullptr) << kKinds[first + cell];
      const float x = (static_cast<float>(cell % kFrameColumns) - (kFrameColumns - 1) / 2.0f) * kSpacing;
      const float y = ((kFrameRows - 1) / 2.0f - static_cast<float>(cell / kFrameColumns)) * kSpacing;
      // Upright as the template has it: the root's rotation stays the identity.
      shown.push_back(runtime.Instantiate(*original, right * x + up * y, kQuaternionIdentity));
    }
    runtime.Step(0.016f);
    renderer_->RenderFrame();
    const RgbaImage frame = renderer_->ReadPixels();

    for (std::size_t cell = 0; cell < shown.size(); ++cell) {
      const char* kind = kKinds[first + cell];
      const int fromX = static_cast<int>(cell % kFrameColumns) * kCell;
      const int fromY = static_cast<int>(cell / kFrameColumns) * kCell;
      const int index = static_cast<int>(first + cell);
      const int toX = (index % kSheetColumns) * kCell;
      const int toY = (index / kSheetColumns) * kCell;
      int covered = 0;
      int onBorder = 0;
      for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
          const std::uint8_t* pixel = frame.At(fromX + x, fromY + y);
          const std::size_t to = (static_cast<std::size_t>(toY + y) * static_cast<std::size_t>(sheet.width) +
                                  static_cast<std::size_t>(toX + x)) *
                                 4;
          std::copy(pixel, pixel + 4, sheet.pixels.begin() + static_cast<std::ptrdiff_t>(to));
          if (IsBackground(pixel)) continue;
          ++covered;
          if (x == 0 || y == 0 || x == kCell - 1 || y == kCell - 1) ++onBorder;
        }
      }
      const float share = static_cast<float>(covered) / static_cast<float>(kCell * kCell);
      EXPECT_GT(share, 0.2f) << kind << " is too small to read at a glance";
      EXPECT_LT(share, 0.75f) << kind << " crowds its cell";
      EXPECT_EQ(onBorder, 0) << kind << " reaches past its cell";
    }
    for (SceneObject* object : shown)
      runtime.DestroyImmediate(object);
  }

  ASSERT_TRUE(WritePng(std::filesystem::path("render-output") / "match-objects.png", sheet));
  if (const char* extra = std::getenv("MATCH_OBJECTS_PNG"); extra != nullptr && *extra != '\0') {
    ASSERT_TRUE(WritePng(extra, sheet));
  }
}

}  // namespace
}  // namespace Engine
