#pragma once
// The engine and foundation components that a scene file names but whose libraries do not make
// nameable: the event system and the physics raycaster (the taps on the board) and the timer
// utility (the client's day check runs on it). Registered under their class names, "EventSystem",
// "PhysicsRaycaster" and "Utility", with no fields: the scene only places them.
//
// Call once at start-up with the other registrations; calling again does no harm.

#include "engine/object/component_registry.h"

namespace App {

void RegisterSceneClasses(Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Global());

}  // namespace App
