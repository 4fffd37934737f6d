#pragma once
// Makes the screen-fitting components usable from templates.

#include "engine/object/component_registry.h"

namespace TavUI {

void RegisterScreenComponents(Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Global());

}  // namespace TavUI
