#pragma once
// ShowByLang: shows or hides scene objects by the current language when it is created, for
// pictures and layouts that only fit some languages. The state is `show` when the language is
// one of `langs`, else the opposite. With no `Targets` the component's own object takes the
// state; otherwise every target does and the own object keeps its state.
//
// Template fields: "langs" (language names or numbers), "show", "Targets".

#include <vector>

#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "foundation/localization/language_enum.h"

namespace TavPlugin::Localization {

class ShowByLang final : public Engine::Behaviour {
  ENGINE_COMPONENT(ShowByLang)

 public:
  static void Describe(Engine::ComponentDescriptor<ShowByLang>& d);

  std::vector<LanguageEnum> langs;
  bool show = false;
  std::vector<Engine::Handle<Engine::SceneObject>> Targets;

 protected:
  void Awake() override;
};

}  // namespace TavPlugin::Localization
