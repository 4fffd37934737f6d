/*
 * Keeps the current language in one shared state and derives folder, culture and codes from it.
 * SetLanguage is the only writer of the language: it updates the state, installs the number
 * culture and then tells the listeners. SystemLang only proposes a language from the shipped file
 * or the device; the caller has to pass the result to Init or SetLanguage for it to take effect.
 * The tables are built on first use and stay unchanged afterwards.
 */
#include "foundation/localization/localization.h"

#include <array>

#include "engine/log.h"
#include "engine/log_excerpt.h"
#include "engine/platform/platform.h"
#include "foundation/json/number_culture.h"
#include "foundation/resources/u_resources.h"

namespace TavPlugin::Localization {

namespace {

namespace Json = TavPlugin::Data::Json;

constexpr std::string_view kDefaultCulture = "en-US";
constexpr std::string_view kLanguageFile = "language.txt";

struct State {
  LanguageEnum language = LanguageEnum::unkonwn;
  // Views a string literal, from the culture table or kDefaultCulture, so it needs no owner and
  // stays valid. A culture name built at run time could not be stored here.
  std::string_view cultureName;
  LanguageChange onLanguageChanged;
};

// Built on first use, so a listener can be added from another file's static initializer without
// depending on initialization order.
State& Shared() {
  static State state;
  return state;
}

// Every culture of the language table is known to the number formats; anything else falls back
// to en-US, like a language without an entry.
void InstallNumberCulture(std::string_view culture) {
  if (!Json::NumberCulture::SetCurrent(culture)) Json::NumberCulture::SetCurrent(kDefaultCulture);
}

}  // namespace

// Vietnamese deliberately shares "fr-FR" with French here, so a culture name cannot be mapped back
// to a single language.
const std::map<LanguageEnum, std::string_view>& Localization::CultureInfos() {
  static const std::map<LanguageEnum, std::string_view> cultures = {
      {LanguageEnum::zh, "zh-CN"}, {LanguageEnum::zht, "zh-TW"}, {LanguageEnum::en, "en-US"},
      {LanguageEnum::fr, "fr-FR"}, {LanguageEnum::vi, "fr-FR"},  {LanguageEnum::jp, "ja-JP"},
      {LanguageEnum::kr, "ko-KR"}, {LanguageEnum::de, "de-DE"},  {LanguageEnum::ru, "ru-RU"},
      {LanguageEnum::pt, "pt-PT"}, {LanguageEnum::es, "es-ES"},  {LanguageEnum::it, "it-IT"},
      {LanguageEnum::nl, "nl-NL"},
  };
  return cultures;
}

const std::map<LanguageEnum, std::string>& Localization::LanguagePath() {
  static const std::map<LanguageEnum, std::string> paths = [] {
    std::map<LanguageEnum, std::string> made;
    for (LanguageEnum language : AllLanguages())
      made[language] = LanguageName(language) + "/";
    // The loop has just given this entry the folder "unkonwn/"; it is replaced by the empty text
    // so that paths stay plain.
    made[LanguageEnum::unkonwn] = "";
    return made;
  }();
  return paths;
}

LanguageEnum Localization::Language() {
  return Shared().language;
}

void Localization::SetLanguage(LanguageEnum language) {
  State& state = Shared();
  Engine::Log::Info("设置语言:" + LanguageName(language));
  // Kept before the overwrite, because listeners receive both the old and the new language.
  const LanguageEnum old = state.language;
  state.language = language;
  const auto culture = CultureInfos().find(language);
  // A number outside the enumeration, say 1234, also ends up here with "en-US".
  state.cultureName = culture != CultureInfos().end() ? culture->second : kDefaultCulture;
  InstallNumberCulture(state.cultureName);
  // Comes last, so a listener that reloads texts already sees the new language, folder and number
  // culture.
  if (!state.onLanguageChanged.Empty()) state.onLanguageChanged.Invoke(old, language);
}

LanguageChange& Localization::OnLanguageChanged() {
  return Shared().onLanguageChanged;
}

LanguageEnum Localization::FromSystemLanguage(Engine::SystemLanguage language) {
  using Engine::SystemLanguage;
  switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
      return LanguageEnum::zh;
    case SystemLanguage::ChineseTraditional:
      return LanguageEnum::zht;
    case SystemLanguage::English:
      return LanguageEnum::en;
    case SystemLanguage::French:
      return LanguageEnum::fr;
    case SystemLanguage::Vietnamese:
      return LanguageEnum::vi;
    case SystemLanguage::Japanese:
      return LanguageEnum::jp;
    case SystemLanguage::Korean:
      return LanguageEnum::kr;
    case SystemLanguage::German:
      return LanguageEnum::de;
    case SystemLanguage::Russian:
      return LanguageEnum::ru;
    case SystemLanguage::Portuguese:
      return LanguageEnum::pt;
    case SystemLanguage::Spanish:
      return LanguageEnum::es;
    case SystemLanguage::Italian:
      return LanguageEnum::it;
    case SystemLanguage::Dutch:
      return LanguageEnum::nl;
    // Device languages without a case end here, which later means plain resource paths and the
    // "en-US" culture.
    default:
      return LanguageEnum::unkonwn;
  }
}

LanguageEnum Localization::SystemLang() {
  const Engine::StreamingAsset file = Res::UResources::LoadStreamingAsset(kLanguageFile);
  if (file.Ok()) {
    // Only a view into the file's bytes, valid because file lives until the function returns.
    std::string_view text = file.bytes;
    // Editors on Windows start a text file with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // Case matters here: "zh" followed by a line break is accepted, "ZH" is not. A file holding
    // "unkonwn" counts as a valid choice and is returned without asking the device.
    if (const std::optional<LanguageEnum> named = ParseLanguageEnum(text)) {
      Engine::Log::Info("使用StreamingAsset中的语言:" + Engine::ExcerptForLog(text) + " => " +
                        LanguageName(*named));
      return *named;
    }
    // A build with a broken language file still starts, in the device's language.
    Engine::Log::Error(
        "[Localization] \"{}\" holds '{}', which names no language; the system language is used",
        kLanguageFile, Engine::ExcerptForLog(text));
  }
  const Engine::SystemLanguage system = Engine::Application::SystemLanguage();
  const LanguageEnum mapped = FromSystemLanguage(system);
  Engine::Log::Info("没有找到StreamingAsset中的语言,使用系统语言:" +
                    std::string(Engine::SystemLanguageName(system)) + " => " + LanguageName(mapped));
  return mapped;
}

const std::string& Localization::CurrentPath() {
  // Both results are static strings, so the returned reference stays valid, but it keeps naming
  // the folder of the language that was current at the call.
  const auto found = LanguagePath().find(Shared().language);
  // A number outside the enumeration (a bad cast somewhere) has no folder: the plain paths.
  static const std::string none;
  return found != LanguagePath().end() ? found->second : none;
}

std::string Localization::ConvertAssetPath(std::string_view path) {
  // The folder already ends in "/", so "Data" under de becomes "de/Data" with nothing added
  // between.
  return CurrentPath() + std::string(path);
}

// These codes are not the culture names: under fr this gives "en_US" while CultureName gives
// "fr-FR".
std::string_view Localization::LanguageStr() {
  switch (Shared().language) {
    case LanguageEnum::zh:
      return "zh_CN";
    case LanguageEnum::zht:
      return "zh_TW";
    default:
      return "en_US";
  }
}

std::string_view Localization::CultureName() {
  return Shared().cultureName;
}

}  // namespace TavPlugin::Localization
