/*
 * Loads and stores the player's save as one JSON object, putting damaged data aside before
 * anything can replace it. Read sorts a file into missing, unreadable, unparsable, partly damaged
 * or intact, and the damaged cases go through KeepDamaged. The name that returns ends up in
 * Loaded, where MayOverwrite turns it into permission to save. Write does not check that
 * permission itself, so callers must ask first.
 */
#include "client/save_file.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/log.h"
#include "engine/platform/platform_file.h"
#include "foundation/json/json_exception.h"
#include "foundation/storage/cache_file.h"

namespace GameClient::SaveFile {

using TavPlugin::CacheFile;
using TavPlugin::Data::Json::JObject;
using TavPlugin::Data::Json::JObjectPtr;
using TavPlugin::Data::Json::MakeToken;

namespace {

// Moves the file aside under the first free damaged name, by a rename: the player's bytes stay
// as they were and no space is needed. The name it got, or empty when it stays in place.
std::string KeepDamaged(std::string_view why, std::string_view startingWith) {
  std::error_code error;
  const std::optional<std::filesystem::path> aside =
      Engine::MoveAsideAsDamaged(std::filesystem::path(CacheFile::RootDir() + std::string(kFileName)), error);
  if (!aside) {
    Engine::Log::Error(
        "[Save Data] {}; it cannot be moved aside ({}): it stays as it is and is not saved over in this run",
        why, error.message());
    return {};
  }
  std::string name = aside->filename().string();
  Engine::Log::Error("[Save Data] {}: kept as \"{}\", starting {}", why, name, startingWith);
  return name;
}

}  // namespace

Loaded Read(const std::vector<std::string>& moduleKeys) {
  const std::optional<TavPlugin::DecodedText> decoded = CacheFile::ReadDecoded(kFileName);
  if (!decoded) {
    // A failed read alone does not tell a new player from a broken file. If the file is absent,
    // the result is an undamaged empty object; if it exists, it is moved aside.
    if (!CacheFile::IsFileExist(kFileName)) return Loaded{MakeToken<JObject>(), false, {}};
    std::string kept = KeepDamaged("\"SaveData\" cannot be read", "from {}");
    return Loaded{MakeToken<JObject>(), true, std::move(kept)};
  }

  JObjectPtr json;
  // Stays in use when Parse returns null without throwing; an exception replaces it with its own
  // message. Both outcomes then share the branch below.
  std::string parseError = "no JSON object";
  try {
    json = JObject::Parse(decoded->text);
  } catch (const TavPlugin::Data::Json::JsonException& error) {
    parseError = error.what();
  }
  if (json == nullptr) {
    std::string kept = KeepDamaged("\"SaveData\" does not parse (" + parseError + ")", "from {}");
    return Loaded{MakeToken<JObject>(), true, std::move(kept)};
  }

  std::vector<std::string> malformed;
  for (const std::string& key : moduleKeys) {
    // A section that is absent is not damage, as a module may have saved nothing yet. One that is
    // present but, say, an array is listed.
    const auto* section = json->Find(key);
    if (section != nullptr && !section->IsObject()) malformed.push_back(key);
  }
  if (malformed.empty() && !decoded->repaired) return Loaded{json, false, {}};

  // Builds one log reason for both kinds of damage, for example: "SaveData" holds bytes that are
  // no UTF-8 text and has sections that are no object: "ModBag".
  std::string why = "\"SaveData\"";
  if (decoded->repaired) why += " holds bytes that are no UTF-8 text";
  if (!malformed.empty()) {
    if (decoded->repaired) why += " and";
    why += " has sections that are no object:";
    for (const std::string& key : malformed) {
      why += " \"" + key + "\"";
      // Changes only the object in memory; the file moved aside below still has the section as it
      // was.
      json->Remove(key);
    }
  }
  std::string kept =
      KeepDamaged(why, malformed.empty() ? "with those bytes replaced" : "without those sections");
  return Loaded{json, true, std::move(kept)};
}

std::string KeepCopy(std::string_view why) {
  const std::filesystem::path file(CacheFile::RootDir() + std::string(kFileName));
  std::error_code error;
  // Copies where KeepDamaged renames, so the save stays readable under its own name, at the price
  // of needing disk space for the second file.
  const std::optional<std::filesystem::path> aside = Engine::CopyAsideAsDamaged(file, error);
  if (!aside) {
    Engine::Log::Error(
        "[Save Data] {}; a copy of \"SaveData\" cannot be kept ({}): it is not saved over in this run", why,
        error.message());
    return {};
  }
  std::string name = aside->filename().string();
  Engine::Log::Error("[Save Data] {}: a copy is kept as \"{}\"", why, name);
  return name;
}

namespace {

WriteWatch& CurrentWatch() {
  // Starts with empty members, so Write runs without callbacks until SetWriteWatch stores some.
  static WriteWatch watch;
  return watch;
}

}  // namespace

bool Write(const JObject& save) {
  const WriteWatch& watch = CurrentWatch();
  if (watch.before) watch.before(save);
  const bool written = CacheFile::Save(kFileName, save.ToString());
  // Runs after a failed save as well, with false, so a watch sees the outcome of each attempt.
  if (watch.after) watch.after(written);
  return written;
}

void SetWriteWatch(WriteWatch watch) {
  CurrentWatch() = std::move(watch);
}

}  // namespace GameClient::SaveFile
