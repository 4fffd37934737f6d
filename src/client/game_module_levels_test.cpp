// Levels, unlocking and stars of the game module, and the rows of the table "Level".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game_module.h"
#include "client/game_module_test_fixture.h"
#include "client/level_data.h"
#include "client/match_types.h"
#include "engine/log.h"
#include "foundation/storage/player_prefs_aes.h"

namespace GameClient {
namespace {

using Game::MatchType;
using TavPlugin::PlayerPrefsAES;
using Testing::GameModuleTest;
using Testing::LevelTable;

// Amount counts triples, so {"Type":30,"Amount":2} gives six GreenApple. A bad entry costs only
// itself: with Type 31 next to Type 2, the three Basketball remain. A config that is unusable as a
// whole still yields a level, with no kinds and a log line. The empty list is valid and logs
// nothing.
TEST(LevelDataTest, ConfigEntriesCountTriplesAndBadEntriesAreLeftOutWithALogLine) {
  struct Case {
    const char* config;
    std::vector<MatchType> kinds;
    bool logged;
  };
  const Case cases[] = {
      {R"([{"Type":0,"Amount":1},{"Type":30,"Amount":2}])",
       {MatchType::Apple, MatchType::Apple, MatchType::Apple, MatchType::GreenApple, MatchType::GreenApple,
        MatchType::GreenApple, MatchType::GreenApple, MatchType::GreenApple, MatchType::GreenApple},
       false},
      {"[]", {}, false},
      {R"([{"Type":31,"Amount":1},{"Type":2,"Amount":1}])",
       {MatchType::Basketball, MatchType::Basketball, MatchType::Basketball},
       true},
      {R"([{"Type":-1,"Amount":1}])", {}, true},
      {R"([{"Type":"Apple","Amount":1}])", {}, true},
      {R"([{"Type":3,"Amount":0}])", {}, true},
      {R"([{"Type":3,"Amount":-2}])", {}, true},
      {R"([{"Type":3}])", {}, true},
      {R"([7])", {}, true},
      {R"({"Type":3,"Amount":1})", {}, true},
      {"not json", {}, true},
      {"", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    Engine::LogCapture log;
    // The config is JSON text stored inside a JSON string, so its quotes and backslashes need a
    // backslash in front. Without this the table itself would not parse and the cases would not
    // reach the config reader.
    const std::string escaped = [&] {
      std::string text;
      for (const char ch : std::string(c.config)) {
        if (ch == '"' || ch == '\\') text += '\\';
        text += ch;
      }
      return text;
    }();
    TavPlugin::Data::JsonLiteDB::JsonLiteDB db;
    db.Load(R"({"Level": {"Columes": ["ID", "Config"], "Values": [[4, ")" + escaped + R"("]]}})");
    auto reader = db["Level"]->GetReader();
    ASSERT_TRUE(reader.Read());
    const auto level = LevelData::Read(reader);
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->MatchTypes, c.kinds);
    // The row's id is 4, so the log line must name the level whose config is bad.
    EXPECT_EQ(log.Contains("Level 4"), c.logged);
  }
}

// Rows may be shorter than the column list or hold the wrong kind of value. Only the ID decides
// whether a row is a level: 0 and the string "5" are refused, while a row with nothing but [3] is
// read with defaults.
TEST(LevelDataTest, RowsReadIdLayoutAndStarTimeWithDefaults) {
  TavPlugin::Data::JsonLiteDB::JsonLiteDB db;
  db.Load(R"({"Level": {"Columes": ["ID", "Config", "SpawnSpace", "StarTime"], "Values": [
      [1, "[]", "SpawnSpace_2", 95],
      [2, "[]", 7],
      [3],
      [0, "[]"],
      ["5", "[]"]]}})");
  auto reader = db["Level"]->GetReader();
  std::vector<std::optional<LevelData>> rows;
  Engine::LogCapture log;
  // Refused rows are kept as empty optionals, so the index in rows matches the row's place in the
  // table.
  while (reader.Read())
    rows.push_back(LevelData::Read(reader));
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0]->SpawnSpaceName, "SpawnSpace_2");
  EXPECT_EQ(rows[0]->StarTime, 95.0f);
  EXPECT_EQ(rows[1]->SpawnSpaceName, "SpawnSpace_Empty");  // not a string
  EXPECT_EQ(rows[2]->SpawnSpaceName, "SpawnSpace_Empty");
  EXPECT_EQ(rows[2]->StarTime, 0.0f);
  EXPECT_TRUE(log.Contains("Level 3: Config is not a string"));
  EXPECT_FALSE(rows[3].has_value());
  EXPECT_FALSE(rows[4].has_value());
  EXPECT_TRUE(log.Contains("no positive ID"));
}

