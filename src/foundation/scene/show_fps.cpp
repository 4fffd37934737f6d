/*
 * Counts frames against real time and shows the rate in a text label that it builds for itself.
 * Start creates the canvas and text and keeps handles to them, Update refreshes fps once an
 * interval has passed, and LateUpdate lays the label out again each frame, so a new screen height
 * shows at once. LabelFor depends only on its arguments and can be checked without a canvas.
 */
#include "foundation/scene/show_fps.h"

#include <fmt/format.h>

#include <limits>

#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "engine/platform/platform_screen.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace DovelUtility {

ShowFPS::Label ShowFPS::LabelFor(int baseFontSize, float fps, int screenHeight) {
  const float scale = static_cast<float>(screenHeight) / 640.0f;
  Label label;
  // Truncated towards zero: base 16 at a height of 700 is 17.5 and becomes 17.
  label.fontSize = static_cast<int>(static_cast<float>(baseFontSize) * scale);
  label.color = fps < 30.0f ? Engine::Color::red : Engine::Color::green;
  label.rect =
      Engine::Rect{100.0f * scale, static_cast<float>(screenHeight) - 100.0f, 100.0f * scale, 20.0f * scale};
  label.text = fmt::format("fps {:.2f}", fps);
  return label;
}

void ShowFPS::Start() {
  // Its own overlay canvas, sorted above every other, so the label never hides behind a dialog; a
  // child, so it lives and goes with this object.
  Engine::SceneObject* holder = Engine::SceneObject::Create("FPS Label", Engine::TransformKind::Rect);
  holder->GetTransform().SetParent(&GetTransform(), false);
  Engine::Canvas* canvas = holder->AddComponent<Engine::Canvas>();
  canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(std::numeric_limits<short>::max());
  Engine::SceneObject* label = Engine::SceneObject::Create("Text", Engine::TransformKind::Rect);
  label->GetTransform().SetParent(&holder->GetTransform(), false);
  Engine::Text* text = label->AddComponent<Engine::Text>();
  text->SetRaycastTarget(false);
  canvas_ = Engine::Handle<Engine::SceneObject>(holder);
  text_ = Engine::Handle<Engine::Text>(text);
}

void ShowFPS::Update() {
  ++frames;
  const float now = Engine::Time::RealtimeSinceStartup();
  // The real elapsed time is the divisor, not updateInterval: 6 frames in 0.12 s give 50. With an
  // interval of 0 or more, the divisor is above zero here.
  if (now > lastInterval + updateInterval) {
    fps = static_cast<float>(frames) / (now - lastInterval);
    frames = 0;
    lastInterval = now;
  }
}

void ShowFPS::LateUpdate() {
  shown_ = LabelFor(fontSize, fps, Engine::Screen::Height());
  Engine::Text* text = text_.Get();
  // Comes after shown_ is stored, so Shown stays current even without a text.
  if (text == nullptr) return;
  auto& rect = static_cast<Engine::RectTransform&>(text->GetTransform());
  // Top-left anchored, so the rectangle's y counts down from the top of the screen.
  rect.SetAnchorMin({0.0f, 1.0f});
  rect.SetAnchorMax({0.0f, 1.0f});
  rect.SetPivot({0.0f, 1.0f});
  // Anchored y counts upwards, so the downward y changes sign: 1180 becomes -1180.
  rect.SetAnchoredPosition({shown_.rect.x, -shown_.rect.y});
  rect.SetSizeDelta({shown_.rect.width, shown_.rect.height});
  text->SetFontSize(shown_.fontSize);
  text->SetColor(shown_.color);
  text->SetText(shown_.text);
}

}  // namespace DovelUtility
