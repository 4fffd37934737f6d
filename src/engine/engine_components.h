#pragma once
// Registers the core engine's components, so that templates and scene files may name them:
// Camera, Light, MeshFilter and MeshRenderer with their fields (see each class's Describe).
// Physics and audio components register from their own libraries
// (engine/physics/physics_components.h, engine/audio/audio_components.h).
//
// Call once at start-up, before the first template is read; calling again does no harm.

#include "engine/object/component_registry.h"

namespace Engine {

void RegisterCoreComponents(ComponentRegistry& registry = ComponentRegistry::Global());

}  // namespace Engine
