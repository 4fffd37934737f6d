#pragma once
// EventSystem: turns the frame's pointers (touches; the mouse's left button is touch 0) into
// pointer events on the objects under them (engine/events/pointer_handlers.h).
//
// A scene has one, as a component on some object; the first one enabled is Current() and the
// only one that works. Each frame, in the Input phase (after the input state began the frame: the
// frame loop's input system is added before any scene object exists), it casts every pointer
// through all enabled raycasters of its runtime, front hit first (engine/events/raycaster.h), and
// delivers:
//   - press: enter, then down to the nearest handler from the hit object up its parents;
//   - move: enter/exit as the hit object changes; past the drag threshold, begin-drag, then drag
//     each frame the pointer moves, to the object that handles drags for the pressed object;
//   - release: up to the object that took the press, wherever the pointer is; a click when the
//     release is over that same object and no drag began; end-drag; exit.
//   - the mouse wheel: scroll to the nearest handler under the mouse.
// It also keeps the selected object (a widget pressed or given the focus): a press on anything
// that does not handle selection clears it.
// A cancelled touch (focus lost) is released without a click.

#include <map>
#include <vector>

#include "engine/events/pointer_event_data.h"
#include "engine/events/raycaster.h"
#include "engine/object/component.h"
#include "engine/runtime.h"

namespace Engine {

class EventSystem : public Behaviour {
 public:
  static constexpr int kDefaultDragThreshold = 10;
  static constexpr float kMultiClickSeconds = 0.3f;

  EventSystem() = default;
  EventSystem(const EventSystem& other);
  ~EventSystem() override;

  // The first enabled event system of the current runtime; null when there is none.
  static EventSystem* Current();

  // --- Settings ---
  // Pixels a pointer must move from its press before a drag begins. Negative values are refused
  // (log line) and the default (10) is used.
  int PixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(int pixels);

  // --- Queries ---
  // True when the pointer (a finger id; 0 is the mouse and the first finger) is down or was
  // released this frame and its front hit comes from a UI raycaster. False with no UI raycaster.
  bool IsPointerOverGameObject(int pointerId = 0) const;
  // Everything under a screen point across the enabled raycasters, front first.
  void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const;
  // The record of a pointer seen since it last pressed; null for a pointer never pressed.
  const PointerEventData* GetPointerData(int pointerId) const;

  // --- Selection ---
  // The selected object; null when none (or it was destroyed).
  SceneObject* SelectedObject() const { return selected_.Get(); }
  // Deselects the old one (OnDeselect), then selects the new one (OnSelect). Null clears. A call
  // made from inside OnSelect / OnDeselect is refused (log line): it would recurse.
  void SetSelectedObject(SceneObject* object);

  // --- Frame ---
  // One pass over the current input state's touches. The Input phase calls it each frame.
  void Process();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ProcessPress(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void ProcessRelease(PointerEventData& data, bool canceled);
  void UpdateHover(PointerEventData& data, SceneObject* over);
  void ProcessScroll();

  int dragThreshold_ = kDefaultDragThreshold;
  std::map<int, PointerEventData> pointers_;
  std::vector<int> seenThisPass_;
  SystemId system_ = 0;
  std::vector<RaycastResult> scratch_;
  Handle<SceneObject> selected_;
  bool selecting_ = false;
};

}  // namespace Engine
