#pragma once
// Makes the button feedback, show animation, mask, shaped image and mesh effect components usable
// from templates.

#include "engine/object/component_registry.h"

namespace TavUI {

void RegisterUiEffectComponents(Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Global());

}  // namespace TavUI
