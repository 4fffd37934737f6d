#pragma once
// LocalizedUtil: the game's way to get a text by key (T), and the small text helpers around the
// dictionaries.
//
//   LocalizedUtil::T("UI_REDEEMCODEDIALOG_ONOKCLICK");
//   LocalizedUtil::T("UI_PLAYERMODULE_ADDCOIN", {coins});   // "{0}" filled in the current culture

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "foundation/localization/format_arg.h"

namespace TavLocalization {

class LocalizedUtil {
 public:
  // --- Lookup (LocalizedDict::Localized): the text, or the key itself when it has none ---
  static std::string T(std::string_view key) { return ToLocalized(key); }
  static std::string T(std::string_view key, std::initializer_list<FormatArg> args) {
    return ToLocalized(key, args);
  }
  static std::string T(std::string_view key, std::span<const FormatArg> args) {
    return ToLocalized(key, args);
  }
  static std::string ToLocalized(std::string_view key);
  static std::string ToLocalized(std::string_view key, std::initializer_list<FormatArg> args);
  static std::string ToLocalized(std::string_view key, std::span<const FormatArg> args);

  // --- Line breaks: dictionaries write "$$$" for "\r\n" ---
  static std::string RecoverNewLine(std::string_view text);
  // "\r\n", then a lone "\r", then a lone "\n" become "$$$".
  static std::string ReplaceNewLine(std::string_view text);

  // --- Scripts in a text (UTF-8) ---
  // Holds a CJK unified ideograph of the basic block (U+4E00 to U+9FA5).
  static bool ContainChinese(std::string_view text);
  // Holds such an ideograph or a Latin letter a-z, A-Z.
  static bool ContainChineseOrEnglish(std::string_view text);
};

}  // namespace TavLocalization
