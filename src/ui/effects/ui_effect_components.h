#pragma once
// Makes the button feedback and show animation components usable from templates.

#include "engine/object/component_registry.h"

namespace TavUI {

void RegisterUiEffectComponents(Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Global());

}  // namespace TavUI
