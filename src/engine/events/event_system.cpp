/*
 * Once a frame, Process walks the input state's touches: for each it refreshes that finger's
 * record in pointers_, casts it through the raycasters into scratch_, and lets the touch phase
 * choose between press, hover and drag, and release. The record carries a press from frame to
 * frame: ProcessPress notes which object took it and which may drag, ProcessDrag and
 * ProcessRelease act on those notes, and ProcessRelease clears them. Records hold handles, so an
 * object destroyed between frames reads as null. Enabled systems sit in one static list in the
 * order they were enabled, and Current picks from it.
 */
#include "engine/events/event_system.h"

#include <algorithm>

#include "engine/events/event_system_dispatch.h"
#include "engine/events/pointer_handlers.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/time/time.h"

namespace Engine {

namespace {

// One list for every runtime, which is why Current compares runtimes. A system that is disabled
// and enabled again goes to the back.
std::vector<EventSystem*>& EnabledSystems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

// Priority outranks distance: a hit from a priority 1 raycaster at distance 100 comes before one
// from a priority 0 raycaster at distance 1. The index counts within one raycaster, so hits of two
// raycasters can still tie; the stable sort then keeps the order in which the raycasters were
// asked.
bool ComesFirst(const RaycastResult& a, const RaycastResult& b) {
  const Raycaster* moduleA = a.module.Get();
  const Raycaster* moduleB = b.module.Get();
  const int priorityA = moduleA != nullptr ? moduleA->Priority() : 0;
  const int priorityB = moduleB != nullptr ? moduleB->Priority() : 0;
  if (priorityA != priorityB) return priorityA > priorityB;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}

// The object and its parents, nearest first.
std::vector<Handle<SceneObject>> Chain(SceneObject* object) {
  // A null object gives an empty chain, which is how UpdateHover treats coming from, or going to,
  // nothing.
  std::vector<Handle<SceneObject>> chain;
  for (SceneObject* current = object; current != nullptr; current = current->Parent())
    chain.push_back(current->GetHandle());
  return chain;
}

}  // namespace

// Only the setting is copied. The pointer records, the selection and the registered system id
// belong to the source; with a copied id, disabling the copy would remove the source's frame
// callback.
EventSystem::EventSystem(const EventSystem& other) : Behaviour(other), dragThreshold_(other.dragThreshold_) {}

EventSystem::~EventSystem() {
  std::erase(EnabledSystems(), this);
}

EventSystem* EventSystem::Current() {
  const Runtime* runtime = Runtime::Current();
  for (EventSystem* system : EnabledSystems()) {
    // With no current runtime the pointer is null, equals no system's runtime, and the result is
    // null.
    if (&system->GetSceneObject().GetRuntime() == runtime) return system;
  }
  return nullptr;
}

void EventSystem::SetPixelDragThreshold(int pixels) {
  // ProcessDrag compares squares, so without this check -3 would act like 3. Zero is accepted.
  if (pixels < 0) {
    Log::Error("[Events] Drag threshold {} px is negative; {} px is used", pixels, kDefaultDragThreshold);
    pixels = kDefaultDragThreshold;
  }
  dragThreshold_ = pixels;
}

void EventSystem::OnEnable() {
  EnabledSystems().push_back(this);
  // Each enabled system registers a callback and asks every frame whether it is the current one,
  // so the next in the list takes over without a handover when the first is disabled.
  system_ = GetSceneObject().GetRuntime().AddSystem(FramePhase::Input, [self = MakeHandle(this)] {
    EventSystem* system = self.Get();
    if (system != nullptr && system == Current()) system->Process();
  });
}

void EventSystem::OnDisable() {
  // Leaves the list first, so handlers called by the releases below no longer find this system
  // through Current.
  std::erase(EnabledSystems(), this);
  GetSceneObject().GetRuntime().RemoveSystem(system_);
  system_ = 0;
  // Handlers waiting for the end of a press hear it now rather than never.
  for (auto& [id, data] : pointers_)
    ProcessRelease(data, true);
  // Forgets the last press and its time too, so click counting starts over after the system is
  // enabled again.
  pointers_.clear();
  seenThisPass_.clear();
}

void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const {
  results.clear();
  for (Raycaster* raycaster : Raycaster::EnabledRaycasters(GetSceneObject().GetRuntime())) {
    const std::size_t first = results.size();
    raycaster->Raycast(screenPosition, results);
    // Stamps only the hits this raycaster has just appended. If an earlier one left 2 hits, first
    // is 2 and the new hits get index 0, 1 and so on.
    for (std::size_t i = first; i < results.size(); ++i) {
      results[i].module = MakeHandle(raycaster);
      results[i].screenPosition = screenPosition;
      results[i].index = static_cast<int>(i - first);
    }
  }
  std::erase_if(results, [](const RaycastResult& result) { return result.Object() == nullptr; });
  std::stable_sort(results.begin(), results.end(), ComesFirst);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  // Records outlive their release, so the record alone would keep answering for a lifted finger.
  // The list of this pass limits the answer to pointers the last pass handled.
  if (std::find(seenThisPass_.begin(), seenThisPass_.end(), pointerId) == seenThisPass_.end()) return false;
  const PointerEventData* data = GetPointerData(pointerId);
  if (data == nullptr || data->pointerCurrentRaycast.Object() == nullptr) return false;
  const Raycaster* module = data->pointerCurrentRaycast.module.Get();
  return module != nullptr && module->IsInterface();
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
  // A lookup that never creates a record. The returned pointer stays valid while other fingers are
  // added and ends when OnDisable clears the map.
  const auto found = pointers_.find(pointerId);
  return found != pointers_.end() ? &found->second : nullptr;
}

void EventSystem::Process() {
  // A copy: handlers may feed the input state while we walk it.
  const auto span = Input::Current().Touches();
  const std::vector<Touch> touches(span.begin(), span.end());
  // Kept for the check at the end of the pass. The clear that follows is needed because a
  // moved-from vector has no guaranteed content.
  std::vector<int> previouslySeen = std::move(seenThisPass_);
  seenThisPass_.clear();
  for (const Touch& touch : touches) {
    // Creates the record on a finger's first touch and reuses it later, which lets the last press
    // and click count reach the next tap.
    PointerEventData& data = pointers_[touch.fingerId];
    data.pointerId = touch.fingerId;
    data.position = touch.position;
    data.delta = touch.deltaPosition;
    seenThisPass_.push_back(touch.fingerId);
    RaycastAll(touch.position, scratch_);
    // Copied out because scratch_ is refilled for the next pointer. With no hit, an empty result
    // replaces last frame's, so hover ends.
    data.pointerCurrentRaycast = scratch_.empty() ? RaycastResult{} : scratch_.front();
    switch (touch.phase) {
      case TouchPhase::Began:
        if (data.pressed) ProcessRelease(data, true);  // its end was never reported
        UpdateHover(data, data.CurrentObject());
        ProcessPress(data);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        UpdateHover(data, data.CurrentObject());
        if (data.pressed) ProcessDrag(data);
        break;
      case TouchPhase::Ended:
        ProcessRelease(data, false);
        break;
      case TouchPhase::Canceled:
        ProcessRelease(data, true);
        break;
    }
    if (!IsActiveAndEnabled()) return;  // a handler switched the event system off
  }
  if (!IsActiveAndEnabled()) return;
  ProcessScroll();
  // A pointer that vanished without an end (the input state was reset) is cancelled.
  for (int id : previouslySeen) {
    if (std::find(seenThisPass_.begin(), seenThisPass_.end(), id) != seenThisPass_.end()) continue;
    const auto found = pointers_.find(id);
    if (found != pointers_.end() && found->second.pressed) ProcessRelease(found->second, true);
  }
}

void EventSystem::ProcessPress(PointerEventData& data) {
  data.pressed = true;
  data.eligibleForClick = true;
  data.dragging = false;
  data.delta = Vector2(0.0f);
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  const Handle<SceneObject> over = data.pointerCurrentRaycast.object;

  // A press elsewhere ends the selection; a selectable pressed selects itself in its down handler.
  SceneObject* selectHandler = GetEventHandler<ISelectHandler>(over.Get());
  // The lookup climbs the parents, so pressing a child of the selected object keeps the selection.
  // Clearing comes before the down handler, or it would undo a selection made there.
  if (selected_.Get() != nullptr && selectHandler != selected_.Get()) SetSelectedObject(nullptr);

  SceneObject* pressed = ExecuteEventHierarchy(over.Get(), data, &IPointerDownHandler::OnPointerDown);
  // An object that only handles clicks still takes the press, or it could never be clicked.
  if (pressed == nullptr) pressed = GetEventHandler<IPointerClickHandler>(over.Get());

  const float now = Time::UnscaledTime();
  // Measured from press to press: on one object, presses at 1.00 s and 1.25 s count 2, while a
  // second press at 1.40 s starts again at 1.
  if (pressed != nullptr && pressed == data.lastPress.Get() && now - data.clickTime < kMultiClickSeconds) {
    ++data.clickCount;
  } else {
    data.clickCount = 1;
  }
  data.clickTime = now;
  data.pointerPress = Handle<SceneObject>(pressed);
  data.rawPointerPress = over;
  // Chosen once, at the press, so the drag stays with this object wherever the pointer goes.
  data.pointerDrag = Handle<SceneObject>(GetEventHandler<IDragHandler>(over.Get()));
  if (data.pointerDrag.Get() != nullptr)
    ExecuteEvent(data.pointerDrag.Get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  if (data.pointerDrag.Get() == nullptr || !data.IsPointerMoving()) return;
  if (!data.dragging) {
    const Vector2 moved = data.position - data.pressPosition;
    const auto threshold = static_cast<float>(dragThreshold_);
    // With a threshold of 10, a move of 9 px gives 81 < 100 and waits; 10 px gives 100 and begins
    // the drag.
    if (glm::dot(moved, moved) < threshold * threshold) return;
    data.dragging = true;
    data.eligibleForClick = false;  // a drag is never also a click
    ExecuteEvent(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
  }
  // When a parent takes the drag (a list dragged from one of its items) the item's press ends.
  if (data.pointerPress.Get() != nullptr && data.pointerPress != data.pointerDrag) {
    ExecuteEvent(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
    data.lastPress = data.pointerPress;
    // Clearing the press makes this happen once and leaves ProcessRelease no object to send a
    // second up to.
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  ExecuteEvent(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

void EventSystem::ProcessRelease(PointerEventData& data, bool canceled) {
  if (!data.pressed) return;
  // Cleared before any handler runs, so a release reached again from inside one returns at once.
  data.pressed = false;
  const Handle<SceneObject> press = data.pointerPress;
  ExecuteEvent(press.Get(), data, &IPointerUpHandler::OnPointerUp);
  // Looked up from the object now under the pointer, climbing to the nearest click handler.
  // Pressing one child of a button and releasing over another therefore still clicks the button.
  SceneObject* clickTarget = GetEventHandler<IPointerClickHandler>(data.CurrentObject());
  if (!canceled && data.eligibleForClick && press.Get() != nullptr && press.Get() == clickTarget) {
    ExecuteEvent(clickTarget, data, &IPointerClickHandler::OnPointerClick);
  }
  if (data.dragging) ExecuteEvent(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
  data.lastPress = press;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerDrag = nullptr;
  data.dragging = false;
  data.eligibleForClick = false;
  // A finger that lifts is over nothing any more.
  UpdateHover(data, nullptr);
}

void EventSystem::UpdateHover(PointerEventData& data, SceneObject* over) {
  SceneObject* previous = data.pointerEnter.Get();
  if (previous == over) return;
  const auto left = Chain(previous);
  const auto entered = Chain(over);
  // Parents shared by both stay entered: moving between two items of one list is no exit of it.
  auto shared = [](const std::vector<Handle<SceneObject>>& chain, const Handle<SceneObject>& object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
  };
  data.pointerEnter = Handle<SceneObject>(over);
  // From item 1 to item 2 of a list the chains are [item 1, list] and [item 2, list]: item 1
  // exits, item 2 enters, and both walks stop at the list, since everything above the first shared
  // parent is shared as well.
  for (const auto& object : left) {
    if (shared(entered, object)) break;
    ExecuteEvent(object.Get(), data, &IPointerExitHandler::OnPointerExit);
  }
  for (const auto& object : entered) {
    if (shared(left, object)) break;
    ExecuteEvent(object.Get(), data, &IPointerEnterHandler::OnPointerEnter);
  }
}

}  // namespace Engine

namespace Engine {

void EventSystem::SetSelectedObject(SceneObject* object) {
  if (selecting_) {
    Log::Error("[Events] SetSelectedObject called while a selection change is delivered; ignored");
    return;
  }
  if (object == selected_.Get()) return;
  // Held across both deliveries. ExecuteEvent contains handler exceptions, so the reset at the end
  // is still reached when one throws.
  selecting_ = true;
  PointerEventData data;
  data.pointerId = -1;
  if (SceneObject* previous = selected_.Get()) ExecuteEvent(previous, data, &IDeselectHandler::OnDeselect);
  // Switched between the two deliveries: OnDeselect still sees the old object as selected,
  // OnSelect already sees the new one.
  selected_ = Handle<SceneObject>(object);
  if (object != nullptr) ExecuteEvent(object, data, &ISelectHandler::OnSelect);
  selecting_ = false;
}

void EventSystem::ProcessScroll() {
  const Vector2 delta = Input::MouseScrollDelta();
  if (delta.x == 0.0f && delta.y == 0.0f) return;
  // The wheel belongs to the mouse, not to a finger: its own record, made afresh each time.
  PointerEventData data;
  data.pointerId = -1;
  data.position = Input::MousePosition();
  data.scrollDelta = delta;
  // scratch_ is free for reuse here because Process has finished with the touches before it calls
  // this.
  RaycastAll(data.position, scratch_);
  data.pointerCurrentRaycast = scratch_.empty() ? RaycastResult{} : scratch_.front();
  ExecuteEventHierarchy(data.CurrentObject(), data, &IScrollHandler::OnScroll);
}

}  // namespace Engine
