#include "foundation/security/cipher_keys.h"

#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/log.h"
#include "foundation/security/file_bytes.h"

namespace TavPlugin::Security {
namespace {

struct State {
  std::mutex mutex;
  std::filesystem::path resourcesDir;
  std::map<std::string, KeyMaterial, std::less<>> overrides;
  std::map<std::filesystem::path, KeyMaterial> files;
};

State& GetState() {
  static State state;
  return state;
}

struct EnvironmentNames {
  std::string_view asset, key, iv;
};
constexpr EnvironmentNames kEnvironment[] = {
    {"AESKey", "GAME_AES_KEY", "GAME_AES_IV"},
    {"DESKey", "GAME_DES_KEY", "GAME_DES_IV"},
};

// Found: the material. Not configured there: nullopt and *broken stays false. Half configured:
// nullopt and *broken true, so that Load fails instead of quietly falling back to a file.
std::optional<KeyMaterial> FromEnvironment(std::string_view assetName, bool* broken) {
  for (const EnvironmentNames& names : kEnvironment) {
    if (names.asset != assetName) continue;
    const char* key = std::getenv(std::string(names.key).c_str());
    const char* iv = std::getenv(std::string(names.iv).c_str());
    if (key && iv) return KeyMaterial{key, iv};
    if (key || iv) {
      Engine::Log::Error("[Keys] key asset \"{}\": {} is set but {} is not", assetName,
                         key ? names.key : names.iv, key ? names.iv : names.key);
      *broken = true;
    }
  }
  return std::nullopt;
}

std::filesystem::path ResourcesDirLocked(const State& state) {
  if (!state.resourcesDir.empty()) return state.resourcesDir;
  const char* fromEnvironment = std::getenv("GAME_RESOURCES_DIR");
  return fromEnvironment ? std::filesystem::path(fromEnvironment) : std::filesystem::path();
}

}  // namespace

std::optional<KeyMaterial> CipherKeys::Load(std::string_view assetName) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  if (auto found = state.overrides.find(assetName); found != state.overrides.end()) return found->second;

  bool broken = false;
  if (auto fromEnvironment = FromEnvironment(assetName, &broken)) return fromEnvironment;
  if (broken) return std::nullopt;

  std::filesystem::path dir = ResourcesDirLocked(state);
  if (dir.empty()) {
    Engine::Log::Error("[Keys] key asset \"{}\" not found: no resources folder is set (GAME_RESOURCES_DIR)",
                       assetName);
    return std::nullopt;
  }
  std::filesystem::path path = dir / "Keys" / (std::string(assetName) + ".txt");
  if (auto cached = state.files.find(path); cached != state.files.end()) return cached->second;

  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) {
    Engine::Log::Error("[Keys] key asset \"{}\" not found: there is no file {}", assetName, path.string());
    return std::nullopt;
  }
  auto bytes = FileBytes::Read(path, "[Keys]");
  if (!bytes) return std::nullopt;
  std::string_view text = AsText(*bytes);
  std::string error;
  auto material = Parse(text, &error);
  if (!material) {
    Engine::Log::Error("[Keys] key asset \"{}\" in {} is malformed: {}", assetName, path.string(), error);
    return std::nullopt;
  }
  state.files.emplace(path, *material);
  return material;
}

void CipherKeys::SetResourcesDir(std::filesystem::path dir) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  state.resourcesDir = std::move(dir);
  state.files.clear();
}

std::filesystem::path CipherKeys::ResourcesDir() {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  return ResourcesDirLocked(state);
}

void CipherKeys::SetDefaultKeys(std::string_view assetName, KeyMaterial keys) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  state.overrides.insert_or_assign(std::string(assetName), std::move(keys));
}

void CipherKeys::ClearDefaultKeys() {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  state.overrides.clear();
  state.files.clear();
}

std::optional<KeyMaterial> CipherKeys::Parse(std::string_view text, std::string* error) {
  auto fail = [error](std::string reason) -> std::optional<KeyMaterial> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  // Editors on some systems put a byte order mark in front of UTF-8 files.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

  std::optional<std::string> key;
  std::optional<std::string> iv;
  int lineNumber = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with('#')) continue;

    std::optional<std::string>* field = line.starts_with("key=")  ? &key
                                        : line.starts_with("iv=") ? &iv
                                                                  : nullptr;
    if (!field) return fail("line " + std::to_string(lineNumber) + " is neither \"key=...\" nor \"iv=...\"");
    if (*field) return fail("line " + std::to_string(lineNumber) + " repeats a field");
    *field = std::string(line.substr(line.find('=') + 1));
  }
  if (!key) return fail("there is no \"key=...\" line");
  if (!iv) return fail("there is no \"iv=...\" line");
  return KeyMaterial{std::move(*key), std::move(*iv)};
}

}  // namespace TavPlugin::Security
