#include "foundation/localization/localization_components.h"

#include "foundation/localization/l_resources.h"
#include "foundation/localization/show_by_lang.h"
#include "foundation/localization/text_helper.h"

namespace TavPlugin::Localization {

void RegisterLocalizationComponents(Engine::ComponentRegistry& registry) {
  // The engine's own game-resource loads (atlases) take the language folder and downloaded copies.
  InstallLocalizedResourceSource();
  registry.Register<ShowByLang>();
  registry.Register<TavLocalization::TextHelper>();
}

}  // namespace TavPlugin::Localization
