/*
 * Runs the preferences store against real files in a temporary folder of its own for each test.
 * Most tests set values through one Preferences object, save, and read them through a second one
 * on the same folder, so the values checked have been through the file and not just through
 * memory. Others put raw bytes at the store's path, or make a write or a move fail, and then check
 * both what the store answers and what is left on disk. LogCapture objects are created before the
 * step whose message they have to catch.
 */
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/log.h"
#include "engine/platform/platform_file.h"
#include "engine/testing/file_size_limit.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public testing::Test {
 protected:
  PreferencesTest() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test name keep test processes running side by side out of each
    // other's folders.
    folder_ = fs::path(testing::TempDir()) /
              (std::string("prefs_") + std::to_string(::getpid()) + "_" + info->name());
    // A folder left by an earlier run that ended before its destructor could hold a preferences
    // file, and the test would start with its values.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~PreferencesTest() override { fs::remove_all(folder_); }

  fs::path File() const { return folder_ / Preferences::kFileName; }

  void WriteRaw(const fs::path& path, const std::string& contents) const {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and a store opened next sees all the bytes. Binary mode keeps line feeds as they are.
    std::ofstream(path, std::ios::binary) << contents;
  }

  // A missing file reads as an empty string, not as an error.
  std::string ReadRaw(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream contents;
    contents << in.rdbuf();
    return contents.str();
  }

  fs::path folder_;
};

