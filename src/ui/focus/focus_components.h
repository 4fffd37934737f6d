#pragma once
// Makes the focus navigation components nameable in templates.

#include "engine/object/component_registry.h"

namespace TavPlugin::Focus {

void RegisterFocusComponents(Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Global());

}  // namespace TavPlugin::Focus