// Valid numbers run from 0 to kMatchTypeCount - 1. A number past the end has an empty name, and
// the lookup by name is case sensitive, so "apple" finds nothing.
TEST(MatchTypeTest, NamesRoundTripForEveryKind) {
  for (int number = 0; number < Game::kMatchTypeCount; ++number) {
    const auto type = static_cast<MatchType>(number);
    EXPECT_EQ(Game::MatchTypeFromName(Game::MatchTypeName(type)), type) << number;
  }
  EXPECT_EQ(Game::MatchTypeName(MatchType::IceCreamStick), "IceCreamStick");
  EXPECT_EQ(Game::MatchTypeName(static_cast<MatchType>(31)), "");
  EXPECT_EQ(Game::MatchTypeFromName("apple"), std::nullopt);
}

// Four rows give three levels, because id 2 appears twice. MaxLevel is the highest id, 7, and
// neither the number of levels nor the last row's id. The first row of level 2 has Amount 2 and so
// six pieces; the later one is empty and would show as 0.
TEST_F(GameModuleTest, InitReadsEveryLevelAndTheHighestIdIsMaxLevel) {
  Engine::LogCapture log;
  Init(R"({"Level": {"Columes": ["ID", "Config"], "Values": [
      [2, "[{\"Type\":5,\"Amount\":2}]"], [1, "[]"], [7, "[]"], [2, "[]"]]}})");
  EXPECT_EQ(module_->MaxLevel(), 7);
  EXPECT_EQ(module_->LevelDatas().size(), 3u);
  ASSERT_NE(module_->FindLevel(2), nullptr);
  EXPECT_EQ(module_->FindLevel(2)->MatchTypes.size(), 6u);  // the first row of a duplicate id wins
  EXPECT_TRUE(log.Contains("Level 2 appears twice"));
  EXPECT_EQ(module_->FindLevel(3), nullptr);
}

// Level 1 counts as unlocked even on an empty store, so the refusal here comes from the level
// being absent from the table.
TEST_F(GameModuleTest, WithoutALevelTableThereAreNoLevels) {
  Engine::LogCapture log;
  Init(R"({"Item": {"Columes": ["ID"], "Values": []}})");
  EXPECT_EQ(module_->MaxLevel(), 0);
  EXPECT_TRUE(log.Contains("no table \"Level\""));
  EXPECT_FALSE(module_->LoadLevel(1));
}

TEST_F(GameModuleTest, ReadyStartsAtTheUnlockedLevel) {
  // Written before Init, because the fixture's Init also calls Ready, which picks the current
  // level from this preference.
  PlayerPrefsAES::SetInt("GameModule.UnlockedLevel", 4);
  Init(LevelTable(10));
  EXPECT_EQ(module_->NowLevel(), 4);
}

