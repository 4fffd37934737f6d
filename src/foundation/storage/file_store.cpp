/*
 * Keeps files under one root folder, addressed by names relative to it. A name goes through
 * Resolve before the disk is touched, and a refused one is logged and ends the operation with
 * false, nothing or an empty list. Saves and deletes then ask whether this instance may write, and
 * saves hand the whole content to an atomic write. Reads decode the file's bytes to text. Clear
 * takes no name and checks the root itself instead.
 */
#include "foundation/storage/file_store.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "engine/log.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/platform_file.h"
#include "foundation/storage/text_file_encoding.h"

namespace TavPlugin {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLogTag = "[CacheFile]";

// The reason a name may not be used below the root, or empty when it may. Names come from code,
// but one built from server data must not reach outside the game's folder.
std::string_view RefusalReason(std::string_view name) {
  if (name.empty()) return "it is empty";
  if (name.front() == '/') return "it is absolute";
  // System calls take a path as a C string, which would end at the NUL and name another file.
  if (name.find('\0') != std::string_view::npos) return "it holds a NUL byte";
  bool namesSomething = false;
  std::size_t start = 0;
  // With <= the empty segment after a trailing slash is seen too: "a//b/" splits into "a", "", "b"
  // and "", then start is 6 and the loop ends.
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view segment = name.substr(start, end - start);
    // Whole segments are compared, so "a..b" passes while "a/../b" is refused, even though it
    // would stay below the root.
    if (segment == "..") return "it has a \"..\" segment";
    // Empty and "." segments lead nowhere: "./" is the root itself and is refused, "./a" is a file
    // in it.
    if (!segment.empty() && segment != ".") namesSomething = true;
    start = end + 1;
  }
  if (!namesSomething) return "it names the root folder itself";
  return {};
}

}  // namespace

FileStore::FileStore(std::string rootDir) : rootDir_(std::move(rootDir)) {}

fs::path FileStore::FullPath(std::string_view file) const {
  // Joined as text with no separator added, so rootDir_ has to end in one: "/data/" and "a/b" give
  // "/data/a/b".
  std::string full = rootDir_;
  full.append(file);
  return fs::path(std::move(full));
}

std::optional<fs::path> FileStore::Resolve(std::string_view name) const {
  const std::string_view reason = RefusalReason(name);
  if (reason.empty()) return FullPath(name);
  // The name goes into the log only when it is printable as it stands.
  Engine::Log::Error("{} refused the name \"{}\": {}", kLogTag,
                     name.find('\0') == std::string_view::npos ? name : "<with NUL>", reason);
  return std::nullopt;
}

bool FileStore::Save(std::string_view file, std::string_view content) const {
  return SaveBytes(file, content);
}

