#pragma once
// Localization: the game's current language. The menu picks one at boot and calls Init before
// anything else loads; from then on the language decides which folder localized resources come
// from (LResources) and which culture numbers are written in.
//
//   Localization::Init(LanguageEnum::zh);
//   Localization::ConvertAssetPath("UI/MainBoard");   // "zh/UI/MainBoard"
//   Localization::OnLanguageChanged().Add([](LanguageEnum from, LanguageEnum to) { ... });
//
// The language starts as `unkonwn`: no folder prefix, and no culture installed until Init.
// Main thread only.

#include <map>
#include <string>
#include <string_view>

#include "engine/events/multicast_callback.h"
#include "engine/platform/platform_language.h"
#include "foundation/localization/language_enum.h"

namespace TavPlugin::Localization {

// Raised with the old and the new language.
using LanguageChange = Engine::MulticastCallback<void(LanguageEnum oldLanguage, LanguageEnum newLanguage)>;

class Localization {
 public:
  // --- The current language ---
  static void Init(LanguageEnum language) { SetLanguage(language); }
  static LanguageEnum Language();
  // Logs "设置语言:<name>", stores the language, installs its culture ("en-US" for a language
  // without one, such as `unkonwn`) and raises OnLanguageChanged, also when the language did
  // not change: listeners use it to refresh their texts.
  static void SetLanguage(LanguageEnum language);
  static LanguageChange& OnLanguageChanged();

  // --- Choosing a language at start-up ---
  // Read afresh each time: the language named by the streaming asset "language.txt" when there
  // is one (a build that ships it fixes its language), else the device's system language. A
  // "language.txt" that names no language is logged and the system language is used.
  static LanguageEnum SystemLang();
  // The game's language for a device language; `unkonwn` for one the game has no entry for.
  static LanguageEnum FromSystemLanguage(Engine::SystemLanguage language);

  // --- Paths and codes of the current language ---
  // The language's resource folder: its name and "/", empty for `unkonwn`.
  static const std::string& CurrentPath();
  // CurrentPath followed by path: "UI/MainBoard" is "zh/UI/MainBoard" under `zh`.
  static std::string ConvertAssetPath(std::string_view path);
  // "zh_CN" for `zh`, "zh_TW" for `zht`, "en_US" for every other language (the code the
  // redeem-code request sends).
  static std::string_view LanguageStr();
  // The culture the current language installed ("fr-FR" for `vi`); empty before the first
  // SetLanguage.
  static std::string_view CultureName();

  // --- Tables ---
  // Language to culture name; `unkonwn` has no entry.
  static const std::map<LanguageEnum, std::string_view>& CultureInfos();
  // Every language to its folder, `unkonwn` to the empty text.
  static const std::map<LanguageEnum, std::string>& LanguagePath();
};

}  // namespace TavPlugin::Localization
