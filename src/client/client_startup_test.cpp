/*
 * Drives the client's start-up with recorder modules that answer at once, later, twice, never or
 * by throwing, and checks the order of calls in their shared journal. A start-up reads the tables
 * after a frame, runs each Init after the previous module has called back, then runs the Ready
 * calls and reports once through the callback given to Init. The tests step frames by hand, so
 * they decide when time passes and when a held answer arrives.
 */
#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "client/client.h"
#include "client/client_module_factories.h"
#include "client/testing/client_test_world.h"
#include "engine/log.h"
#include "foundation/resources/res_manager.h"

namespace GameClient::Testing {
namespace {

// Counts the reports instead of keeping a flag, so that a second report of the same start-up shows
// up as 2.
class ClientStartUpTest : public ClientTestWorld {
 protected:
  // Returns before the start-up has ended; the caller steps the frames.
  Client* Start(const ClientModuleFactories& factories) {
    Client* client = Client::Create(factories);
    client->Init([this](std::exception_ptr error) {
      ++doneCalls_;
      error_ = error;
    });
    return client;
  }
  bool Finished() const { return doneCalls_ > 0; }
  std::string ErrorText() const {
    // Rethrowing a null exception_ptr is undefined, so a start-up without an error gives an empty
    // text here.
    if (!error_) return {};
    try {
      std::rethrow_exception(error_);
    } catch (const std::exception& error) {
      return error.what();
    }
  }

  RecorderSet recorders_;
  int doneCalls_ = 0;
  std::exception_ptr error_;
};

TEST_F(ClientStartUpTest, ModulesInitOneAfterAnotherThenReadyInSlotOrder) {
  Engine::LogCapture log;
  Client* client = Start(recorders_.Factories());
  EXPECT_TRUE(log.Contains("客户端开始初始化"));
  EXPECT_EQ(client->Modules().size(), kModuleSlotCount);

  // "Data" is read one frame later: no module has started yet.
  EXPECT_TRUE(recorders_.journal->empty());
  runtime_.Step(1.0f / 60.0f);

  // Each recorder calls back inside its Init, so the next Init runs nested inside it and Ready
  // follows the innermost one.
  std::vector<std::string> expected;
  // With just two slots A and B the journal would read: Init A, Init B, Ready A, Ready B, Init B
  // done, Init A done. The done lines come in reverse because the nested calls return from the
  // inside out.
  for (const std::string& name : AllSlotNames())
    expected.push_back("Init " + name);
  for (const std::string& name : AllSlotNames())
    expected.push_back("Ready " + name);
  const auto names = AllSlotNames();
  for (auto name = names.rbegin(); name != names.rend(); ++name)
    expected.push_back("Init " + *name + " done");
  EXPECT_EQ(*recorders_.journal, expected);

  EXPECT_EQ(doneCalls_, 1);
  EXPECT_FALSE(error_);
  EXPECT_TRUE(client->Inited());
  EXPECT_TRUE(Client::IsInited());
  EXPECT_TRUE(recorders_.In(ModuleSlot::Native)->SawTables());
  EXPECT_TRUE(log.Contains("[客户端]初始化完成"));
}

TEST_F(ClientStartUpTest, AModuleThatAnswersLaterHoldsBackTheNextOne) {
  Start(recorders_.Factories({}, {{ModuleSlot::Native, Answer::Later}}));
  runtime_.RunFrames(5, 1.0f / 60.0f);
  EXPECT_EQ(recorders_.Lines("Init "), std::vector<std::string>{"NativeModule"});
  EXPECT_FALSE(Client::IsInited());

  // No frame is stepped after this: the remaining fourteen Inits, every Ready and the final report
  // all run inside this call.
  recorders_.In(ModuleSlot::Native)->CallBack();
  EXPECT_EQ(recorders_.Lines("Init "), AllSlotNames());
  EXPECT_EQ(recorders_.Lines("Ready "), AllSlotNames());
  EXPECT_TRUE(Client::IsInited());
  EXPECT_EQ(doneCalls_, 1);
}

TEST_F(ClientStartUpTest, ASecondInitMakesNothingAndStartsNothing) {
  Engine::LogCapture log;
  Client* client = Start(recorders_.Factories());
  runtime_.Step(1.0f / 60.0f);
  // This callback would raise doneCalls_ to 2 if the second Init reported anything.
  client->Init([this](std::exception_ptr) { ++doneCalls_; });
  runtime_.RunFrames(3, 1.0f / 60.0f);

  EXPECT_EQ(client->Modules().size(), kModuleSlotCount);
  EXPECT_EQ(recorders_.made.size(), kModuleSlotCount);
  EXPECT_EQ(recorders_.Lines("Init ").size(), kModuleSlotCount);
  EXPECT_EQ(doneCalls_, 1);
  EXPECT_TRUE(log.Contains("Init was called again"));
}

// One way for a module to fail: which slot, how it misbehaves, and what the start-up must report.
struct FailureCase {
  const char* name;
  ModuleSlot slot;
  Answer answer;
  // Modules whose Init runs.
  std::size_t inits;
  const char* error;
};

class ClientStartUpFailureTest : public ClientStartUpTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(ClientStartUpFailureTest, ReportsTheFailureInsteadOfHanging) {
  const FailureCase& failure = GetParam();
  Start(recorders_.Factories({}, {{failure.slot, failure.answer}}));
  // One-second frames carry the real time past the time-out.
  ASSERT_TRUE(StepUntil([this] { return Finished(); }, 40, 1.0f));
  // Extra frames give a wrong second report or a late Init the chance to appear before the counts
  // are checked.
  runtime_.RunFrames(3, 1.0f);

