#include "client/save_file.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/log.h"
#include "foundation/json/json_exception.h"
#include "foundation/storage/cache_file.h"

namespace GameClient::SaveFile {

using TavPlugin::CacheFile;
using TavPlugin::Data::Json::JObject;
using TavPlugin::Data::Json::JObjectPtr;
using TavPlugin::Data::Json::MakeToken;

namespace {

// The first name of the damaged copies that no file holds yet.
std::string FreeDamagedName() {
  std::string name(kDamagedFileName);
  for (int copy = 2; CacheFile::IsFileExist(name); ++copy) {
    name = std::string(kDamagedFileName) + "." + std::to_string(copy);
  }
  return name;
}

// Keeps the text as a damaged copy; false when even that failed.
bool KeepDamaged(std::string_view text, std::string_view why) {
  const std::string name = FreeDamagedName();
  if (!CacheFile::Save(name, text)) {
    Engine::Log::Error("[Save Data] {}; keeping a copy as \"{}\" failed", why, name);
    return false;
  }
  Engine::Log::Error("[Save Data] {}: kept as \"{}\", starting without it", why, name);
  return true;
}

// A file that is there but cannot be read is moved aside, so that the next save does not
// overwrite what may still be recovered from it.
void MoveUnreadableAside() {
  const std::string name = FreeDamagedName();
  std::error_code error;
  std::filesystem::rename(std::filesystem::path(CacheFile::RootDir() + std::string(kFileName)),
                          std::filesystem::path(CacheFile::RootDir() + name), error);
  if (error) {
    Engine::Log::Error("[Save Data] \"SaveData\" cannot be read nor moved aside: {}", error.message());
  } else {
    Engine::Log::Error("[Save Data] \"SaveData\" cannot be read: moved to \"{}\", starting from {{}}", name);
  }
}

}  // namespace

Loaded Read(const std::vector<std::string>& moduleKeys) {
  const std::optional<std::string> text = CacheFile::Read(kFileName);
  if (!text) {
    if (!CacheFile::IsFileExist(kFileName)) return Loaded{MakeToken<JObject>(), false};
    MoveUnreadableAside();
    return Loaded{MakeToken<JObject>(), true};
  }

  JObjectPtr json;
  std::string parseError = "no JSON object";
  try {
    json = JObject::Parse(*text);
  } catch (const TavPlugin::Data::Json::JsonException& error) {
    parseError = error.what();
  }
  if (json == nullptr) {
    KeepDamaged(*text, "\"SaveData\" does not parse (" + parseError + ")");
    return Loaded{MakeToken<JObject>(), true};
  }

  std::vector<std::string> malformed;
  for (const std::string& key : moduleKeys) {
    const auto* section = json->Find(key);
    if (section != nullptr && !section->IsObject()) malformed.push_back(key);
  }
  if (malformed.empty()) return Loaded{json, false};

  std::string why = "\"SaveData\" has sections that are no object:";
  for (const std::string& key : malformed) {
    why += " \"" + key + "\"";
    json->Remove(key);
  }
  KeepDamaged(*text, why);
  return Loaded{json, true};
}

bool Write(const JObject& save) {
  return CacheFile::Save(kFileName, save.ToString());
}

}  // namespace GameClient::SaveFile
