/*
 * Fits the game area to the screen in the canvas scaler's reference units, covers what is left
 * over with edge bars, and then fits the safe area inside the game area. Update waits until Check
 * passes and does the first Resize; after that, changes of the rect's dimensions trigger it.
 * Resize works out the scale from pixels to reference units and passes it to FitSafeArea, which
 * reads the game area's new rect and so has to come after it is sized.
 */
#include "ui/screen/screen_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/object/rect_transform.h"
#include "engine/platform/platform_screen.h"
#include "engine/ui/canvas_scaler.h"

namespace TavUI {
namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

ScreenFit* instance = nullptr;

RectTransform* RectOf(const Engine::Handle<Engine::SceneObject>& object) {
  Engine::SceneObject* target = object.Get();
  return target == nullptr ? nullptr : target->GetRectTransform();
}

void SetSize(RectTransform& rect, Vector2 size) {
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

// Sizes the bar before switching it on, so it does not appear at an old size. An edge that is gone
// is passed over.
void ShowEdge(const Engine::Handle<Engine::SceneObject>& edge, RectTransform::Axis axis, float size) {
  Engine::SceneObject* object = edge.Get();
  if (object == nullptr) return;
  if (RectTransform* rect = object->GetRectTransform()) rect->SetSizeWithCurrentAnchors(axis, size);
  object->SetActive(true);
}

}  // namespace

ScreenFit* ScreenFit::Ins() {
  return instance;
}

Vector2 ScreenFit::GetMainGameViewSize() {
  return {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
}

void ScreenFit::Awake() {
  instance = this;
}

void ScreenFit::OnDestroy() {
  // A later instance may have taken the place over in its Awake; the older one must not clear it.
  if (instance == this) instance = nullptr;
}

void ScreenFit::Update() {
  // Tries again each frame until the setup is complete and the safe area is known, then does
  // nothing more.
  if (fited_ || !Check()) return;
  Resize();
  fited_ = true;
}

void ScreenFit::OnRectTransformDimensionsChange() {
  if (fited_) Resize();
}

bool ScreenFit::Check() const {
  if (!canvas || !gameArea || !leftEdge || !rightEdge || !topEdge || !bottomEdge) return false;
  // Both sides are height over width. The tallest allowed shape must not be flatter than the
  // widest one, or the two limits in Resize would contradict each other.
  if (tall.y / tall.x < wide.y / wide.x) {
    Engine::Log::Error("ScreenFit: Tall rate < Wide rate!");
    return false;
  }
  // A NaN width means there is no usable safe area yet, so the fit is put off to a later frame.
  return !std::isnan(Engine::Screen::SafeArea().width);
}

void ScreenFit::Resize() {
  const Vector2 screen = GetMainGameViewSize();
  // Dimension changes can arrive with the screen unchanged; an equal size ends here before any
  // rect is touched.
  if (screen.x == lastSize_.x && screen.y == lastSize_.y) return;
  lastSize_ = screen;
  Engine::Log::Info("ScreenFit: {0} x {1}", screen.x, screen.y);
  // Every ratio below divides by the screen size; an empty screen has nothing to fit.
  if (screen.x <= 0.0F || screen.y <= 0.0F) {
    Engine::Log::Warning("ScreenFit: screen of no area, fit skipped");
    return;
  }

  Engine::Canvas* root = canvas.Get();
  const auto* scaler =
      root == nullptr ? nullptr : root->GetSceneObject().GetComponent<Engine::CanvasScaler>();
  RectTransform* game = RectOf(gameArea);
  if (scaler == nullptr || game == nullptr) return;
  const Vector2 reference = scaler->ReferenceResolution();
  const float rw = reference.x;
  const float rh = reference.y;
  // All bars go off first and only the pair needed comes back, so a bar from the previous screen
  // shape does not linger.
  for (const auto* edge : {&leftEdge, &rightEdge, &topEdge, &bottomEdge}) {
    if (Engine::SceneObject* object = edge->Get()) object->SetActive(false);
  }

  const float w = screen.x;
  const float h = screen.y;
  float scale = 0.0F;
  Vector2 size;
  // The screen is narrower in shape than the reference, so the width fills it and the height
  // grows. With a reference of 1080 x 1920, a screen of 1080 x 2400 and a tall limit of 1 x 2, the
  // size starts as 1080 x 2400, is held to 2160, and each bar gets (2400 - 2160) / 2 = 120.
  if (rh / rw < h / w) {
    scale = rw / w;
    size = {rw, h * rw / w};
    // Multiplied before dividing so a whole-pixel reference gives a whole tallest height.
    const float tallest = rw * tall.y / tall.x;
    if (h / w >= tall.y / tall.x) {
      const float bar = std::ceil((size.y - tallest) * 0.5F);
      ShowEdge(topEdge, RectTransform::Axis::Vertical, bar);
      ShowEdge(bottomEdge, RectTransform::Axis::Vertical, bar);
      size = {rw, tallest};
    }
  } else {
    // The mirror case: the height fills and the width grows. With the same reference, a screen of
    // 2400 x 1920 and a wide limit of 1 x 1, the width is held to 1920 and each side bar gets 240.
    scale = rh / h;
    size = {w * rh / h, rh};
    const float widest = rh * wide.x / wide.y;
    if (h / w < wide.y / wide.x) {
      // Rounded up, so a fraction of a unit makes the bar overlap the game area instead of leaving
      // a gap.
      const float bar = std::ceil((size.x - widest) * 0.5F);
      ShowEdge(leftEdge, RectTransform::Axis::Horizontal, bar);
      ShowEdge(rightEdge, RectTransform::Axis::Horizontal, bar);
      size = {widest, rh};
    }
  }
  SetSize(*game, size);
  FitSafeArea(scale, reference);
}

void ScreenFit::FitSafeArea(float scale, Vector2 reference) {
  RectTransform* safeRect = RectOf(safeArea);
  RectTransform* game = RectOf(gameArea);
  if (safeRect == nullptr || game == nullptr) return;
  const Rect safe = GetSafeAreaRect(scale, game->GetRect());
  safeRect->SetAnchoredPosition(safe.Center());
  const float rw = reference.x;
  const float rh = reference.y;
  if (safe.width <= 0.0F || safe.height <= 0.0F) {
    // Nothing is safe to draw in: the element keeps the reference size but shows nothing,
    // instead of dividing by the empty side.
    safeRect->SetLocalScale(Vector3{0.0F, 0.0F, 1.0F});
    SetSize(*safeRect, reference);
    return;
  }
  // There is room for the whole reference layout, so the element simply takes the safe size
  // unscaled.
  if (rw <= safe.width && rh <= safe.height) {
    safeRect->SetLocalScale(Vector3{1.0F, 1.0F, 1.0F});
    SetSize(*safeRect, safe.Size());
    return;
  }
  const float sw = safe.width / rw;
  const float sh = safe.height / rh;
  // The smaller ratio becomes the scale, so the layout keeps at least the reference size on both
  // axes. A safe area of 1080 x 1800 against 1080 x 1920 gives sw = 1 and sh = 0.9375: the size
  // becomes 1152 x 1920, which scaled covers 1080 x 1800 again.
  if (sw < sh) {
    safeRect->SetLocalScale(Vector3{sw, sw, 1.0F});
    SetSize(*safeRect, {rw, safe.height / sw});
  } else {
    safeRect->SetLocalScale(Vector3{sh, sh, 1.0F});
    SetSize(*safeRect, {safe.width / sh, rh});
  }
}

Rect ScreenFit::GetSafeAreaRect(float scale, Rect gameRect) const {
  const Engine::PixelRect pixels = Engine::Screen::SafeArea();
  Engine::Log::Info("SafeArea: (x:{}, y:{}, width:{}, height:{})", pixels.x, pixels.y, pixels.width,
                    pixels.height);
  Rect area{pixels.x, pixels.y, pixels.width, pixels.height};
  // Stretches the area down to the screen's bottom while its top stays put: y 34 and height 2000
  // become y 0 and height 2034.
  if (!bottomMargin && area.y > 0.0F) {
    area.height += area.y;
    area.y = 0.0F;
  }
  const Vector2 screen = GetMainGameViewSize();
  // Moves the origin from the screen's corner to its centre and turns pixels into reference units,
  // to match the game area's rect.
  area = Rect{(area.x - screen.x * 0.5F) * scale, (area.y - screen.y * 0.5F) * scale, area.width * scale,
              area.height * scale};
  // FitSafeArea takes this empty rect as having nothing to draw in. Without the check, the
  // intersection below would come out with its minimum beyond its maximum.
  if (!area.Overlaps(gameRect)) return Rect{};
  return Rect::MinMaxRect(std::max(area.XMin(), gameRect.XMin()), std::max(area.YMin(), gameRect.YMin()),
                          std::min(area.XMax(), gameRect.XMax()), std::min(area.YMax(), gameRect.YMax()));
}

}  // namespace TavUI
