#pragma once
// InputField: an editable line of text (a user name, a password, a redeem code). A click gives
// it the keyboard focus; it then takes typed text and the editing keys until it loses the focus
// (Return on a single line, a press elsewhere, Escape, or DeactivateInputField), when onEndEdit
// is raised with the text. Escape first puts back the text it had when the focus came.
//
// Typed text arrives as UTF-8 from the window layer (SDL text input), which also reports the
// IME's composition (pinyin being turned into Chinese): the composition shows at the caret but
// is not part of the text until the IME commits it as typed text. The window layer calls the
// static Route* functions, which go to the focused field; SetTextInputHandler tells it when to
// switch the platform's text input (and with it the IME and the on-screen keyboard) on and off.
//
// Text rules: characterLimit (0: none) counts characters (code points), and contentType decides
// which characters are taken: Standard (anything but control characters), IntegerNumber (digits,
// a leading '-'), DecimalNumber (also one '.'), Alphanumeric (ASCII letters and digits), Name
// (letters, spaces, apostrophes), EmailAddress (no spaces), Password (anything, shown as '*'),
// Pin (digits, shown as '*'). A text set from code obeys the same rules (what they drop is
// logged; a masked text only by its length). onValueChanged is raised only when the text changes.
//
// The shown text goes into textComponent (rich text off, so typed tags stay text); the
// placeholder graphic shows while the text is empty.
//
// While focused the field draws a caret (an InputCaret, see input_caret.h, on a child "Caret"
// of textComponent, made on the first focus) after the character before the caret position,
// past the composition and the mask characters: caretWidth canvas units wide, in caretColor
// (the text's colour unless set), blinking caretBlinkRate times a second on unscaled time (so a
// paused game still blinks). A key press or typed text shows it solid and restarts the blink.
// Unfocused, the caret is hidden.
//
// Fields: those of Selectable, "textComponent", "placeholder", "text", "contentType",
// "lineType" (SingleLine, MultiLineNewline), "characterLimit", "readOnly", "caretWidth" (2),
// "caretBlinkRate" (0.85), "caretColor", "onValueChanged", "onEndEdit" (string).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/input/key_code.h"
#include "engine/math/math.h"
#include "engine/object/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/selectable_value_event.h"

namespace Engine {

class InputCaret;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(InputField)

 public:
  enum class ContentType {
    Standard = 0,
    IntegerNumber = 1,
    DecimalNumber = 2,
    Alphanumeric = 3,
    Name = 4,
    EmailAddress = 5,
    Password = 6,
    Pin = 7,
  };
  enum class LineType { SingleLine = 0, MultiLineNewline = 1 };

  static void Describe(ComponentDescriptor<InputField>& d);

  InputField() = default;
  InputField(const InputField& other);
  ~InputField() override;

  // --- Text ---
  std::string GetText() const;
  void SetText(std::string_view utf8);
  void SetTextWithoutNotify(std::string_view utf8);
  // What textComponent shows: the text masked for passwords, with the composition at the caret.
  std::string DisplayText() const;
  ValueEvent<std::string>& OnValueChanged() { return onValueChanged_; }
  ValueEvent<std::string>& OnEndEdit() { return onEndEdit_; }

  // --- Settings ---
  ContentType GetContentType() const { return contentType_; }
  void SetContentType(ContentType type);
  LineType GetLineType() const { return lineType_; }
  void SetLineType(LineType type) { lineType_ = type; }
  int CharacterLimit() const { return characterLimit_; }
  // 0 is no limit; negative is logged and 0 used. A longer text is cut.
  void SetCharacterLimit(int limit);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  Text* TextComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* text);
  Graphic* Placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* placeholder);

  // --- Focus and caret ---
  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // In characters from the start, 0..length.
  int CaretPosition() const { return caret_; }
  void SetCaretPosition(int position);
  const std::string& Composition() const { return composition_; }

  // --- Caret look ---
  // Canvas units; negative is logged and 0 (no caret) used.
  float CaretWidth() const { return caretWidth_; }
  void SetCaretWidth(float width);
  // Blinks (one shown and one hidden half) per second of unscaled time; 0 is solid, negative is
  // logged and 0 used.
  float CaretBlinkRate() const { return caretBlinkRate_; }
  void SetCaretBlinkRate(float rate);
  // The colour set, else the text component's colour (white without one).
  Color CaretColor() const;
  void SetCaretColor(Color color);
  // The caret graphic; null until the field was first focused with a text component.
  InputCaret* Caret() const;

  // --- Input from the window layer ---
  // Committed text: inserted at the caret as far as the rules allow; ends any composition.
  void OnTextInput(std::string_view utf8);
  // The IME's text being composed (empty: composition over).
  void OnComposition(std::string_view utf8);
  // Backspace, Delete, the arrows, Home, End, Return / KeypadEnter and Escape; others are ignored.
  void ProcessKey(KeyCode key);
  // The focused field of the current runtime; null when none.
  static InputField* Focused();
  static void RouteTextInput(std::string_view utf8);
  static void RouteComposition(std::string_view utf8);
  // Called with true when a field takes the focus, false when the last one lets it go.
  static void SetTextInputHandler(std::function<void(bool active)> handler);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnDeselect(PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Whether the character may stand at index in text (the rules of the content type).
  bool Accepts(char32_t character, const std::u32string& text, std::size_t index) const;
  // Applies the rules to a whole text; true when something was dropped.
  bool Sanitise(std::u32string& text) const;
  void LogBrokenRules(std::string_view given, const std::u32string& kept) const;
  void Assign(std::u32string text, bool notify);
  void Insert(std::u32string_view typed);
  void EraseAt(std::size_t index);
  void UpdateLabel();
  // Puts the caret where the caret position shows, in its look, shown while focused and in the
  // blink's shown half; makes it on the first focus.
  void UpdateCaret();
  void RestartBlink();
  bool CaretBlinkShown() const;
  void SendEndEdit();
  void SetTextFromTemplate(std::string utf8) { SetTextWithoutNotify(utf8); }

  Handle<Text> textComponent_;
  Handle<Graphic> placeholder_;
  std::u32string text_;
  ContentType contentType_ = ContentType::Standard;
  LineType lineType_ = LineType::SingleLine;
  int characterLimit_ = 0;
  bool readOnly_ = false;
  float caretWidth_ = 2.0f;
  float caretBlinkRate_ = 0.85f;
  Color caretColor_ = Color::white;
  bool caretColorSet_ = false;
  ValueEvent<std::string> onValueChanged_;
  ValueEvent<std::string> onEndEdit_;

  bool focused_ = false;
  int caret_ = 0;
  std::string composition_;
  std::u32string textAtActivation_;
  Handle<InputCaret> caretGraphic_;
  float blinkStart_ = 0.0f;  // unscaled time the blink last restarted
  std::uint64_t labelVersionSeen_ = 0;
};

}  // namespace Engine
