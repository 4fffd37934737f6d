#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/storage/text_file_encoding.h"

namespace TavPlugin {

class FileStore;

// The game's files in the persistent data folder: the save file "SaveData" and the game-service
// client's records. Every operation behaves as the same one of FileStore (names relative to
// RootDir and checked, whole-file writes, no exceptions, failures logged with "[CacheFile]").
//
//   CacheFile::Save("SaveData", json->ToString());
//   std::string text = CacheFile::Read("SaveData").value_or("{}");
class CacheFile {
 public:
  // Application::PersistentDataPath() followed by "/", taken at the first use of CacheFile and
  // kept for the life of the process.
  static const std::string& RootDir();

  static bool Save(std::string_view file, std::string_view content);
  static bool Save(std::string_view file, std::span<const std::uint8_t> data);
  // Nothing when the file does not exist (not logged) or cannot be read (logged).
  static std::optional<std::string> Read(std::string_view file);
  // The same, telling whether the bytes needed repair to be read as text (see DecodedText).
  static std::optional<DecodedText> ReadDecoded(std::string_view file);

  // True also when there was no such file.
  static bool DeleteFile(std::string_view file);
  // False when there is no such folder.
  static bool DeleteDir(std::string_view dir);
  static bool IsFileExist(std::string_view file);
  static bool IsDirExist(std::string_view dir);
  // The plain files directly in the folder, in name order, without the temporary files of writes.
  static std::vector<std::string> ListFiles(std::string_view dir);
  // Removes every file and folder under the root.
  static void Clear();

 private:
  static const FileStore& Store();
};

}  // namespace TavPlugin
