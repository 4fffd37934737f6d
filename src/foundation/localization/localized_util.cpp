/*
 * Forwards text lookups to the shared LocalizedDict and supplies the UTF-8 helpers around it. The
 * lookup overloads differ only in how the arguments arrive. Localized itself calls back into
 * RecoverNewLine, so that helper must stay free of lookups.
 */
#include "foundation/localization/localized_util.h"

#include <cstdint>

#include "foundation/localization/localized_dict.h"

namespace TavLocalization {

namespace {

// Needs a non-empty from, since an empty one would match at the same place forever. Replaced text
// is not searched again: "$$$$" becomes one line break and "$".
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
    out.append(text.substr(start, at - start));
    out.append(to);
    start = at + from.size();
  }
  out.append(text.substr(start));
  return out;
}

// The ideographs U+4E00..U+9FA5 are exactly the three-byte sequences E4 B8 80 .. E9 BE A5.
bool IsBasicIdeograph(std::string_view text, std::size_t at) {
  if (at + 2 >= text.size()) return false;
  const auto b0 = static_cast<unsigned char>(text[at]);
  const auto b1 = static_cast<unsigned char>(text[at + 1]);
  const auto b2 = static_cast<unsigned char>(text[at + 2]);
  if ((b0 & 0xF0) != 0xE0 || (b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) return false;
  // E9 BE A5 gives 0x9000 + 0xF80 + 0x25 = 0x9FA5.
  const std::uint32_t codePoint = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
  return codePoint >= 0x4E00 && codePoint <= 0x9FA5;
}

bool IsLatinLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string LocalizedUtil::ToLocalized(std::string_view key) {
  return LocalizedDict::Ins().Localized(key, {});
}

std::string LocalizedUtil::ToLocalized(std::string_view key, std::initializer_list<FormatArg> args) {
  // The span borrows the caller's list, which lives until the call's full expression ends.
  return LocalizedDict::Ins().Localized(key, std::span<const FormatArg>(args.begin(), args.size()));
}

std::string LocalizedUtil::ToLocalized(std::string_view key, std::span<const FormatArg> args) {
  return LocalizedDict::Ins().Localized(key, args);
}

std::string LocalizedUtil::RecoverNewLine(std::string_view text) {
  return ReplaceAll(text, "$$$", "\r\n");
}

std::string LocalizedUtil::ReplaceNewLine(std::string_view text) {
  // The pair goes first; otherwise "\r\n" would turn into two marks.
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "\r\n", "$$$"), "\r", "$$$"), "\n", "$$$");
}

bool LocalizedUtil::ContainChinese(std::string_view text) {
  // Steps by bytes; an offset inside a character fails the lead byte test.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsBasicIdeograph(text, i)) return true;
  }
  return false;
}

bool LocalizedUtil::ContainChineseOrEnglish(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsLatinLetter(text[i]) || IsBasicIdeograph(text, i)) return true;
  }
  return false;
}

}  // namespace TavLocalization
