/*
 * Runs the whole-file functions on real files and judges them by what is left on the disk: the
 * bytes read back and the names in the folder. Atomic writes are put under stress first by two
 * threads and then by child processes killed while writing. The later tests cover temporary names,
 * the cleanup of stale ones, and the numbering used for damaged files. Each test works in a
 * temporary folder with its own label.
 */
#include "engine/platform/platform_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/testing/raw_file.h"
#include "engine/testing/temporary_folder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Testing::RawFile;
using Testing::WriteRawFile;

// Folders are listed as well as files, at all levels and relative to `folder`. Directory iteration
// has no fixed order, so the sort is what lets the tests compare with a literal list.
std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    names.push_back(fs::relative(entry.path(), folder).string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(PlatformFileTest, TwoWritersOfOneTargetNeverShareATemporaryFile) {
  Testing::TemporaryFolder folder("writers");
  const fs::path target = folder / "SaveData";
  // Long enough that a write is not over before the other writer starts its own.
  const std::vector<std::string> contents = {std::string(64 << 10, 'a'), std::string(48 << 10, 'b')};
  // Both writer threads may add to this, hence the atomic. The EXPECT runs on the main thread
  // after the joins.
  std::atomic<int> failures{0};
  std::vector<std::thread> writers;
  for (const std::string& content : contents) {
    // Each thread takes its own copy of the text, while `target` and `failures` are shared by
    // reference. That holds because both threads are joined before those go out of scope.
    writers.emplace_back([&, content] {
      for (int round = 0; round < 40; ++round) {
        if (!WriteFileAtomically(target, content, "[Test]")) ++failures;
      }
    });
  }
  for (std::thread& writer : writers)
    writer.join();
  EXPECT_EQ(failures.load(), 0);
  // Either writer may have renamed last, so both texts are right. A mix would show as a size other
  // than 65536 or 49152, or as both letters in one file.
  const std::string written = RawFile(target);
  EXPECT_TRUE(written == contents[0] || written == contents[1]) << "a mix of " << written.size() << " bytes";
  EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{"SaveData"})) << "no temporary file stays";
}

TEST(PlatformFileTest, AKillAtAnyStepOfAWriteLeavesTheOldOrTheNewFile) {
  Testing::TemporaryFolder folder("killed");
  const fs::path target = folder / "SaveData";
  const std::string contents[] = {std::string(96 << 10, 'a'), std::string(80 << 10, 'b')};
  // Gives the first round an old file to fall back on, so the target exists at whatever moment the
  // kill comes.
  ASSERT_TRUE(WriteFileAtomically(target, contents[0], "[Test]"));
  // Kills land at spread-out moments of the writes; any moment must do.
  std::minstd_rand random(20270101);
  for (int round = 0; round < 30; ++round) {
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child never leaves this block: it writes until SIGKILL ends it. So it cannot run the
    // rest of the test or the destructor of `folder`, which would act on the parent's files.
    if (child == 0) {
      ::close(started[0]);
      // This byte tells the parent that the writes are about to begin, so the random delay counts
      // from here and not from the fork.
      const char go = 'g';
      (void)!::write(started[1], &go, 1);
      // The two texts take turns, so old and new differ at nearly every rename; 98304 and 81920
      // bytes also differ in length.
      for (std::size_t i = 0;; ++i)
        WriteFileAtomically(target, contents[i % 2], "[Test]");
    }
    ::close(started[1]);
    char go = 0;
    // Blocks until the child is running. The parent has closed its own write end, so a child that
    // dies early gives end of file and a failed assertion instead of a hang.
    ASSERT_EQ(::read(started[0], &go, 1), 1);
    ::close(started[0]);
    // A delay of 0 to 2999 microseconds.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    ::kill(child, SIGKILL);
    int status = 0;
    // Once the child is reaped it can no longer rename anything, so the read below sees a settled
    // file. It also keeps the rounds from piling up zombies.
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    const std::string written = RawFile(target);
    ASSERT_TRUE(written == contents[0] || written == contents[1])
        << "round " << round << ": a mix of " << written.size() << " bytes";
  }
  // What the kills left behind goes at the next start, and nothing else does.
  RemoveStaleTempFiles(folder.Path(), "[Test]");
  EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{"SaveData"}));
}

TEST(PlatformFileTest, TemporaryFilesAreUniqueBesideTheTargetInTheReservedForm) {
  Testing::TemporaryFolder folder("temp-names");
  fs::create_directories(folder / "vantor/event");
  const fs::path target = folder / "vantor/event/1700000000";
  std::set<fs::path> made;
  // The files made here stay on the disk between rounds, so each new name must differ from those
  // already there.
  for (int i = 0; i < 3; ++i) {
    std::error_code error;
    const std::optional<TempFile> temp = CreateTempFileBeside(target, error);
    // The descriptor belongs to the caller, who has to close it.
    ASSERT_TRUE(temp) << error.message();
    ::close(temp->descriptor);
    EXPECT_EQ(temp->path.parent_path(), target.parent_path());
    EXPECT_TRUE(IsReservedTempName(temp->path.filename().string())) << temp->path;
    made.insert(temp->path);
  }
  EXPECT_EQ(made.size(), 3U);

  // The bare prefix counts as reserved. A prefix further inside the name does not, nor does one
  // without its final hyphen.
  const struct {
    const char* name;
    bool reserved;
  } names[] = {{".~tmp-SaveData.Ab12Cd", true}, {".~tmp-", true},    {"SaveData", false},
               {"SaveData.tmp", false},         {"x.~tmp-y", false}, {".~tmpSaveData", false}};
  for (const auto& name : names)
    EXPECT_EQ(IsReservedTempName(name.name), name.reserved) << name.name;
}

