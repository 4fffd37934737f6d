// A greyed button as the player sees it: drawn neutral grey beside a coloured one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/object/scene_object.h"
#include "engine/render/testing/render_test_window.h"
#include "engine/render/testing/screen_rect.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "ui/helpers/grey_out.h"

// SDL keeps a D-Bus connection for the whole process, which the leak checker would report
// (the one definition for this test binary).
extern "C" const char* __lsan_default_suppressions() {
  // LeakSanitizer finds this hook by its C name, so the name and the extern "C" must stay. Each
  // line it returns is a type and a pattern, matched against the names in a leak's stack.
  return "leak:libdbus-1.so\n";
}

namespace TavUI {
namespace {

using namespace Engine;

class GreyOutRenderTest : public Testing::RenderTestWindow {
 protected:
  void SetUp() override { OpenWindow({.width = 320, .height = 240, .uiRenderer = true}); }
};

// The button is two images of different colours, an outer body and a small stripe on a child
// object, so greying can be checked on the button's own image and on one below it.
Button* ColouredButton(SceneObject* canvas, const char* name, Engine::Rect area, Color color) {
  SceneObject* object = Testing::PlaceRect(canvas, name, area);
  object->AddComponent<Image>()->SetColor(color);
  Image* stripe = Testing::PlaceRect(object, "Stripe", {10, 10, 40, 20})->AddComponent<Image>();
  stripe->SetColor({0.1f, 0.3f, 0.9f, 1.0f});
  return object->AddComponent<Button>();
}

TEST_F(GreyOutRenderTest, ADisabledButtonDrawsNeutralGrey) {
  Runtime runtime;
  SceneObject* canvas = SceneObject::Create("Canvas", TransformKind::Rect);
  canvas->AddComponent<Canvas>();
  const Color orange{1.0f, 0.5f, 0.1f, 1.0f};
  ColouredButton(canvas, "Btn_Normal", {20, 80, 120, 80}, orange);
  Button* greyed = ColouredButton(canvas, "Btn_Greyed", {180, 80, 120, 80}, orange);
  // Only the second button is disabled; the first stays as the coloured reference in the same
  // picture.
  GreyOut::SetBtnDisableGrey(*greyed, false);

  runtime.Step(0.016f);
  renderer_->RequestScreenshot(std::filesystem::path("render-output") / "ui-greyed-button.png");
  renderer_->RenderFrame();
  const RgbaImage image = renderer_->ReadPixels();
  // Flips y, since the areas and the image count rows from opposite ends: y = 140 reads row 240 -
  // 1 - 140 = 99.
  auto pixel = [&](int x, int y) { return image.At(x, image.height - 1 - y); };
  const std::uint8_t* normal = pixel(120, 140);
  // Orange has red 1.0 against blue 0.1, so a margin of 100 out of 255 leaves ample room.
  EXPECT_GT(normal[0], normal[2] + 100) << "the enabled button keeps its orange";
  // The greyed button spans x 180 to 300 and y 80 to 160, its stripe x 190 to 230 and y 90 to 110.
  // So (280, 140) hits the body and (200, 100) the stripe.
  for (const auto& [x, y] : {std::pair{280, 140}, std::pair{200, 100}}) {
    const std::uint8_t* c = pixel(x, y);
    EXPECT_TRUE(c[0] == c[1] && c[1] == c[2])
        << x << "," << y << ": " << int(c[0]) << " " << int(c[1]) << " " << int(c[2]);
    EXPECT_GT(c[0], 10) << "grey, not black";
  }
  // One flat grey over the whole button would pass the checks above and fail here.
  EXPECT_NE(pixel(280, 140)[0], pixel(200, 100)[0]) << "body and stripe keep their brightness";
}

}  // namespace
}  // namespace TavUI
