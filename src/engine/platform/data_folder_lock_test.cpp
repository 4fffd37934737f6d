/*
 * Tests the lock itself and the claim built on it. Rival holders are played by a second open of
 * the lock file in this process, and once by a forked child that is killed. The fixture gives each
 * test its own temporary folder and drops the process-wide claim afterwards, since the stored role
 * would otherwise answer for the next test.
 */
#include "engine/platform/data_folder_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/platform/platform_file.h"
#include "engine/platform/preferences.h"
#include "engine/testing/raw_file.h"
#include "engine/testing/temporary_folder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Testing::RawFile;
using Testing::WriteRawFile;

// What a second instance would write to its terminal, read back.
class Notices {
 public:
  Notices() : file_(std::tmpfile()) {}
  ~Notices() { std::fclose(file_); }
  Notices(const Notices&) = delete;
  Notices& operator=(const Notices&) = delete;

  std::FILE* File() const { return file_; }
  // rewind also flushes what was written through the same stream. Reading to the end leaves the
  // position there, so later notices would be appended.
  std::string Text() const {
    std::rewind(file_);
    std::string text;
    for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_))
      text += static_cast<char>(c);
    return text;
  }

 private:
  std::FILE* file_;
};

// Counts lines, not occurrences: a line that holds the text twice counts once.
std::size_t LinesWith(const LogCapture& log, std::string_view text) {
  std::size_t count = 0;
  for (const LogLine& line : log.Lines())
    count += line.text.find(text) != std::string::npos ? 1 : 0;
  return count;
}

class DataFolderLockTest : public testing::Test {
 protected:
  // This body runs before folder_ is destroyed, so the lock file is closed before its folder goes.
  ~DataFolderLockTest() override { ReleaseDataFolderForTests(); }

  Testing::TemporaryFolder folder_{"data-folder"};
};

TEST_F(DataFolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  // Starts as true to show that a successful TryLock clears it.
  bool busy = true;
  std::unique_ptr<DataFolderLock> first = DataFolderLock::TryLock(folder_.Path(), busy);
  ASSERT_TRUE(first);
  EXPECT_FALSE(busy);

  // A second open of the lock file is another holder, as a second process would be.
  EXPECT_FALSE(DataFolderLock::TryLock(folder_.Path(), busy));
  EXPECT_TRUE(busy);

  first.reset();
  // The lock returned here is a temporary and is released again at the end of the statement.
  EXPECT_TRUE(DataFolderLock::TryLock(folder_.Path(), busy));
  EXPECT_FALSE(busy);
}

TEST_F(DataFolderLockTest, TheOwnerClearsWhatAKilledRunLeftAndKeepsTheRest) {
  fs::create_directories(folder_ / "Update");
  WriteRawFile(folder_ / "SaveData", "{}");
  // One file beside the save and one in a subfolder: the clean-up has to reach both.
  const fs::path stale[] = {folder_ / ".~tmp-SaveData.a1B2c3", folder_ / "Update/.~tmp-patch.bin.Zz9Yy8"};
  for (const fs::path& file : stale)
    WriteRawFile(file, "cut off");

  EXPECT_EQ(ClaimDataFolder(folder_.Path()), DataFolderRole::Owner);
  EXPECT_EQ(CurrentDataFolderRole(), DataFolderRole::Owner);
  for (const fs::path& file : stale)
    EXPECT_FALSE(fs::exists(file)) << file;
  EXPECT_EQ(RawFile(folder_ / "SaveData"), "{}");
  // The owner writes as before.
  EXPECT_TRUE(WriteFileAtomically(folder_ / "SaveData", "{\"a\":1}", "[Test]"));
  EXPECT_EQ(RawFile(folder_ / "SaveData"), "{\"a\":1}");
}

