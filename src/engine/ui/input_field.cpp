/*
 * Keeps a field's text as code points with a caret index into it, and writes the displayed form,
 * masked or with the running composition, into a separate label. Typed text and keys are filtered
 * by the content rules and end in one assignment that clamps the caret, refreshes label and
 * placeholder, and reports a change. The caret bar is a child of the label, brought up to date
 * after each refresh and on every frame with focus. The focused fields stand in one shared list,
 * and a handler hears when it gains its first entry or loses its last.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "engine/ui/input_caret.h"
#include "engine/ui/text.h"
#include "engine/ui/text_utf8.h"

namespace Engine {
namespace {

constexpr char32_t kMaskCharacter = U'*';

// The list holds plain pointers, so a field has to take itself out before it dies. Fields of
// several runtimes can be in it at once, with at most one per runtime.
std::vector<InputField*>& FocusedFields() {
  static std::vector<InputField*> fields;
  return fields;
}

std::function<void(bool)>& TextInputHandler() {
  static std::function<void(bool)> handler;
  return handler;
}

// Calling an empty std::function throws, so an unset handler is skipped.
void TellTextInput(bool active) {
  if (TextInputHandler()) SafeInvoke("text input handler", [&] { TextInputHandler()(active); });
}

bool IsAsciiDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

bool IsAsciiLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

bool IsControl(char32_t c) {
  return c < 0x20 || c == 0x7F;
}

}  // namespace

// Limit, width, rate and text are applied through setters, so a template's values meet the same
// checks as values set from code. The content and line types are bound to the members themselves
// and do not filter the text again.
void InputField::Describe(ComponentDescriptor<InputField>& d) {
  d.Inherit<Selectable>()
      .Field("textComponent", &InputField::textComponent_)
      .Field("placeholder", &InputField::placeholder_)
      .Field("contentType", &InputField::contentType_,
             {{"Standard", ContentType::Standard},
              {"IntegerNumber", ContentType::IntegerNumber},
              {"DecimalNumber", ContentType::DecimalNumber},
              {"Alphanumeric", ContentType::Alphanumeric},
              {"Name", ContentType::Name},
              {"EmailAddress", ContentType::EmailAddress},
              {"Password", ContentType::Password},
              {"Pin", ContentType::Pin}})
      .Field("lineType", &InputField::lineType_,
             {{"SingleLine", LineType::SingleLine}, {"MultiLineNewline", LineType::MultiLineNewline}})
      .Property("characterLimit", &InputField::SetCharacterLimit)
      .Field("readOnly", &InputField::readOnly_)
      .Property("caretWidth", &InputField::SetCaretWidth)
      .Property("caretBlinkRate", &InputField::SetCaretBlinkRate)
      .Property("caretColor", &InputField::SetCaretColor)
      // After the rules it must obey, so a template's order of fields does not matter.
      .Property("text", &InputField::SetTextFromTemplate)
      .Field("onValueChanged", &InputField::onValueChanged_)
      .Field("onEndEdit", &InputField::onEndEdit_)
      .Method("ActivateInputField", &InputField::ActivateInputField)
      .Method("DeactivateInputField", &InputField::DeactivateInputField)
      .Method("SetText", &InputField::SetTextFromTemplate);
}

// Focus, composition, caret position and caret graphic are left out on purpose of the list: a
// copied focus flag would make a field that believes it has the keyboard without standing in the
// shared list.
InputField::InputField(const InputField& other)
    : Selectable(other),
      IPointerClickHandler(other),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_),
      text_(other.text_),
      contentType_(other.contentType_),
      lineType_(other.lineType_),
      characterLimit_(other.characterLimit_),
      readOnly_(other.readOnly_),
      caretWidth_(other.caretWidth_),
      caretBlinkRate_(other.caretBlinkRate_),
      caretColor_(other.caretColor_),
      caretColorSet_(other.caretColorSet_),
      onValueChanged_(other.onValueChanged_),
      onEndEdit_(other.onEndEdit_) {}

InputField::~InputField() {
  // The erase count tells whether this field had the focus. Without that test, destroying any
  // unfocused field while the list is empty would tell the handler to stop once more.
  const bool wasFocused = std::erase(FocusedFields(), this) > 0;
  if (wasFocused && FocusedFields().empty()) TellTextInput(false);
}

// --- Text rules ---

bool InputField::Accepts(char32_t c, const std::u32string& text, std::size_t index) const {
  // A line break is itself a control character, so it must be decided before the next test refuses
  // those.
  if (c == U'\n') return lineType_ == LineType::MultiLineNewline && contentType_ == ContentType::Standard;
  if (IsControl(c)) return false;
  switch (contentType_) {
    case ContentType::Standard:
    case ContentType::Password:
      return true;
    case ContentType::Pin:
      return IsAsciiDigit(c);
    case ContentType::IntegerNumber:
      if (c == U'-') return index == 0 && text.find(U'-') == std::u32string::npos;
      // Nothing may go in front of the minus: in "-5" a 3 is refused at index 0 but accepted at
      // index 1, giving "-35".
      return IsAsciiDigit(c) && !(index == 0 && !text.empty() && text.front() == U'-');
    case ContentType::DecimalNumber:
      if (c == U'-') return index == 0 && text.find(U'-') == std::u32string::npos;
      if (index == 0 && !text.empty() && text.front() == U'-') return false;
      // One point is allowed wherever the caret is, even with no digit yet. A text of just "-" or
      // "." can therefore stand in the field, and a listener that parses numbers must expect it.
      if (c == U'.') return text.find(U'.') == std::u32string::npos;
      return IsAsciiDigit(c);
    case ContentType::Alphanumeric:
      return IsAsciiDigit(c) || IsAsciiLetter(c);
    case ContentType::Name:
      // Everything from 0x80 up passes, which admits accented letters and other scripts; of ASCII
      // only letters, space, apostrophe and hyphen do.
      return c == U' ' || c == U'\'' || c == U'-' || IsAsciiLetter(c) || c >= 0x80;
    case ContentType::EmailAddress:
      return c != U' ' && c < 0x80;
  }
  return false;
}

// Replays the text as if it were typed at the end, so each character is judged against what was
// kept before it. As an integer "1-2" becomes "12", because the minus no longer stands at index 0.
// Returns true when anything was left out.
bool InputField::Sanitise(std::u32string& text) const {
  std::u32string kept;
  bool dropped = false;
  for (char32_t c : text) {
    // Only kept characters count towards the limit: with a limit of 2, a PIN given as "a1b2" still
    // keeps both digits.
    if (characterLimit_ > 0 && static_cast<int>(kept.size()) >= characterLimit_) {
      dropped = true;
      break;
    }
    if (Accepts(c, kept, kept.size())) {
      kept.push_back(c);
    } else {
      dropped = true;
    }
  }
  text = std::move(kept);
  return dropped;
}

// --- Text ---

std::string InputField::GetText() const {
  return EncodeUtf8(text_);
}

// A text that breaks the rules is trimmed to what they allow and logged, not refused as a whole.
// Listeners hear of it only if the result differs from the current text.
void InputField::SetText(std::string_view utf8) {
  std::u32string text = DecodeUtf8(utf8);
  if (Sanitise(text)) LogBrokenRules(utf8, text);
  Assign(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string_view utf8) {
  std::u32string text = DecodeUtf8(utf8);
  if (Sanitise(text)) LogBrokenRules(utf8, text);
  Assign(std::move(text), false);
}

void InputField::LogBrokenRules(std::string_view given, const std::u32string& kept) const {
  // A masked field holds a password or a PIN: its text never goes into a log, only its length.
  if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) {
    Log::Warning(
        "[UI] Input field '{}': a masked text of {} characters breaks its rules (limit {}, content "
        "type {}); {} kept",
        Name(), DecodeUtf8(given).size(), characterLimit_, static_cast<int>(contentType_), kept.size());
    return;
  }
  Log::Warning("[UI] Input field '{}': \"{}\" breaks its rules (limit {}, content type {}); kept \"{}\"",
               Name(), given, characterLimit_, static_cast<int>(contentType_), EncodeUtf8(kept));
}

void InputField::Assign(std::u32string text, bool notify) {
  // Compared before the move below overwrites the old text. An equal text still refreshes the
  // label but raises no event.
  const bool changed = text != text_;
  text_ = std::move(text);
  // Must come before the label is refreshed: the composition is inserted at this index, and
  // inserting past the end of the string throws.
  caret_ = std::clamp(caret_, 0, static_cast<int>(text_.size()));
  UpdateLabel();
  // Comes last, so a listener finds text, caret and label already in agreement and may set the
  // text again itself.
  if (changed && notify) onValueChanged_.Invoke(GetText());
}

std::string InputField::DisplayText() const {
  std::u32string shown = text_;
  if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin)
    shown.assign(text_.size(), kMaskCharacter);
  if (!composition_.empty()) {
    const std::u32string composing = DecodeUtf8(composition_);
    // The composition is spliced in at the caret for display only: "abc" with the caret at 1 and
    // "ni" composing shows as "anibc", while the stored text stays "abc".
    shown.insert(static_cast<std::size_t>(caret_), composing);
  }
  return EncodeUtf8(shown);
}

// --- Settings ---

void InputField::SetContentType(ContentType type) {
  // The new type also applies to text already there: "a1b2" becomes "12" as an integer, with a
  // change event but no log entry. The label is refreshed even if no character goes, since the
  // mask may have come or gone.
  contentType_ = type;
  std::u32string text = text_;
  Sanitise(text);
  Assign(std::move(text), true);
}

void InputField::SetCharacterLimit(int limit) {
  if (limit < 0) {
    Log::Error("[UI] Input field '{}': character limit {} is negative; 0 (no limit) is used", Name(), limit);
    limit = 0;
  }
  characterLimit_ = limit;
  // Cuts from the end and keeps the front; a limit of 0 skips this.
  if (characterLimit_ > 0 && static_cast<int>(text_.size()) > characterLimit_)
    Assign(text_.substr(0, static_cast<std::size_t>(characterLimit_)), true);
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = Handle<Text>(text);
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = Handle<Graphic>(placeholder);
  UpdateLabel();
}

// Has to follow every change of text, composition or caret position, since all three affect what
// is drawn. The placeholder also hides while something is being composed, even though the text is
// still empty.
void InputField::UpdateLabel() {
  if (Text* label = textComponent_.Get()) {
    // Typed "<b>" must show as typed, not turn the rest bold.
    label->SetSupportRichText(false);
    label->SetText(DisplayText());
  }
  if (Graphic* placeholder = placeholder_.Get())
    placeholder->SetEnabled(text_.empty() && composition_.empty());
  UpdateCaret();
}

// --- Caret ---

void InputField::SetCaretWidth(float width) {
  // Written as a negation so that NaN is caught too: it fails every comparison, and a plain test
  // for less than zero would let it through.
  if (!(width >= 0.0f)) {
    Log::Error("[UI] Input field '{}': caret width {} is not a width; 0 (no caret) is used", Name(), width);
    width = 0.0f;
  }
  caretWidth_ = width;
  UpdateCaret();
}

void InputField::SetCaretBlinkRate(float rate) {
  if (!(rate >= 0.0f)) {
    Log::Error("[UI] Input field '{}': caret blink rate {} is not a rate; 0 (solid) is used", Name(), rate);
    rate = 0.0f;
  }
  caretBlinkRate_ = rate;
  UpdateCaret();
}

Color InputField::CaretColor() const {
  // Until a colour is set, the label's current colour is read at each caret update, so recolouring
  // the label recolours the caret.
  if (caretColorSet_) return caretColor_;
  const Text* label = textComponent_.Get();
  return label != nullptr ? label->GetColor() : Color::white;
}

void InputField::SetCaretColor(Color color) {
  caretColor_ = color;
  caretColorSet_ = true;
  UpdateCaret();
}

InputCaret* InputField::Caret() const {
  return caretGraphic_.Get();
}

// Puts the phase back to zero, the start of the shown half, so the caret stays visible right after
// an action.
void InputField::RestartBlink() {
  blinkStart_ = Time::UnscaledTime();
}

bool InputField::CaretBlinkShown() const {
  if (caretBlinkRate_ <= 0.0f) return true;
  // The fraction of the cycle count is the phase, shown in its first half. At a rate of 2, 0.3 s
  // is 0.6 cycles and hidden; 0.6 s is 1.2 cycles and shown.
  const float cycles = (Time::UnscaledTime() - blinkStart_) * caretBlinkRate_;
  return cycles - std::floor(cycles) < 0.5f;
}

// Runs on every focused frame. That stays cheap because the caret's width, index and visibility
// setters return early for an unchanged value, so the mesh is not rebuilt each time.
void InputField::UpdateCaret() {
  InputCaret* caret = caretGraphic_.Get();
  Text* label = textComponent_.Get();
  if (!focused_ || label == nullptr) {
    if (caret != nullptr) caret->SetShown(false);
    return;
  }
  if (caret == nullptr || caret->MarkedText() != label) {
    // The text component changed since the caret was made: the old text keeps a hidden one.
    if (caret != nullptr) caret->SetShown(false);
    caret = InputCaret::FindOrCreate(*label);
    caretGraphic_ = Handle<InputCaret>(caret);
    if (caret == nullptr) return;
  }
  // Typed text is in the label already, but a new font, size or alignment set on the label
  // only shows in its rebuilt mesh: that moves the caret too.
  if (label->DrawVersion() != labelVersionSeen_) {
    labelVersionSeen_ = label->DrawVersion();
    caret->SetVerticesDirty();
  }
  caret->SetWidth(caretWidth_);
  caret->SetColor(CaretColor());
  // The caret counts displayed characters, so the composition's length is added to stand behind
  // it: position 1 with "ni" composing gives 3. Masking keeps one character for each original, so
  // the index holds there too.
  caret->SetCharacterIndex(caret_ + static_cast<int>(DecodeUtf8(composition_).size()));
  caret->SetShown(CaretBlinkShown());
}

// --- Focus and caret ---

InputField* InputField::Focused() {
  // Only a field of the current runtime qualifies; the list may also hold fields of others. Null
  // when none matches.
  const Runtime* runtime = Runtime::Current();
  for (InputField* field : FocusedFields()) {
    if (&field->GetSceneObject().GetRuntime() == runtime) return field;
  }
  return nullptr;
}

void InputField::ActivateInputField() {
  // Returning early for a field that is already focused preserves its caret position and the text
  // Escape would restore.
  if (focused_ || !IsInteractable() || readOnly_) return;
  // One field has the keyboard at a time.
  for (InputField* other : std::vector<InputField*>(FocusedFields())) {
    // The loop walks a copy of the list because deactivating a field erases it from the original,
    // which would invalidate the iteration.
    if (&other->GetSceneObject().GetRuntime() == &GetSceneObject().GetRuntime())
      other->DeactivateInputField();
  }
  focused_ = true;
  textAtActivation_ = text_;
  caret_ = static_cast<int>(text_.size());
  // Read before this field is added. If the focus moves here from the only focused field, the list
  // was just emptied, so the handler hears false and then true.
  const bool first = FocusedFields().empty();
  FocusedFields().push_back(this);
  if (first) TellTextInput(true);
  RestartBlink();
  UpdateCaret();
  Select();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared first, so that a handler or listener calling back into this method returns at once. An
  // unfinished composition is discarded, not inserted, and the end-edit event goes out last, with
  // the label already refreshed.
  focused_ = false;
  composition_.clear();
  std::erase(FocusedFields(), this);
  if (FocusedFields().empty()) TellTextInput(false);
  UpdateLabel();
  SendEndEdit();
}

void InputField::SendEndEdit() {
  onEndEdit_.Invoke(GetText());
}

void InputField::SetCaretPosition(int position) {
  // Callers may step past either end, as the arrow keys do: -1 becomes 0, and one past the end
  // stays at the end.
  caret_ = std::clamp(position, 0, static_cast<int>(text_.size()));
  UpdateLabel();
}

// --- Input ---

void InputField::Insert(std::u32string_view typed) {
  // Works on a copy, so that each character is checked against those inserted before it and the
  // assignment can still compare with the old text. With a limit of 5, typing "XYZ" at index 1 of
  // "abc" gives "aXYbc" with the caret at 3.
  std::u32string text = text_;
  auto caret = static_cast<std::size_t>(caret_);
  for (char32_t c : typed) {
    if (characterLimit_ > 0 && static_cast<int>(text.size()) >= characterLimit_) break;
    if (!Accepts(c, text, caret)) continue;
    text.insert(caret, 1, c);
    ++caret;
  }
  // Set before the assignment, which clamps it against the new, longer text and draws the caret
  // from it.
  caret_ = static_cast<int>(caret);
  Assign(std::move(text), true);
}

void InputField::EraseAt(std::size_t index) {
  // At the end of the text there is nothing to erase, so Delete there changes nothing and raises
  // no event.
  if (index >= text_.size()) return;
  std::u32string text = text_;
  text.erase(index, 1);
  // Erasing can leave a text the rules would refuse ("-" before a removed digit stays fine,
  // but "1-" cannot arise); the rules are checked for what is typed, not for what remains.
  Assign(std::move(text), true);
}

void InputField::OnTextInput(std::string_view utf8) {
  if (!focused_ || readOnly_) return;
  RestartBlink();
  // Arriving text takes the composition's place. Left standing, it would be shown next to the
  // inserted text when the label refreshes.
  composition_.clear();
  Insert(DecodeUtf8(utf8));
  UpdateLabel();
}

void InputField::OnComposition(std::string_view utf8) {
  if (!focused_ || readOnly_) return;
  RestartBlink();
  // Each call replaces the whole composition and an empty string ends it. The stored text is not
  // touched, so no change event follows.
  composition_ = std::string(utf8);
  UpdateLabel();
}

void InputField::ProcessKey(KeyCode key) {
  if (!focused_) return;
  RestartBlink();
  // While the IME composes, the keys are its own: Backspace edits the pinyin, not the text.
  if (!composition_.empty() && key != KeyCode::Escape) return;
  switch (key) {
    case KeyCode::Backspace:
      if (!readOnly_ && caret_ > 0) {
        // Stepping back first makes the index name the character left of the caret: in "abc" at 2,
        // the b goes and the caret stays at 1 in "ac".
        --caret_;
        EraseAt(static_cast<std::size_t>(caret_));
      }
      break;
    case KeyCode::Delete:
      if (!readOnly_) EraseAt(static_cast<std::size_t>(caret_));
      break;
    case KeyCode::LeftArrow:
      SetCaretPosition(caret_ - 1);
      break;
    case KeyCode::RightArrow:
      SetCaretPosition(caret_ + 1);
      break;
    case KeyCode::Home:
      SetCaretPosition(0);
      break;
    case KeyCode::End:
      SetCaretPosition(static_cast<int>(text_.size()));
      break;
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
      if (lineType_ == LineType::MultiLineNewline) {
        // Goes through the same insertion as typed text, so the limit and the content type can
        // still refuse the break.
        Insert(U"\n");
      } else {
        DeactivateInputField();
      }
      break;
    case KeyCode::Escape:
      // Cleared before the old text returns, so the refreshed label shows that text alone.
      // Listeners get a change event if the text differs, then the end-edit event with the
      // restored text.
      composition_.clear();
      Assign(textAtActivation_, true);
      DeactivateInputField();
      break;
    default:
      break;
  }
}

void InputField::RouteTextInput(std::string_view utf8) {
  if (InputField* field = Focused()) field->OnTextInput(utf8);
}

void InputField::RouteComposition(std::string_view utf8) {
  if (InputField* field = Focused()) field->OnComposition(utf8);
}

// Replaces the previous handler. The new one is not told the present state; it first hears at the
// next change.
void InputField::SetTextInputHandler(std::function<void(bool active)> handler) {
  TextInputHandler() = std::move(handler);
}

// --- Events and life cycle ---

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  ActivateInputField();
}

void InputField::OnDeselect(PointerEventData& eventData) {
  Selectable::OnDeselect(eventData);
  DeactivateInputField();
}

// Filters the stored text in place, with no log entry, change event or label refresh.
void InputField::Awake() {
  Selectable::Awake();
  // The text a template gave may predate the limit it also gave.
  Sanitise(text_);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  // A field disabled while being edited leaves the focus list and still sends its end-edit event.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  for (KeyCode key : {KeyCode::Backspace, KeyCode::Delete, KeyCode::LeftArrow, KeyCode::RightArrow,
                      KeyCode::Home, KeyCode::End, KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Escape}) {
    // Return or Escape can end the focus within this loop; the keys after it are then skipped.
    if (focused_ && Input::GetKeyDown(key)) ProcessKey(key);
  }
  UpdateCaret();  // the blink
}

}  // namespace Engine