// Ids 1, 2, 3 and 5 exist and 5 is unlocked. Level 6 is above the unlocked one; 4 is below it but
// has no row. Such a refusal leaves the current level alone and never reaches the loadLevel link,
// so loaded_ stays empty.
TEST_F(GameModuleTest, LoadLevelRefusesLevelsAboveTheUnlockedOneAndOnesTheTableLacks) {
  Init(R"({"Level": {"Columes": ["ID", "Config"], "Values": [[1, "[]"], [2, "[]"], [3, "[]"], [5, "[]"]]}})");
  // Set after Init on purpose: loading level 5 works only if the unlocked level is read at the
  // time of the call.
  PlayerPrefsAES::SetInt("GameModule.UnlockedLevel", 5);
  struct Case {
    int level;
    bool loads;
  };
  const Case cases[] = {{1, true}, {5, true}, {3, true}, {6, false}, {4, false}, {0, false}, {-3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const int nowBefore = module_->NowLevel();
    loaded_.clear();
    EXPECT_EQ(module_->LoadLevel(c.level), c.loads);
    EXPECT_EQ(module_->NowLevel(), c.loads ? c.level : nowBefore);
    EXPECT_EQ(loaded_, c.loads ? std::vector<int>{c.level} : std::vector<int>{});
  }
}

TEST_F(GameModuleTest, ALevelTheGameManagerRefusesIsNotStarted) {
  Init(LevelTable(5));
  PlayerPrefsAES::SetInt("GameModule.UnlockedLevel", 5);
  ASSERT_TRUE(module_->LoadLevel(2));
  // Level 3 is unlocked and in the table, so only the link's answer can stop it.
  refusedLevels_ = {3};
  Engine::LogCapture log;
  EXPECT_FALSE(module_->LoadLevel(3));
  EXPECT_EQ(module_->NowLevel(), 2);
  EXPECT_TRUE(log.Contains("refused level 3"));

  // Nor is it announced as the next level.
  stats_.clear();
  EXPECT_FALSE(module_->LoadNextLevel());
  EXPECT_EQ(module_->NowLevel(), 2);
  EXPECT_TRUE(stats_.empty());
  // The link was asked about level 3 twice, once by LoadLevel and once by LoadNextLevel, which
  // tries 2 + 1. The current level may change only after the link agrees.
  EXPECT_EQ(loaded_, (std::vector<int>{2, 3, 3}));
}

// From level 2 with 3 unlocked, the first call moves on and sends one Level_Start with the new
// level's number. The second would need level 4, so it changes nothing and sends nothing.
TEST_F(GameModuleTest, LoadNextLevelStartsTheFollowingLevelUntilTheFrontier) {
  Init(LevelTable(5));
  PlayerPrefsAES::SetInt("GameModule.UnlockedLevel", 3);
  ASSERT_TRUE(module_->LoadLevel(2));
  stats_.clear();
  EXPECT_TRUE(module_->LoadNextLevel());
  EXPECT_EQ(module_->NowLevel(), 3);
  ASSERT_EQ(stats_.size(), 1u);
  EXPECT_EQ(stats_[0].id, "Level_Start");
  EXPECT_EQ(stats_[0].params, (GameModule::StatParams{{"level", 3}}));

  EXPECT_FALSE(module_->LoadNextLevel());  // 4 is still locked
  EXPECT_EQ(module_->NowLevel(), 3);
  EXPECT_EQ(stats_.size(), 1u);
}

TEST_F(GameModuleTest, WinningUnlocksTheNextLevelOnlyAtTheFrontierBelowTheLast) {
  struct Case {
    int unlocked;
    int playing;
    int unlockedAfter;
  };
  const Case cases[] = {
      {3, 3, 4},  // the frontier: the next level opens
      {3, 2, 3},  // replaying an old level opens nothing
      {5, 5, 5},  // the last level: nothing above it
  };
  Init(LevelTable(5));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unlocked << "/" << c.playing);
    // Written anew for each case, because the win in the case before may have raised it.
    PlayerPrefsAES::SetInt("GameModule.UnlockedLevel", c.unlocked);
    ASSERT_TRUE(module_->LoadLevel(c.playing));
    module_->OnGameWin();
    EXPECT_EQ(module_->UnlockedLevel(), c.unlockedAfter);
  }
}

// The fixture's board link answers 42.5, and that is the time the stat has to carry. Stats are
// cleared after LoadLevel so that only the win's own stat is counted.
TEST_F(GameModuleTest, WinningOpensTheWinDialogReportsTheLevelAndResetsThePlayTime) {
  Init(LevelTable(5));
  ASSERT_TRUE(module_->LoadLevel(1));
  stats_.clear();
  module_->OnGameWin();
  EXPECT_EQ(dialogs_, std::vector<std::string>{"win"});
  ASSERT_EQ(stats_.size(), 1u);
  EXPECT_EQ(stats_[0].id, "Level_Success");
  EXPECT_EQ(stats_[0].params, (GameModule::StatParams{{"level", 1}, {"time", 42.5f}}));
  EXPECT_EQ(playTimeResets_, 1);
}

