// The config tables shipped as the resource "Data": what the game's modules rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "client/client_resources.h"
#include "client/game_module.h"
#include "client/game_module_test_fixture.h"
#include "client/level_data.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "foundation/tables/json_lite_db.h"

namespace GameClient {
namespace {

using TavPlugin::Data::JsonLiteDB::JsonLiteDB;
using TavPlugin::Data::JsonLiteDB::Table;
using Testing::GameModuleTest;

// ItemType and CurrencyType numbers.
constexpr int kGold = 1;
constexpr int kPropShuffling = 4;
constexpr int kWallPaperItem = 5;
constexpr int kCurrencyNone = 0;
constexpr int kCurrencyCoin = 1;

// Tests that index into the levels assert this count first, so a short table ends them before an
// out-of-range access.
constexpr int kMinLevels = 100;
// Deeper piles cannot be seen into on a phone screen.
constexpr int kMaxObjects = 240;

// Loads the shipped tables afresh for each test, so a test may hold references into db_ for as
// long as it runs.
class ShippedDataTest : public testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test runs on tables that did not
  // load.
  void SetUp() override {
    Engine::Application::SetResourcesFolder(GAME_RESOURCES_DIR);
    const auto text = LoadTextResource("Data");  // the client's own way to it
    ASSERT_TRUE(text.has_value());
    ASSERT_NO_THROW(db_.Load(*text));
  }
  // Runs even after a failed SetUp, so the resources folder does not stay set for the next test.
  void TearDown() override { Engine::Application::SetResourcesFolder({}); }

  const Table& TableNamed(std::string_view name) const {
    const Table* table = db_[name];
    EXPECT_NE(table, nullptr) << name;
    return *table;
  }

  static void ExpectColumns(const Table& table, const std::vector<std::string>& columns) {
    for (const std::string& column : columns)
      EXPECT_GE(table.GetColumeOrdinal(column), 0) << column;
  }

  // The levels as the game module reads them; fails on any logged complaint.
  std::vector<LevelData> Levels() const {
    // The capture has to exist before the first row is read, since it is what collects the
    // complaints LevelData::Read logs.
    Engine::LogCapture log;
    std::vector<LevelData> levels;
    auto reader = TableNamed("Level").GetReader();
    while (reader.Read()) {
      const auto level = LevelData::Read(reader);
      EXPECT_TRUE(level.has_value()) << reader.ToString();
      // A row that cannot be read is reported and left out, so the levels after it move up one
      // index.
      if (level) levels.push_back(*level);
    }
    // Each captured line becomes a failure of its own, which puts the text of the complaint into
    // the test output.
    for (const auto& line : log.Lines())
      ADD_FAILURE() << line.text;
    return levels;
  }

