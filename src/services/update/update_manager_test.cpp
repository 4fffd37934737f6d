#include "services/update/update_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/resources/text_asset.h"
#include "foundation/resources/u_resources.h"
#include "services/update/update_test_support.h"

namespace TavPlugin::Update::Testing {
namespace {

using Data::Json::JObject;
using Data::Json::MakeToken;

std::string TextOf(std::string_view path) {
  const Engine::TextAsset* asset = Res::UResources::Load<Engine::TextAsset>(path);
  return asset != nullptr ? std::string(asset->Text()) : std::string("<null>");
}

TEST_F(UpdateTest, AFirstStartSendsLevelZeroFetchesEveryPatchAndTheLoaderPrefersThem) {
  resources_.Write("UI/Help.txt", "built-in help");
  EXPECT_EQ(Manager().PatchVersionCode(), -1) << "before Init";
  Manager().Init(kVersionCode);
  EXPECT_EQ(Manager().PatchVersionCode(), -1) << "a new empty index";

  const AnswerPatch help = Offer("UI_!_Help", 2, "patched help");
  const AnswerPatch data = Offer("Data", 1, "patched data");
  Publish(2, 3, {help, data});
  auto custom = MakeToken<JObject>();
  custom->Set("appId", "app");
  custom->Set("udid", "device");
  Check(custom);
  ASSERT_TRUE(RunUntilHeard("FindPatchUpdate"));
  const auto sent = Checks().at(0);
  EXPECT_EQ((*sent)["version"]->OptInt(), kVersionCode);
  EXPECT_EQ((*sent)["patchVersion"]->OptInt(-1), 0);
  EXPECT_EQ((*sent)["appId"]->OptString(), "app");
  EXPECT_EQ((*sent)["udid"]->OptString(), "device");

  Manager().GotoPatchUpdate();
  ASSERT_TRUE(RunUntilHeard("PassUpdate"));
  EXPECT_EQ(listener_->events, (std::vector<std::string>{"FindPatchUpdate news 24", "DownloadFinish",
                                                         "VerifyStart", "VerifySuccess", "PassUpdate"}));
  EXPECT_EQ(Fetches(), (std::vector<std::string>{"UI_!_Help?v=2", "Data?v=1"}));
  // Each patch ends at 1 exactly once, in turn.
  std::vector<std::string> finished;
  for (const auto& report : listener_->ProgressReports()) {
    EXPECT_EQ(report.total, 2);
    const std::string entry = report.name + " " + std::to_string(report.current);
    // A transfer that has all its bytes may say 1 in the frame before its answer.
    if (report.progress == 1.0f && (finished.empty() || finished.back() != entry)) finished.push_back(entry);
  }
  EXPECT_EQ(finished, (std::vector<std::string>{"UI_!_Help 1", "Data 2"}));
  EXPECT_EQ(Manager().PatchVersionCode(), 3);
  EXPECT_EQ((*Checks().at(1))["patchVersion"]->OptInt(), 3) << "the chain's own check";
  EXPECT_EQ(TextOf("UI/Help"), "patched help");
  EXPECT_FALSE(fs::exists(DownloadDir() / ".staging"));
}

TEST_F(UpdateTest, OnlyPatchesThatAreNewerMissingOrToDeleteAreHandled) {
  Install(1, {{"Same", {1, "same"}}, {"Older", {1, "old"}}, {"Gone", {1, "gone"}}});
  Manager().Init(kVersionCode);
  const AnswerPatch same = Offer("Same", 1, "same");
  const AnswerPatch newer = Offer("Older", 2, "new");
  const AnswerPatch added = Offer("Added", 1, "added");
  const AnswerPatch gone{"Gone", 2, ""};
  Publish(2, 2, {same, newer, gone, added});
  Check();
  ASSERT_TRUE(RunUntilHeard("FindPatchUpdate"));
  Manager().GotoPatchUpdate();
  ASSERT_TRUE(RunUntilHeard("PassUpdate"));
  EXPECT_EQ(Fetches(), (std::vector<std::string>{"Older?v=2", "Added?v=1"}));
  bool goneAtOne = false;
  for (const auto& report : listener_->ProgressReports()) {
    if (report.name == "Gone")
      goneAtOne = report.progress == 1.0f && report.current == 2 && report.total == 3;
  }
  EXPECT_TRUE(goneAtOne) << "a deletion counts as progress 1";
  EXPECT_FALSE(fs::exists(DownloadDir() / "Gone"));
  EXPECT_EQ(Engine::Testing::RawFile(DownloadDir() / "Older"), "new");
  EXPECT_EQ(Manager().PatchVersionCode(), 2);
}

// A NoUpdate answer verifies the local index against the folder.
TEST_F(UpdateTest, VerificationFindsDamagedAndLeftoverFiles) {
  struct Case {
    const char* name;
    std::function<void(UpdateTest&)> damage;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"sound", [](UpdateTest&) {}, {"VerifyStart", "VerifySuccess", "PassUpdate"}},
      {"digest differs in case only",
       [](UpdateTest& test) {
         PatchIndex index = *ReadPatchIndexFile(test.DownloadDir() / ".patchIndex", kVersionCode);
         Patch a = *index.Find("A");
         for (char& c : a.MD5)
           c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
         index.Set("A", a);
         Engine::Testing::WriteRawFile(test.DownloadDir() / ".patchIndex", *EncodePatchIndex(index));
       },
       {"VerifyStart", "VerifySuccess", "PassUpdate"}},
      {"damaged file",
       [](UpdateTest& test) { Engine::Testing::WriteRawFile(test.DownloadDir() / "A", "damaged"); },
       {"VerifyStart", "FindPatchUpdate news 5", "VerifyFail"}},
      {"missing file",
       [](UpdateTest& test) { fs::remove(test.DownloadDir() / "A"); },
       {"VerifyStart", "FindPatchUpdate news 5", "VerifyFail"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(DownloadDir());
    StartApp();
    Install(4, {{"A", {1, "aaaaa"}}, {"B", {1, "bb"}}});
    c.damage(*this);
    StartApp();
    Manager().Init(kVersionCode);
    Publish(2, 4, {});
    Check();
    ASSERT_TRUE(RunUntil([&] { return listener_->events.size() >= c.events.size(); }));
    EXPECT_EQ(listener_->events, c.events);
  }
}

// The repair fetches only the failing file, from the NoUpdate answer's address, and keeps the
// local level when the answer does not state one.
TEST_F(UpdateTest, ARepairFetchesOnlyTheFailingFileAndKeepsTheLevel) {
  Install(4, {{"A", {1, "aaaaa"}}, {"B", {1, "bb"}}});
  Engine::Testing::WriteRawFile(DownloadDir() / "A", "damaged");
  StartApp();
  Manager().Init(kVersionCode);
  Offer("A", 1, "aaaaa");
  Publish(0, -1, {});
  Check();
  ASSERT_TRUE(RunUntilHeard("VerifyFail"));
  Manager().GotoPatchUpdate();
  ASSERT_TRUE(RunUntilHeard("PassUpdate"));
  EXPECT_EQ(Fetches(), (std::vector<std::string>{"A?v=1"}));
  EXPECT_EQ(Engine::Testing::RawFile(DownloadDir() / "A"), "aaaaa");
  EXPECT_EQ(Manager().PatchVersionCode(), 4);
}

// A file that is not what the answer announced is never placed: the built-in resource stays.
TEST_F(UpdateTest, AWrongTruncatedOrStalledPatchIsNeverPlaced) {
  struct Case {
    const char* name;
    Serve serve;
    const char* error;
  };
  const Case cases[] = {
      {"wrong digest", Serve::WrongDigest, "DownloadFail MD5 mismatch: UI_!_Help"},
      {"truncated body", Serve::Truncated, "DownloadFail transfer closed"},
      {"no byte in time", Serve::Stalled, "DownloadFail Operation too slow"},
  };
  resources_.Write("UI/Help.txt", "built-in help");
  UpdateManager::SetSettings(UpdateSettings{20.0f, 1.0f});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartApp();
    Manager().Init(kVersionCode);
    Publish(2, 1, {Offer("UI_!_Help", 1, "patched help", c.serve)});
    Check();
    ASSERT_TRUE(RunUntilHeard("FindPatchUpdate"));
    Manager().GotoPatchUpdate();
    ASSERT_TRUE(RunUntilHeard("DownloadFail"));
    EXPECT_TRUE(listener_->Heard(c.error)) << listener_->events.back();
    EXPECT_EQ(DataTree(), (std::map<std::string, std::string>{})) << "nothing placed or staged";
    EXPECT_FALSE(Manager().ChainRunning());
    EXPECT_EQ(Manager().PatchVersionCode(), -1);
    EXPECT_EQ(TextOf("UI/Help"), "built-in help");
  }
}

// An answer naming a file that may not be written refuses the whole answer.
TEST_F(UpdateTest, AnAnswerWithAHostileNameIsRefusedWithTheFolderByteIdentical) {
  Install(1, {{"A", {1, "aaaaa"}}});
  const auto before = DataTree();
  for (const char* hostile : {"../x", "a/b", ".patchIndex", "/etc/x", "", ".commit", ".staging", ".."}) {
    for (int type : {2, 0}) {
      SCOPED_TRACE(std::string(hostile) + " in type " + std::to_string(type));
      StartApp();
      Manager().Init(kVersionCode);
      const AnswerPatch good = Offer("B", 1, "bbb");
      for (const std::string& md5 : {Security::MD5Util::GetMD5("x"), std::string()}) {
        listener_->events.clear();
        Publish(type, 2, {good, {hostile, 2, md5}});
        Check();
        ASSERT_TRUE(RunUntilHeard("Error"));
        EXPECT_EQ(listener_->events,
                  (std::vector<std::string>{"Error Refused update answer: unsafe patch name '" +
                                            std::string(hostile) + "'"}));
        Manager().GotoPatchUpdate();
        EXPECT_FALSE(Manager().ChainRunning());
        EXPECT_EQ(DataTree(), before);
      }
    }
  }
  EXPECT_TRUE(Fetches().empty());
}

TEST_F(UpdateTest, FailedAndRefusedChecksReportAnErrorAndWriteNothing) {
  struct Case {
    const char* name;
    const char* behaviour;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"an E answer", R"({"error": "no such app"})", {"Error no such app"}},
      {"HTTP 500", R"({"status": 500})", {"Error HTTP/1.1 500 Internal Server Error"}},
      {"no answer in time", R"({"hang": true})", {"Error TimeOut"}},
      {"an HTML page", R"({"raw": "<html>proxy</html>"})", {}},
      {"a JSON array", R"({"raw": "[1]"})", {}},
  };
  Install(1, {{"A", {1, "aaaaa"}}});
  Publish(2, 2, {Offer("B", 1, "bbb")});
  const auto before = DataTree();
  UpdateManager::SetSettings(UpdateSettings{1.0f, 120.0f});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartApp();
    Manager().Init(kVersionCode);
    ScriptCheck(c.behaviour);
    Check();
    ASSERT_TRUE(RunUntilQuiet());
    EXPECT_EQ(listener_->events, c.events);
    EXPECT_EQ(DataTree(), before);
  }
}