TEST(PlatformFileTest, StaleTemporaryFilesAreRemovedAtEveryLevelAndNothingElse) {
  Testing::TemporaryFolder folder("stale");
  fs::create_directories(folder / "Update");
  fs::create_directories(folder / "vantor/event");
  WriteRawFile(folder / "SaveData", "{}");
  WriteRawFile(folder / ".~tmp-SaveData.k2LmQp", "{\"cut");
  WriteRawFile(folder / "Update/UI_!_MainBoard.json", "{}");
  // Empty on purpose: the name decides, not the contents, so a file cut off before its first byte
  // goes too.
  WriteRawFile(folder / "Update/.~tmp-UI_!_MainBoard.json.9xYzA1", "");
  WriteRawFile(folder / "vantor/event/.~tmp-1700000000.QwErTy", "[");
  WriteRawFile(folder / "vantor/event/1700000000", "[]");
  // A folder of that form is none of the writer's: left alone.
  fs::create_directories(folder / ".~tmp-folder");

  LogCapture log;
  // One each from the top level, Update and vantor/event.
  EXPECT_EQ(RemoveStaleTempFiles(folder.Path(), "[Test]"), 3U);
  EXPECT_EQ(FileNames(folder.Path()),
            (std::vector<std::string>{".~tmp-folder", "SaveData", "Update", "Update/UI_!_MainBoard.json",
                                      "vantor", "vantor/event", "vantor/event/1700000000"}));
  EXPECT_TRUE(log.Contains("[Test] removed"));
}

TEST(PlatformFileTest, DamagedFilesAreMovedAsideUnderTheFirstFreeNumber) {
  Testing::TemporaryFolder folder("aside");
  const fs::path file = folder / "SaveData";
  // Bytes that are no text survive as they were: the copy is the file itself.
  const std::string damaged[] = {"{\"a\": \"" + std::string("\xff\xfe\0\x80", 4) + "\"}", "second", "third"};
  const char* expected[] = {"SaveData.bad", "SaveData.bad.2", "SaveData.bad.3"};
  for (std::size_t i = 0; i < std::size(damaged); ++i) {
    // The move before freed the name, so each round starts with a new SaveData and one more .bad
    // file in the way.
    WriteRawFile(file, damaged[i]);
    std::error_code error;
    const std::optional<fs::path> aside = MoveAsideAsDamaged(file, error);
    ASSERT_TRUE(aside) << error.message();
    EXPECT_EQ(aside->filename(), expected[i]);
    EXPECT_FALSE(fs::exists(file));
  }
  // Read back only after all the moves, which shows that no later move replaced an earlier copy.
  for (std::size_t i = 0; i < std::size(damaged); ++i)
    EXPECT_EQ(RawFile(folder / expected[i]), damaged[i]) << expected[i];
}

TEST(PlatformFileTest, AFolderWhereTheCopyGoesLeavesTheDamagedFileInPlace) {
  Testing::TemporaryFolder folder("aside-blocked");
  const fs::path file = folder / "SaveData";
  WriteRawFile(file, "damaged");
  fs::create_directories(folder / "SaveData.bad");
  std::error_code error;
  // The search for a free name stops at the folder and answers "SaveData.bad". The rename refuses
  // an existing name, so the damaged file is not touched.
  EXPECT_FALSE(MoveAsideAsDamaged(file, error));
  EXPECT_TRUE(error);
  EXPECT_EQ(RawFile(file), "damaged");
  EXPECT_TRUE(fs::is_directory(folder / "SaveData.bad"));
}

TEST(PlatformFileTest, ACopyAsideKeepsTheBytesOfNowWhileTheFileStaysAndChanges) {
  Testing::TemporaryFolder folder("copy-aside");
  const fs::path file = folder / "SaveData";
  WriteRawFile(folder / "SaveData.bad", "older");
  WriteRawFile(file, "first");
  std::error_code error;
  const std::optional<fs::path> aside = CopyAsideAsDamaged(file, error);
  ASSERT_TRUE(aside) << error.message();
  // "SaveData.bad" is taken by the older file, so the count goes on to 2.
  EXPECT_EQ(aside->filename(), "SaveData.bad.2");
  EXPECT_EQ(RawFile(file), "first");
  // The next save replaces the file; the copy keeps what it was.
  ASSERT_TRUE(WriteFileAtomically(file, "second", "[Test]"));
  // Holds even where the copy is a hard link to the same bytes: the write renames a new file over
  // the name and never writes into the old one.
  EXPECT_EQ(RawFile(*aside), "first");
  EXPECT_EQ(RawFile(folder / "SaveData.bad"), "older");

  // .bad and .bad.2 are files and are passed over; the folder at .bad.3 is answered as the name,
  // and the copy fails there.
  fs::create_directories(folder / "SaveData.bad.3");
  EXPECT_FALSE(CopyAsideAsDamaged(file, error));
  EXPECT_TRUE(error);
  // The name "Missing.bad" is free, but there is nothing to link to, so the call fails with an
  // error.
  EXPECT_FALSE(CopyAsideAsDamaged(folder / "Missing", error));
  EXPECT_EQ(RawFile(file), "second");
}

}  // namespace
}  // namespace Engine
