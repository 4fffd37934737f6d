#include "foundation/security/file_bytes.h"

#include <array>
#include <fstream>

#include "engine/log.h"
#include "engine/platform/platform_file.h"

namespace TavPlugin::Security {

std::optional<Bytes> FileBytes::Read(const std::filesystem::path& path, std::string_view tag) {
  std::ifstream file(path, std::ios::binary);
  // Opening a folder for reading succeeds here, and reading it then looks like an empty file.
  std::error_code ignored;
  if (!file || std::filesystem::is_directory(path, ignored)) {
    Engine::Log::Error("{} cannot open {}", tag, path.string());
    return std::nullopt;
  }
  // Read in pieces rather than by size: the size of a file being replaced can change under us.
  Bytes bytes;
  std::array<char, 64 * 1024> buffer;
  while (file) {
    file.read(buffer.data(), buffer.size());
    std::size_t count = static_cast<std::size_t>(file.gcount());
    ByteView piece = AsBytes(std::string_view(buffer.data(), count));
    bytes.insert(bytes.end(), piece.begin(), piece.end());
  }
  if (file.bad()) {
    Engine::Log::Error("{} cannot read {}", tag, path.string());
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> FileBytes::ReadText(const std::filesystem::path& path, std::string_view tag) {
  auto bytes = Read(path, tag);
  if (!bytes) return std::nullopt;
  std::string_view text = AsText(*bytes);
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return std::string(text);
}

bool FileBytes::Write(const std::filesystem::path& path, ByteView bytes, std::string_view tag) {
  // Whole or not at all: a half-written cipher file would not even decrypt to the old text.
  return Engine::WriteFileAtomically(path, AsText(bytes), tag);
}

}  // namespace TavPlugin::Security