bool FileStore::Save(std::string_view file, std::span<const std::uint8_t> data) const {
  // Only a view of the same bytes; the length goes along, so zero bytes in the data are kept.
  return SaveBytes(file, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

bool FileStore::SaveBytes(std::string_view file, std::string_view bytes) const {
  try {
    const std::optional<fs::path> path = Resolve(file);
    if (!path) return false;
    // A second instance writes nothing here, its folders included.
    if (Engine::IsWriteForbiddenToThisInstance(*path)) return false;
    if (path->has_parent_path()) {
      std::error_code error;
      // A folder that exists already is no error here.
      fs::create_directories(path->parent_path(), error);
      if (error) {
        Engine::Log::Error("{} cannot create the folder of {}: {}", kLogTag, path->string(), error.message());
        return false;
      }
    }
    return Engine::WriteFileAtomically(*path, bytes, kLogTag);
  } catch (const std::exception& error) {
    // Building paths and strings can throw even though the file calls report through error codes;
    // callers get false instead.
    Engine::Log::Error("{} cannot save \"{}\": {}", kLogTag, file, error.what());
    return false;
  }
}

std::optional<std::string> FileStore::Read(std::string_view file) const {
  std::optional<DecodedText> decoded = ReadDecoded(file);
  if (!decoded) return std::nullopt;
  // A member of the optional is not moved by itself on return; without the move the whole text
  // would be copied.
  return std::move(decoded->text);
}

std::optional<DecodedText> FileStore::ReadDecoded(std::string_view file) const {
  try {
    const std::optional<fs::path> path = Resolve(file);
    if (!path) return std::nullopt;
    std::error_code error;
    if (!fs::exists(*path, error)) return std::nullopt;  // a first start: nothing saved yet
    std::optional<std::string> bytes = Engine::ReadWholeFile(*path, kLogTag);
    if (!bytes) return std::nullopt;
    return DecodeTextFileReporting(*bytes);
  } catch (const std::exception& error) {
    Engine::Log::Error("{} cannot read \"{}\": {}", kLogTag, file, error.what());
    return std::nullopt;
  }
}

bool FileStore::IsFileExist(std::string_view file) const {
  const std::optional<fs::path> path = Resolve(file);
  std::error_code error;
  return path && fs::exists(*path, error) && !fs::is_directory(*path, error);
}

bool FileStore::IsDirExist(std::string_view dir) const {
  const std::optional<fs::path> path = Resolve(dir);
  std::error_code error;
  return path && fs::is_directory(*path, error);
}

std::vector<std::string> FileStore::ListFiles(std::string_view dir) const {
  std::vector<std::string> names;
  const std::optional<fs::path> path = Resolve(dir);
  if (!path) return names;
  std::error_code error;
  // A missing folder sets error at once and leaves the list empty. Stepping with increment(error)
  // instead of ++ keeps a failure from throwing.
  for (fs::directory_iterator it(*path, error), end; !error && it != end; it.increment(error)) {
    // A separate error code, so that one entry that cannot be examined is skipped without ending
    // the loop.
    std::error_code kindError;
    if (!it->is_regular_file(kindError)) continue;
    std::string name = it->path().filename().string();
    if (!Engine::IsReservedTempName(name)) names.push_back(std::move(name));
  }
  // A directory walk comes in no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

bool FileStore::DeleteFile(std::string_view file) const {
  const std::optional<fs::path> path = Resolve(file);
  if (!path || Engine::IsWriteForbiddenToThisInstance(*path)) return false;
  std::error_code error;
  // fs::remove would take an empty folder too; a file operation must not.
  if (fs::is_directory(*path, error)) return false;
  // remove sets error afresh and does not count a missing file as one, so deleting a file that is
  // not there gives true.
  fs::remove(*path, error);
  return !error;
}

bool FileStore::DeleteDir(std::string_view dir) const {
  const std::optional<fs::path> path = Resolve(dir);
  if (!path || Engine::IsWriteForbiddenToThisInstance(*path)) return false;
  std::error_code error;
  // remove_all would also delete a plain file and report success for a missing path, hence the
  // test first.
  if (!fs::is_directory(*path, error)) return false;
  fs::remove_all(*path, error);
  return !error;
}

void FileStore::Clear() const {
  fs::path root = fs::path(rootDir_).lexically_normal();
  // "/data/game/" has an empty last part, and its parent path is "/data/game". "/data/../"
  // normalizes to "/", which stays "/" here and is refused below.
  if (!root.has_filename()) root = root.parent_path();
  // A relative root would follow the working folder, and "/" is the whole file system.
  if (!root.is_absolute() || root == root.root_path()) {
    Engine::Log::Error("{} refused to clear the root \"{}\"", kLogTag, rootDir_);
    return;
  }
  if (Engine::IsWriteForbiddenToThisInstance(root)) return;
  std::error_code error;
  if (Engine::HoldsDataFolderLock(root)) {
    // The folder stays, and so does its lock file; all else goes.
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
      if (it->path().filename() == Engine::DataFolderLock::kLockFileName) continue;
      // An entry that cannot be removed does not stop the rest from going.
      std::error_code removeError;
      fs::remove_all(it->path(), removeError);
    }
    return;
  }
  // Without the lock the folder goes as a whole and is made again empty; if removal fails, what is
  // left stays.
  fs::remove_all(root, error);
  if (error) return;
  fs::create_directories(root, error);
}

}  // namespace TavPlugin
