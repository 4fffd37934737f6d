/*
 * Holds one process-wide claim on a data folder, backed by an exclusive flock on a file inside it.
 * ClaimDataFolder settles the role once; the write check and the lock check then answer from the
 * stored role and folder. Each function that touches the claim takes its mutex, which is not
 * recursive, so none of them may call another while holding it. Folders are normalised before they
 * are stored or compared, because the comparison works on path parts.
 */
#include "engine/platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <system_error>

#include "engine/log.h"
#include "engine/platform/platform_file.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLogTag = "[DataFolder]";

struct Claim {
  std::mutex mutex;
  DataFolderRole role = DataFolderRole::Unclaimed;
  // Set by the first claim even when it ends as Unclaimed, so a folder that could not be locked is
  // not tried again.
  bool claimed = false;
  fs::path folder;
  std::unique_ptr<DataFolderLock> lock;
};

Claim& TheClaim() {
  static Claim claim;
  return claim;
}

// Works on the text, so the path need not exist yet: "/data/game/../game/x" becomes
// "/data/game/x".
fs::path Normalised(const fs::path& path) {
  std::error_code error;
  fs::path absolute = fs::absolute(path, error);
  if (error) absolute = path;
  absolute = absolute.lexically_normal();
  // "/data/game/" and "/data/game" are one folder.
  if (!absolute.has_filename() && absolute.has_parent_path() && absolute != absolute.root_path())
    absolute = absolute.parent_path();
  return absolute;
}

// Compares whole parts, not characters: "/data/game2/x" is outside "/data/game" because "game2"
// differs from "game". The folder itself counts as inside.
bool IsInside(const fs::path& path, const fs::path& folder) {
  auto part = path.begin();
  for (auto it = folder.begin(); it != folder.end(); ++it, ++part) {
    if (part == path.end() || *part != *it) return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::TryLock(const fs::path& folder, bool& busy) {
  busy = false;
  const fs::path file = folder / kLockFileName;
  // Without O_CLOEXEC a program started by the game would inherit the descriptor and keep the lock
  // after the game has ended.
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    Log::Warning("{} cannot open {}: {}", kLogTag, file.string(), std::generic_category().message(errno));
    return nullptr;
  }
  int result = 0;
  do {
    // LOCK_NB fails at once with EWOULDBLOCK instead of waiting for the other holder; a call cut
    // short by a signal is repeated.
    result = ::flock(descriptor, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    // Saved first, since close may change errno.
    const int error = errno;
    ::close(descriptor);
    busy = error == EWOULDBLOCK;
    if (!busy)
      Log::Warning("{} cannot lock {}: {}", kLogTag, file.string(), std::generic_category().message(error));
    return nullptr;
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(descriptor));
}

DataFolderLock::~DataFolderLock() {
  // Closing the only descriptor of the open file releases the lock.
  ::close(descriptor_);
}

DataFolderRole ClaimDataFolder(const fs::path& folder, std::FILE* notices) {
  Claim& claim = TheClaim();
  std::lock_guard guard(claim.mutex);
  if (claim.claimed) return claim.role;
  claim.claimed = true;
  claim.folder = Normalised(folder);
  std::error_code error;
  fs::create_directories(claim.folder, error);
  bool busy = false;
  claim.lock = DataFolderLock::TryLock(claim.folder, busy);
  if (claim.lock) {
    claim.role = DataFolderRole::Owner;
    // Only the owner may do this: a guest would delete the file the owner is still writing. It
    // runs with the claim's mutex held, so it must not call back into the functions here.
    RemoveStaleTempFiles(claim.folder, kLogTag);
  } else if (busy) {
    claim.role = DataFolderRole::Guest;
    Log::Warning("{} another instance of the game runs on {}: this one saves nothing", kLogTag,
                 claim.folder.string());
    if (notices != nullptr) {
      std::fprintf(notices, "game: another instance runs on %s; this one saves nothing\n",
                   claim.folder.c_str());
      std::fflush(notices);
    }
  } else {
    claim.role = DataFolderRole::Unclaimed;
  }
  return claim.role;
}

DataFolderRole CurrentDataFolderRole() {
  Claim& claim = TheClaim();
  std::lock_guard guard(claim.mutex);
  return claim.role;
}

bool IsWriteForbiddenToThisInstance(const fs::path& path) {
  Claim& claim = TheClaim();
  std::lock_guard guard(claim.mutex);
  if (claim.role != DataFolderRole::Guest) return false;
  return IsInside(Normalised(path), claim.folder);
}

bool HoldsDataFolderLock(const fs::path& folder) {
  Claim& claim = TheClaim();
  std::lock_guard guard(claim.mutex);
  return claim.role == DataFolderRole::Owner && Normalised(folder) == claim.folder;
}

void ReleaseDataFolderForTests() {
  Claim& claim = TheClaim();
  std::lock_guard guard(claim.mutex);
  // Closes the descriptor. Were it left open, the next claim in this same process would find the
  // folder busy.
  claim.lock.reset();
  claim.claimed = false;
  claim.role = DataFolderRole::Unclaimed;
  claim.folder.clear();
}

}  // namespace Engine
