#include "foundation/localization/text_helper.h"

#include "engine/ui/text.h"
#include "foundation/localization/i_text_target.h"
#include "foundation/localization/localized_util.h"

namespace TavLocalization {

void TextHelper::Describe(Engine::ComponentDescriptor<TextHelper>& d) {
  d.Field("Key", &TextHelper::Key).Field("OriginStringValue", &TextHelper::OriginStringValue);
}

void TextHelper::Awake() {
  if (Key.empty()) return;
  if (ITextTarget* target = GetComponent<ITextTarget>()) {
    target->SetText(LocalizedUtil::ToLocalized(Key));
  } else if (Engine::Text* text = GetComponent<Engine::Text>()) {
    // The toolkit's own text knows nothing of this layer, so it is filled by its class.
    text->SetText(LocalizedUtil::ToLocalized(Key));
  }
}

void TextHelper::DebugClean() {
  if (ITextTarget* target = GetComponent<ITextTarget>()) {
    target->ClearFont();
    target->SetText({});
  }
}

void TextHelper::DebugRecover() {
  ITextTarget* target = GetComponent<ITextTarget>();
  if (target != nullptr && target->GetText().empty()) target->SetText(OriginStringValue);
}

}  // namespace TavLocalization
