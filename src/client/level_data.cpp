/*
 * Turns a row of the level table into a LevelData. Read checks the ID, hands the Config text to
 * ParseConfig and expands each entry it gets back into single pieces. ParseConfig drops bad
 * entries one at a time, so a damaged entry costs its own pieces and not the level.
 */
#include "client/level_data.h"

#include <exception>

#include "engine/log.h"
#include "foundation/json/j_array.h"
#include "foundation/json/j_token.h"

namespace GameClient {

namespace {

using TavPlugin::Data::Json::JToken;

// Above this a single entry would flood the board (and a typo like 300 for 3 would freeze the
// spawner); no authored level comes near it.
constexpr int kMaxTriplesPerEntry = 100;

}  // namespace

std::vector<LevelConfig> LevelData::ParseConfig(std::string_view config, int levelId) {
  std::vector<LevelConfig> entries;
  TavPlugin::Data::Json::JArrayPtr array;
  try {
    const auto token = JToken::Parse(config);
    // The pointer stays null when parsing gives no token, and the null check after the try block
    // then reports it.
    if (token) array = token->GetArray();
  } catch (const std::exception& error) {
    Engine::Log::Error("[GameModule] Level {}: Config is not JSON ({})", levelId, error.what());
    return entries;
  }
  if (!array) {
    Engine::Log::Error("[GameModule] Level {}: Config is not a JSON array", levelId);
    return entries;
  }
  for (int index = 0; index < array->Count(); ++index) {
    const auto entry = (*array)[index];
    // -1 marks a missing or non-numeric member; both are refused below.
    const auto number = [&entry](std::string_view member) {
      // An entry that is no object answers -1 for both members and is therefore reported as having
      // no known Type.
      if (!entry->IsObject()) return -1;
      const auto value = (*entry)[member];
      return value->IsNumber() ? value->OptInt(-1) : -1;
    };
    const int type = number("Type");
    const int amount = number("Amount");
    // Apple is number 0, so a default of 0 for a missing Type would pass as Apple; -1 lies outside
    // 0..30 and is refused.
    if (!Game::IsMatchType(type)) {
      Engine::Log::Error("[GameModule] Level {}: Config entry {} has no known Type", levelId, index);
      continue;
    }
    // Both ends matter: 1 and 100 pass, 0 and 101 do not, so Read adds at most 300 pieces for one
    // entry.
    if (amount <= 0 || amount > kMaxTriplesPerEntry) {
      Engine::Log::Error("[GameModule] Level {}: Config entry {} has a bad Amount", levelId, index);
      continue;
    }
    entries.push_back({static_cast<Game::MatchType>(type), amount});
  }
  return entries;
}

std::optional<LevelData> LevelData::Read(const TavPlugin::Data::JsonLiteDB::TableReader& row) {
  // Checked first because the later log lines name the level by this ID.
  const auto id = row["ID"]->GetInt();
  if (!id || *id <= 0) {
    Engine::Log::Error("[GameModule] Level row {} has no positive ID: {}", row.Index(), row.ToString());
    return std::nullopt;
  }
  LevelData level;
  level.ID = *id;

  const auto config = row["Config"];
  if (config->IsString()) {
    for (const LevelConfig& entry : ParseConfig(config->AsString(), level.ID)) {
      // Amount counts triples: {"Type": 3, "Amount": 2} appends six Battery pieces.
      level.MatchTypes.insert(level.MatchTypes.end(), static_cast<std::size_t>(entry.Amount) * 3,
                              entry.MatchType);
    }
  } else {
    Engine::Log::Error("[GameModule] Level {}: Config is not a string", level.ID);
  }

  const auto spawnSpace = row["SpawnSpace"];
  if (spawnSpace->IsString()) level.SpawnSpaceName = spawnSpace->AsString();

  level.StarTime = static_cast<float>(row["StarTime"]->OptInt());
  return level;
}

}  // namespace GameClient
