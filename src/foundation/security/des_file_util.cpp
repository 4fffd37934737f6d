#include "foundation/security/des_file_util.h"

#include "foundation/security/des_util.h"
#include "foundation/security/file_bytes.h"

namespace TavPlugin::Security {

std::optional<std::string> DESFileUtil::ReadAllText(const std::filesystem::path& path, std::string_view key,
                                                    std::string_view iv) {
  auto text = FileBytes::ReadText(path, "[DES]");
  if (!text) return std::nullopt;
  return DESUtil::Decrypt(std::string_view(*text), key, iv);
}

std::optional<Bytes> DESFileUtil::ReadAllBytes(const std::filesystem::path& path, std::string_view key,
                                               std::string_view iv) {
  auto bytes = FileBytes::Read(path, "[DES]");
  if (!bytes) return std::nullopt;
  return DESUtil::Decrypt(ByteView(*bytes), key, iv);
}

bool DESFileUtil::WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                               std::string_view iv) {
  auto cipher = DESUtil::Encrypt(text, key, iv);
  return cipher && FileBytes::Write(path, std::string_view(*cipher), "[DES]");
}

bool DESFileUtil::WriteAllBytes(const std::filesystem::path& path, ByteView bytes, std::string_view key,
                                std::string_view iv) {
  auto cipher = DESUtil::Encrypt(bytes, key, iv);
  return cipher && FileBytes::Write(path, ByteView(*cipher), "[DES]");
}

std::optional<std::string> DESFileUtil::DefaultRead(const std::filesystem::path& path) {
  auto text = FileBytes::ReadText(path, "[DES]");
  if (!text) return std::nullopt;
  return DESUtil::DefaultDecrypt(std::string_view(*text));
}

bool DESFileUtil::DefaultWrite(const std::filesystem::path& path, std::string_view text) {
  auto cipher = DESUtil::DefaultEncrypt(text);
  return cipher && FileBytes::Write(path, std::string_view(*cipher), "[DES]");
}

bool DESFileUtil::DefaultEncrypt(const std::filesystem::path& path, const std::filesystem::path& target) {
  auto plain = FileBytes::ReadText(path, "[DES]");
  return plain && DefaultWrite(target, *plain);
}

bool DESFileUtil::DefaultDecrypt(const std::filesystem::path& path, const std::filesystem::path& target) {
  auto plain = DefaultRead(path);
  return plain && FileBytes::Write(target, std::string_view(*plain), "[DES]");
}

}  // namespace TavPlugin::Security
