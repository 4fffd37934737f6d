#pragma once
// Registers the scene utility components (self-destruction, layer culling, player settings,
// template loading, the frame-rate label, spinning, editor markers) for templates and scenes.

#include "engine/object/component_registry.h"

namespace DovelUtility {

void RegisterSceneUtilityComponents(Engine::ComponentRegistry& registry);

}  // namespace DovelUtility
