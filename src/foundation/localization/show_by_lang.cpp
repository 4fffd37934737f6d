/*
 * Registers the component's template fields and, on waking, checks the current language against
 * the list once, then writes the resulting active state to the targets or the own object.
 */
#include "foundation/localization/show_by_lang.h"

#include <algorithm>

#include "foundation/localization/localization.h"

namespace TavPlugin::Localization {

void ShowByLang::Describe(Engine::ComponentDescriptor<ShowByLang>& d) {
  d.Field("langs", &ShowByLang::langs,
          {{"unkonwn", LanguageEnum::unkonwn},
           {"zh", LanguageEnum::zh},
           {"zht", LanguageEnum::zht},
           {"en", LanguageEnum::en},
           {"fr", LanguageEnum::fr},
           {"vi", LanguageEnum::vi},
           {"jp", LanguageEnum::jp},
           {"kr", LanguageEnum::kr},
           {"de", LanguageEnum::de},
           {"ru", LanguageEnum::ru},
           {"pt", LanguageEnum::pt},
           {"es", LanguageEnum::es},
           {"it", LanguageEnum::it},
           {"nl", LanguageEnum::nl}})
      .Field("show", &ShowByLang::show)
      .Field("Targets", &ShowByLang::Targets);
}

void ShowByLang::Awake() {
  const bool listed = std::find(langs.begin(), langs.end(), Localization::Language()) != langs.end();
  // With zh listed, show=false and zh give false == true, so hidden; show=false and en give false
  // == false, so shown. An empty list counts as not listed.
  const bool state = show == listed;
  if (Targets.empty()) {
    GetSceneObject().SetActive(state);
    return;
  }
  for (const Engine::Handle<Engine::SceneObject>& target : Targets) {
    // A handle that resolves to null is skipped and the remaining targets still take the state.
    if (Engine::SceneObject* object = target.Get()) object->SetActive(state);
  }
}

}  // namespace TavPlugin::Localization
