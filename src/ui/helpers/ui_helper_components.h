#pragma once
// Makes the UI helper components usable from templates.

#include "engine/object/component_registry.h"

namespace TavUI {

void RegisterUiHelperComponents(Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Global());

}  // namespace TavUI
