#pragma once
// Whole-file reads and writes for the file ciphers and digests. Failures log one line with the
// tag given ("[AES]", "[DES]") and the path, and give an empty result or false.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/security/bytes.h"

namespace TavPlugin::Security {

class FileBytes {
 public:
  static std::optional<Bytes> Read(const std::filesystem::path& path, std::string_view tag);
  // As Read, without a leading UTF-8 byte order mark, which text editors like to add.
  static std::optional<std::string> ReadText(const std::filesystem::path& path, std::string_view tag);
  // Replaces the file whole or leaves it as it was (see Engine::WriteFileAtomically); the folder
  // must exist.
  static bool Write(const std::filesystem::path& path, ByteView bytes, std::string_view tag);
  static bool Write(const std::filesystem::path& path, std::string_view text, std::string_view tag) {
    return Write(path, AsBytes(text), tag);
  }
};

}  // namespace TavPlugin::Security
