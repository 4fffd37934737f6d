/*
 * Tests the language state: how names parse, how the device and an optional language file pick the
 * starting language, and what setting a language does to number culture, asset paths and
 * listeners. That state is process-wide, so the fixture's environment puts it back before and
 * after each test that changes it. The tests are mostly tables run through one loop, where a row
 * starts from the language the row before left. Log lines count as behaviour, so a capture is
 * opened before the call it watches.
 */
#include "foundation/localization/localization.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/log_excerpt.h"
#include "engine/platform/platform.h"
#include "foundation/json/number_culture.h"
#include "foundation/localization/localization_test_support.h"

namespace TavPlugin::Localization {
namespace {

using Engine::SystemLanguage;
namespace Json = TavPlugin::Data::Json;

class LocalizationTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture object per test, so the environment's constructor and destructor
  // run around each body and keep listeners, language and the faked device language from leaking
  // into the next test.
  Testing::LocalizationTestEnvironment env;
};

TEST(LanguageEnumTest, NamesParseBackToTheirLanguage) {
  // A language whose name does not parse back fails here without a row of its own.
  for (LanguageEnum language : AllLanguages()) {
    EXPECT_EQ(ParseLanguageEnum(LanguageName(language)), language) << LanguageName(language);
  }
  // Surrounding blanks are dropped, but case counts unless ignoreCase is set. "unknown" fails even
  // then, because the enumerator is spelled unkonwn; nullopt means "names no language" and is not
  // the same as that enumerator.
  const struct {
    const char* text;
    bool ignoreCase;
    std::optional<LanguageEnum> parsed;
  } cases[] = {
      {" zht\r\n", false, LanguageEnum::zht}, {"ZH", false, std::nullopt},   {"ZH", true, LanguageEnum::zh},
      {"unknown", true, std::nullopt},        {"1000", false, std::nullopt}, {"", false, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseLanguageEnum(c.text, c.ignoreCase), c.parsed) << c.text;
  // A value outside the enumerators prints as its number, so it stays recognisable in a message.
  EXPECT_EQ(LanguageName(static_cast<LanguageEnum>(42)), "42");
}

TEST(LocalizationTables, SystemLanguagesMapToTheGamesLanguages) {
  // The mapping is many to one: Chinese and ChineseSimplified both give zh, and a language the
  // game lacks, such as Czech, gives unkonwn. It cannot be inverted.
  const std::pair<SystemLanguage, LanguageEnum> cases[] = {
      {SystemLanguage::Chinese, LanguageEnum::zh},
      {SystemLanguage::ChineseSimplified, LanguageEnum::zh},
      {SystemLanguage::ChineseTraditional, LanguageEnum::zht},
      {SystemLanguage::English, LanguageEnum::en},
      {SystemLanguage::French, LanguageEnum::fr},
      {SystemLanguage::Vietnamese, LanguageEnum::vi},
      {SystemLanguage::Japanese, LanguageEnum::jp},
      {SystemLanguage::Korean, LanguageEnum::kr},
      {SystemLanguage::German, LanguageEnum::de},
      {SystemLanguage::Russian, LanguageEnum::ru},
      {SystemLanguage::Portuguese, LanguageEnum::pt},
      {SystemLanguage::Spanish, LanguageEnum::es},
      {SystemLanguage::Italian, LanguageEnum::it},
      {SystemLanguage::Dutch, LanguageEnum::nl},
      {SystemLanguage::Czech, LanguageEnum::unkonwn},
      {SystemLanguage::Unknown, LanguageEnum::unkonwn},
  };
  for (const auto& [system, language] : cases) {
    EXPECT_EQ(Localization::FromSystemLanguage(system), language) << Engine::SystemLanguageName(system);
  }
}

TEST_F(LocalizationTest, SystemLangWithoutLanguageFileFollowsTheDevice) {
  Engine::LogCapture log;
  Engine::Application::SetSystemLanguage(SystemLanguage::Czech);
  EXPECT_EQ(Localization::SystemLang(), LanguageEnum::unkonwn);
  EXPECT_TRUE(log.Contains("没有找到StreamingAsset中的语言,使用系统语言:Czech => unkonwn"));
  // The second answer must differ from the first, so the device language has to be asked on each
  // call and not remembered.
  Engine::Application::SetSystemLanguage(SystemLanguage::ChineseTraditional);
  EXPECT_EQ(Localization::SystemLang(), LanguageEnum::zht);
}

TEST_F(LocalizationTest, SystemLangFromTheLanguageFile) {
  // No file below names en, so an expected en can only have come from the device.
  Engine::Application::SetSystemLanguage(SystemLanguage::English);
  // The second row starts with a UTF-8 byte order mark, which must vanish from both the parsed
  // name and the logged one. The last row shows that the file's name is matched with case, unlike
  // a parse with ignoreCase.
  const struct {
    const char* contents;
    LanguageEnum expected;
    const char* logged;
  } cases[] = {
      {"zh", LanguageEnum::zh, "使用StreamingAsset中的语言:zh => zh"},
      // blanks around the name are allowed, and escaped in the log line
      {"\xEF\xBB\xBFzht\n", LanguageEnum::zht, "使用StreamingAsset中的语言:zht\\n => zht"},
      // A file that names no language must not stop the game: the device decides.
      {"Chinese", LanguageEnum::en, "names no language"},
      {"ZH", LanguageEnum::en, "names no language"},
  };
  for (const auto& c : cases) {
    Engine::LogCapture log;
    env.WriteBuiltIn("StreamingAssets/language.txt", c.contents);
    EXPECT_EQ(Localization::SystemLang(), c.expected) << c.contents;
    EXPECT_TRUE(log.Contains(c.logged)) << c.contents;
  }
  // A downloaded "language" replaces the shipped file.
  env.Download("language", "jp");
  // The shipped file still holds "ZH" from the last row, which would give en, so jp proves that
  // the download was read.
  EXPECT_EQ(Localization::SystemLang(), LanguageEnum::jp);
}

TEST_F(LocalizationTest, ABrokenLanguageFileIsQuotedShortOnOneLine) {
  Engine::Application::SetSystemLanguage(SystemLanguage::English);
  // Say, a save file copied over it by mistake: binary, with line breaks, 20 KB.
  std::string contents = "PK\x03\x04\n\x1b[2J";
  // Starts with 9 bytes and adds 15 per round, ending at 20004. The literal is split because a "b"
  // directly after \xFE would be read as another hex digit.
  while (contents.size() < 20000)
    contents +=
        "\xFF\xFE"
        "broken line\r\n";
  env.WriteBuiltIn("StreamingAssets/language.txt", contents);
  Engine::LogCapture log;
  EXPECT_EQ(Localization::SystemLang(), LanguageEnum::en);
  // Without this flag the loop would pass when the expected line was never logged.
  bool found = false;
  for (const Engine::LogLine& line : log.Lines()) {
    if (line.text.find("names no language") == std::string::npos) continue;
    found = true;
    // The limit grows with the excerpt size, not with the file, and leaves room for escapes and
    // the message's own words.
    EXPECT_LT(line.text.size(), 2 * Engine::kLogExcerptBytes + 200) << line.text;
    EXPECT_EQ(line.text.find_first_of("\n\r\x1b"), std::string::npos) << line.text;
    EXPECT_NE(line.text.find("PK\\u0003\\u0004\\n\\u001B[2J\\xFF\\xFEbroken line"), std::string::npos)
        << line.text;
    // The full size, here "(20004 bytes)", tells the reader how much the excerpt left out.
    EXPECT_NE(line.text.find("(" + std::to_string(contents.size()) + " bytes)"), std::string::npos)
        << line.text;
  }
  EXPECT_TRUE(found);
}

TEST_F(LocalizationTest, SettingTheLanguageInstallsItsCulture) {
  // The comma rows stand between point rows, so the separator has to change in both directions. vi
  // deliberately expects fr-FR, and unkonwn falls back to en-US.
  const struct {
    LanguageEnum language;
    const char* culture;
    char decimalSeparator;
  } cases[] = {
      {LanguageEnum::zh, "zh-CN", '.'},      {LanguageEnum::zht, "zh-TW", '.'},
      {LanguageEnum::en, "en-US", '.'},      {LanguageEnum::de, "de-DE", ','},
      {LanguageEnum::vi, "fr-FR", ','},      {LanguageEnum::jp, "ja-JP", '.'},
      {LanguageEnum::unkonwn, "en-US", '.'},
  };
  for (const auto& c : cases) {
    Engine::LogCapture log;
    Localization::SetLanguage(c.language);
    EXPECT_EQ(Localization::Language(), c.language);
    EXPECT_EQ(Localization::CultureName(), c.culture) << LanguageName(c.language);
    // Reads the shared culture that dictionary texts are formatted with, so recording the
    // culture's name alone would not pass.
    EXPECT_EQ(Json::NumberCulture::Current().DecimalSeparator(), c.decimalSeparator)
        << LanguageName(c.language);
    EXPECT_TRUE(log.Contains("设置语言:" + LanguageName(c.language)));
  }
}

TEST_F(LocalizationTest, EverySetRaisesTheChangeEventEvenWithoutAChange) {
  std::vector<std::pair<LanguageEnum, LanguageEnum>> changes;
  // The handler refers to a local that dies before the fixture does. The environment's reset must
  // therefore clear the listeners before it sets the language, or that set would call into a dead
  // vector.
  Localization::OnLanguageChanged().Add(
      [&](LanguageEnum from, LanguageEnum to) { changes.emplace_back(from, to); });
  Localization::Init(LanguageEnum::zh);
  Localization::SetLanguage(LanguageEnum::zh);
  Localization::SetLanguage(LanguageEnum::en);
  // Init raises the event like any set. The first pair starts at unkonwn because the environment
  // reset the language.
  EXPECT_EQ(changes,
            (std::vector<std::pair<LanguageEnum, LanguageEnum>>{{LanguageEnum::unkonwn, LanguageEnum::zh},
                                                                {LanguageEnum::zh, LanguageEnum::zh},
                                                                {LanguageEnum::zh, LanguageEnum::en}}));
}

TEST_F(LocalizationTest, PathsAndCodesFollowTheLanguage) {
  // unkonwn adds no folder. kr has a folder of its own but shares the code en_US, so folder and
  // code are separate mappings.
  const struct {
    LanguageEnum language;
    const char* converted;
    const char* code;
  } cases[] = {
      {LanguageEnum::unkonwn, "UI/MainBoard", "en_US"}, {LanguageEnum::zh, "zh/UI/MainBoard", "zh_CN"},
      {LanguageEnum::zht, "zht/UI/MainBoard", "zh_TW"}, {LanguageEnum::en, "en/UI/MainBoard", "en_US"},
      {LanguageEnum::kr, "kr/UI/MainBoard", "en_US"},
  };
  for (const auto& c : cases) {
    Localization::SetLanguage(c.language);
    EXPECT_EQ(Localization::ConvertAssetPath("UI/MainBoard"), c.converted);
    EXPECT_EQ(Localization::LanguageStr(), c.code) << LanguageName(c.language);
  }
  EXPECT_EQ(Localization::LanguagePath().size(), AllLanguages().size());
  // The en-US that CultureName gives for unkonwn is thus a fallback and not an entry; a direct
  // lookup in this map must expect a miss.
  EXPECT_FALSE(Localization::CultureInfos().contains(LanguageEnum::unkonwn));
}

}  // namespace
}  // namespace TavPlugin::Localization
