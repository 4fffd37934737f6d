/*
 * Joins the disk access of FileBytes to the ciphers of AESUtil. Reads load the file and then
 * decrypt it, writes encrypt first and then store, and a failure in either step comes back as an
 * empty result or false.
 */
#include "foundation/security/aes_file_util.h"

#include "foundation/security/aes_util.h"
#include "foundation/security/file_bytes.h"

namespace TavPlugin::Security {

std::optional<std::string> AESFileUtil::ReadAllText(const std::filesystem::path& path, std::string_view key,
                                                    std::string_view iv) {
  auto text = FileBytes::ReadText(path, "[AES]");
  if (!text) return std::nullopt;
  // The view type selects the text overload of Decrypt; ReadAllBytes selects the byte one the same
  // way.
  return AESUtil::Decrypt(std::string_view(*text), key, iv);
}

std::optional<Bytes> AESFileUtil::ReadAllBytes(const std::filesystem::path& path, std::string_view key,
                                               std::string_view iv) {
  auto bytes = FileBytes::Read(path, "[AES]");
  if (!bytes) return std::nullopt;
  return AESUtil::Decrypt(ByteView(*bytes), key, iv);
}

bool AESFileUtil::WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                               std::string_view iv) {
  auto cipher = AESUtil::Encrypt(text, key, iv);
  // The && keeps Write from being called without a cipher text, which is what protects an existing
  // file.
  return cipher && FileBytes::Write(path, std::string_view(*cipher), "[AES]");
}

bool AESFileUtil::WriteAllBytes(const std::filesystem::path& path, ByteView bytes, std::string_view key,
                                std::string_view iv) {
  auto cipher = AESUtil::Encrypt(bytes, key, iv);
  return cipher && FileBytes::Write(path, ByteView(*cipher), "[AES]");
}

}  // namespace TavPlugin::Security
