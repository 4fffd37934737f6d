#pragma once
// TextHelper: fills the text of its object (a component implementing ITextTarget) with the
// dictionary text of `Key` when it is created, so templates carry keys rather than texts. An
// object without a text target, or an empty key, is left alone.
//
// Template fields: "Key", "OriginStringValue" (the text the template was authored with, kept
// for the editor steps below).

#include <string>

#include "engine/object/component.h"
#include "engine/object/component_registry.h"

namespace TavLocalization {

class TextHelper final : public Engine::Behaviour {
  ENGINE_COMPONENT(TextHelper)

 public:
  static void Describe(Engine::ComponentDescriptor<TextHelper>& d);

  // Editor steps, for preparing templates: DebugClean empties the text and drops its font;
  // DebugRecover puts OriginStringValue back into an empty text.
  void DebugClean();
  void DebugRecover();

  std::string Key;
  std::string OriginStringValue;

 protected:
  void Awake() override;
};

}  // namespace TavLocalization
