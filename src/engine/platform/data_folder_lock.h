#pragma once
// One game instance at a time writes a data folder. The first instance locks the folder (flock
// on the file kLockFileName in it) for as long as it runs; a second instance on the same folder
// reads what is there and plays, but writes nothing there, so it never overwrites the first
// one's saves. The kernel drops the lock when its process ends, however it ends, so a killed run
// leaves no stale lock behind.
//
//   Engine::ClaimDataFolder(Engine::Application::PersistentDataPath(), stderr);

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace Engine {

// A lock on one data folder, held until the object goes.
class DataFolderLock {
 public:
  static constexpr std::string_view kLockFileName = ".instance.lock";

  // The lock, or null when another holder has it (`busy` set) or the lock file cannot be opened
  // or locked (`busy` clear; logged).
  static std::unique_ptr<DataFolderLock> TryLock(const std::filesystem::path& folder, bool& busy);

  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int descriptor) : descriptor_(descriptor) {}
  int descriptor_;
};

enum class DataFolderRole {
  Unclaimed,  // nothing claimed yet: writes go ahead (tools and tests)
  Owner,      // this instance holds the lock
  Guest,      // another instance holds it: nothing of this one is written there
};

// Claims `folder` for this process, once; later calls answer the first call's role. The folder
// is made when missing. As the owner, the temporary files a killed run left in it are removed.
// As a guest, one warning line is logged and, when `notices` is given, one line is written there
// (the player's terminal). A folder whose lock cannot be taken for another reason (a file system
// without locks, no right to write) is logged and used as before, unlocked (Unclaimed).
DataFolderRole ClaimDataFolder(const std::filesystem::path& folder, std::FILE* notices = nullptr);
DataFolderRole CurrentDataFolderRole();

// Whether `path` lies in the data folder that another instance owns, so this one must not
// write, rename or delete it.
bool IsWriteForbiddenToThisInstance(const std::filesystem::path& path);

// Whether this instance holds the lock of `folder`: whoever empties that folder must leave the
// lock file, or a second instance would lock a new one beside the first one's.
bool HoldsDataFolderLock(const std::filesystem::path& folder);

// Drops the claim and the lock (tests).
void ReleaseDataFolderForTests();

}  // namespace Engine
