#pragma once
// What the client's tests share: an engine runtime, a resources folder of their own holding
// "Data" and an encrypted "ClientConfig", test cipher keys, and an emptied persistent folder.
// A client of the default modules of the slots a test names starts up through the frame loop.
// Recorder modules note every call the client makes into them in one journal. The random source
// starts from a fixed seed, so what the modules draw from it is the same on every run.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "client/base_module.h"
#include "client/client.h"
#include "client/client_module_factories.h"
#include "engine/math/random.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/testing/temporary_folder.h"
#include "foundation/json/j_object.h"
#include "foundation/security/cipher_keys.h"
#include "foundation/security/des_util.h"
#include "foundation/storage/cache_file.h"
#include "foundation/tables/json_lite_db.h"

namespace GameClient::Testing {

inline const TavPlugin::Security::KeyMaterial kTestDesKey{"tstKey#8", "tstIv#88"};
inline const TavPlugin::Security::KeyMaterial kTestAesKey{"test-key-16bytes", "test-iv-16-bytes"};

// One table "Level" of one level: enough for the game module.
inline constexpr std::string_view kSmallData =
    R"({"Level": {"Columes": ["ID", "Config", "SpawnSpace", "StarTime"],)"
    R"( "Values": [[1, "[{\"Type\":0,\"Amount\":1}]", "SpawnSpace_1", 60]]}})";

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The persistent folder of this test process. CacheFile fixes its root at first use, so every
// test of the binary shares one folder and empties it first.
inline const std::filesystem::path& PersistentFolder() {
  static const Engine::Testing::TemporaryFolder folder("client_tests");
  static const bool used = (Engine::Application::SetPersistentDataPath(folder.Path()), true);
  (void)used;
  return folder.Path();
}

// Hands a module alone the save's text, as the client hands each module the whole save, on no
// tables (for modules that read none).
inline void InitFromSave(BaseModule& module, std::string_view save) {
  const TavPlugin::Data::JsonLiteDB::JsonLiteDB db;
  module.Init(db, TavPlugin::Data::Json::JObject::Parse(save), [] {});
}

class ClientTestWorld : public testing::Test {
 protected:
  ClientTestWorld() {
    Engine::Random::Global().Seed(20240611);
    TavPlugin::Security::CipherKeys::SetDefaultKeys("DESKey", kTestDesKey);
    TavPlugin::Security::CipherKeys::SetDefaultKeys("AESKey", kTestAesKey);
    // Never empty a folder that is not this process's own: CacheFile may have been fixed to the
    // real one by a test that ran before.
    const std::string folder = PersistentFolder().string();
    const std::string root = TavPlugin::CacheFile::RootDir();
    if (root.rfind(folder, 0) == 0 && root.find("client_tests") != std::string::npos) {
      TavPlugin::CacheFile::Clear();
    } else {
      ADD_FAILURE() << "the save folder is not the test's own: " << root;
    }
    Engine::Preferences::Default().Load(PersistentFolder());
    WriteResource("Data.txt", kSmallData);
    WriteClientConfig(
        R"({"Version": "1.2.3", "VersionCode": 7, "TVMode": true, "Log": false, "ShowFPS": true})");
    Engine::Application::SetResourcesFolder(resources_);
  }
  ~ClientTestWorld() override {
    Engine::Resources::UnloadAll();
    Engine::Application::SetResourcesFolder({});
    TavPlugin::Security::CipherKeys::ClearDefaultKeys();
  }

  void WriteResource(std::string_view name, std::string_view text) {
    WriteWholeFile(resources_ / name, text);
    Engine::Resources::UnloadAll();
  }
  void RemoveResource(std::string_view name) {
    std::filesystem::remove(resources_ / name);
    Engine::Resources::UnloadAll();
  }
  void WriteClientConfig(std::string_view json) {
    WriteResource("ClientConfig.txt",
                  TavPlugin::Security::DESUtil::Encrypt(json, kTestDesKey.key, kTestDesKey.iv).value());
  }

  static std::filesystem::path SavePath(std::string_view name = "SaveData") {
    return PersistentFolder() / name;
  }
  static void WriteSave(std::string_view text) { WriteWholeFile(SavePath(), text); }
  static std::string SaveText(std::string_view name = "SaveData") { return ReadWholeFile(SavePath(name)); }

  // Runs frames of dt seconds until done() or the frame count is used up; answers done().
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 20, float dt = 1.0f / 60.0f) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame)
      runtime_.Step(dt);
    return done();
  }

  // The default modules of these slots; every other slot is left empty.
  static ClientModuleFactories DefaultsOf(const std::vector<ModuleSlot>& slots) {
    ClientModuleFactories factories = ClientModuleFactories::Defaults();
    for (const ModuleSlot slot : kModuleSlots) {
      bool kept = false;
      for (const ModuleSlot wanted : slots)
        kept = kept || wanted == slot;
      if (!kept) factories.Set(slot, {});
    }
    return factories;
  }
  // A client of these factories, started up: null (with a failure) when its start-up did not
  // finish; startError_ holds what it finished with.
  Client* StartClientOf(const ClientModuleFactories& factories) {
    finished_ = false;
    startError_ = nullptr;
    Client* client = Client::Create(factories);
    client->Init([this](std::exception_ptr error) {
      finished_ = true;
      startError_ = error;
    });
    EXPECT_TRUE(StepUntil([this] { return finished_; }));
    return finished_ ? client : nullptr;
  }

  Engine::Runtime runtime_;
  bool finished_ = false;
  std::exception_ptr startError_;
  // Each test's own; a folder named after the test would leave its parents behind for a
  // parameterised one ("Cases/Suite.Name/0").
  Engine::Testing::TemporaryFolder resourcesFolder_{"client_resources"};
  const std::filesystem::path resources_ = resourcesFolder_.Path();
};

