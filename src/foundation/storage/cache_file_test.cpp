#include "foundation/storage/cache_file.h"

#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "foundation/storage/storage_test_support.h"

namespace TavPlugin {
namespace {

// The operations themselves are FileStore's and tested there; this is about where files go.
// CacheFile's root is fixed at its first use in the process, which is this test's.
TEST(CacheFile, KeepsItsFilesInThePersistentFolderOfItsFirstUse) {
  Testing::ScratchFolder persistent("first");
  Testing::ScratchFolder later("later");
  Engine::Application::SetPersistentDataPath(persistent.Path());

  const std::string root = CacheFile::RootDir();
  Engine::Application::SetPersistentDataPath(later.Path());
  EXPECT_EQ(CacheFile::RootDir(), root) << "the root never moves";

  ASSERT_TRUE(CacheFile::Save("SaveData", "{}"));
  EXPECT_EQ(Testing::RawFile(root + "SaveData"), "{}");
  EXPECT_EQ(CacheFile::Read("SaveData"), "{}");
  EXPECT_FALSE(std::filesystem::exists(later / "SaveData"));

  if (root == persistent.Path().string() + "/") {
    EXPECT_TRUE(std::filesystem::exists(persistent / "SaveData"));
  } else {
    // Another test of this process used CacheFile first: only the trailing "/" can be checked.
    EXPECT_EQ(root.back(), '/');
  }
  EXPECT_TRUE(CacheFile::DeleteFile("SaveData"));
  Engine::Application::SetPersistentDataPath({});
}

}  // namespace
}  // namespace TavPlugin
