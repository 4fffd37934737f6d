#pragma once
// Delivering one event to the components of an object: the event system's own delivery, and
// what a UI toolkit uses to send its events the same way.
//
//   ExecuteEvent<IPointerDownHandler>(object, data, &IPointerDownHandler::OnPointerDown);
//
// Only active and enabled components receive it, in component order. Each call runs inside the
// engine's exception boundary; a handler may destroy its own object.

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/safe_invoke.h"

namespace Engine {

namespace detail {

template <typename Handler>
bool IsLiveHandler(Handler* handler) {
  const auto* component = dynamic_cast<const Component*>(handler);
  return component != nullptr && component->IsActiveAndEnabled();
}

}  // namespace detail

// Whether the object has an active, enabled component implementing Handler.
template <typename Handler>
bool HasEventHandler(const SceneObject& object) {
  for (Handler* handler : object.GetComponents<Handler>()) {
    if (detail::IsLiveHandler(handler)) return true;
  }
  return false;
}

// The object itself or its nearest parent that handles the event; null when none does.
template <typename Handler>
SceneObject* GetEventHandler(SceneObject* object) {
  for (SceneObject* current = object; current != nullptr; current = current->Parent()) {
    if (current->ActiveInHierarchy() && HasEventHandler<Handler>(*current)) return current;
  }
  return nullptr;
}

// Calls the method on each handler of the object; true when there was one.
template <typename Handler, typename Data>
bool ExecuteEvent(SceneObject* object, Data& data, void (Handler::*method)(Data&)) {
  if (object == nullptr || !object->ActiveInHierarchy()) return false;
  // Handles, not pointers: an earlier handler may destroy or disable a later one.
  std::vector<Handle<Handler>> handlers;
  for (Handler* handler : object->GetComponents<Handler>()) {
    if (detail::IsLiveHandler(handler)) handlers.emplace_back(handler);
  }
  for (const Handle<Handler>& handle : handlers) {
    Handler* handler = handle.Get();
    if (handler == nullptr || !detail::IsLiveHandler(handler)) continue;
    SafeInvoke(std::string("pointer event on '") + object->Name() + "'", [&] { (handler->*method)(data); });
  }
  return !handlers.empty();
}

// Delivers to the nearest of the object and its parents that handles the event; returns that
// object, or null when none does.
template <typename Handler, typename Data>
SceneObject* ExecuteEventHierarchy(SceneObject* object, Data& data, void (Handler::*method)(Data&)) {
  SceneObject* target = GetEventHandler<Handler>(object);
  if (target != nullptr) ExecuteEvent(target, data, method);
  return target;
}

}  // namespace Engine
