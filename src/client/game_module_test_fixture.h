#pragma once
// The game module's tests share this small world: an engine runtime with the timer utility, a
// pinned wall clock, an empty preference store with its own AES key, and a module on a scene
// object whose links record what the module asked of the rest of the game.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "client/game_module.h"
#include "engine/object/scene_object.h"
#include "engine/platform/preferences.h"
#include "engine/runtime.h"
#include "engine/time/wall_clock.h"
#include "foundation/json/j_object.h"
#include "foundation/json/number_culture.h"
#include "foundation/security/cipher_keys.h"
#include "foundation/storage/storage_test_support.h"
#include "foundation/tables/json_lite_db.h"
#include "foundation/util/utility.h"

namespace GameClient::Testing {

// 2024-03-09 12:00:00 UTC; the tests run with TZ=UTC and the fake clock has no offset.
inline constexpr std::int64_t kNoon = 1709985600;
inline constexpr std::int64_t kDay = 86400;

// A "Level" table of `count` levels, each with one triple of Apple.
inline std::string LevelTable(int count) {
  std::string rows;
  for (int id = 1; id <= count; ++id) {
    if (id > 1) rows += ",";
    rows += "[" + std::to_string(id) + R"(, "[{\"Type\":0,\"Amount\":1}]", "SpawnSpace_1", 60])";
  }
  return R"({"Level": {"Columes": ["ID", "Config", "SpawnSpace", "StarTime"], "Values": [)" + rows + "]}}";
}

class GameModuleTest : public testing::Test {
 protected:
  struct Stat {
    std::string id;
    GameModule::StatParams params;
  };

  GameModuleTest() : clock_(kNoon * 1000), scopedClock_(clock_) {
    Engine::Preferences::Default().Load(folder_.Path());
    TavPlugin::Security::CipherKeys::SetDefaultKeys("AESKey", {"test-key-16bytes", "test-iv-16-bytes"});
    TavPlugin::Data::Json::NumberCulture::SetCurrent("en-US");
    utility_ = Engine::SceneObject::Create("Utility")->AddComponent<Utility>();
    module_ = Engine::SceneObject::Create("Client")->AddComponent<GameModule>();
    module_->SetLinks(RecordingLinks());
  }
  ~GameModuleTest() override {
    TavPlugin::Data::Json::NumberCulture::SetCurrent("en-US");
    TavPlugin::Security::CipherKeys::ClearDefaultKeys();
  }

  GameModule::Links RecordingLinks() {
    GameModule::Links links;
    links.loadLevel = [this](int level) {
      loaded_.push_back(level);
      return !refusedLevels_.contains(level);
    };
    links.openWinDialog = [this] { dialogs_.push_back("win"); };
    links.openRevivalDialog = [this] { dialogs_.push_back("revival"); };
    links.openLoseDialog = [this] { dialogs_.push_back("lose"); };
    links.boardUseTime = [] { return 42.5f; };
    links.resetBoardUseTime = [this] { ++playTimeResets_; };
    links.sendStat = [this](std::string_view id, const GameModule::StatParams& params) {
      stats_.push_back({std::string(id), params});
    };
    links.saveData = [this] { ++saves_; };
    return links;
  }

  // A new module in place of the last one (which keeps its object), as a new run of the app.
  void FreshModule() {
    module_ = Engine::SceneObject::Create("Client")->AddComponent<GameModule>();
    module_->SetLinks(RecordingLinks());
  }

  // Init with these tables and this save object, as the client does.
  void Init(const std::string& tables, const std::string& save = "{}") {
    db_.Load(tables);
    bool calledBack = false;
    module_->Init(db_, TavPlugin::Data::Json::JObject::Parse(save), [&] { calledBack = true; });
    ASSERT_TRUE(calledBack);
    module_->Ready();
  }

  std::vector<std::string> StatIds() const {
    std::vector<std::string> ids;
    for (const Stat& stat : stats_)
      ids.push_back(stat.id);
    return ids;
  }

  TavPlugin::Testing::ScratchFolder folder_;
  Engine::FakeClock clock_;
  Engine::ScopedClockSource scopedClock_;
  Engine::Runtime runtime_;
  TavPlugin::Data::JsonLiteDB::JsonLiteDB db_;
  Utility* utility_ = nullptr;
  GameModule* module_ = nullptr;

  std::vector<int> loaded_;
  // Levels the game manager link refuses.
  std::set<int> refusedLevels_;
  std::vector<std::string> dialogs_;
  std::vector<Stat> stats_;
  int playTimeResets_ = 0;
  int saves_ = 0;
};

}  // namespace GameClient::Testing
