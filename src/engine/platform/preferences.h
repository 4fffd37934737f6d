#pragma once
// The game's stored preferences: a map of text keys to strings, 32-bit integers and floats that
// outlives the process. Changes live in memory until Save() writes the whole map to the file
// kFileName in the store's folder (the persistent data folder for the process-wide store);
// the runtime saves on pause and on quit. Each key holds one type: a read of another type gives
// the caller's default, as does a read of a missing key.
//
// The file is read on first use, or by Load. A file that cannot be read as preferences is
// logged, kept aside as "<kFileName>.bad" (".bad.2", ".3" ... when older copies lie there) for a
// look later, and the store starts empty; when it cannot be moved aside, nothing is saved over
// it until the next load.
// Main thread only.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/preferences_format.h"

namespace Engine {

class Preferences {
 public:
  static constexpr std::string_view kFileName = "playerprefs.txt";

  // The process-wide store, kept in Application::PersistentDataPath().
  static Preferences& Default();

  // A store in the persistent data folder as it is at first use.
  Preferences() = default;
  // A store in `folder`, read at first use.
  explicit Preferences(std::filesystem::path folder);
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // Reads the store in `folder` now, dropping changes that were not saved.
  void Load(const std::filesystem::path& folder);
  // Writes the whole store when it changed since the last load or save; the old file stays
  // intact when writing fails. False when writing failed (logged), when a damaged file could
  // not be moved aside (logged), or when another instance owns the data folder (not logged:
  // see DataFolderLock).
  bool Save();

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);

  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0F) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // The file the store is kept in.
  std::filesystem::path FilePath() const;
  // True when there are changes that Save has not written yet.
  bool HasUnsavedChanges() const { return dirty_; }

 private:
  void EnsureLoaded() const;
  void ReadFile() const;
  const PreferenceValue* Find(std::string_view key) const;
  void Store(std::string_view key, PreferenceValue value);

  // Loading happens on first use, which may be a read: the loaded state is a cache of the file.
  mutable std::optional<std::filesystem::path> folder_;
  mutable bool loaded_ = false;
  mutable PreferenceMap entries_;
  mutable bool dirty_ = false;
  // A damaged file that could not be moved aside still lies where Save would write.
  mutable bool damagedFileInPlace_ = false;
};

}  // namespace Engine
