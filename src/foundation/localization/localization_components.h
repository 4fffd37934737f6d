#pragma once
// Registers the localization components that templates and scene files may name.

#include "engine/object/component_registry.h"

namespace TavPlugin::Localization {

// ShowByLang and TextHelper; also installs the localized resource source for the engine's own
// game-resource loads (InstallLocalizedResourceSource).
void RegisterLocalizationComponents(Engine::ComponentRegistry& registry);

}  // namespace TavPlugin::Localization
