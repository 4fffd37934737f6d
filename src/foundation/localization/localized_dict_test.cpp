/*
 * Follows dictionary texts from JSON files in a test resource folder to the strings a lookup
 * returns. The fixture writes the files and chooses zh, because resources are searched in the
 * current language's folder first; each test then loads what it needs and asks by key. The
 * dictionary is one shared object, emptied by the environment around each test. Bad input is
 * judged by both the returned text and the log.
 */
#include "foundation/localization/localized_dict.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/log_excerpt.h"
#include "foundation/localization/l_string.h"
#include "foundation/localization/localization_test_support.h"
#include "foundation/localization/localized_util.h"

namespace TavLocalization {
namespace {

using TavPlugin::Localization::LanguageEnum;
using TavPlugin::Localization::Localization;

// Counts lines, not occurrences, so a test can demand exactly one report where Contains would also
// accept several.
int CountLines(const Engine::LogCapture& log, std::string_view text) {
  int count = 0;
  for (const Engine::LogLine& line : log.Lines())
    count += line.text.find(text) != std::string::npos ? 1 : 0;
  return count;
}

class LocalizedDictTest : public ::testing::Test {
 protected:
  // Only writes files and sets the language; loading is left to the tests so that they can open a
  // log capture first.
  void SetUp() override {
    env.WriteBuiltIn("zh/RuvoText.json", R"({"RUVO_LOGIN": "登录"})");
    env.WriteBuiltIn("zh/ScriptText.json",
                     R"({"ADD_COIN": "获得金币 +{0}", "TWO_LINES": "第一行$$$第二行", "SHARED": "script",
                         "EMPTY": "", "BRACES": "{0} and {1}"})");
    // SHARED is also in the script dictionary, which LoadAll reads earlier, so "prefab" is the
    // text that must win.
    env.WriteBuiltIn("zh/UIPrefabText.json", R"({"SHARED": "prefab", "TITLE": "标题"})");
    Localization::Init(LanguageEnum::zh);
  }
  // The order matters: a later dictionary overrides the keys of an earlier one.
  static void LoadAll() {
    LString::Load_RuvoText();
    LString::Load_ScriptText();
    LString::Load_UIPrefabText();
  }

