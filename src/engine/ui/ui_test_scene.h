#pragma once
// Small builders for the UI tests: rect objects under a parent and a root canvas on a screen of
// a given size. Header-only, for *_test.cpp files.

#include <string>

#include "engine/object/rect_transform.h"
#include "engine/platform/platform_screen.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"

namespace Engine::Testing {

inline SceneObject* MakeRect(Runtime& runtime, const std::string& name, SceneObject* parent, Rect placement,
                             Vector2 anchorMin = {0.0f, 0.0f}, Vector2 anchorMax = {0.0f, 0.0f}) {
  SceneObject* object = runtime.CreateObject(name, TransformKind::Rect);
  if (parent != nullptr) object->SetParent(parent, false);
  RectTransform* rect = object->GetRectTransform();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetPivot({0.0f, 0.0f});
  // placement: the bottom-left corner's offset from the anchors and the size beyond them.
  rect->SetAnchoredPosition(placement.Position());
  rect->SetSizeDelta(placement.Size());
  return object;
}

// A screen-space overlay canvas on a screen of width x height pixels, with an Expand scaler of
// the given reference resolution (none when it is zero).
inline Canvas* MakeCanvas(Runtime& runtime, const std::string& name, int width, int height,
                          Vector2 reference = {0.0f, 0.0f}) {
  Screen::SetSize(width, height);
  SceneObject* object = runtime.CreateObject(name, TransformKind::Rect);
  Canvas* canvas = object->AddComponent<Canvas>();
  if (reference.x > 0.0f) {
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(ScreenMatchMode::Expand);
    scaler->SetReferenceResolution(reference);
  }
  canvas->RefreshRootPlacement();
  return canvas;
}

inline Image* MakeImage(Runtime& runtime, const std::string& name, SceneObject* parent, Rect placement,
                        Color color = Color::white) {
  Image* image = MakeRect(runtime, name, parent, placement)->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

}  // namespace Engine::Testing