TEST_F(DataFolderLockTest, ASecondInstanceSaysSoOnceAndWritesNothingThere) {
  // The first instance, still running.
  bool busy = false;
  // Taken directly and not through ClaimDataFolder, so the process-wide claim is still open and
  // the claim below meets a busy lock.
  const std::unique_ptr<DataFolderLock> first = DataFolderLock::TryLock(folder_.Path(), busy);
  ASSERT_TRUE(first);
  fs::create_directories(folder_ / "Update");
  WriteRawFile(folder_ / "SaveData", "first's save");
  WriteRawFile(folder_ / "playerprefs.txt", "PlayerPrefs 1\nend\t0\n");
  // A write of the first instance under way: the second must not take it for a stale one.
  const fs::path writing = folder_ / ".~tmp-SaveData.k2LmQp";
  WriteRawFile(writing, "{\"half");

  LogCapture log;
  Notices notices;
  EXPECT_EQ(ClaimDataFolder(folder_.Path(), notices.File()), DataFolderRole::Guest);
  // Later claims answer the same and say nothing more.
  EXPECT_EQ(ClaimDataFolder(folder_.Path(), notices.File()), DataFolderRole::Guest);
  const std::string said = notices.Text();
  // Two claims were made, yet one line end is expected: the second claim returns the stored role
  // before it reaches the notice.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("saves nothing"), std::string::npos) << said;
  EXPECT_EQ(LinesWith(log, "another instance"), 1U);
  EXPECT_TRUE(fs::exists(writing));

  // Emptied so that the check below sees just what the refused writes log, which should be
  // nothing.
  log.Clear();
  EXPECT_FALSE(WriteFileAtomically(folder_ / "SaveData", "second's save", "[Test]"));
  EXPECT_FALSE(WriteFileAtomically(folder_ / "Update/patch.bin", "x", "[Test]"));
  std::error_code error;
  EXPECT_FALSE(MoveAsideAsDamaged(folder_ / "SaveData", error));
  Preferences prefs(folder_.Path());
  prefs.SetInt("level", 9);
  EXPECT_FALSE(prefs.Save());
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.Lines().empty()) << "the claim said it once: " << log.Lines().front().text;

  EXPECT_EQ(RawFile(folder_ / "SaveData"), "first's save");
  EXPECT_EQ(RawFile(folder_ / "playerprefs.txt"), "PlayerPrefs 1\nend\t0\n");
  EXPECT_FALSE(fs::exists(folder_ / "Update/patch.bin"));
  EXPECT_FALSE(fs::exists(folder_ / "SaveData.bad"));
  // The one temporary file allowed is the first instance's own; another would mean that a refused
  // write had already begun.
  for (const auto& entry : fs::recursive_directory_iterator(folder_.Path()))
    EXPECT_TRUE(!IsReservedTempName(entry.path().filename().string()) || entry.path() == writing)
        << entry.path();

  // Elsewhere this instance writes as ever ("/data/game" and "/data/game2" are two folders).
  Testing::TemporaryFolder elsewhere("elsewhere");
  EXPECT_TRUE(WriteFileAtomically(elsewhere / "SaveData", "mine", "[Test]"));
  // Shares its leading characters with the locked folder but differs in the last path part, so a
  // plain text prefix test would wrongly forbid it. It lies outside the fixture's folder and is
  // removed by hand below.
  const fs::path sibling = folder_.Path().string() + "2";
  fs::create_directories(sibling);
  EXPECT_TRUE(WriteFileAtomically(sibling / "SaveData", "mine", "[Test]"));
  fs::remove_all(sibling);
}

TEST_F(DataFolderLockTest, TheLockGoesWithItsProcessHoweverItEnds) {
  // The child reports through this pipe, so the parent claims the folder only after the child has
  // tried to lock it.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  // Built before the fork, because building a string may allocate, which the child must not do.
  const std::string lockFile = (folder_ / DataFolderLock::kLockFileName).string();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Only system calls here: the test process may have had threads when it forked.
    const int descriptor = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0644);
    const char locked = descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
    (void)!::write(ready[1], &locked, 1);
    // Keeps the child alive with its descriptor open until the signal ends it.
    for (;;)
      ::pause();
  }
  ::close(ready[1]);
  // The parent's copy of the write end is closed by now, so if the child dies early the read
  // returns 0 and the test fails instead of hanging.
  char locked = 0;
  ASSERT_EQ(::read(ready[0], &locked, 1), 1);
  ::close(ready[0]);
  EXPECT_EQ(locked, 'y');

  EXPECT_EQ(ClaimDataFolder(folder_.Path()), DataFolderRole::Guest);

  ::kill(child, SIGKILL);
  int status = 0;
  // kill only sends the signal; waiting makes sure that the process, and its lock with it, is gone
  // before the next claim.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Forgets the Guest role, which the next claim would otherwise return without trying the lock.
  ReleaseDataFolderForTests();
  EXPECT_EQ(ClaimDataFolder(folder_.Path()), DataFolderRole::Owner) << "a killed run leaves no lock behind";
}

}  // namespace
}  // namespace Engine
