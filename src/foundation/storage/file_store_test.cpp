/*
 * Runs FileStore against real files on the disk. Each test gets a root folder one level inside a
 * scratch folder, and raw helpers read and write next to the store, so that what lies on the disk
 * is judged apart from what the store reports. Log captures tell the silent failures from those
 * that must leave an error line. The tests cover joining, saving, reading, refused names, removal,
 * listing and emptying the root. The one test that claims the root as a data folder has to release
 * that claim at its end.
 */
#include "foundation/storage/file_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/platform_file.h"
#include "engine/testing/file_size_limit.h"
#include "foundation/storage/storage_test_support.h"

namespace TavPlugin {
namespace {

namespace fs = std::filesystem;
using Testing::RawFile;
using Testing::WriteRawFile;

// A store rooted in a folder inside the scratch folder, so that escapes to the parent show.
class FileStoreTest : public testing::Test {
 protected:
  // Runs after the members below are built, so the root exists before a test body starts, even for
  // tests that never save.
  FileStoreTest() { fs::create_directories(root_); }

  // The order of the members matters: root_ is made from scratch_ and store_ from root_, and C++
  // builds members in the order they are declared. The "/" added for store_ is needed because the
  // store joins root and name as plain text.
  Testing::ScratchFolder scratch_;
  fs::path root_ = scratch_ / "root";
  FileStore store_{root_.string() + "/"};
};

TEST_F(FileStoreTest, JoinsTheRootAndTheNameAsText) {
  EXPECT_EQ(store_.RootDir(), root_.string() + "/");
  EXPECT_EQ(store_.FullPath("a/b"), fs::path(root_.string() + "/a/b"));
}

TEST_F(FileStoreTest, SavedTextReadsBackAsWritten) {
  const std::string text = "{\"ModBag\":{\"1\":120}} \xe4\xb8\xad\xe6\x96\x87\n";
  ASSERT_TRUE(store_.Save("SaveData", text));
  EXPECT_EQ(RawFile(root_ / "SaveData"), text) << "UTF-8 without a byte-order mark";
  EXPECT_EQ(store_.Read("SaveData"), text);
  EXPECT_TRUE(store_.IsFileExist("SaveData"));
}

TEST_F(FileStoreTest, SavedBytesLieOnTheDiskAsGiven) {
  const std::vector<std::uint8_t> bytes = {0x00, 0xFF, 0x0A, 0x00, 0x80};
  ASSERT_TRUE(store_.Save("blob", bytes));
  // The length 5 is spelled out because the first byte is NUL; without it the literal would be
  // taken as an empty string.
  EXPECT_EQ(RawFile(root_ / "blob"), std::string("\x00\xFF\x0A\x00\x80", 5));
}

TEST_F(FileStoreTest, ReadingANameNeverSavedGivesNothingAndLogsNothing) {
  Engine::LogCapture log;
  EXPECT_EQ(store_.Read("SaveData"), std::nullopt);
  EXPECT_EQ(store_.Read("no/such/folder/file"), std::nullopt);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FileStoreTest, SavingCreatesTheFoldersOfTheName) {
  ASSERT_TRUE(store_.Save("a/b/c", "x"));
  EXPECT_TRUE(store_.IsDirExist("a"));
  EXPECT_TRUE(store_.IsDirExist("a/b"));
  EXPECT_TRUE(store_.IsFileExist("a/b/c"));
  EXPECT_FALSE(store_.IsFileExist("a/b")) << "a folder is no file";
  EXPECT_FALSE(store_.IsDirExist("a/b/c")) << "a file is no folder";
}

TEST_F(FileStoreTest, AShorterTextReplacesTheWholeFile) {
  ASSERT_TRUE(store_.Save("SaveData", "a much longer first text"));
  ASSERT_TRUE(store_.Save("SaveData", "short"));
  EXPECT_EQ(store_.Read("SaveData"), "short");
  // The vector selects the byte overload of Save, so both overloads are shown to replace a longer
  // file whole.
  ASSERT_TRUE(store_.Save("SaveData", std::vector<std::uint8_t>{'b'}));
  EXPECT_EQ(RawFile(root_ / "SaveData"), "b");
}

TEST_F(FileStoreTest, AnEmptyTextIsAnEmptyFileThatReadsAsEmptyText) {
  ASSERT_TRUE(store_.Save("empty", ""));
  EXPECT_TRUE(fs::exists(root_ / "empty"));
  EXPECT_EQ(fs::file_size(root_ / "empty"), 0U);
  const std::optional<std::string> text = store_.Read("empty");
  ASSERT_TRUE(text.has_value()) << "read, not absent";
  EXPECT_EQ(*text, "");
}

TEST_F(FileStoreTest, AFailedWriteLeavesTheOldFileAsItWas) {
  ASSERT_TRUE(store_.Save("SaveData", "old"));
  Engine::LogCapture log;
  {
    // A full disk: not one byte more fits, even for root.
    Engine::Testing::FileSizeLimit full(0);
    // Both overloads are tried while the limit is in force. The inner block ends before the
    // checks, so these run after the limit object is gone.
    EXPECT_FALSE(store_.Save("SaveData", "new"));
    EXPECT_FALSE(store_.Save("SaveData", std::vector<std::uint8_t>{'n'}));
  }
  EXPECT_EQ(RawFile(root_ / "SaveData"), "old");
  EXPECT_TRUE(log.Contains("[CacheFile]"));
  // A temporary file left by either failed save would turn up here under another name.
  for (const auto& entry : fs::directory_iterator(root_))
    EXPECT_EQ(entry.path().filename(), "SaveData") << "nothing else stays behind";
}

TEST_F(FileStoreTest, SavingBelowAFileFailsWithALogLine) {
  ASSERT_TRUE(store_.Save("plain", "x"));
  Engine::LogCapture log;
  // "plain" is a file, so the folder that "plain/inner" needs cannot be created. The failed
  // attempt must not harm the file in the way, which the last line checks.
  EXPECT_FALSE(store_.Save("plain/inner", "y"));
  EXPECT_TRUE(log.Contains("[CacheFile]"));
  EXPECT_EQ(store_.Read("plain"), "x");
}

TEST_F(FileStoreTest, ReadingAFolderFailsWithALogLine) {
  fs::create_directories(root_ / "folder");
  Engine::LogCapture log;
  EXPECT_EQ(store_.Read("folder"), std::nullopt);
  EXPECT_TRUE(log.Contains("[CacheFile]"));
}

TEST_F(FileStoreTest, RefusesNamesThatLeaveTheRootOrNameNothing) {
  // This file lies where "../outside" leads from the root. "a/../../outside" ends there too: down
  // into a, back to the root, up to the scratch folder. If a refusal failed, the file would be
  // overwritten or deleted.
  WriteRawFile(scratch_ / "outside", "keep");
  // The name with the NUL needs its length given, 4 + 1 + 4 = 9; built from the bare literal it
  // would end after "Save" and be an acceptable name.
  const std::string kNames[] = {
      "",           "/etc/hostname",
      "../outside", "a/../../outside",
      "a/..",       "..",
      ".",          "./",
      "a//..//b",   std::string("Save\0Data", 9),
  };
  for (const std::string& name : kNames) {
    // A new capture for each name keeps the count exact: two saves, one read, two existence tests
    // and two removals make 7 calls, hence 7 lines.
    Engine::LogCapture log;
    EXPECT_FALSE(store_.Save(name, "x")) << name;
    EXPECT_FALSE(store_.Save(name, std::vector<std::uint8_t>{'x'})) << name;
    EXPECT_EQ(store_.Read(name), std::nullopt) << name;
    EXPECT_FALSE(store_.IsFileExist(name)) << name;
    EXPECT_FALSE(store_.IsDirExist(name)) << name;
    EXPECT_FALSE(store_.DeleteFile(name)) << name;
    EXPECT_FALSE(store_.DeleteDir(name)) << name;
    EXPECT_EQ(log.Lines().size(), 7U) << name << ": one refusal line per call";
    EXPECT_TRUE(log.Contains("refused")) << name;
  }
  EXPECT_EQ(RawFile(scratch_ / "outside"), "keep");
  // Names such as "." and "a/.." stand for the root itself, so a DeleteDir that accepted them
  // would have removed it.
  EXPECT_TRUE(fs::is_directory(root_));
}

TEST_F(FileStoreTest, TakesNamesThatOnlyLookOdd) {
  // Only a whole ".." segment is refused, not dots within a longer segment. "a/./b" and "a//b"
  // lead to the same file, which does no harm because each name is read back before the next one
  // is saved.
  for (const char* name : {"..a", "a..", "a/./b", "a//b", ".hidden"}) {
    EXPECT_TRUE(store_.Save(name, name)) << name;
    EXPECT_EQ(store_.Read(name), name) << name;
  }
}

TEST_F(FileStoreTest, DeleteFileRemovesFilesOnly) {
  ASSERT_TRUE(store_.Save("a/file", "x"));
  EXPECT_TRUE(store_.DeleteFile("a/file"));
  EXPECT_FALSE(store_.IsFileExist("a/file"));
  // True means that the file is not there afterwards, so deleting twice succeeds. Only a folder
  // under that name, or a failed removal, gives false.
  EXPECT_TRUE(store_.DeleteFile("a/file")) << "already gone";
  EXPECT_TRUE(store_.DeleteFile("never/was")) << "nor its folder";
  EXPECT_FALSE(store_.DeleteFile("a")) << "a folder";
  EXPECT_TRUE(store_.IsDirExist("a"));
}

TEST_F(FileStoreTest, DeleteDirRemovesAFolderWithItsContents) {
  ASSERT_TRUE(store_.Save("vantor/event/1700000000", "[]"));
  ASSERT_TRUE(store_.Save("vantor/param", "{}"));
  EXPECT_TRUE(store_.DeleteDir("vantor"));
  EXPECT_FALSE(store_.IsDirExist("vantor"));
  EXPECT_FALSE(store_.DeleteDir("vantor")) << "no such folder";
  ASSERT_TRUE(store_.Save("file", "x"));
  // DeleteDir does not fall back to removing a plain file; the file must still be there on the
  // next line.
  EXPECT_FALSE(store_.DeleteDir("file")) << "a file";
  EXPECT_TRUE(store_.IsFileExist("file"));
}

TEST_F(FileStoreTest, AFolderListsItsFilesWithoutTheTemporaryFilesOfWrites) {
  ASSERT_TRUE(store_.Save("vantor/event/1700000001", "[]"));
  // Saved after the higher number, so that the sorted result below cannot come from the order of
  // writing. Digits sort before letters, which puts "pending" last.
  ASSERT_TRUE(store_.Save("vantor/event/1700000000", "[]"));
  ASSERT_TRUE(store_.Save("vantor/event/pending", "[]"));
  // Neither the folder "inner" nor the file in it may appear in the list, since only plain files
  // directly in the folder count.
  ASSERT_TRUE(store_.Save("vantor/event/inner/1", "[]"));
  // A write of the event file under way, and one that a killed run left.
  const std::string temp = std::string(Engine::kTempNamePrefix) + "1700000002.";
  WriteRawFile(root_ / "vantor/event" / (temp + "aB3dE6"), "[{\"cut");
  WriteRawFile(root_ / "vantor/event" / (temp + "Zy9Xw8"), "");
  EXPECT_EQ(store_.ListFiles("vantor/event"),
            (std::vector<std::string>{"1700000000", "1700000001", "pending"}));
  EXPECT_TRUE(store_.ListFiles("vantor/none").empty());
  EXPECT_TRUE(store_.ListFiles("vantor/event/pending").empty()) << "a file is no folder";
}

TEST_F(FileStoreTest, ClearLeavesAnEmptyRoot) {
  ASSERT_TRUE(store_.Save("a/b/c", "x"));
  ASSERT_TRUE(store_.Save("SaveData", "{}"));
  store_.Clear();
  EXPECT_TRUE(fs::is_directory(root_));
  EXPECT_TRUE(fs::is_empty(root_));
  EXPECT_TRUE(fs::exists(scratch_.Path())) << "nothing above the root is touched";
}

TEST_F(FileStoreTest, ClearKeepsTheLockOfTheDataFolderItEmpties) {
  // The claim comes first, so that the root already holds this instance's lock file when Clear
  // empties it.
  ASSERT_EQ(Engine::ClaimDataFolder(root_), Engine::DataFolderRole::Owner);
  ASSERT_TRUE(store_.Save("a/b/c", "x"));
  ASSERT_TRUE(store_.Save("SaveData", "{}"));
  store_.Clear();
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(root_))
    left.push_back(entry.path().filename());
  // Comparing the whole list proves two things at once: the lock file is still there, and nothing
  // else is.
  EXPECT_EQ(left, std::vector<fs::path>{fs::path(Engine::DataFolderLock::kLockFileName)});
  // Still this instance's: a second one is kept out as before.
  bool busy = false;
  // busy starts as false, so a true afterwards comes from TryLock and tells a lock held elsewhere
  // from some other failure to take it.
  EXPECT_FALSE(Engine::DataFolderLock::TryLock(root_, busy));
  EXPECT_TRUE(busy);
  Engine::ReleaseDataFolderForTests();
}

TEST_F(FileStoreTest, ClearRefusesARootThatIsNoFolderOfItsOwn) {
  // The first root is the real "/", so the refusal has to come before anything is removed. The
  // empty root and "relative/" are refused because neither is an absolute path.
  for (const char* root : {"/", "", "relative/"}) {
    Engine::LogCapture log;
    FileStore(root).Clear();
    EXPECT_TRUE(log.Contains("refused")) << root;
  }
}

}  // namespace
}  // namespace TavPlugin
