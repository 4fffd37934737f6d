#pragma once
// Makes the UI's property tweens usable from templates.

#include "engine/object/component_registry.h"

namespace TavUI {

void RegisterUiTweenComponents(Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Global());

}  // namespace TavUI
