/*
 * Writes dictionary text into the text component found beside the helper. Awake and the two editor
 * steps all go through WithTarget, which presents either kind of text as an ITextTarget.
 */
#include "foundation/localization/text_helper.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/text.h"
#include "foundation/localization/i_text_target.h"
#include "foundation/localization/localized_util.h"

namespace TavLocalization {
namespace {

// The UI toolkit's text sits below this library and cannot implement ITextTarget itself, so it
// is reached directly when the object has no other target.
class UiTextTarget final : public ITextTarget {
 public:
  // Holds only a reference, so the adapter must not outlive the text it wraps.
  explicit UiTextTarget(Engine::Text& text) : text_(text) {}
  std::string_view GetText() const override { return text_.GetText(); }
  void SetText(std::string text) override { text_.SetText(std::move(text)); }
  void ClearFont() override { text_.SetFont(nullptr); }

 private:
  Engine::Text& text_;
};

// An ITextTarget is preferred over an Engine::Text; with neither, `use` is not called. The
// callable must not keep its argument, since the adapter dies on return.
template <typename F>
void WithTarget(const Engine::Component& helper, F&& use) {
  if (ITextTarget* target = helper.GetComponent<ITextTarget>()) {
    use(*target);
  } else if (Engine::Text* text = helper.GetComponent<Engine::Text>()) {
    UiTextTarget adapter(*text);
    use(adapter);
  }
}

}  // namespace

void TextHelper::Describe(Engine::ComponentDescriptor<TextHelper>& d) {
  d.Field("Key", &TextHelper::Key).Field("OriginStringValue", &TextHelper::OriginStringValue);
}

void TextHelper::Awake() {
  if (Key.empty()) return;
  // A key the dictionary lacks comes back as itself: "UI_MISSING" is shown as "UI_MISSING".
  WithTarget(*this, [this](ITextTarget& target) { target.SetText(LocalizedUtil::ToLocalized(Key)); });
}

void TextHelper::DebugClean() {
  WithTarget(*this, [](ITextTarget& target) {
    target.ClearFont();
    target.SetText({});
  });
}

void TextHelper::DebugRecover() {
  WithTarget(*this, [this](ITextTarget& target) {
    // Text written since DebugClean is kept. The dropped font is not restored.
    if (target.GetText().empty()) target.SetText(OriginStringValue);
  });
}

}  // namespace TavLocalization
