#pragma once
// Makes the widget components usable from templates.

#include "engine/object/component_registry.h"

namespace TavUI {

void RegisterUiWidgetComponents(Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Global());

}  // namespace TavUI
