#include "engine/platform/preferences.h"

#include <optional>
#include <system_error>

#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_file.h"

namespace Engine {
namespace {

constexpr std::string_view kLogTag = "[Prefs]";

// Keeps a damaged file for inspection instead of deleting what may be the player's only copy;
// false when it could not be moved and still lies in the store's place.
bool MoveAside(const std::filesystem::path& file) {
  std::error_code error;
  const std::optional<std::filesystem::path> aside = MoveAsideAsDamaged(file, error);
  if (!aside) {
    Log::Error("{} cannot move the damaged {} aside ({}): not saving over it in this run", kLogTag,
               file.string(), error.message());
    return false;
  }
  Log::Warning("{} kept the damaged preferences as {}", kLogTag, aside->string());
  return true;
}

}  // namespace

Preferences& Preferences::Default() {
  static Preferences preferences;
  return preferences;
}

Preferences::Preferences(std::filesystem::path folder) : folder_(std::move(folder)) {}

void Preferences::Load(const std::filesystem::path& folder) {
  folder_ = folder;
  ReadFile();
}

void Preferences::EnsureLoaded() const {
  if (!loaded_) ReadFile();
}

void Preferences::ReadFile() const {
  if (!folder_) folder_ = Application::PersistentDataPath();
  loaded_ = true;
  entries_.clear();
  dirty_ = false;
  damagedFileInPlace_ = false;

  const std::filesystem::path file = FilePath();
  const std::optional<std::string> text = ReadWholeFile(file, kLogTag);
  if (!text) return;  // a first start: nothing stored yet
  ParsedPreferences parsed = ParsePreferences(*text);
  if (!parsed.entries) {
    Log::Error("{} {} is damaged ({}); starting with empty preferences", kLogTag, file.string(),
               parsed.error);
    damagedFileInPlace_ = !MoveAside(file);
    return;
  }
  entries_ = std::move(*parsed.entries);
}

bool Preferences::Save() {
  // Saving before anything was read must not replace the file with an empty store.
  EnsureLoaded();
  if (!dirty_) return true;
  if (damagedFileInPlace_) {
    Log::Error("{} not saved: the damaged {} could not be kept aside", kLogTag, FilePath().string());
    return false;
  }
  std::error_code error;
  std::filesystem::create_directories(*folder_, error);
  if (!WriteFileAtomically(FilePath(), FormatPreferences(entries_), kLogTag)) return false;
  dirty_ = false;
  return true;
}

std::filesystem::path Preferences::FilePath() const {
  if (!folder_) folder_ = Application::PersistentDataPath();
  return *folder_ / kFileName;
}

const PreferenceValue* Preferences::Find(std::string_view key) const {
  EnsureLoaded();
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : &found->second;
}

void Preferences::Store(std::string_view key, PreferenceValue value) {
  EnsureLoaded();
  const auto found = entries_.find(key);
  if (found == entries_.end()) {
    entries_.emplace(std::string(key), std::move(value));
  } else {
    found->second = std::move(value);
  }
  dirty_ = true;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Store(key, std::string(value));
}

void Preferences::SetInt(std::string_view key, int value) {
  Store(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
  Store(key, value);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  const PreferenceValue* value = Find(key);
  const auto* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
  return text != nullptr ? *text : std::string(defaultValue);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  const PreferenceValue* value = Find(key);
  const auto* number = value != nullptr ? std::get_if<int>(value) : nullptr;
  return number != nullptr ? *number : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  const PreferenceValue* value = Find(key);
  const auto* number = value != nullptr ? std::get_if<float>(value) : nullptr;
  return number != nullptr ? *number : defaultValue;
}

bool Preferences::HasKey(std::string_view key) const {
  return Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
  EnsureLoaded();
  const auto found = entries_.find(key);
  if (found == entries_.end()) return;
  entries_.erase(found);
  dirty_ = true;
}

void Preferences::DeleteAll() {
  EnsureLoaded();
  if (entries_.empty()) return;
  entries_.clear();
  dirty_ = true;
}

}  // namespace Engine
