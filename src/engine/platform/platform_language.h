#pragma once
// The language the device is set to, as the game reads it to pick its own language.

#include <string_view>

#include "engine/platform/platform_folders.h"

namespace Engine {

enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,  // Chinese without a region or script that tells which writing
  ChineseSimplified,
  ChineseTraditional,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hindi,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  Unknown,
};

// The enumerator's name ("ChineseSimplified"), as the game writes it into its log lines.
std::string_view SystemLanguageName(SystemLanguage language);

// The language of a POSIX locale name such as "zh_CN.UTF-8", "pt_BR", "sr@latin" or "en-US".
// Chinese: regions CN and SG or the script Hans give ChineseSimplified, TW, HK and MO or Hant
// ChineseTraditional, none of these Chinese. "C", "POSIX", empty and unknown codes give Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

// The language of the first set one of LANGUAGE (its first entry of a colon-separated list),
// LC_ALL, LC_MESSAGES and LANG, as gettext orders them.
SystemLanguage SystemLanguageFromEnvironment(const EnvironmentLookup& environment);

}  // namespace Engine
