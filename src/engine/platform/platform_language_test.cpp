#include "engine/platform/platform_language.h"

#include <gtest/gtest.h>

#include <map>

namespace Engine {
namespace {

TEST(SystemLanguage, FromLocaleNames) {
  const struct {
    const char* locale;
    SystemLanguage expected;
  } cases[] = {
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh-Hant-CN", SystemLanguage::ChineseTraditional},  // the script decides, not the region
      {"zh", SystemLanguage::Chinese},
      {"en_US.UTF-8", SystemLanguage::English},
      {"en-GB", SystemLanguage::English},
      {"EN_us", SystemLanguage::English},
      {"fr_FR", SystemLanguage::French},
      {"vi_VN", SystemLanguage::Vietnamese},
      {"ja_JP.eucJP", SystemLanguage::Japanese},
      {"ko_KR", SystemLanguage::Korean},
      {"de_DE@euro", SystemLanguage::German},
      {"pt_BR", SystemLanguage::Portuguese},
      {"sr_RS@latin", SystemLanguage::SerboCroatian},
      {"nb_NO", SystemLanguage::Norwegian},
      {"cs_CZ", SystemLanguage::Czech},
      {"C", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},
      {"C.UTF-8", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
      {"xx_YY", SystemLanguage::Unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(SystemLanguageFromLocale(c.locale), c.expected);
  }
}

TEST(SystemLanguage, FromTheFirstSetVariableInGettextOrder) {
  using Environment = std::map<std::string, std::string>;
  const struct {
    const char* name;
    Environment environment;
    SystemLanguage expected;
  } cases[] = {
      {"LANGUAGE first",
       {{"LANGUAGE", "zh_TW:en"}, {"LANG", "en_US.UTF-8"}},
       SystemLanguage::ChineseTraditional},
      {"LC_ALL over LANG", {{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}}, SystemLanguage::Japanese},
      {"LC_MESSAGES over LANG", {{"LC_MESSAGES", "de_DE"}, {"LANG", "fr_FR"}}, SystemLanguage::German},
      {"empty values are unset",
       {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "zh_CN.UTF-8"}},
       SystemLanguage::ChineseSimplified},
      {"LANG alone", {{"LANG", "ru_RU.UTF-8"}}, SystemLanguage::Russian},
      {"nothing set", {}, SystemLanguage::Unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const EnvironmentLookup lookup = [&](std::string_view name) -> std::optional<std::string> {
      const auto found = c.environment.find(std::string(name));
      if (found == c.environment.end()) return std::nullopt;
      return found->second;
    };
    EXPECT_EQ(SystemLanguageFromEnvironment(lookup), c.expected);
  }
}

TEST(SystemLanguage, NamesAsTheGameLogsThem) {
  EXPECT_EQ(SystemLanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
  EXPECT_EQ(SystemLanguageName(SystemLanguage::Unknown), "Unknown");
}

}  // namespace
}  // namespace Engine
