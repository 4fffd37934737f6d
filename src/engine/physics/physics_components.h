#pragma once
// Registers the physics components, so that templates and scene files may name them: Rigidbody,
// BoxCollider, SphereCollider, CapsuleCollider and MeshCollider with their fields (see each
// class's Describe).
//
// Call once at start-up, before the first template is read; calling again does no harm.

#include "engine/object/component_registry.h"

namespace Engine {

void RegisterPhysicsComponents(ComponentRegistry& registry = ComponentRegistry::Global());

}  // namespace Engine
