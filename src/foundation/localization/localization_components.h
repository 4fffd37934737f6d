#pragma once
// Registers the localization components that templates and scene files may name.

#include "engine/object/component_registry.h"

namespace TavPlugin::Localization {

// ShowByLang and TextHelper.
void RegisterLocalizationComponents(Engine::ComponentRegistry& registry);

}  // namespace TavPlugin::Localization
