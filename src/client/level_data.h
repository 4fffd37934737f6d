#pragma once
// LevelData: one row of the config table "Level".
//
//   ID          int     the level number, 1 upwards
//   Config      string  a JSON array of {"Type": MatchType number, "Amount": triples}
//   SpawnSpace  string  the spawn layout template below "SpawnSpaces/"
//   StarTime    int     seconds the board's star timer runs for
//
// MatchTypes holds Amount x 3 copies of each entry's kind, in entry order, so every kind comes in
// whole triples and a level can always be cleared.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/match_types.h"
#include "foundation/tables/table_reader.h"

namespace GameClient {

// One entry of a level's "Config" cell.
struct LevelConfig {
  Game::MatchType MatchType = Game::MatchType::Apple;
  // Triples of the kind.
  int Amount = 0;
};

struct LevelData {
  // The layout used when a row names none.
  static constexpr std::string_view kEmptySpawnSpace = "SpawnSpace_Empty";

  int ID = 0;
  std::vector<Game::MatchType> MatchTypes;
  std::string SpawnSpaceName{kEmptySpawnSpace};
  float StarTime = 0.0f;

  // The level of the reader's current row. Nothing, with an error line, for a row without a
  // positive "ID"; a bad "Config" cell or entry is logged and leaves that part out.
  static std::optional<LevelData> Read(const TavPlugin::Data::JsonLiteDB::TableReader& row);

  // The entries of a "Config" cell. Entries whose "Type" is no kind or whose "Amount" is not a
  // positive int are left out with an error line naming the level; text that is no JSON array
  // gives no entries, also with an error line.
  static std::vector<LevelConfig> ParseConfig(std::string_view config, int levelId);
};

}  // namespace GameClient
