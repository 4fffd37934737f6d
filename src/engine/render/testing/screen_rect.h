#pragma once
// Places UI elements by screen pixels in render tests, so a test can sample the pixels it
// expects an element to cover.

#include "engine/math/math.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"

namespace Engine::Testing {

// A new rect-transform child of parent covering area, in the parent's units from its
// bottom-left corner (anchors and pivot there): under a screen-space canvas, screen pixels
// counted from the bottom-left.
inline SceneObject* PlaceRect(SceneObject* parent, const char* name, Rect area) {
  SceneObject* object = SceneObject::Create(name, TransformKind::Rect);
  object->SetParent(parent, false);
  RectTransform* rect = object->GetRectTransform();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0, 0});
  rect->SetAnchoredPosition(area.Position());
  rect->SetSizeDelta(area.Size());
  return object;
}

}  // namespace Engine::Testing