  TavPlugin::Testing::LocalizationTestEnvironment env;
};

TEST_F(LocalizedDictTest, LaterDictionariesOverrideEarlierOnesWithOneErrorEach) {
  Engine::LogCapture log;
  LoadAll();
  EXPECT_EQ(LocalizedUtil::T("RUVO_LOGIN"), "登录");
  EXPECT_EQ(LocalizedUtil::T("TITLE"), "标题");
  EXPECT_EQ(LocalizedUtil::T("SHARED"), "prefab");
  EXPECT_EQ(CountLines(log, "发现重复的key"), 1);
  EXPECT_TRUE(log.Contains("发现重复的keySHARED,将替换该key对应的值"));
}

TEST_F(LocalizedDictTest, LookupFormatsAndRestoresLineBreaks) {
  LoadAll();
  // Surplus arguments are no fault, as the TITLE row shows. Line breaks are restored after the
  // formatting step, whether or not it ran.
  const struct {
    const char* key;
    std::vector<FormatArg> args;
    const char* expected;
  } cases[] = {
      {"ADD_COIN", {150}, "获得金币 +150"},
      {"ADD_COIN", {}, "获得金币 +{0}"},  // without arguments the text is not formatted
      {"TITLE", {1, 2}, "标题"},
      {"TWO_LINES", {}, "第一行\r\n第二行"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LocalizedUtil::T(c.key, c.args), c.expected) << c.key;
}

TEST_F(LocalizedDictTest, MissingKeysAndEmptyTextsGiveTheKeyAndOneErrorPerCall) {
  LoadAll();
  Engine::LogCapture log;
  EXPECT_EQ(LocalizedUtil::T("NO_SUCH_KEY"), "NO_SUCH_KEY");
  EXPECT_EQ(LocalizedUtil::T("NO_SUCH_KEY", {1}), "NO_SUCH_KEY");
  // The key exists, but an empty text is treated like a missing one.
  EXPECT_EQ(LocalizedUtil::T("EMPTY"), "EMPTY");
  // Two lookups give two lines: a miss is not remembered, and arguments make no difference to it.
  EXPECT_EQ(CountLines(log, "没有找到相应的本地化字符串:NO_SUCH_KEY"), 2);
  EXPECT_TRUE(log.Contains("没有找到相应的本地化字符串:EMPTY"));

  // Nothing is loaded again on demand, so a key from the files now misses like any other.
  LocalizedDict::Ins().UnLoad();
  EXPECT_EQ(LocalizedUtil::T("TITLE"), "TITLE");
}

TEST_F(LocalizedDictTest, TextsWhoseItemsDoNotFitAreLoggedAndShownUnformatted) {
  LoadAll();
  Engine::LogCapture log;
  // {1} has no argument, so the whole text comes back untouched, not half filled as "one and {1}".
  EXPECT_EQ(LocalizedUtil::T("BRACES", {"one"}), "{0} and {1}");
  EXPECT_TRUE(log.Contains("The text of 'BRACES' does not fit its 1 argument(s)"));
}

TEST_F(LocalizedDictTest, BrokenAndMissingDictionariesAreLogged) {
  // These files lie outside the zh folder and are found through the fallback to the plain path.
  // The number under COUNT stops the reading: FIRST is already stored, LAST is never reached.
  env.WriteBuiltIn("Broken.json", R"({"FIRST": "kept", "COUNT": 3, "LAST": "never read"})");
  env.WriteBuiltIn("List.json", R"(["not", "an", "object"])");
  Engine::LogCapture log;
  LocalizedDict::Ins().Load("Broken");
  EXPECT_EQ(LocalizedUtil::T("FIRST"), "kept");
  EXPECT_FALSE(LocalizedDict::Ins().Dict().contains("LAST"));
  EXPECT_TRUE(log.Contains("The text dictionary 'Broken' is broken"));
  LocalizedDict::Ins().Load("List");
  EXPECT_TRUE(log.Contains("The text dictionary 'List' is broken"));
  LocalizedDict::Ins().Load("Absent");
  EXPECT_TRUE(log.Contains("没有找到当前语言对应的资源Absent"));
  // Only FIRST is left: the array and the absent resource neither added texts nor cleared earlier
  // ones.
  EXPECT_EQ(LocalizedDict::Ins().Dict().size(), 1u);
}

TEST_F(LocalizedDictTest, ARepeatedKeyInsideOneFileIsReportedToo) {
  env.WriteBuiltIn("Twice.json", R"({"KEY": "first", "KEY": "second"})");
  Engine::LogCapture log;
  LocalizedDict::Ins().Load("Twice");
  EXPECT_EQ(LocalizedUtil::T("KEY"), "second");
  EXPECT_TRUE(log.Contains("发现重复的keyKEY"));
}

// A dictionary is a file anyone may edit by hand: what the log quotes from it stays one short line.
TEST_F(LocalizedDictTest, WhatTheLogQuotesFromADictionaryStaysShortOnOneLine) {
  // The same key twice: here with a real line feed, as the dictionary stores it, and below as JSON
  // source with quotes and an escaped one.
  const std::string longKey = "KEY\n" + std::string(5000, 'k');
  const std::string keyInJson = "\"KEY\\n" + std::string(5000, 'k') + "\"";
  env.WriteBuiltIn("Twice.json", "{" + keyInJson + ": \"a\", " + keyInJson + ": \"b\"}");
  env.WriteBuiltIn("Broken.json", "{" + keyInJson + ": 3}");
  Engine::LogCapture log;
  LocalizedDict::Ins().Load("Twice");
  LocalizedDict::Ins().Load("Broken");
  int quoted = 0;
  for (const Engine::LogLine& line : log.Lines()) {
    if (line.text.find("KEY") == std::string::npos) continue;
    ++quoted;
    EXPECT_LT(line.text.size(), 2 * Engine::kLogExcerptBytes + 200) << line.text;
    EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
    EXPECT_NE(line.text.find("KEY\\nkkk"), std::string::npos) << line.text;
  }
  // One line reports the repeated key, the other the number in Broken, which fails before its key
  // could count as a repeat.
  EXPECT_EQ(quoted, 2);
  // Shortening and escaping touch the log alone; the stored key keeps its full length and its line
  // feed.
  EXPECT_TRUE(LocalizedDict::Ins().Dict().contains(longKey));
}

TEST(LocalizedUtilTest, LineBreaksAndScripts) {
  // The pair "\r\n" gives one mark, not two.
  EXPECT_EQ(LocalizedUtil::ReplaceNewLine("a\r\nb\rc\nd"), "a$$$b$$$c$$$d");
  // Two dollar signs are no mark and stay as they are.
  EXPECT_EQ(LocalizedUtil::RecoverNewLine("a$$$b$$"), "a\r\nb$$");
  // An ideograph satisfies both checks, a Latin letter only the second, and digits or signs
  // neither.
  const struct {
    const char* text;
    bool chinese;
    bool chineseOrEnglish;
  } cases[] = {
      {"金币", true, true},    {"coins 100", false, true},
      {"100 ×", false, false}, {"ｃｏｉｎ", false, false},  // full-width letters are neither
      {"龥", true, true},                                   // U+9FA5, the last of the block
      {"龦", false, false},                                 // U+9FA6, just past it
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LocalizedUtil::ContainChinese(c.text), c.chinese) << c.text;
    EXPECT_EQ(LocalizedUtil::ContainChineseOrEnglish(c.text), c.chineseOrEnglish) << c.text;
  }
}

}  // namespace
}  // namespace TavLocalization
