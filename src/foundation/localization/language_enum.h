#pragma once
// LanguageEnum: the languages the game knows. A language's resource folder is its name followed
// by "/" ("zh/RuvoText"), and preferences store a language by its name, so the names (including
// the misspelt `unkonwn`) are part of the stored data and must not change.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace TavPlugin::Localization {

enum class LanguageEnum : std::int32_t {
  unkonwn = 0,
  zh = 1000,   // Simplified Chinese
  zht = 1001,  // Traditional Chinese
  en = 2000,
  fr = 3000,
  vi = 4000,
  jp = 5000,
  kr = 6000,
  de = 7000,
  ru = 8000,
  pt = 9000,
  es = 10000,
  it = 20000,
  nl = 30000,
};

// Every value of the enumeration, in value order.
std::span<const LanguageEnum> AllLanguages();

// The value's name ("zht"); a number outside the enumeration is written in decimal, as the
// engine's own enum texts are.
std::string LanguageName(LanguageEnum language);

// The language named by text, blanks around it allowed; nothing when the text names none.
// Letter case must match unless ignoreCase (the stored preference is read ignoring it).
std::optional<LanguageEnum> ParseLanguageEnum(std::string_view text, bool ignoreCase = false);

}  // namespace TavPlugin::Localization
