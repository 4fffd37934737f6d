#include "engine/platform/platform_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/log.h"

namespace Engine {
namespace {

std::string ErrnoText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

// Makes the rename itself durable; without it a power cut may bring back the old directory entry.
void SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

std::filesystem::path AtomicWriteTempPath(const std::filesystem::path& path) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  return temp;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         std::string_view logTag) {
  const std::filesystem::path temp = AtomicWriteTempPath(path);
  std::FILE* file = std::fopen(temp.c_str(), "wb");
  if (file == nullptr) {
    Log::Error("{} cannot write {}: {}", logTag, temp.string(), ErrnoText(errno));
    return false;
  }
  bool ok = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
  ok = ok && std::fflush(file) == 0;
  ok = ok && ::fsync(::fileno(file)) == 0;
  const int writeError = errno;
  ok = (std::fclose(file) == 0) && ok;
  if (!ok) {
    Log::Error("{} cannot write {}: {}", logTag, temp.string(), ErrnoText(writeError));
    std::remove(temp.c_str());
    return false;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    Log::Error("{} cannot replace {}: {}", logTag, path.string(), ErrnoText(errno));
    std::remove(temp.c_str());
    return false;
  }
  SyncFolder(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
  return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string_view logTag) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    if (errno != ENOENT) Log::Error("{} cannot read {}: {}", logTag, path.string(), ErrnoText(errno));
    return std::nullopt;
  }
  std::string contents;
  char buffer[8192];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    contents.append(buffer, count);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) {
    Log::Error("{} cannot read {}", logTag, path.string());
    return std::nullopt;
  }
  return contents;
}

}  // namespace Engine
