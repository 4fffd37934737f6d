#pragma once
// Files that hold AESUtil cipher texts: always the Base64 text, for the text and the byte forms
// alike. Paths are full paths. A failure logs one line and gives an empty result or false; a
// write whose encryption fails leaves the file as it was.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/security/bytes.h"

namespace TavPlugin::Security {

class AESFileUtil {
 public:
  static std::optional<std::string> ReadAllText(const std::filesystem::path& path, std::string_view key,
                                                std::string_view iv);
  static std::optional<Bytes> ReadAllBytes(const std::filesystem::path& path, std::string_view key,
                                           std::string_view iv);
  static bool WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                           std::string_view iv);
  static bool WriteAllBytes(const std::filesystem::path& path, ByteView bytes, std::string_view key,
                            std::string_view iv);
};

}  // namespace TavPlugin::Security