// How a recorder module answers its Init.
enum class Answer {
  AtOnce,      // calls back inside Init
  Later,       // keeps the callback for the test to call
  Never,       // drops it
  Throw,       // throws from Init
  ThrowReady,  // calls back at once, throws from Ready
  Twice,       // calls back twice inside Init
};

// Lines like "Init Bag", "Init Bag done", "Ready Bag", "Value Bag", "Destroy Bag".
using Journal = std::vector<std::string>;

class RecorderModule final : public BaseModule {
 public:
  RecorderModule(std::string name, std::shared_ptr<Journal> journal, std::string key = {},
                 Answer answer = Answer::AtOnce)
      : name_(std::move(name)), journal_(std::move(journal)), key_(std::move(key)), answer_(answer) {}

  void Init(const JsonLiteDB& db, const JObjectPtr& json, std::function<void()> cb) override {
    journal_->push_back("Init " + name_);
    sawTables_ = db["Level"] != nullptr;
    if (json != nullptr && !key_.empty()) {
      if (const auto* section = json->Find(key_); section != nullptr && section->IsObject()) {
        value_ = section->AsObject();
      }
    }
    switch (answer_) {
      case Answer::AtOnce:
      case Answer::ThrowReady:
        cb();
        break;
      case Answer::Twice:
        cb();
        cb();
        break;
      case Answer::Later:
        pending_ = std::move(cb);
        break;
      case Answer::Never:
        break;
      case Answer::Throw:
        throw std::runtime_error(name_ + " cannot start");
    }
    journal_->push_back("Init " + name_ + " done");
  }
  void Ready() override {
    journal_->push_back("Ready " + name_);
    if (answer_ == Answer::ThrowReady) throw std::runtime_error(name_ + " is not ready");
  }
  void Destroy() override { journal_->push_back("Destroy " + name_); }
  std::string ToJsonKey() const override { return key_; }
  JObjectPtr ToJsonValue() const override {
    journal_->push_back("Value " + name_);
    return value_;
  }

  void CallBack() {
    if (auto cb = TakePending()) cb();
  }
  std::function<void()> TakePending() {
    auto cb = std::move(pending_);
    pending_ = nullptr;
    return cb;
  }
  void SetValue(JObjectPtr value) { value_ = std::move(value); }
  bool SawTables() const { return sawTables_; }

 private:
  std::string name_;
  std::shared_ptr<Journal> journal_;
  std::string key_;
  Answer answer_;
  std::function<void()> pending_;
  JObjectPtr value_;
  bool sawTables_ = false;
};

// Factories that put a recorder in every slot; recorders() answers them once made.
struct RecorderSet {
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  std::vector<RecorderModule*> made;

  // keys and answers by slot; slots not named get no key and answer at once.
  ClientModuleFactories Factories(const std::vector<std::pair<ModuleSlot, std::string>>& keys = {},
                                  const std::vector<std::pair<ModuleSlot, Answer>>& answers = {}) {
    ClientModuleFactories factories;
    for (const ModuleSlot slot : kModuleSlots) {
      std::string key;
      for (const auto& [keySlot, keyName] : keys)
        if (keySlot == slot) key = keyName;
      Answer answer = Answer::AtOnce;
      for (const auto& [answerSlot, slotAnswer] : answers)
        if (answerSlot == slot) answer = slotAnswer;
      factories.Set(slot, [this, slot, key, answer](Client&) {
        auto module =
            std::make_unique<RecorderModule>(std::string(ModuleSlotName(slot)), journal, key, answer);
        made.push_back(module.get());
        return ClientModuleFactories::Made::Owned(std::move(module));
      });
    }
    return factories;
  }

  RecorderModule* In(ModuleSlot slot) const { return made.at(static_cast<std::size_t>(slot)); }
  // The journal's lines that start with the prefix ("Init ", "Ready "), without it; "done"
  // lines left out.
  std::vector<std::string> Lines(std::string_view prefix) const {
    std::vector<std::string> lines;
    for (const std::string& line : *journal) {
      if (line.starts_with(prefix) && !line.ends_with(" done")) lines.push_back(line.substr(prefix.size()));
    }
    return lines;
  }
};

inline std::vector<std::string> AllSlotNames() {
  std::vector<std::string> names;
  for (const ModuleSlot slot : kModuleSlots)
    names.emplace_back(ModuleSlotName(slot));
  return names;
}

}  // namespace GameClient::Testing