  JsonLiteDB db_;
};

TEST_F(ShippedDataTest, LevelsAreNumberedFromOneWithoutGaps) {
  ExpectColumns(TableNamed("Level"), {"ID", "Config", "SpawnSpace", "StarTime"});
  const auto levels = Levels();
  ASSERT_GE(levels.size(), static_cast<std::size_t>(kMinLevels));
  // Index 0 must hold ID 1 and index 99 ID 100. A gap, a repeated ID or two swapped rows breaks
  // the match at that index.
  for (std::size_t index = 0; index < levels.size(); ++index) {
    EXPECT_EQ(levels[index].ID, static_cast<int>(index) + 1);
  }
}

TEST_F(ShippedDataTest, EveryLevelCanBeClearedAndNamesALayout) {
  const std::regex layout("SpawnSpace_[1-9][0-9]*");
  // This second reader walks the raw rows in step with Levels(), because the Config text is needed
  // to see the entries as they were written. The pairing relies on Levels() giving one level for
  // each row, in table order.
  auto reader = TableNamed("Level").GetReader();
  for (const LevelData& level : Levels()) {
    SCOPED_TRACE(level.ID);
    ASSERT_TRUE(reader.Read());
    const auto entries = LevelData::ParseConfig(reader["Config"]->AsString(), level.ID);
    std::set<Game::MatchType> kinds;
    // A kind listed in two entries would blend into one count in MatchTypes, so repeats are looked
    // for here, where the entries are still separate.
    for (const LevelConfig& entry : entries) {
      EXPECT_TRUE(kinds.insert(entry.MatchType).second) << "kind listed twice";
    }
    EXPECT_GE(kinds.size(), 3u);
    // Counts the objects of each kind over the whole level. Objects leave in threes, so 9 of a
    // kind pass, while 10 leave a remainder of 1 and the level could not be emptied.
    std::map<Game::MatchType, int> counts;
    for (const Game::MatchType type : level.MatchTypes)
      ++counts[type];
    for (const auto& [type, count] : counts)
      EXPECT_EQ(count % 3, 0) << Game::MatchTypeName(type);
    EXPECT_LE(level.MatchTypes.size(), static_cast<std::size_t>(kMaxObjects));
    EXPECT_TRUE(std::regex_match(level.SpawnSpaceName, layout)) << level.SpawnSpaceName;
    EXPECT_GT(level.StarTime, 0.0f);
  }
}

TEST_F(ShippedDataTest, DifficultyRisesByTheTenWithEasierBreathers) {
  const auto levels = Levels();
  ASSERT_GE(levels.size(), static_cast<std::size_t>(kMinLevels));
  // Returns a double so that the means and the time per object below are not cut to whole numbers.
  const auto objects = [&](std::size_t index) {
    return static_cast<double>(levels[index].MatchTypes.size());
  };

  // The first level teaches: few kinds, one triple each, time to spare.
  EXPECT_LE(levels[0].MatchTypes.size(), 12u);
  // StarTime must give at least 5 for each object: a first level of 12 objects needs a StarTime of
  // 60 or more.
  EXPECT_GE(levels[0].StarTime / objects(0), 5.0);

  double previousMean = 0;
  // Only full tens are judged. With 105 levels the last group starts at index 90, and levels 101
  // to 105 take no part.
  for (std::size_t first = 0; first + 10 <= levels.size(); first += 10) {
    SCOPED_TRACE(testing::Message() << "levels " << first + 1 << " to " << first + 10);
    double sum = 0;
    double smallest = objects(first);
    for (std::size_t index = first; index < first + 10; ++index) {
      sum += objects(index);
      smallest = std::min(smallest, objects(index));
    }
    const double mean = sum / 10;
    // The mean must rise strictly, so two tens with equal means fail. The easy level counts
    // towards its own ten's mean, and the others have to make up for it.
    EXPECT_GT(mean, previousMean);
    // From the second ten on, one level of each ten is a clear rest.
    if (first > 0) {
      // With a mean of 100 objects, at least one level of the ten must have 70 or fewer. The first
      // ten is exempt.
      EXPECT_LE(smallest, mean * 0.7);
    }
    previousMean = mean;
  }

  // Late levels are tighter per object than early ones.
  const auto pace = [&](std::size_t index) { return levels[index].StarTime / objects(index); };
  // If the first level gives 6 per object, the last one must give less than 3.6. Only these two
  // levels are compared, so the pace in between may vary.
  EXPECT_LT(pace(levels.size() - 1), pace(0) * 0.6);
}

// A new player learns the board on the first levels, so no kind there may pass for another at
// a glance. These groups share a colour and an outline, and are told apart only by a detail.
TEST_F(ShippedDataTest, TheFirstLevelsMixNoLookAlikeKinds) {
  using Game::MatchType;
  constexpr int kLookAlikeFreeLevels = 10;
  // GreenApple stands in two groups because Apple and Cabbage may appear together. One merged
  // group of the three would forbid that pair as well.
  const std::vector<std::vector<MatchType>> lookAlikes = {
      {MatchType::Orange, MatchType::Basketball, MatchType::Pumpkin},
      {MatchType::Apple, MatchType::GreenApple},
      {MatchType::Cabbage, MatchType::GreenApple},
      {MatchType::Star, MatchType::StarFruit},
      {MatchType::Grape, MatchType::Blueberry},
      {MatchType::Brain, MatchType::PiggyBank},
  };
  const auto levels = Levels();
  ASSERT_GE(levels.size(), static_cast<std::size_t>(kLookAlikeFreeLevels));
  for (int index = 0; index < kLookAlikeFreeLevels; ++index) {
    const LevelData& level = levels[static_cast<std::size_t>(index)];
    // The set folds the copies of a kind into one, so a kind counts once per level however many
    // objects it has.
    const std::set<MatchType> kinds(level.MatchTypes.begin(), level.MatchTypes.end());
    for (const auto& group : lookAlikes) {
      std::string mixed;
      int present = 0;
      for (const MatchType kind : group) {
        if (!kinds.contains(kind)) continue;
        // The counter is tested before it goes up, so the first name gets no comma. A level with
        // Orange and Pumpkin gives "Orange, Pumpkin" and a count of 2, which fails below.
        mixed += (present++ > 0 ? ", " : "") + std::string(Game::MatchTypeName(kind));
      }
      EXPECT_LE(present, 1) << "level " << level.ID << " mixes " << mixed;
    }
  }
}

// The module's own fixture, with the shipped tables instead of a small one.
TEST_F(GameModuleTest, ReadsEveryShippedLevel) {
  Engine::Application::SetResourcesFolder(GAME_RESOURCES_DIR);
  const auto text = LoadTextResource("Data");
  // The folder is only needed for the load. It is reset before the assertion, because a failed
  // assertion leaves the test at once and would otherwise keep it set for later tests.
  Engine::Application::SetResourcesFolder({});
  ASSERT_TRUE(text.has_value());
  // Starts before Init so that what the module logs while reading the tables is caught.
  Engine::LogCapture log;
  Init(*text);
  EXPECT_GE(module_->MaxLevel(), kMinLevels);
  // The highest level and the number of levels must agree, so a level lost in reading shows up
  // here even if nothing was logged.
  EXPECT_EQ(module_->LevelDatas().size(), static_cast<std::size_t>(module_->MaxLevel()));
  EXPECT_FALSE(log.Contains("[GameModule]"));
}

TEST_F(ShippedDataTest, ThereIsOneItemRowForGoldAndEachProp) {
  const Table& items = TableNamed("Item");
  ExpectColumns(items, {"ID", "ItemType", "InitAmount", "MaxAmount", "ItemParam", "AtlasName", "SpriteName"});
  std::map<int, int> rowsOfType;
  std::set<int> ids;
  auto reader = items.GetReader();
  while (reader.Read()) {
    SCOPED_TRACE(reader.ToString());
    // Fatal, because the next line reads the ID as an integer without a fallback.
    ASSERT_TRUE(reader["ID"]->GetInt().has_value());
    EXPECT_TRUE(ids.insert(reader["ID"]->AsInt()).second) << "duplicate item id";
    // The fallback of -1 lies below kGold, so a row without a type fails the range check. The
    // InitAmount check below uses -1 in the same way.
    const int type = reader["ItemType"]->OptInt(-1);
    EXPECT_GE(type, kGold);
    EXPECT_LE(type, kWallPaperItem);
    ++rowsOfType[type];
    EXPECT_GE(reader["InitAmount"]->OptInt(-1), 0);
  }
  // A type without a row reads as 0 from the map and fails, as does one with two rows. Wallpaper
  // items are left out because they may have many rows.
  for (int type = kGold; type <= kPropShuffling; ++type)
    EXPECT_EQ(rowsOfType[type], 1) << "item type " << type;
}

TEST_F(ShippedDataTest, WallpapersHaveAFreeOneTheirItemsAndCoinPrices) {
  const Table& wallpapers = TableNamed("WallPaper");
  ExpectColumns(wallpapers,
                {"ID", "Order", "CurrencyType", "CurrencyAmount", "AtlasName", "SpriteName", "BigTexture"});

  // Filled before the wallpapers are read, so that each wallpaper row can be matched to its item
  // by id.
  std::map<int, int> wallpaperItemStart;  // item id -> InitAmount, for wallpaper items
  auto items = TableNamed("Item").GetReader();
  while (items.Read()) {
    if (items["ItemType"]->OptInt() == kWallPaperItem) {
      wallpaperItemStart[items["ID"]->OptInt()] = items["InitAmount"]->OptInt(-1);
    }
  }

  int free = 0;
  std::set<int> ids;
  auto reader = wallpapers.GetReader();
  while (reader.Read()) {
    SCOPED_TRACE(reader.ToString());
    const int id = reader["ID"]->OptInt(-1);
    EXPECT_TRUE(ids.insert(id).second) << "duplicate wallpaper id";
    // Must come before the lookup with [] below. That lookup would insert a missing id with amount
    // 0, which would pass the amount check and also enlarge the map whose size is compared at the
    // end.
    ASSERT_TRUE(wallpaperItemStart.contains(id)) << "no wallpaper item row with the same id";
    EXPECT_EQ(wallpaperItemStart[id], 0) << "a wallpaper must be bought, not owned from the start";
    const int currency = reader["CurrencyType"]->OptInt(-1);
    EXPECT_TRUE(currency == kCurrencyNone || currency == kCurrencyCoin) << "not buyable in this game";
    if (currency == kCurrencyNone) ++free;
    // Only a coin price needs an amount above 0; a wallpaper without a currency is free, and its
    // amount is not looked at.
    if (currency == kCurrencyCoin) {
      EXPECT_GT(reader["CurrencyAmount"]->OptInt(), 0);
    }
    EXPECT_TRUE(reader["BigTexture"]->IsString());
    EXPECT_FALSE(reader["BigTexture"]->OptString().empty());
  }
  EXPECT_GE(free, 1);
  // The wallpaper ids have been checked to be unique and to have an item each, so equal sizes mean
  // the two sets match one to one. Five wallpapers against six wallpaper items would leave one
  // item over.
  EXPECT_EQ(ids.size(), wallpaperItemStart.size()) << "a wallpaper item without its wallpaper";
}

}  // namespace
}  // namespace GameClient
