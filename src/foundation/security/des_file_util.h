#pragma once
// Files that hold DESUtil cipher texts. The text forms keep the Base64 text in the file, the
// byte forms the raw cipher bytes. Paths are full paths. A failure logs one line and gives an
// empty result or false; a write whose encryption fails leaves the target as it was.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/security/bytes.h"

namespace TavPlugin::Security {

class DESFileUtil {
 public:
  static std::optional<std::string> ReadAllText(const std::filesystem::path& path, std::string_view key,
                                                std::string_view iv);
  static std::optional<Bytes> ReadAllBytes(const std::filesystem::path& path, std::string_view key,
                                           std::string_view iv);
  static bool WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                           std::string_view iv);
  static bool WriteAllBytes(const std::filesystem::path& path, ByteView bytes, std::string_view key,
                            std::string_view iv);

  // Text forms with the key and iv of the "DESKey" asset.
  static std::optional<std::string> DefaultRead(const std::filesystem::path& path);
  static bool DefaultWrite(const std::filesystem::path& path, std::string_view text);
  // Reads a plain text file and writes its encrypted form to target.
  static bool DefaultEncrypt(const std::filesystem::path& path, const std::filesystem::path& target);
  // Reads an encrypted file and writes its plain text to target.
  static bool DefaultDecrypt(const std::filesystem::path& path, const std::filesystem::path& target);
};

}  // namespace TavPlugin::Security
