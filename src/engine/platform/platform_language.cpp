#include "engine/platform/platform_language.h"

#include <array>
#include <string>

namespace Engine {
namespace {

struct LanguageName {
  SystemLanguage language;
  std::string_view name;
};

constexpr std::array kLanguageNames{
    LanguageName{SystemLanguage::Afrikaans, "Afrikaans"},
    LanguageName{SystemLanguage::Arabic, "Arabic"},
    LanguageName{SystemLanguage::Basque, "Basque"},
    LanguageName{SystemLanguage::Belarusian, "Belarusian"},
    LanguageName{SystemLanguage::Bulgarian, "Bulgarian"},
    LanguageName{SystemLanguage::Catalan, "Catalan"},
    LanguageName{SystemLanguage::Chinese, "Chinese"},
    LanguageName{SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    LanguageName{SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    LanguageName{SystemLanguage::Czech, "Czech"},
    LanguageName{SystemLanguage::Danish, "Danish"},
    LanguageName{SystemLanguage::Dutch, "Dutch"},
    LanguageName{SystemLanguage::English, "English"},
    LanguageName{SystemLanguage::Estonian, "Estonian"},
    LanguageName{SystemLanguage::Faroese, "Faroese"},
    LanguageName{SystemLanguage::Finnish, "Finnish"},
    LanguageName{SystemLanguage::French, "French"},
    LanguageName{SystemLanguage::German, "German"},
    LanguageName{SystemLanguage::Greek, "Greek"},
    LanguageName{SystemLanguage::Hebrew, "Hebrew"},
    LanguageName{SystemLanguage::Hindi, "Hindi"},
    LanguageName{SystemLanguage::Hungarian, "Hungarian"},
    LanguageName{SystemLanguage::Icelandic, "Icelandic"},
    LanguageName{SystemLanguage::Indonesian, "Indonesian"},
    LanguageName{SystemLanguage::Italian, "Italian"},
    LanguageName{SystemLanguage::Japanese, "Japanese"},
    LanguageName{SystemLanguage::Korean, "Korean"},
    LanguageName{SystemLanguage::Latvian, "Latvian"},
    LanguageName{SystemLanguage::Lithuanian, "Lithuanian"},
    LanguageName{SystemLanguage::Norwegian, "Norwegian"},
    LanguageName{SystemLanguage::Polish, "Polish"},
    LanguageName{SystemLanguage::Portuguese, "Portuguese"},
    LanguageName{SystemLanguage::Romanian, "Romanian"},
    LanguageName{SystemLanguage::Russian, "Russian"},
    LanguageName{SystemLanguage::SerboCroatian, "SerboCroatian"},
    LanguageName{SystemLanguage::Slovak, "Slovak"},
    LanguageName{SystemLanguage::Slovenian, "Slovenian"},
    LanguageName{SystemLanguage::Spanish, "Spanish"},
    LanguageName{SystemLanguage::Swedish, "Swedish"},
    LanguageName{SystemLanguage::Thai, "Thai"},
    LanguageName{SystemLanguage::Turkish, "Turkish"},
    LanguageName{SystemLanguage::Ukrainian, "Ukrainian"},
    LanguageName{SystemLanguage::Vietnamese, "Vietnamese"},
    LanguageName{SystemLanguage::Unknown, "Unknown"},
};

struct LanguageCode {
  std::string_view code;  // ISO 639 code, lower case
  SystemLanguage language;
};

// Old codes that some systems still send sit beside the current ones (iw, in, no, sh).
constexpr std::array kLanguageCodes{
    LanguageCode{"af", SystemLanguage::Afrikaans},     LanguageCode{"ar", SystemLanguage::Arabic},
    LanguageCode{"eu", SystemLanguage::Basque},        LanguageCode{"be", SystemLanguage::Belarusian},
    LanguageCode{"bg", SystemLanguage::Bulgarian},     LanguageCode{"ca", SystemLanguage::Catalan},
    LanguageCode{"cs", SystemLanguage::Czech},         LanguageCode{"da", SystemLanguage::Danish},
    LanguageCode{"nl", SystemLanguage::Dutch},         LanguageCode{"en", SystemLanguage::English},
    LanguageCode{"et", SystemLanguage::Estonian},      LanguageCode{"fo", SystemLanguage::Faroese},
    LanguageCode{"fi", SystemLanguage::Finnish},       LanguageCode{"fr", SystemLanguage::French},
    LanguageCode{"de", SystemLanguage::German},        LanguageCode{"el", SystemLanguage::Greek},
    LanguageCode{"he", SystemLanguage::Hebrew},        LanguageCode{"iw", SystemLanguage::Hebrew},
    LanguageCode{"hi", SystemLanguage::Hindi},         LanguageCode{"hu", SystemLanguage::Hungarian},
    LanguageCode{"is", SystemLanguage::Icelandic},     LanguageCode{"id", SystemLanguage::Indonesian},
    LanguageCode{"in", SystemLanguage::Indonesian},    LanguageCode{"it", SystemLanguage::Italian},
    LanguageCode{"ja", SystemLanguage::Japanese},      LanguageCode{"ko", SystemLanguage::Korean},
    LanguageCode{"lv", SystemLanguage::Latvian},       LanguageCode{"lt", SystemLanguage::Lithuanian},
    LanguageCode{"nb", SystemLanguage::Norwegian},     LanguageCode{"nn", SystemLanguage::Norwegian},
    LanguageCode{"no", SystemLanguage::Norwegian},     LanguageCode{"pl", SystemLanguage::Polish},
    LanguageCode{"pt", SystemLanguage::Portuguese},    LanguageCode{"ro", SystemLanguage::Romanian},
    LanguageCode{"ru", SystemLanguage::Russian},       LanguageCode{"sr", SystemLanguage::SerboCroatian},
    LanguageCode{"hr", SystemLanguage::SerboCroatian}, LanguageCode{"bs", SystemLanguage::SerboCroatian},
    LanguageCode{"sh", SystemLanguage::SerboCroatian}, LanguageCode{"sk", SystemLanguage::Slovak},
    LanguageCode{"sl", SystemLanguage::Slovenian},     LanguageCode{"es", SystemLanguage::Spanish},
    LanguageCode{"sv", SystemLanguage::Swedish},       LanguageCode{"th", SystemLanguage::Thai},
    LanguageCode{"tr", SystemLanguage::Turkish},       LanguageCode{"uk", SystemLanguage::Ukrainian},
    LanguageCode{"vi", SystemLanguage::Vietnamese},
};

std::string Lower(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

SystemLanguage ChineseVariant(std::string_view rest) {
  // rest is what follows the language code: "_CN", "-Hant-TW", "_TW"...
  std::string lowered = Lower(rest);
  std::string_view remaining = lowered;
  while (!remaining.empty()) {
    remaining.remove_prefix(1);  // the separator
    const std::size_t end = remaining.find_first_of("_-");
    const std::string_view part = remaining.substr(0, end);
    if (part == "cn" || part == "sg" || part == "hans") return SystemLanguage::ChineseSimplified;
    if (part == "tw" || part == "hk" || part == "mo" || part == "hant")
      return SystemLanguage::ChineseTraditional;
    remaining = end == std::string_view::npos ? std::string_view() : remaining.substr(end);
  }
  return SystemLanguage::Chinese;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  for (const LanguageName& entry : kLanguageNames) {
    if (entry.language == language) return entry.name;
  }
  return "Unknown";
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  // Encoding and modifier ("zh_CN.UTF-8", "sr_RS@latin") say nothing about the language.
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::size_t codeEnd = locale.find_first_of("_-");
  const std::string code = Lower(locale.substr(0, codeEnd));
  if (code == "zh") {
    return ChineseVariant(codeEnd == std::string_view::npos ? std::string_view() : locale.substr(codeEnd));
  }
  for (const LanguageCode& entry : kLanguageCodes) {
    if (entry.code == code) return entry.language;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage SystemLanguageFromEnvironment(const EnvironmentLookup& environment) {
  for (std::string_view name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::optional<std::string> value = environment(name);
    if (!value || value->empty()) continue;
    std::string_view locale = *value;
    if (name == "LANGUAGE") locale = locale.substr(0, locale.find(':'));
    if (locale.empty()) continue;
    return SystemLanguageFromLocale(locale);
  }
  return SystemLanguage::Unknown;
}

}  // namespace Engine
