/*
 * Converts key codes to names and back, using one table of single keys and one of runs of
 * consecutive codes whose names are computed. Both directions share the tables and RunKeyName, so
 * a name made from a code parses back to that code. A valid code without a name is written and
 * read as a decimal number, so it survives the round trip too.
 */
#include "engine/input/key_code.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace Engine {
namespace {

struct NamedKey {
  KeyCode key;
  std::string_view name;
};

// Keys with a single name. Runs of numbered keys (letters, digits, F keys, keypad digits,
// mouse and joystick buttons) are named by NumberedKeyName instead of being spelt out here.
constexpr std::array kNamedKeys{
    NamedKey{KeyCode::None, "None"},
    NamedKey{KeyCode::Backspace, "Backspace"},
    NamedKey{KeyCode::Tab, "Tab"},
    NamedKey{KeyCode::Clear, "Clear"},
    NamedKey{KeyCode::Return, "Return"},
    NamedKey{KeyCode::Pause, "Pause"},
    NamedKey{KeyCode::Escape, "Escape"},
    NamedKey{KeyCode::Space, "Space"},
    NamedKey{KeyCode::Quote, "Quote"},
    NamedKey{KeyCode::Comma, "Comma"},
    NamedKey{KeyCode::Minus, "Minus"},
    NamedKey{KeyCode::Period, "Period"},
    NamedKey{KeyCode::Slash, "Slash"},
    NamedKey{KeyCode::Semicolon, "Semicolon"},
    NamedKey{KeyCode::Equals, "Equals"},
    NamedKey{KeyCode::LeftBracket, "LeftBracket"},
    NamedKey{KeyCode::Backslash, "Backslash"},
    NamedKey{KeyCode::RightBracket, "RightBracket"},
    NamedKey{KeyCode::BackQuote, "BackQuote"},
    NamedKey{KeyCode::Delete, "Delete"},
    NamedKey{KeyCode::KeypadPeriod, "KeypadPeriod"},
    NamedKey{KeyCode::KeypadDivide, "KeypadDivide"},
    NamedKey{KeyCode::KeypadMultiply, "KeypadMultiply"},
    NamedKey{KeyCode::KeypadMinus, "KeypadMinus"},
    NamedKey{KeyCode::KeypadPlus, "KeypadPlus"},
    NamedKey{KeyCode::KeypadEnter, "KeypadEnter"},
    NamedKey{KeyCode::KeypadEquals, "KeypadEquals"},
    NamedKey{KeyCode::UpArrow, "UpArrow"},
    NamedKey{KeyCode::DownArrow, "DownArrow"},
    NamedKey{KeyCode::RightArrow, "RightArrow"},
    NamedKey{KeyCode::LeftArrow, "LeftArrow"},
    NamedKey{KeyCode::Insert, "Insert"},
    NamedKey{KeyCode::Home, "Home"},
    NamedKey{KeyCode::End, "End"},
    NamedKey{KeyCode::PageUp, "PageUp"},
    NamedKey{KeyCode::PageDown, "PageDown"},
    NamedKey{KeyCode::Numlock, "Numlock"},
    NamedKey{KeyCode::CapsLock, "CapsLock"},
    NamedKey{KeyCode::ScrollLock, "ScrollLock"},
    NamedKey{KeyCode::RightShift, "RightShift"},
    NamedKey{KeyCode::LeftShift, "LeftShift"},
    NamedKey{KeyCode::RightControl, "RightControl"},
    NamedKey{KeyCode::LeftControl, "LeftControl"},
    NamedKey{KeyCode::RightAlt, "RightAlt"},
    NamedKey{KeyCode::LeftAlt, "LeftAlt"},
    NamedKey{KeyCode::Menu, "Menu"},
};

// Stands for the codes first to first + count - 1, which must be consecutive in KeyCode.
// firstIndex is the number in the first key's name.
struct KeyRun {
  KeyCode first;
  int count;
  std::string_view prefix;  // the name is prefix + index, except for letters
  int firstIndex;
};

// The counts must match the enumerators. F1 with 12 keys covers 282 to 293 and starts numbering at
// 1, while the other numbered runs start at 0.
constexpr std::array kKeyRuns{
    KeyRun{KeyCode::Alpha0, 10, "Alpha", 0},   KeyRun{KeyCode::A, 26, "", 0},
    KeyRun{KeyCode::Keypad0, 10, "Keypad", 0}, KeyRun{KeyCode::F1, 12, "F", 1},
    KeyRun{KeyCode::Mouse0, 7, "Mouse", 0},    KeyRun{KeyCode::JoystickButton0, 20, "JoystickButton", 0},
};

// An empty prefix marks the letters: offset 2 gives "C". In the F run, offset 4 gives "F" and 1 +
// 4, "F5".
std::string RunKeyName(const KeyRun& run, int offset) {
  if (run.prefix.empty()) return std::string(1, static_cast<char>('A' + offset));
  return fmt::format("{}{}", run.prefix, run.firstIndex + offset);
}

// Changes ASCII letters only and ignores the locale; other bytes pass unchanged.
char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Equal lengths let one index serve both texts, and keep "F1" from matching "F10".
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string KeyCodeName(KeyCode key) {
  const int code = static_cast<int>(key);
  if (!IsValidKeyCode(key)) return fmt::format("Invalid({})", code);
  for (const NamedKey& named : kNamedKeys) {
    if (named.key == key) return std::string(named.name);
  }
  for (const KeyRun& run : kKeyRuns) {
    const int offset = code - static_cast<int>(run.first);
    // Both bounds matter, as the offset is negative for codes below the run. Code 287 is offset 5
    // from F1, so it gives "F6".
    if (offset >= 0 && offset < run.count) return RunKeyName(run, offset);
  }
  return fmt::format("{}", code);
}

std::optional<KeyCode> ParseKeyCode(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (const NamedKey& named : kNamedKeys) {
    if (EqualsIgnoringCase(named.name, text)) return named.key;
  }
  // Compares the text with each generated name: "f5" matches offset 4 of the F run and gives 282 +
  // 4 = 286.
  for (const KeyRun& run : kKeyRuns) {
    for (int offset = 0; offset < run.count; ++offset) {
      if (EqualsIgnoringCase(RunKeyName(run, offset), text)) {
        return static_cast<KeyCode>(static_cast<int>(run.first) + offset);
      }
    }
  }
  int code = 0;
  const char* end = text.data() + text.size();
  auto [parsedEnd, error] = std::from_chars(text.data(), end, code);
  // The whole text must be a number within range: "13x" stops early, "-1" and "512" are invalid
  // codes, and an overflowing number sets error. A bare "5" means code 5, not Alpha5.
  if (error == std::errc() && parsedEnd == end && IsValidKeyCode(static_cast<KeyCode>(code))) {
    return static_cast<KeyCode>(code);
  }
  return std::nullopt;
}

}  // namespace Engine
