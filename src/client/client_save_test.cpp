#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "client/client.h"
#include "client/testing/client_test_world.h"
#include "engine/log.h"
#include "engine/platform/data_folder_lock.h"
#include "foundation/json/j_object.h"

namespace GameClient::Testing {
namespace {

using TavPlugin::Data::Json::JObject;

// Game, Sign and Bag save; every other recorder has no key.
const std::vector<std::pair<ModuleSlot, std::string>> kKeys = {
    {ModuleSlot::Game, "ModGame"}, {ModuleSlot::Sign, "ModDailySign"}, {ModuleSlot::Bag, "ModBag"}};

class ClientSaveTest : public ClientTestWorld {
 protected:
  Client* StartAndWait(const ClientModuleFactories& factories) {
    Client* client = Client::Create(factories);
    client->Init([this](std::exception_ptr error) {
      finished_ = true;
      error_ = error;
    });
    EXPECT_TRUE(StepUntil([this] { return finished_; }));
    return client;
  }

  RecorderSet recorders_;
  bool finished_ = false;
  std::exception_ptr error_;
};

TEST_F(ClientSaveTest, WritesEveryModuleSectionInModuleOrder) {
  // The file's order and its stray member do not matter: the modules' order and keys do.
  WriteSave(R"({"ModBag": {"1": 5}, "Stray": 1, "ModDailySign": {"Day": 2}, "ModGame": {"T": 9}})");
  Client* client = StartAndWait(recorders_.Factories(kKeys));
  ASSERT_TRUE(client->Inited());
  EXPECT_FALSE(client->SaveDataDamaged());

  recorders_.journal->clear();
  Engine::LogCapture log;
  ASSERT_TRUE(client->SaveData());
  EXPECT_EQ(SaveText(), R"({"ModGame":{"T":9},"ModDailySign":{"Day":2},"ModBag":{"1":5}})");
  // Only modules with a key are asked for a value.
  EXPECT_EQ(recorders_.Lines("Value "),
            (std::vector<std::string>{"GameModule", "DailySignModule", "BagModule"}));
  EXPECT_TRUE(log.Contains("[Save Data]"));
}

TEST_F(ClientSaveTest, NoFileGivesEmptySectionsAndASaveOfNothingWritesAnEmptyObject) {
  Client* client = StartAndWait(recorders_.Factories(kKeys));
  EXPECT_EQ(recorders_.In(ModuleSlot::Bag)->ToJsonValue(), nullptr);
  ASSERT_TRUE(client->SaveData());
  EXPECT_EQ(SaveText(), "{}");
}

TEST_F(ClientSaveTest, SaveWritesOnlyOnceInited) {
  Client* client = Client::Create(recorders_.Factories(kKeys, {{ModuleSlot::Native, Answer::Later}}));
  client->Init();
  runtime_.Step(1.0f / 60.0f);
  EXPECT_FALSE(client->Save());
  EXPECT_FALSE(std::filesystem::exists(SavePath()));

  recorders_.In(ModuleSlot::Native)->CallBack();
  EXPECT_TRUE(client->Save());
  EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

TEST_F(ClientSaveTest, ASaveDuringStartUpKeepsTheSectionsOfModulesNotYetStarted) {
  WriteSave(R"({"ModGame": {"T": 9}, "ModDailySign": {"Day": 2}, "ModBag": {"1": 5}})");
  Client* client = Client::Create(recorders_.Factories(kKeys, {{ModuleSlot::Sign, Answer::Later}}));
  client->Init();
  runtime_.Step(1.0f / 60.0f);
  // The game module has started and now holds other state; sign-in and bag have not read theirs.
  recorders_.In(ModuleSlot::Game)->SetValue(JObject::Parse(R"({"T": 10})"));
  recorders_.In(ModuleSlot::Bag)->SetValue(JObject::Parse(R"({"default": 0})"));

  ASSERT_TRUE(client->SaveData());
  EXPECT_EQ(SaveText(), R"({"ModGame":{"T":10},"ModDailySign":{"Day":2},"ModBag":{"1":5}})");
}

TEST_F(ClientSaveTest, AFailedWriteIsReportedAndKeptAndTheOldFileStays) {
  Client* client = StartAndWait(recorders_.Factories(kKeys));
  // A folder in the file's place makes every write fail.
  std::filesystem::create_directories(SavePath());
  EXPECT_FALSE(client->SaveData());
  EXPECT_TRUE(client->LastError());
  EXPECT_TRUE(std::filesystem::is_directory(SavePath()));
}

TEST_F(ClientSaveTest, ASecondInstanceOnTheDataFolderSavesNothing) {
  const std::string firstsSave = R"({"ModGame": {"T": 9}})";
  WriteSave(firstsSave);
  // The first instance holds the folder; this process starts as the second one.
  bool busy = false;
  const std::unique_ptr<Engine::DataFolderLock> first =
      Engine::DataFolderLock::TryLock(PersistentFolder(), busy);
  ASSERT_TRUE(first);
  struct Release {
    ~Release() { Engine::ReleaseDataFolderForTests(); }
  } release;
  ASSERT_EQ(Engine::ClaimDataFolder(PersistentFolder()), Engine::DataFolderRole::Guest);

  Client* client = StartAndWait(recorders_.Factories(kKeys));
  ASSERT_TRUE(client->Inited());
  recorders_.In(ModuleSlot::Game)->SetValue(JObject::Parse(R"({"T": 10})"));
  EXPECT_FALSE(client->SaveData());
  EXPECT_FALSE(client->Save());
  EXPECT_TRUE(client->LastError());
  EXPECT_EQ(SaveText(), firstsSave);
}

struct DamageCase {
  const char* name;
  std::string file;
  // The save object the modules receive.
  std::string handed;
};

// Names the case in a failure, instead of the struct's bytes.
void PrintTo(const DamageCase& damage, std::ostream* out) {
  *out << damage.name;
}

class ClientDamagedSaveTest : public ClientSaveTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(ClientDamagedSaveTest, IsKeptAsideAndTheStartUpGoesOnWithoutTheDamage) {
  const DamageCase& damage = GetParam();
  WriteSave(damage.file);
  Engine::LogCapture log;
  Client* client = StartAndWait(recorders_.Factories(kKeys));

  EXPECT_TRUE(client->Inited());
  EXPECT_FALSE(error_);
  EXPECT_TRUE(client->SaveDataDamaged());
  EXPECT_EQ(client->DamagedSaveKeptAs(), "SaveData.bad");
  // The player's bytes as they were, not as they read.
  EXPECT_EQ(SaveText("SaveData.bad"), damage.file);
  EXPECT_TRUE(log.Contains("kept as \"SaveData.bad\""));
  ASSERT_TRUE(client->SaveData());
  EXPECT_EQ(SaveText(), damage.handed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClientDamagedSaveTest,
    testing::Values(
        DamageCase{"NotJson", R"({"ModBag": {"1": 5)", "{}"}, DamageCase{"NoObject", "[1, 2]", "{}"},
        DamageCase{"SectionNotAnObject", R"({"ModGame": {"T": 9}, "ModBag": 5})", R"({"ModGame":{"T":9}})"},
        // Bytes the game's writer never makes: read with U+FFFD in their place (written escaped).
        DamageCase{"NotUtf8", "{\"ModGame\": {\"N\": \"a\xff\xc0\xafz\"}}",
                   R"({"ModGame":{"N":"a\uFFFD\uFFFD\uFFFDz"}})"},
        DamageCase{"NotUtf8AndASectionNotAnObject", "{\"ModGame\": {\"N\": \"\xfe\"}, \"ModBag\": 5}",
                   R"({"ModGame":{"N":"\uFFFD"}})"}),
    [](const testing::TestParamInfo<DamageCase>& param) { return std::string(param.param.name); });

TEST_F(ClientSaveTest, AnOlderDamagedCopyIsNotOverwritten) {
  WriteWholeFile(SavePath("SaveData.bad"), "older");
  WriteWholeFile(SavePath("SaveData.bad.2"), "old");
  WriteSave("not json");
  Client* client = StartAndWait(recorders_.Factories(kKeys));
  EXPECT_EQ(client->DamagedSaveKeptAs(), "SaveData.bad.3");
  EXPECT_EQ(SaveText("SaveData.bad"), "older");
  EXPECT_EQ(SaveText("SaveData.bad.2"), "old");
  EXPECT_EQ(SaveText("SaveData.bad.3"), "not json");
}

TEST_F(ClientSaveTest, ADamagedSaveThatCannotBeMovedAsideIsNeverSavedOver) {
  // A folder where the copy has to go makes the move fail; no other copy is made.
  std::filesystem::create_directories(SavePath("SaveData.bad"));
  const std::string damaged = "{\"ModGame\": {\"T\": \"\xff\"}}";
  WriteSave(damaged);
  Engine::LogCapture log;
  Client* client = StartAndWait(recorders_.Factories(kKeys));

  EXPECT_TRUE(client->Inited());
  EXPECT_TRUE(client->SaveDataDamaged());
  EXPECT_EQ(client->DamagedSaveKeptAs(), "");
  EXPECT_TRUE(log.Contains("cannot be moved aside"));
  EXPECT_FALSE(log.Contains("kept as"));

  EXPECT_FALSE(client->SaveData());
  EXPECT_FALSE(client->Save());
  EXPECT_TRUE(client->LastError());
  EXPECT_EQ(SaveText(), damaged);
  EXPECT_TRUE(std::filesystem::is_directory(SavePath("SaveData.bad")));
  EXPECT_FALSE(std::filesystem::exists(SavePath("SaveData.bad.2")));
}

}  // namespace
}  // namespace GameClient::Testing
