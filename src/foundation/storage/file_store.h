#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/storage/text_file_encoding.h"

namespace TavPlugin {

// Text and byte files below one root folder, named by paths relative to it ("SaveData",
// "vantor/event/pending"). The engine of CacheFile, which keeps its root in the persistent data
// folder; tests give their own.
//
// No operation throws. Names are checked before use: an empty or absolute name, one with a ".."
// segment, a NUL byte, or one that names the root itself is refused with a "[CacheFile]" error
// line and reads as a failure (or as absent, for the existence tests).
//
// Files are written whole or not at all: the content goes to a temporary file beside the target,
// which then replaces it, so a failed write leaves the old file as it was. Text is written as
// UTF-8 without a byte-order mark and read as DecodeTextFile describes. Nothing is encrypted.
// In a data folder that another instance of the game owns (DataFolderLock), every write and
// removal is refused without a line.
class FileStore {
 public:
  // `rootDir` is joined to names as plain text, so it normally ends with "/".
  explicit FileStore(std::string rootDir);

  const std::string& RootDir() const { return rootDir_; }
  // The root followed by the name, unchecked.
  std::filesystem::path FullPath(std::string_view file) const;

  // --- writing; create the file's folders first. False after an error line.
  bool Save(std::string_view file, std::string_view content) const;
  bool Save(std::string_view file, std::span<const std::uint8_t> data) const;

  // --- reading
  // The whole text; nothing, without a log line, when the file does not exist, and nothing after
  // an error line when it cannot be read. An empty file gives an empty text.
  std::optional<std::string> Read(std::string_view file) const;
  // The same, telling whether the bytes needed repair to be read as text.
  std::optional<DecodedText> ReadDecoded(std::string_view file) const;
  // Whether the name is an existing file (not a folder), or an existing folder.
  bool IsFileExist(std::string_view file) const;
  bool IsDirExist(std::string_view dir) const;
  // The names of the plain files lying directly in the folder ("vantor/event"), in name order.
  // The temporary files of writes under way, or left by a killed run, are none of them
  // (Engine::IsReservedTempName). Empty when there is no such folder.
  std::vector<std::string> ListFiles(std::string_view dir) const;

  // --- removing
  // True also when there was no such file; false when the name is a folder or removal failed.
  bool DeleteFile(std::string_view file) const;
  // Removes the folder with everything in it; false when there is no such folder.
  bool DeleteDir(std::string_view dir) const;
  // Empties the root: removes it with everything in it and creates it again. When removing
  // fails, the root is not created again. Refuses (logged) a relative root and "/". The data
  // folder this instance holds the lock of keeps its lock file (see Engine::DataFolderLock).
  void Clear() const;

 private:
  bool SaveBytes(std::string_view file, std::string_view bytes) const;
  // The full path of an acceptable name; nothing, after an error line, for a refused one.
  std::optional<std::filesystem::path> Resolve(std::string_view name) const;

  std::string rootDir_;
};

}  // namespace TavPlugin
