/*
 * Checks how scripted answers are read: full scripts, broken text, members of the wrong kind,
 * purchase lookup, and the choice of file. Most tests feed JSON text straight to ParseNativeScript
 * and compare the resulting fields, while the file tests go through LoadNativeScript or
 * DefaultNativeScriptPath. Engine::LogCapture is used where the warning, or its absence, is part
 * of the expected behaviour.
 */
#include "platform/desktop/native_script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/log.h"

namespace Platform::Desktop {
namespace {

// Every value in this script differs from its default, so a member that is not read makes its
// check fail. "Purchases" is present but its outcome is checked in the tests further down.
TEST(NativeScriptTest, ReadsEveryScriptedAnswer) {
  const NativeScript script = ParseNativeScript(R"({
    "Config": {"is_level": 5}, "LoginData": {"uid": "7"}, "ChannelName": "steam", "PkgType": "base",
    "DeviceID": "abc", "DeviceInfo": {"model": "Test"}, "VideoReady": true, "Video": "finished",
    "Inter": "cancelled", "Purchases": {"coins_1": true}, "Restore": true,
    "SubscriptionAvailable": true, "Prices": {"coins_1": "$0.99"}, "Login": {"type": "guest"},
    "DuplicateAnswers": true, "VideoSeconds": 1.5})");
  EXPECT_EQ(script.config->ToString(), R"({"is_level":5})");
  // ASSERT stops the test here on a null pointer, because the next line dereferences it.
  ASSERT_TRUE(script.loginData);
  EXPECT_EQ(script.loginData->ToString(), R"({"uid":"7"})");
  EXPECT_EQ(script.channelName, "steam");
  EXPECT_EQ(script.pkgType, "base");
  EXPECT_EQ(script.deviceId, "abc");
  EXPECT_EQ(script.deviceInfo->ToString(), R"({"model":"Test"})");
  EXPECT_TRUE(script.videoReady);
  EXPECT_EQ(script.video, AdOutcome::Finished);
  EXPECT_EQ(script.inter, AdOutcome::Cancelled);
  EXPECT_EQ(script.restore, PurchaseOutcome::Finished);
  EXPECT_TRUE(script.subscriptionAvailable);
  EXPECT_EQ(script.prices->ToString(), R"({"coins_1":"$0.99"})");
  ASSERT_TRUE(script.login);
  EXPECT_EQ(script.login->ToString(), R"({"type":"guest"})");
  EXPECT_TRUE(script.duplicateAnswers);
  EXPECT_EQ(script.videoSeconds, 1.5);
}

// The string "30" is refused like -1: numbers inside quotes are not converted.
TEST(NativeScriptTest, VideoSecondsMustBeAFiniteCountOfZeroOrMore) {
  const struct {
    const char* script;
    std::optional<double> seconds;
  } cases[] = {{"{}", std::nullopt},
               {R"({"VideoSeconds": 0})", 0.0},
               {R"({"VideoSeconds": 30})", 30.0},
               {R"({"VideoSeconds": -1})", std::nullopt},
               {R"({"VideoSeconds": "30"})", std::nullopt}};
  for (const auto& each : cases) {
    // A new capture for each case keeps the warning of one case from counting for the next.
    Engine::LogCapture log;
    EXPECT_EQ(ParseNativeScript(each.script).videoSeconds, each.seconds) << each.script;
    // A warning is expected when a member was given but no value came out. "{}" has size 2, so its
    // absent member must stay silent; 0 is a present optional, so it must not warn either.
    EXPECT_EQ(log.Contains("\"VideoSeconds\""), std::string_view(each.script).size() > 2 && !each.seconds)
        << each.script;
  }
}

TEST(NativeScriptTest, BrokenTextGivesThePhoneWithoutServices) {
  // The cases mix text that is cut off or empty with JSON that is complete but no object; both
  // kinds must give the same defaults and the same warning.
  for (const std::string text : {"", "[1, 2]", "{\"Video\": ", "\"text\"", "null"}) {
    Engine::LogCapture log;
    const NativeScript script = ParseNativeScript(text);
    EXPECT_FALSE(script.videoReady) << text;
    EXPECT_EQ(script.video, AdOutcome::Cancelled) << text;
    EXPECT_FALSE(script.PurchaseSucceeds("coins_1")) << text;
    EXPECT_FALSE(script.login) << text;
    // Dereferencing config also relies on it being an empty object, not null, after a failed
    // parse.
    EXPECT_EQ(script.config->Count(), 0) << text;
    EXPECT_TRUE(log.Contains("not a JSON object")) << text;
  }
}

TEST(NativeScriptTest, MembersOfTheWrongKindKeepTheirDefaults) {
  Engine::LogCapture log;
  // "watched" has the right kind but is no known word, and must be treated like the members whose
  // kind is wrong.
  const NativeScript script = ParseNativeScript(
      R"({"VideoReady": "yes", "Video": "watched", "Config": [1], "ChannelName": 3, "Login": "guest"})");
  EXPECT_FALSE(script.videoReady);
  EXPECT_EQ(script.video, AdOutcome::Cancelled);
  EXPECT_EQ(script.config->Count(), 0);
  EXPECT_EQ(script.channelName, "desktop");
  EXPECT_FALSE(script.login);
  EXPECT_TRUE(log.Contains("\"VideoReady\""));
  EXPECT_TRUE(log.Contains("\"Video\""));
}

TEST(NativeScriptTest, PurchasesFallBackToTheStarEntry) {
  struct Case {
    std::string purchases;
    std::string storeId;
    bool succeeds;
  };
  // The third case shows that an id's own false wins over a true "*". "yes" is an unknown word and
  // fails, and the last case asks for an empty id in an empty object.
  for (const Case& c :
       {Case{R"({"a": true})", "a", true}, Case{R"({"a": true})", "b", false},
        Case{R"({"a": false, "*": true})", "a", false}, Case{R"({"a": false, "*": true})", "b", true},
        Case{R"({"a": "yes"})", "a", false}, Case{"{}", "", false}}) {
    const NativeScript script = ParseNativeScript(R"({"Purchases": )" + c.purchases + "}");
    EXPECT_EQ(script.PurchaseSucceeds(c.storeId), c.succeeds) << c.purchases << " " << c.storeId;
  }
}

TEST(NativeScriptTest, PurchasesAndRestoreTakeTheirOutcomeWords) {
  struct Case {
    std::string word;
    PurchaseOutcome outcome;
  };
  for (const Case& c :
       {Case{"true", PurchaseOutcome::Finished}, Case{"false", PurchaseOutcome::Failed},
        Case{R"("finished")", PurchaseOutcome::Finished}, Case{R"("cancelled")", PurchaseOutcome::Cancelled},
        Case{R"("failed")", PurchaseOutcome::Failed}, Case{R"("bought")", PurchaseOutcome::Failed},
        Case{"3", PurchaseOutcome::Failed}}) {
    // The same word goes into both places because they share one set of words. "bought" and 3 give
    // Failed by two routes: the purchase lookup falls back to it, and restore keeps its default.
    const NativeScript script =
        ParseNativeScript(R"({"Purchases": {"a": )" + c.word + R"(}, "Restore": )" + c.word + "}");
    EXPECT_EQ(script.PurchaseOutcomeOf("a"), c.outcome) << c.word;
    EXPECT_EQ(script.restore, c.outcome) << c.word;
  }
}

// The load ends at the size query, so the warning checked is the one for a missing file, not the
// one for bad JSON.
TEST(NativeScriptTest, AMissingFileGivesTheDefaults) {
  Engine::LogCapture log;
  const NativeScript script = LoadNativeScript("/nonexistent/native_script.json");
  EXPECT_FALSE(script.videoReady);
  EXPECT_TRUE(log.Contains("no scripted answers"));
}

TEST(NativeScriptTest, TheEnvironmentNamesAnotherFile) {
  const char* before = std::getenv("GAME_NATIVE_SCRIPT");
  // The text is copied because setenv may invalidate the pointer from getenv; before is afterwards
  // only compared with null, to tell an unset variable from an empty one.
  const std::string saved = before != nullptr ? before : "";
  setenv("GAME_NATIVE_SCRIPT", "/tmp/my_script.json", 1);
  EXPECT_EQ(DefaultNativeScriptPath(), std::filesystem::path("/tmp/my_script.json"));
  setenv("GAME_NATIVE_SCRIPT", "", 1);
  EXPECT_EQ(DefaultNativeScriptPath().filename(), "native_script.json");
  EXPECT_EQ(DefaultNativeScriptPath().parent_path().filename(), "Desktop");
  // The environment belongs to the whole process, so it is put back for later tests. The checks
  // above use EXPECT, which lets the test run on to this point after a failure.
  if (before != nullptr) {
    setenv("GAME_NATIVE_SCRIPT", saved.c_str(), 1);
  } else {
    unsetenv("GAME_NATIVE_SCRIPT");
  }
}

TEST(NativeScriptTest, TheShippedFileParsesWithoutComplaint) {
  // The capture must exist before the load, or warnings from it would be missed.
  Engine::LogCapture log;
  const NativeScript script =
      LoadNativeScript(std::filesystem::path(GAME_RESOURCES_DIR) / "Desktop" / "native_script.json");
  // No lines means that the file was found and each member present was accepted. An unknown word
  // inside "Purchases" would not show here, since parsing does not look at those entries.
  EXPECT_TRUE(log.Lines().empty());
  // Both values differ from the defaults, so the shipped file has to supply them.
  EXPECT_TRUE(script.videoReady);
  EXPECT_EQ(script.video, AdOutcome::Finished);
}

}  // namespace
}  // namespace Platform::Desktop
