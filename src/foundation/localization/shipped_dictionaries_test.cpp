// The text dictionaries that ship in resources/: every language loads its three dictionaries
// cleanly, and every language has the same keys, so no screen shows a bare key in one language.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "foundation/json/number_culture.h"
#include "foundation/localization/l_string.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_dict.h"
#include "foundation/localization/localized_util.h"

namespace TavLocalization {
namespace {

using TavPlugin::Localization::LanguageEnum;
using TavPlugin::Localization::Localization;

std::set<std::string> LoadLanguage(LanguageEnum language, Engine::LogCapture& log) {
  Localization::SetLanguage(language);
  LocalizedDict::Ins().UnLoad();
  log.Clear();
  LString::Load_RuvoText();
  LString::Load_ScriptText();
  LString::Load_UIPrefabText();
  std::set<std::string> keys;
  for (const auto& [key, text] : LocalizedDict::Ins().Dict())
    keys.insert(key);
  return keys;
}

TEST(ShippedDictionaries, EveryLanguageLoadsTheSameKeysWithoutErrors) {
  Engine::Application::SetResourcesFolder(GAME_RESOURCES_DIR);
  Engine::LogCapture log;
  const std::set<std::string> chinese = LoadLanguage(LanguageEnum::zh, log);
  EXPECT_TRUE(chinese.contains("UI_PLAYERMODULE_ADDCOIN"));
  for (LanguageEnum language : {LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en}) {
    const std::set<std::string> keys = LoadLanguage(language, log);
    for (const Engine::LogLine& line : log.Lines()) {
      EXPECT_LT(line.level, Engine::LogLevel::Warning) << line.text;
    }
    EXPECT_EQ(keys, chinese);
    // The toasts are formatted with at most two values (the locked prop's name and its level);
    // a text that cannot take them would be logged.
    for (const std::string& key : keys)
      LocalizedUtil::T(key, {30, 3});
    for (const Engine::LogLine& line : log.Lines())
      EXPECT_LT(line.level, Engine::LogLevel::Error) << line.text;
  }
  LocalizedDict::Ins().UnLoad();
  Localization::SetLanguage(LanguageEnum::unkonwn);
  TavPlugin::Data::Json::NumberCulture::SetCurrent("en-US");
  Engine::Resources::UnloadAll();
  Engine::Application::SetResourcesFolder({});
}

}  // namespace
}  // namespace TavLocalization
