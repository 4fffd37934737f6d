#pragma once
// CanvasScaler: how many screen pixels one canvas unit takes on the root canvas of its object.
//   ConstantPixelSize    scaleFactor, whatever the screen.
//   ScaleWithScreenSize  the canvas keeps referenceResolution along a chosen axis:
//     MatchWidthOrHeight  blends width (0) and height (1) matching by matchWidthOrHeight, in
//                         log space so 0.5 is the geometric middle;
//     Expand              the smaller of width/rw and height/rh: the whole reference rect is
//                         always visible and the canvas grows along the other axis (a taller
//                         phone gets a canvas of rw by more than rh);
//     Shrink              the larger of the two: the canvas never exceeds the reference.
//   ConstantPhysicalSize  units keep a physical size: dpi (fallbackScreenDpi when unknown)
//                         over the unit's dots per physical unit.
// The canvas reads it whenever it places itself (Canvas::RefreshRootPlacement).

#include "engine/math/math.h"
#include "engine/object/component_registry.h"

namespace Engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
enum class PhysicalUnit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

class CanvasScaler : public Behaviour {
  ENGINE_COMPONENT(CanvasScaler)

 public:
  // Fields: "uiScaleMode", "scaleFactor", "referenceResolution", "screenMatchMode",
  // "matchWidthOrHeight", "referencePixelsPerUnit", "physicalUnit", "fallbackScreenDPI".
  static void Describe(ComponentDescriptor<CanvasScaler>& d);

  ScaleMode UiScaleMode() const { return scaleMode_; }
  void SetUiScaleMode(ScaleMode mode);
  float ScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);
  // A component of 0 or less is logged and made 1 (it would divide by zero).
  Vector2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution);
  ScreenMatchMode MatchMode() const { return matchMode_; }
  void SetScreenMatchMode(ScreenMatchMode mode);
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);  // clamped to 0..1
  float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float value);
  void SetPhysicalUnit(PhysicalUnit unit);
  void SetFallbackScreenDpi(float dpi);

  // The scale factor for a screen (or camera viewport) of this size in pixels.
  float ComputeScaleFactor(Vector2 screenSize, float dpi) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Changed();

  ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
  float scaleFactor_ = 1.0f;
  Vector2 referenceResolution_{800.0f, 600.0f};
  ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float match_ = 0.0f;
  float referencePixelsPerUnit_ = 100.0f;
  PhysicalUnit physicalUnit_ = PhysicalUnit::Points;
  float fallbackScreenDpi_ = 96.0f;
};

}  // namespace Engine
