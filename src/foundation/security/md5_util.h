#pragma once
// MD5 digests as 32 lower-case hexadecimal digits, two per byte in byte order: the stored names
// of the encrypted preferences and the check of downloaded patch files. MD5 is no protection
// against a deliberate forgery; here it only names things and catches damaged downloads.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/security/bytes.h"

namespace TavPlugin::Security {

class MD5Util {
 public:
  // Of the text's UTF-8 bytes. Empty, after an "[MD5]" error line, only when this OpenSSL offers
  // no MD5 at all (as in FIPS mode).
  static std::string GetMD5(std::string_view text) { return GetMD5(AsBytes(text)); }
  static std::string GetMD5(ByteView bytes);

  // Of a file's content, read in pieces; empty after an "[MD5]" error line when it cannot be read.
  static std::optional<std::string> GetMD5ForFile(const std::filesystem::path& path);

  // Equal but for the case of ASCII letters, so that an upper-case digest from a server matches.
  static bool EqualIgnoreCase(std::string_view a, std::string_view b);
};

}  // namespace TavPlugin::Security
