/*
 * Turns a screen size and dpi into the scale factor of a canvas. The setters store their value and
 * call Changed(), which makes the Canvas on the same object place itself again. Zero and negative
 * divisors are replaced as they are set, so ComputeScaleFactor() divides without checking them.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/ui/canvas.h"

namespace Engine {

// The enum entries are bound straight to their members and so bypass the setters and Changed().
// The numbers go through the setters and get the same checks as values set from code.
void CanvasScaler::Describe(ComponentDescriptor<CanvasScaler>& d) {
  d.Field("uiScaleMode", &CanvasScaler::scaleMode_,
          {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
           {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize},
           {"ConstantPhysicalSize", ScaleMode::ConstantPhysicalSize}})
      .Field("screenMatchMode", &CanvasScaler::matchMode_,
             {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
              {"Expand", ScreenMatchMode::Expand},
              {"Shrink", ScreenMatchMode::Shrink}})
      .Field("physicalUnit", &CanvasScaler::physicalUnit_,
             {{"Centimeters", PhysicalUnit::Centimeters},
              {"Millimeters", PhysicalUnit::Millimeters},
              {"Inches", PhysicalUnit::Inches},
              {"Points", PhysicalUnit::Points},
              {"Picas", PhysicalUnit::Picas}})
      .Property("scaleFactor", &CanvasScaler::SetScaleFactor)
      .Property("referenceResolution", &CanvasScaler::SetReferenceResolution)
      .Property("matchWidthOrHeight", &CanvasScaler::SetMatchWidthOrHeight)
      .Property("referencePixelsPerUnit", &CanvasScaler::SetReferencePixelsPerUnit)
      .Property("fallbackScreenDPI", &CanvasScaler::SetFallbackScreenDpi);
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
  scaleMode_ = mode;
  Changed();
}

void CanvasScaler::SetScaleFactor(float factor) {
  // Written as a negated comparison so that NaN is caught too; factor <= 0 would be false for it.
  if (!(factor > 0.0f)) {
    Log::Error("[UI] CanvasScaler on '{}': scale factor {} is not positive; 1 is used", Name(), factor);
    factor = 1.0f;
  }
  scaleFactor_ = factor;
  Changed();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  if (!(resolution.x > 0.0f) || !(resolution.y > 0.0f)) {
    Log::Error(
        "[UI] CanvasScaler on '{}': reference resolution {} x {} must be positive; 1 is used for the rest",
        Name(), resolution.x, resolution.y);
    // Works per axis: {0, 200} becomes {1, 200}, and an axis of 1 or more keeps its value.
    resolution = glm::max(resolution, Vector2(1.0f));
  }
  referenceResolution_ = resolution;
  Changed();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
  matchMode_ = mode;
  Changed();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = Mathf::Clamp01(match);
  Changed();
}

// This value takes no part in ComputeScaleFactor(), but the canvas is still told to place itself
// again.
void CanvasScaler::SetReferencePixelsPerUnit(float value) {
  if (!(value > 0.0f)) {
    Log::Error("[UI] CanvasScaler on '{}': reference pixels per unit {} is not positive; 100 is used", Name(),
               value);
    value = 100.0f;
  }
  referencePixelsPerUnit_ = value;
  Changed();
}

void CanvasScaler::SetPhysicalUnit(PhysicalUnit unit) {
  physicalUnit_ = unit;
  Changed();
}

void CanvasScaler::SetFallbackScreenDpi(float dpi) {
  // NaN fails the comparison as well and gives 96. Unlike the other corrections, this one is not
  // logged.
  fallbackScreenDpi_ = dpi > 0.0f ? dpi : 96.0f;
  Changed();
}

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize, float dpi) const {
  switch (scaleMode_) {
    case ScaleMode::ConstantPixelSize:
      return scaleFactor_;
    case ScaleMode::ScaleWithScreenSize: {
      // Without a usable size the ratios would be zero or negative, which log2 cannot take, so the
      // fixed factor stands in.
      if (!(screenSize.x > 0.0f) || !(screenSize.y > 0.0f)) return scaleFactor_;
      const float byWidth = screenSize.x / referenceResolution_.x;
      const float byHeight = screenSize.y / referenceResolution_.y;
      switch (matchMode_) {
        case ScreenMatchMode::Expand:
          // A 1536 x 2048 screen with reference 1125 x 2436 gives 1.365 and 0.841; 0.841 is used,
          // so the full height fits.
          return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
          return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
          // With ratios 4 and 2 and match 0.5, the logs 2 and 1 blend to 1.5, and 2^1.5 = 2.83,
          // where a plain average would give 3.
          return std::pow(2.0f, Mathf::Lerp(std::log2(byWidth), std::log2(byHeight), match_));
      }
      return 1.0f;
    }
    case ScaleMode::ConstantPhysicalSize: {
      const float screenDpi = dpi > 0.0f ? dpi : fallbackScreenDpi_;
      // How many of the unit make one inch. At 96 dpi, points give 96 / 72 = 1.33 pixels per
      // canvas unit and inches give 96.
      float dotsPerUnit = 72.0f;
      switch (physicalUnit_) {
        case PhysicalUnit::Centimeters:
          dotsPerUnit = 2.54f;
          break;
        case PhysicalUnit::Millimeters:
          dotsPerUnit = 25.4f;
          break;
        case PhysicalUnit::Inches:
          dotsPerUnit = 1.0f;
          break;
        case PhysicalUnit::Points:
          dotsPerUnit = 72.0f;
          break;
        case PhysicalUnit::Picas:
          dotsPerUnit = 6.0f;
          break;
      }
      return screenDpi / dotsPerUnit;
    }
  }
  return 1.0f;
}

void CanvasScaler::OnEnable() {
  Changed();
}

// Sets the factor directly, since Changed() does nothing for a component that is not active and
// enabled.
void CanvasScaler::OnDisable() {
  // Without a scaler the canvas goes back to one unit per pixel.
  if (Canvas* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(1.0f);
}

void CanvasScaler::Changed() {
  // Setters on a disabled scaler only store their value; OnEnable() applies it later.
  if (!IsActiveAndEnabled()) return;
  if (Canvas* canvas = GetComponent<Canvas>()) canvas->RefreshRootPlacement();
}

}  // namespace Engine
