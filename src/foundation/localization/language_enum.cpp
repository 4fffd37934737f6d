/*
 * Translates between languages and their names by searching one small table, kNames. The list of
 * all languages is derived from the same table at compile time, so the two cannot drift apart.
 */
#include "foundation/localization/language_enum.h"

#include <array>
#include <utility>

namespace TavPlugin::Localization {

namespace {

// A language added to the enumeration needs a row here, in value order, and a larger array size.
// Without a row it would be missing from AllLanguages, be named by its number and never be parsed.
constexpr std::array<std::pair<LanguageEnum, std::string_view>, 14> kNames = {{
    {LanguageEnum::unkonwn, "unkonwn"},
    {LanguageEnum::zh, "zh"},
    {LanguageEnum::zht, "zht"},
    {LanguageEnum::en, "en"},
    {LanguageEnum::fr, "fr"},
    {LanguageEnum::vi, "vi"},
    {LanguageEnum::jp, "jp"},
    {LanguageEnum::kr, "kr"},
    {LanguageEnum::de, "de"},
    {LanguageEnum::ru, "ru"},
    {LanguageEnum::pt, "pt"},
    {LanguageEnum::es, "es"},
    {LanguageEnum::it, "it"},
    {LanguageEnum::nl, "nl"},
}};

constexpr std::array<LanguageEnum, kNames.size()> kValues = [] {
  std::array<LanguageEnum, kNames.size()> values{};
  for (std::size_t i = 0; i < kNames.size(); ++i)
    values[i] = kNames[i].first;
  return values;
}();

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Returns a view into the caller's text, nothing is copied; text made only of blanks becomes
// empty.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

// Changes A to Z only and ignores the C locale, so bytes of UTF-8 characters pass through
// untouched.
char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

}  // namespace

std::span<const LanguageEnum> AllLanguages() {
  return kValues;
}

std::string LanguageName(LanguageEnum language) {
  for (const auto& [value, name] : kNames) {
    if (value == language) return std::string(name);
  }
  return std::to_string(static_cast<std::int32_t>(language));
}

std::optional<LanguageEnum> ParseLanguageEnum(std::string_view text, bool ignoreCase) {
  const std::string_view name = Trim(text);
  for (const auto& [value, known] : kNames) {
    // Whole names are compared, so " zht\n" gives zht and never zh. Numbers such as "1000" are not
    // accepted.
    if (ignoreCase ? EqualIgnoringCase(name, known) : name == known) return value;
  }
  return std::nullopt;
}

}  // namespace TavPlugin::Localization