TEST_F(PreferencesTest, ValuesSurviveSaveAndReload) {
  // Between them the keys hold each character the format escapes, an empty key and UTF-8 bytes.
  // "back\\slash\\t" ends in a real backslash and a t, which must not come back as a tab. The key
  // with a NUL gives its length, 8, because a plain literal would stop after "nul".
  const std::string keys[] = {"plain",
                              "with\nnew line",
                              "with\ttab",
                              "back\\slash\\t",
                              "",
                              "\xe8\xaf\xad\xe8\xa8\x80 lang",
                              std::string("nul\0byte", 8),
                              "trailing\r"};
  {
    Preferences prefs(folder_);
    int number = 0;
    for (const std::string& key : keys) {
      prefs.SetString(key + "/s", key + " value\n\t\\");
      // The increment happens here, so the float below uses the next number: the first key stores
      // 0 and 0.1, the second -7919 and 0.2. The reading loop has to step in the same place.
      prefs.SetInt(key + "/i", number++ * -7919);
      prefs.SetFloat(key + "/f", 0.1F * static_cast<float>(number));
    }
    prefs.SetInt("min", std::numeric_limits<int>::min());
    prefs.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    prefs.SetFloat("infinite", -std::numeric_limits<float>::infinity());
    ASSERT_TRUE(prefs.Save());
  }
  Preferences reloaded(folder_);
  int number = 0;
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    EXPECT_EQ(reloaded.GetString(key + "/s"), key + " value\n\t\\");
    EXPECT_EQ(reloaded.GetInt(key + "/i"), number++ * -7919);
    EXPECT_EQ(reloaded.GetFloat(key + "/f"), 0.1F * static_cast<float>(number));  // bit-exact
  }
  EXPECT_EQ(reloaded.GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(reloaded.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(reloaded.GetFloat("infinite"), -std::numeric_limits<float>::infinity());
}

TEST_F(PreferencesTest, ReadingAnotherTypeOrAMissingKeyGivesTheDefault) {
  Preferences prefs(folder_);
  prefs.SetString("text", "12");
  prefs.SetInt("int", 5);
  prefs.SetFloat("float", 2.5F);
  // The text "12" would parse as a number, yet the default comes back: a value is never converted
  // to the type asked for.
  EXPECT_EQ(prefs.GetInt("text", -1), -1);
  EXPECT_EQ(prefs.GetFloat("text", -1.0F), -1.0F);
  EXPECT_EQ(prefs.GetString("int", "none"), "none");
  EXPECT_EQ(prefs.GetFloat("int", -1.0F), -1.0F);
  EXPECT_EQ(prefs.GetInt("float", -1), -1);
  EXPECT_EQ(prefs.GetInt("missing", 7), 7);
  EXPECT_EQ(prefs.GetString("missing"), "");
  EXPECT_TRUE(prefs.HasKey("text"));
  EXPECT_FALSE(prefs.HasKey("missing"));
  EXPECT_FALSE(prefs.HasKey("Text"));  // keys are case-sensitive
  prefs.SetInt("text", 3);             // a key changes type when set with another
  EXPECT_EQ(prefs.GetInt("text"), 3);
  EXPECT_EQ(prefs.GetString("text", "none"), "none");
}

TEST_F(PreferencesTest, DeletionsAreSavedToo) {
  {
    Preferences prefs(folder_);
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.SetInt("c", 3);
    // The first save puts "a" on disk, so the second has to take it out of the file; dropping it
    // from memory alone would let it return on reload.
    ASSERT_TRUE(prefs.Save());
    prefs.DeleteKey("a");
    ASSERT_TRUE(prefs.Save());
  }
  Preferences reloaded(folder_);
  EXPECT_FALSE(reloaded.HasKey("a"));
  EXPECT_EQ(reloaded.GetInt("b"), 2);
  reloaded.DeleteAll();
  ASSERT_TRUE(reloaded.Save());
  Preferences emptied(folder_);
  EXPECT_FALSE(emptied.HasKey("b"));
  EXPECT_FALSE(emptied.HasKey("c"));
}

TEST_F(PreferencesTest, SavingBeforeAnyReadKeepsTheStoredValues) {
  {
    Preferences prefs(folder_);
    prefs.SetString("name", "kept");
    ASSERT_TRUE(prefs.Save());
  }
  Preferences untouched(folder_);
  // Nothing has been read or set through this object. If saving wrote its still empty entries
  // without taking in the file first, "kept" would be lost.
  ASSERT_TRUE(untouched.Save());
  EXPECT_EQ(Preferences(folder_).GetString("name"), "kept");
}

TEST_F(PreferencesTest, CrashDuringSaveLeavesTheOldFile) {
  {
    Preferences prefs(folder_);
    prefs.SetInt("level", 12);
    ASSERT_TRUE(prefs.Save());
  }
  const std::string saved = ReadRaw(File());
  // What a crash halfway through writing leaves behind: a cut-off temporary file.
  const fs::path stale = folder_ / (std::string(kTempNamePrefix) + "playerprefs.txt.Zq81xK");
  // The cut-off text carries level 13 while the real file has 12, so a store that picked up the
  // temporary file would show it in the value.
  WriteRaw(stale, "PlayerPrefs 1\ni\tlevel\t13\ni\tcoi");

  Preferences afterCrash(folder_);
  EXPECT_EQ(afterCrash.GetInt("level"), 12);
  EXPECT_EQ(ReadRaw(File()), saved);

  // The next save completes beside it; the stale file is the folder owner's to clear.
  afterCrash.SetInt("level", 14);
  ASSERT_TRUE(afterCrash.Save());
  EXPECT_EQ(Preferences(folder_).GetInt("level"), 14);
  // The count of 1 is the planted file alone: the completed saves left no temporary files of their
  // own.
  EXPECT_EQ(RemoveStaleTempFiles(folder_, "[Test]"), 1U);
  EXPECT_FALSE(fs::exists(stale));
}

TEST_F(PreferencesTest, FailedSaveKeepsTheOldFileAndTheChanges) {
  {
    Preferences prefs(folder_);
    prefs.SetInt("level", 12);
    ASSERT_TRUE(prefs.Save());
  }
  LogCapture log;
  Preferences prefs(folder_);
  prefs.SetInt("level", 13);
  {
    // The disk fills up part way through the write.
    Testing::FileSizeLimit full(4);
    EXPECT_FALSE(prefs.Save());
  }
  EXPECT_TRUE(log.Contains("[Prefs] cannot write"));
  EXPECT_TRUE(prefs.HasUnsavedChanges());
  // A fresh object reads the disk, which still has 12, while prefs holds 13 in memory.
  EXPECT_EQ(Preferences(folder_).GetInt("level"), 12);
  for (const auto& entry : fs::directory_iterator(folder_))
    EXPECT_FALSE(IsReservedTempName(entry.path().filename().string())) << "the cut-off temporary file goes";

  // The limit ended with the inner scope. The value is not set again, so this save succeeds with
  // 13 only if the failed one kept the change.
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(Preferences(folder_).GetInt("level"), 13);
}

TEST_F(PreferencesTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  // Each text breaks the format in its own way. "wrong count" announces 2 entries after one, "no
  // final line break" has the right count but an unfinished last line, and 4294967296 is 2^32,
  // which would wrap to 0 if it were cut to 32 bits.
  const struct {
    const char* name;
    std::string contents;
  } cases[] = {
      {"cut short", "PlayerPrefs 1\ni\tlevel\t12\n"},
      {"no final line break", "PlayerPrefs 1\ni\tlevel\t12\nend\t1"},
      {"wrong count", "PlayerPrefs 1\ni\tlevel\t12\nend\t2\n"},
      {"unknown version", "PlayerPrefs 2\nend\t0\n"},
      {"not a number", "PlayerPrefs 1\ni\tlevel\t12x\nend\t1\n"},
      {"integer too large", "PlayerPrefs 1\ni\tlevel\t4294967296\nend\t1\n"},
      {"unknown type", "PlayerPrefs 1\nq\tlevel\t12\nend\t1\n"},
      {"bad escape", "PlayerPrefs 1\ns\tle\\qvel\tx\nend\t1\n"},
      {"key twice", "PlayerPrefs 1\ni\tlevel\t1\ni\tlevel\t2\nend\t2\n"},
      {"text after the end", "PlayerPrefs 1\nend\t0\ni\tlevel\t1\n"},
      {"binary junk", std::string("\x00\xff\x13garbage\n", 11)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // With the last case's copy still there, this one would be kept under a numbered name instead.
    fs::remove(File().string() + ".bad");
    WriteRaw(File(), c.contents);
    LogCapture log;
    Preferences prefs(folder_);
    // Several cases contain a well-formed level line before the damage; it must not be handed out
    // either.
    EXPECT_FALSE(prefs.HasKey("level"));
    EXPECT_TRUE(log.Contains("is damaged"));
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_EQ(ReadRaw(File().string() + ".bad"), c.contents);

    // Once the damaged file is out of the way, its path is free and saving works as usual.
    prefs.SetInt("level", 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(folder_).GetInt("level"), 1);
  }
}

TEST_F(PreferencesTest, EachDamagedFileIsKeptBesideTheCopiesBefore) {
  const std::string contents[] = {"first damage", "second damage", "third damage"};
  for (const std::string& damaged : contents) {
    WriteRaw(File(), damaged);
    Preferences prefs(folder_);
    EXPECT_FALSE(prefs.HasKey("level"));
  }
  // The first copy gets the plain suffix and numbering starts at 2; an existing copy is never
  // overwritten.
  EXPECT_EQ(ReadRaw(File().string() + ".bad"), contents[0]);
  EXPECT_EQ(ReadRaw(File().string() + ".bad.2"), contents[1]);
  EXPECT_EQ(ReadRaw(File().string() + ".bad.3"), contents[2]);
}

TEST_F(PreferencesTest, ADamagedFileThatCannotBeMovedAsideIsNotSavedOver) {
  const std::string damaged = "PlayerPrefs 1\ni\tlevel\t12\n";
  WriteRaw(File(), damaged);
  // A folder where the copy has to go: the move fails, and nothing may replace the file.
  fs::create_directories(File().string() + ".bad");
  LogCapture log;
  Preferences prefs(folder_);
  EXPECT_FALSE(prefs.HasKey("level"));
  EXPECT_TRUE(log.Contains("cannot move the damaged"));
  EXPECT_FALSE(log.Contains("kept the damaged"));
  prefs.SetInt("level", 1);
  // The damaged file is still at the store's path and is the only copy of its contents, so the
  // save is refused although there is a change to write.
  EXPECT_FALSE(prefs.Save());
  EXPECT_EQ(ReadRaw(File()), damaged);
}

TEST_F(PreferencesTest, LoadReadsAnotherFolderAndDropsUnsavedChanges) {
  const fs::path other = folder_ / "other";
  fs::create_directories(other);
  {
    Preferences prefs(other);
    prefs.SetString("where", "other");
    ASSERT_TRUE(prefs.Save());
  }
  Preferences prefs(folder_);
  prefs.SetString("where", "unsaved");
  prefs.Load(other);
  EXPECT_EQ(prefs.GetString("where"), "other");
  // The pending change belonged to the first folder; were it still pending, a later save could
  // carry it into the other one.
  EXPECT_FALSE(prefs.HasUnsavedChanges());
  EXPECT_EQ(prefs.FilePath(), other / Preferences::kFileName);
}

}  // namespace
}  // namespace Engine