TEST_F(UpdateTest, ACheckWithoutAnAddressReportsNotConfiguredAndSendsNothing) {
  Install(1, {{"A", {1, "aaaaa"}}});
  const auto before = DataTree();
  StartApp();
  Manager().Init(kVersionCode);
  Engine::LogCapture log;
  Manager().CheckUpdate("", nullptr, listener_);
  ASSERT_TRUE(RunUntilQuiet());
  EXPECT_EQ(listener_->events, std::vector<std::string>{"Error not configured"});
  for (const Engine::LogLine& line : log.Lines())
    EXPECT_EQ(line.text.find("[WebRequest]"), std::string::npos) << "a request went out: " << line.text;
  EXPECT_TRUE(Checks().empty());
  EXPECT_EQ(DataTree(), before);
}

TEST_F(UpdateTest, AFolderWithoutAnIndexOfThisBuildIsWiped) {
  struct Case {
    const char* name;
    std::function<void(UpdateTest&)> prepare;
    bool kept;
  };
  auto writeIndex = [](UpdateTest& test, int version, const std::string& name) {
    PatchIndex index;
    index.Version = version;
    index.PatchVersion = 3;
    index.Set(name, {1, 1, Security::MD5Util::GetMD5("x")});
    Engine::Testing::WriteRawFile(test.DownloadDir() / ".patchIndex", *EncodePatchIndex(index));
  };
  const Case cases[] = {
      {"an index of this build", [&](UpdateTest& test) { writeIndex(test, kVersionCode, "A"); }, true},
      {"another build's index", [&](UpdateTest& test) { writeIndex(test, kVersionCode - 1, "A"); }, false},
      {"no index", [](UpdateTest&) {}, false},
      {"an index that does not decrypt",
       [](UpdateTest& test) { Engine::Testing::WriteRawFile(test.DownloadDir() / ".patchIndex", "garbage"); },
       false},
      {"an index naming an unsafe file", [&](UpdateTest& test) { writeIndex(test, kVersionCode, "../A"); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(DownloadDir());
    fs::create_directories(DownloadDir());
    Engine::Testing::WriteRawFile(DownloadDir() / "A", "x");
    c.prepare(*this);
    StartApp();
    Manager().Init(kVersionCode);
    EXPECT_EQ(fs::exists(DownloadDir() / "A"), c.kept);
    EXPECT_EQ(Loader().DownloadedFiles().empty(), !c.kept);
    EXPECT_EQ(Manager().PatchVersionCode(), c.kept ? 3 : -1);
  }
}

// A check the listener starts during a chain would run Init, which may wipe what the chain
// fetches; the chain's own closing check still runs.
TEST_F(UpdateTest, ACheckDuringAChainIsIgnoredWhileTheChainsOwnCheckRuns) {
  Manager().Init(kVersionCode);
  // The deletion reports its progress while the chain runs, whatever the transfers' speed.
  const AnswerPatch gone{"Gone", 1, ""};
  const AnswerPatch fetched = Offer("Fetched", 1, "contents");
  Publish(2, 1, {gone, fetched});
  bool asked = false;
  listener_->onProgress = [&] {
    if (asked) return;
    asked = true;
    Check();
  };
  Check();
  ASSERT_TRUE(RunUntilHeard("FindPatchUpdate"));
  Manager().GotoPatchUpdate();
  ASSERT_TRUE(RunUntilHeard("PassUpdate"));
  EXPECT_TRUE(asked);
  EXPECT_EQ(Checks().size(), 2u) << "the first check and the chain's own";
  EXPECT_EQ(Manager().PatchVersionCode(), 1);
}

TEST_F(UpdateTest, TheNewPackagePageOpensOnlyForWebAddresses) {
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://example.com/app", true},
      {"HTTP://127.0.0.1/app", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"", false},
      {"market://details?id=x", false},
      {"https://", false},
  };
  std::vector<std::string> opened;
  Engine::Application::SetUrlOpener([&](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    StartApp();
    Manager().Init(kVersionCode);
    Manager().GoToMainUpdate();
    EXPECT_TRUE(opened.empty()) << "nothing without an answer";
    Publish(1, -1, {}, "new", c.url);
    Check();
    ASSERT_TRUE(RunUntilHeard("FindMainUpdate new"));
    Manager().GoToMainUpdate();
    EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    EXPECT_EQ(listener_->Heard("Error Refused address"), !c.opens);
    opened.clear();
  }
  Engine::Application::SetUrlOpener({});
}

}  // namespace
}  // namespace TavPlugin::Update::Testing
