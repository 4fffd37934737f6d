#include "engine/platform/platform_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/log.h"
#include "engine/platform/data_folder_lock.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

// Makes the rename itself durable; without it a power cut may bring back the old directory entry.
void SyncFolder(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

bool WriteAll(int descriptor, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(descriptor, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// rename without replacing: 0, or -1 with errno (EEXIST when something lies at `to`).
int RenameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system without the flag: a link fails on an existing name just the same.
  if (::link(from.c_str(), to.c_str()) != 0) return -1;
  ::unlink(from.c_str());
  return 0;
}

}  // namespace

bool IsReservedTempName(std::string_view fileName) {
  return fileName.starts_with(kTempNamePrefix);
}

std::optional<TempFile> CreateTempFileBeside(const fs::path& target, std::error_code& error) {
  if (IsWriteForbiddenToThisInstance(target)) {
    error = std::make_error_code(std::errc::operation_not_permitted);
    return std::nullopt;
  }
  std::string pattern = (FolderOf(target) / kTempNamePrefix).string();
  pattern += target.filename().string();
  pattern += ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
  if (descriptor < 0) {
    error = std::error_code(errno, std::generic_category());
    return std::nullopt;
  }
  // mkstemp makes the file private (0600); the game's files are as readable as before.
  ::fchmod(descriptor, 0644);
  error.clear();
  return TempFile{descriptor, fs::path(name.data())};
}

std::size_t RemoveStaleTempFiles(const fs::path& folder, std::string_view logTag) {
  std::size_t removed = 0;
  std::error_code error;
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
  for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
    if (!IsReservedTempName(it->path().filename().string())) continue;
    std::error_code kindError;
    if (!it->is_regular_file(kindError) || it->is_symlink(kindError)) continue;
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) {
      Log::Info("{} removed {}, left by a run that ended while writing", logTag, it->path().string());
      ++removed;
    } else if (removeError) {
      Log::Warning("{} cannot remove {}: {}", logTag, it->path().string(), removeError.message());
    }
  }
  return removed;
}

bool WriteFileAtomically(const fs::path& path, std::string_view contents, std::string_view logTag) {
  if (IsWriteForbiddenToThisInstance(path)) return false;
  std::error_code error;
  const std::optional<TempFile> temp = CreateTempFileBeside(path, error);
  if (!temp) {
    Log::Error("{} cannot write a temporary file beside {}: {}", logTag, path.string(), error.message());
    return false;
  }
  bool ok = WriteAll(temp->descriptor, contents);
  ok = ok && ::fsync(temp->descriptor) == 0;
  const int writeError = errno;
  ok = (::close(temp->descriptor) == 0) && ok;
  if (!ok) {
    Log::Error("{} cannot write {}: {}", logTag, temp->path.string(), ErrnoText(writeError));
    ::unlink(temp->path.c_str());
    return false;
  }
  if (std::rename(temp->path.c_str(), path.c_str()) != 0) {
    Log::Error("{} cannot replace {}: {}", logTag, path.string(), ErrnoText(errno));
    ::unlink(temp->path.c_str());
    return false;
  }
  SyncFolder(FolderOf(path));
  return true;
}

std::optional<std::string> ReadWholeFile(const fs::path& path, std::string_view logTag) {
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

namespace {

// The first of "<file>.bad", "<file>.bad.2", ".3" ... where nothing lies; a folder in the way is
// answered too, so that the caller's move or copy fails instead of skipping past it.
fs::path FreeDamagedName(const fs::path& file) {
  const std::string base = file.string() + ".bad";
  fs::path aside = base;
  for (int copy = 2;; ++copy) {
    std::error_code ignored;
    const fs::file_status status = fs::symlink_status(aside, ignored);
    // Older copies are kept; anything else in the way (a folder) makes the move fail below.
    if (!fs::exists(status) || fs::is_directory(status)) return aside;
    aside = base + "." + std::to_string(copy);
  }
}

}  // namespace

std::optional<fs::path> MoveAsideAsDamaged(const fs::path& file, std::error_code& error) {
  if (IsWriteForbiddenToThisInstance(file)) {
    error = std::make_error_code(std::errc::operation_not_permitted);
    return std::nullopt;
  }
  const fs::path aside = FreeDamagedName(file);
  if (RenameNoReplace(file, aside) != 0) {
    error = std::error_code(errno, std::generic_category());
    return std::nullopt;
  }
  error.clear();
  SyncFolder(FolderOf(file));
  return aside;
}

std::optional<fs::path> CopyAsideAsDamaged(const fs::path& file, std::error_code& error) {
  if (IsWriteForbiddenToThisInstance(file)) {
    error = std::make_error_code(std::errc::operation_not_permitted);
    return std::nullopt;
  }
  const fs::path aside = FreeDamagedName(file);
  // A second name for the same bytes: instant, and it never replaces anything. The file's own
  // name later gets new bytes by a rename, which leaves these alone.
  if (::link(file.c_str(), aside.c_str()) == 0) {
    error.clear();
    SyncFolder(FolderOf(file));
    return aside;
  }
  const int linkError = errno;
  if (linkError == EEXIST || linkError == ENOENT || linkError == EISDIR) {
    error = std::error_code(linkError, std::generic_category());
    return std::nullopt;
  }
  // A file system without hard links: a copy of the bytes.
  const std::optional<std::string> bytes = ReadWholeFile(file, "[Files]");
  if (!bytes || !WriteFileAtomically(aside, *bytes, "[Files]")) {
    error = std::error_code(linkError, std::generic_category());
    return std::nullopt;
  }
  error.clear();
  return aside;
}

}  // namespace Engine