// IsShowProFailed flips with each loss and tells which of the two dialogs was just shown: true
// after the revival offer, false after the lose dialog. The offer sends no stat and keeps the play
// time running, since the player may go on. Three losses therefore give three dialogs but one stat
// and one reset.
TEST_F(GameModuleTest, LossesAlternateBetweenTheRevivalOfferAndTheLoseDialog) {
  Init(LevelTable(5));
  ASSERT_TRUE(module_->LoadLevel(1));
  stats_.clear();
  module_->OnGameLose();
  EXPECT_TRUE(module_->IsShowProFailed());
  module_->OnGameLose();
  EXPECT_FALSE(module_->IsShowProFailed());
  module_->OnGameLose();
  EXPECT_EQ(dialogs_, (std::vector<std::string>{"revival", "lose", "revival"}));
  ASSERT_EQ(stats_.size(), 1u);  // only the loss for good is reported
  EXPECT_EQ(stats_[0].id, "Level_Failed");
  EXPECT_EQ(stats_[0].params, (GameModule::StatParams{{"level", 1}, {"time", 42.5f}}));
  EXPECT_EQ(playTimeResets_, 1);
}

// The stored value never falls: after 3 arrives, a later 0 leaves it at 3. A 9 is cut to 3 before
// it is compared, otherwise it would be stored as the new best. A level with no stored stars reads
// as 0.
TEST_F(GameModuleTest, TheBetterStarCountIsKept) {
  Init(LevelTable(5));
  struct Case {
    int star;
    int stored;
  };
  // One level, stars arriving in this order; 9 and -1 are pulled into 0..3.
  const Case cases[] = {{2, 2}, {1, 2}, {3, 3}, {0, 3}, {9, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.star);
    module_->SaveLevelStar(2, c.star);
    EXPECT_EQ(module_->GetLevelStar(2), c.stored);
  }
  module_->SaveLevelStar(3, -1);
  EXPECT_EQ(module_->GetLevelStar(3), 0);
  EXPECT_EQ(module_->GetLevelStar(1), 0);
  // Each level has its own preference key, ending in the level number.
  EXPECT_EQ(PlayerPrefsAES::GetInt("Game.LevelStar2"), 3);
}

// SaveStarForNow only holds the count; OnGameWin writes it, under the level that the currentLevel
// link reports. The fixture's links leave currentLevel unset, so this test adds it. The second win
// brings 1 star and must leave the stored 2 alone.
TEST_F(GameModuleTest, AWinStoresTheBoardsStarCountForTheGameManagersLevel) {
  Init(LevelTable(5));
  PlayerPrefsAES::SetInt("GameModule.UnlockedLevel", 4);
  auto links = RecordingLinks();
  links.currentLevel = [] { return 3; };
  module_->SetLinks(links);
  ASSERT_TRUE(module_->LoadLevel(3));
  module_->SaveStarForNow(2);
  EXPECT_EQ(module_->GetNowStar(), 2);
  module_->OnGameWin();
  EXPECT_EQ(module_->GetLevelStar(3), 2);
  module_->SaveStarForNow(1);
  module_->OnGameWin();
  EXPECT_EQ(module_->GetLevelStar(3), 2);
}

// The limit of 1 applies both ways. A stored -7 reads as 1, and setting 0 writes 1 to the store
// with a log line. Neither path needs Init, only the preference store.
TEST_F(GameModuleTest, AStoredUnlockedLevelBelowOneReadsAsOne) {
  PlayerPrefsAES::SetInt("GameModule.UnlockedLevel", -7);
  EXPECT_EQ(module_->UnlockedLevel(), 1);
  Engine::LogCapture log;
  module_->SetUnlockedLevel(0);
  EXPECT_EQ(PlayerPrefsAES::GetInt("GameModule.UnlockedLevel"), 1);
  EXPECT_TRUE(log.Contains("below 1"));
}

}  // namespace
}  // namespace GameClient
