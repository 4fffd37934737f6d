#pragma once
// PointerEventData: what the event system knows about one pointer (a finger; the mouse's left
// button is pointer 0), handed to every pointer handler. One record per pointer lives in the
// event system from the pointer's first press on; handlers may read it during their call and
// must not keep a reference to it.

#include "engine/events/raycaster.h"
#include "engine/math/math.h"
#include "engine/object/handle.h"

namespace Engine {

class SceneObject;

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
  int pointerId = 0;  // the finger id; the mouse is finger 0
  PointerButton button = PointerButton::Left;

  // --- Position (screen pixels, origin bottom-left) ---
  Vector2 position{0.0f};
  Vector2 delta{0.0f};  // since the previous frame
  Vector2 pressPosition{0.0f};
  Vector2 scrollDelta{0.0f};  // the wheel this frame (OnScroll); y is positive away from the user

  // --- What the pointer is over and what it pressed ---
  RaycastResult pointerCurrentRaycast;  // the front hit this frame
  RaycastResult pointerPressRaycast;    // the front hit at the press
  Handle<SceneObject> pointerEnter;     // the object the pointer is over (entered)
  Handle<SceneObject> pointerPress;     // the object that took the press (a down or click handler)
  Handle<SceneObject> rawPointerPress;  // the object hit at the press, handler or not
  Handle<SceneObject> pointerDrag;      // the object that handles dragging this press
  Handle<SceneObject> lastPress;        // the object that took the previous press

  // --- State ---
  bool pressed = false;           // held now
  bool dragging = false;          // moved past the drag threshold since the press
  bool eligibleForClick = false;  // a release now would be a click
  int clickCount = 0;             // presses in a row on one object, each within the multi-click time
  float clickTime = 0.0f;         // unscaled time of the last press

  SceneObject* PressedObject() const { return pointerPress.Get(); }
  SceneObject* CurrentObject() const { return pointerCurrentRaycast.Object(); }
  bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace Engine
