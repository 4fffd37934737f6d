#pragma once
// Registers the scene helper components (the wallpaper quad, texture scrolling, motion, the test
// cameras, persistence, the animation-end detector, particle materials) for templates and scenes.

#include "engine/object/component_registry.h"

namespace TavUI {

void RegisterSceneHelperComponents(Engine::ComponentRegistry& registry);

}  // namespace TavUI
