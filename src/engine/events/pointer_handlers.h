#pragma once
// The pointer events a component can receive by implementing the interface for it, next to
// Component (class Tile : public Behaviour, public IPointerDownHandler ...). The event system
// (engine/events/event_system.h) calls them for the object under the pointer, in this order for one press:
//   OnPointerEnter   the pointer came over the object (for a finger: at the press)
//   OnPointerDown    the press, on the nearest object from the hit one up through its parents
//                    that implements it
//   OnBeginDrag      the pointer moved past the drag threshold (object that implements IDragHandler)
//   OnDrag           each frame the pointer moves while dragging
//   OnPointerUp      the release, on the object that took the press, wherever the pointer is now
//   OnPointerClick   press and release on the same object without a drag
//   OnEndDrag        after the release of a drag
//   OnPointerExit    the pointer left the object (for a finger: at the release)
// Besides those: OnInitializePotentialDrag goes to the object that would take a drag, at the
// press (a scrolling list stops gliding under the finger); OnScroll to the nearest handler under
// the mouse for the wheel; OnSelect / OnDeselect when EventSystem::SetSelectedObject changes the
// selected object (a pressed widget selects itself).
// Only active and enabled components receive events.

#include "engine/events/pointer_event_data.h"

namespace Engine {

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& eventData) = 0;
};

class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect(PointerEventData& eventData) = 0;
};

class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect(PointerEventData& eventData) = 0;
};

}  // namespace Engine
