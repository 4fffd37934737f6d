#include "foundation/resources/patch_commit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/testing/raw_file.h"
#include "engine/testing/temporary_folder.h"

namespace TavPlugin::Res {
namespace {

namespace fs = std::filesystem;
using Engine::Testing::RawFile;
using Engine::Testing::WriteRawFile;

using Tree = std::map<std::string, std::string>;

// Every file below the folder, by its path relative to it, with its bytes.
Tree ReadTree(const fs::path& folder) {
  Tree tree;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) tree[fs::relative(entry.path(), folder).string()] = RawFile(entry.path());
  }
  return tree;
}

// The download folder holding the old set (a, c and the old index) and the staged new one
// (a and b replaced or added, c to go, a new index).
class PatchCommitTest : public testing::Test {
 protected:
  PatchCommitTest() { WriteOldSet(); }
  ~PatchCommitTest() override { SetPatchStepObserver({}); }

  void WriteOldSet() const {
    for (const auto& entry : fs::directory_iterator(dir_))
      fs::remove_all(entry.path());
    WriteRawFile(dir_ / "a", "old a");
    WriteRawFile(dir_ / "c", "old c");
    WriteRawFile(dir_ / ".patchIndex", "old index");
    fs::create_directories(StagingFolder(dir_));
    WriteRawFile(StagingFolder(dir_) / "a", "new a");
    WriteRawFile(StagingFolder(dir_) / "b", "new b");
    WriteRawFile(StagingFolder(dir_) / ".patchIndex", "new index");
  }

  static PatchCommit Commit() { return PatchCommit{{"a", "b"}, {"c"}, ".patchIndex"}; }
  static Tree OldSet() {
    return {{"a", "old a"},          {"c", "old c"},          {".patchIndex", "old index"},
            {".staging/a", "new a"}, {".staging/b", "new b"}, {".staging/.patchIndex", "new index"}};
  }
  static Tree NewSet() { return {{"a", "new a"}, {"b", "new b"}, {".patchIndex", "new index"}}; }

  Engine::Testing::TemporaryFolder folder_{"patch-commit"};
  fs::path dir_ = folder_.Path();
};

TEST_F(PatchCommitTest, CommitPlacesTheStagedSetAndLeavesNoJournal) {
  ASSERT_TRUE(CommitStagedPatches(dir_, Commit()));
  EXPECT_EQ(ReadTree(dir_), NewSet());
  EXPECT_FALSE(fs::exists(StagingFolder(dir_)));
}

// A run stopped after any step of a commit leaves a folder the next recovery turns into the new
// set; recovering once more changes nothing.
TEST_F(PatchCommitTest, RecoveryFinishesACommitStoppedAtAnyStep) {
  GTEST_FLAG_SET(death_test_style, "fast");
  for (const char* step : {"journal", "placed a", "placed b", "removed c", "index", "committed"}) {
    SCOPED_TRACE(step);
    EXPECT_EXIT(
        {
          SetPatchStepObserver([step](std::string_view done) {
            if (done == step) ::_exit(7);
          });
          CommitStagedPatches(dir_, Commit());
        },
        testing::ExitedWithCode(7), "");
    RecoverPatchCommit(dir_);
    EXPECT_EQ(ReadTree(dir_), NewSet());
    RecoverPatchCommit(dir_);
    EXPECT_EQ(ReadTree(dir_), NewSet());
    // The next case starts from the old set again.
    WriteOldSet();
  }
}

TEST_F(PatchCommitTest, WithoutAJournalRecoveryKeepsTheOldSetAndTheStagedFiles) {
  RecoverPatchCommit(dir_);
  EXPECT_EQ(ReadTree(dir_), OldSet());
}

TEST_F(PatchCommitTest, AnUnreadableJournalIsRemovedAndNothingMoves) {
  for (const char* journal : {"not json", R"({"place": "a"})", R"({"place": ["../x"], "remove": []})"}) {
    SCOPED_TRACE(journal);
    WriteRawFile(dir_ / ".commit", journal);
    RecoverPatchCommit(dir_);
    EXPECT_EQ(ReadTree(dir_), OldSet());
  }
}

// Names that would leave the folder or overwrite its own files are refused before anything is
// written.
TEST_F(PatchCommitTest, RefusesNamesThatAreNoPatchNamesWithNothingChanged) {
  for (const char* name :
       {"../x", "a/b", "/etc/x", "", ".", "..", ".patchIndex", ".commit", ".staging", ".~tmp-a.123456"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(IsPatchName(name));
    EXPECT_FALSE(CommitStagedPatches(dir_, PatchCommit{{"a", name}, {}, ".patchIndex"}));
    EXPECT_FALSE(CommitStagedPatches(dir_, PatchCommit{{"a"}, {name}, ".patchIndex"}));
    EXPECT_EQ(ReadTree(dir_), OldSet());
  }
  EXPECT_TRUE(IsPatchName("UI_!_MainBoard"));
}

}  // namespace
}  // namespace TavPlugin::Res