  EXPECT_EQ(doneCalls_, 1);
  EXPECT_FALSE(Client::IsInited());
  EXPECT_NE(ErrorText().find(failure.error), std::string::npos) << ErrorText();
  EXPECT_EQ(recorders_.Lines("Init ").size(), failure.inits);
}

// The count includes the failing module: Ads is the third slot, so its throw leaves 3 Inits, and
// Login is the fifth, giving 5. A throw from Ready comes after all 15 Inits have run.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClientStartUpFailureTest,
    testing::Values(
        FailureCase{"InitThrows", ModuleSlot::Ads, Answer::Throw, 3, "AdsModule cannot start"},
        FailureCase{"ReadyThrows", ModuleSlot::Bag, Answer::ThrowReady, 15, "BagModule is not ready"},
        FailureCase{"NeverCallsBack", ModuleSlot::Login, Answer::Never, 5, "LoginModule did not finish"}),
    [](const testing::TestParamInfo<FailureCase>& param) { return std::string(param.param.name); });

TEST_F(ClientStartUpTest, ACallbackAfterTheTimeOutIsIgnored) {
  Start(recorders_.Factories({}, {{ModuleSlot::Login, Answer::Later}}));
  ASSERT_TRUE(StepUntil([this] { return Finished(); }, 40, 1.0f));
  Engine::LogCapture log;
  // Login answers only now, after the failure was reported; the sixth module must not start, so
  // the Init count stays at 5.
  recorders_.In(ModuleSlot::Login)->CallBack();

  EXPECT_EQ(recorders_.Lines("Init ").size(), 5u);
  EXPECT_FALSE(Client::IsInited());
  EXPECT_EQ(doneCalls_, 1);
  EXPECT_TRUE(log.Contains("after the start-up had ended"));
}

TEST_F(ClientStartUpTest, AClientDestroyedMidStartUpIgnoresLateCallbacks) {
  Client* client = Start(recorders_.Factories({}, {{ModuleSlot::Login, Answer::Later}}));
  runtime_.RunFrames(2, 1.0f / 60.0f);
  // The plain modules die with the client: keep the callback, not the module.
  std::function<void()> late = recorders_.In(ModuleSlot::Login)->TakePending();
  Engine::DestroyImmediate(&client->GetSceneObject());
  // Every module made is told of the end, including the ten whose Init never ran.
  EXPECT_EQ(recorders_.Lines("Destroy ").size(), kModuleSlotCount);
  Engine::LogCapture log;
  // The callback outlives both its module and the client, so it has to notice by itself that the
  // start-up is over.
  late();
  runtime_.RunFrames(2, 1.0f / 60.0f);
  EXPECT_EQ(recorders_.Lines("Init ").size(), 5u);
  EXPECT_TRUE(log.Contains("after the start-up had ended"));
  // Destroying the client ends the start-up without a report, neither success nor error.
  EXPECT_EQ(doneCalls_, 0);
  EXPECT_EQ(Client::Ins(), nullptr);
}

TEST_F(ClientStartUpTest, ACallbackGivenTwiceCountsOnce) {
  // If both answers counted, the modules after Event would be started a second time and appear
  // twice in the journal.
  Start(recorders_.Factories({}, {{ModuleSlot::Event, Answer::Twice}}));
  runtime_.Step(1.0f / 60.0f);
  EXPECT_EQ(recorders_.Lines("Init "), AllSlotNames());
  EXPECT_EQ(recorders_.Lines("Ready "), AllSlotNames());
  EXPECT_EQ(doneCalls_, 1);
}

TEST_F(ClientStartUpTest, MissingOrBrokenDataStopsTheStartUpWithAnError) {
  // The first round has no file at all, the second has JSON that breaks off before its closing
  // bracket.
  for (const std::optional<std::string>& data :
       {std::optional<std::string>(), std::optional<std::string>("[1, 2")}) {
    SCOPED_TRACE(data.value_or("(none)"));
    if (data) {
      WriteResource("Data.txt", *data);
    } else {
      RemoveResource("Data.txt");
    }
    // Fresh recorders for each round, so the empty journal below speaks for this round alone.
    RecorderSet recorders;
    doneCalls_ = 0;
    Client* client = Client::Create(recorders.Factories());
    client->Init([this](std::exception_ptr error) {
      ++doneCalls_;
      error_ = error;
    });
    runtime_.RunFrames(2, 1.0f / 60.0f);
    EXPECT_EQ(doneCalls_, 1);
    EXPECT_TRUE(error_);
    EXPECT_FALSE(client->Inited());
    EXPECT_TRUE(recorders.journal->empty());
    // Removes this round's client at once, so that the next round creates its own without another
    // one present.
    Engine::DestroyImmediate(&client->GetSceneObject());
  }
}

TEST_F(ClientStartUpTest, IsInitedIsFalseWithoutAClientAndInsLeavesWithTheClient) {
  EXPECT_FALSE(Client::IsInited());
  Client* client = Start(recorders_.Factories());
  runtime_.Step(1.0f / 60.0f);
  ASSERT_EQ(Client::Ins(), client);
  recorders_.journal->clear();

  client->Destroy();
  // The checks wait for a frame after Destroy(), unlike the tests that use DestroyImmediate.
  runtime_.Step(1.0f / 60.0f);
  EXPECT_EQ(Client::Ins(), nullptr);
  EXPECT_FALSE(Client::IsInited());
  EXPECT_EQ(recorders_.Lines("Destroy "), AllSlotNames());
}

TEST_F(ClientStartUpTest, TheClientSurvivesSceneLoadsAndLoadsItsConfigWhenCreated) {
  runtime_.RegisterScene("Menu", [](Engine::Scene&) {});
  Client* client = Client::Create(recorders_.Factories());
  // Init is not called in this test, so these values must have been read by Create().
  EXPECT_EQ(client->Config().VersionCode, 7);
  EXPECT_TRUE(client->Config().TVMode);
  EXPECT_EQ(client->GetSceneObject().Name(), "Client");

  runtime_.LoadScene("Menu");
  runtime_.Step(1.0f / 60.0f);
  EXPECT_EQ(Client::Ins(), client);
}

TEST_F(ClientStartUpTest, HotUpdatedDataAndClientConfigReplaceTheBuiltInOnes) {
  // The copies as hot update leaves them in the download folder.
  const std::filesystem::path downloads = TavPlugin::Res::ResManager::FullDownloadDir();
  std::filesystem::remove_all(downloads);
  // The folder is the process's: the later tests must not find the copies, however this ends.
  struct RemovedAtEnd {
    std::filesystem::path folder;
    // Runs even when a failed ASSERT leaves the test early; the error_code overload reports a
    // failure there instead of throwing.
    ~RemovedAtEnd() {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  } removed{downloads};
  // The config copy is stored encrypted with the test key, while the Data copy below is plain
  // JSON. Both names lack the .txt ending of the built-in resources.
  WriteWholeFile(downloads / "ClientConfig",
                 TavPlugin::Security::DESUtil::Encrypt(R"({"Version": "1.2.4", "VersionCode": 8})",
                                                       kTestDesKey.key, kTestDesKey.iv)
                     .value());
  WriteWholeFile(downloads / "Data", R"({"Patched": {"Columes": ["ID"], "Values": [[1]]}})");

  Client* client = Start(recorders_.Factories());
  // Checked before any frame is stepped, since the config is there as soon as the client is
  // created. Version code 8 tells the copy from the built-in 7.
  EXPECT_EQ(client->Config().VersionCode, 8);
  EXPECT_EQ(client->Config().Version, "1.2.4");
  ASSERT_TRUE(StepUntil([this] { return Finished(); }));
  EXPECT_FALSE(error_);
  EXPECT_NE(client->Tables()["Patched"], nullptr);
  // The downloaded file replaces the built-in one as a whole; tables are not merged.
  EXPECT_EQ(client->Tables()["Level"], nullptr) << "the built-in tables are shadowed";
}

}  // namespace
}  // namespace GameClient::Testing
