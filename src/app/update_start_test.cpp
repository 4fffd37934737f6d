// The hot update's start before the client: downloaded copies that no patch index of this build
// vouches for never reach the client.

#include "app/update_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/testing/menu_world.h"
#include "engine/resources/text_asset.h"
#include "engine/testing/raw_file.h"
#include "foundation/resources/res_manager.h"
#include "foundation/resources/u_resources.h"
#include "foundation/security/md5_util.h"
#include "services/update/patch_index_file.h"
#include "services/update/update_manager.h"

namespace App::Testing {
namespace {

namespace fs = std::filesystem;
using TavPlugin::Res::ResManager;

// Serves as the file's content, as the source of its size and MD5 in the index, and as the text
// the client must not end up reading.
constexpr std::string_view kCopy = "not the tables";

// A downloaded copy of "Data" and, for indexBuild > 0, a patch index of that build naming it.
void Download(int indexBuild) {
  const fs::path folder = ResManager::FullDownloadDir();
  // Clears what an earlier case left, so a copy or index from it cannot decide this one.
  fs::remove_all(folder);
  fs::create_directories(folder);
  Engine::Testing::WriteRawFile(folder / "Data", kCopy);
  if (indexBuild > 0) {
    TavPlugin::Update::PatchIndex index;
    index.Version = indexBuild;
    index.PatchVersion = 5;
    // Size and MD5 come from kCopy itself, so the entry matches the file and the cases with an
    // index differ only in its build number.
    index.Set("Data", {1, static_cast<float>(kCopy.size()), TavPlugin::Security::MD5Util::GetMD5(kCopy)});
    Engine::Testing::WriteRawFile(folder / ".patchIndex", *TavPlugin::Update::EncodePatchIndex(index));
  }
  ResManager::Ins()->ReadDownloadDir();
}

using UpdateStartTest = MenuWorld;

TEST_F(UpdateStartTest, OnlyCopiesAnIndexOfThisBuildNamesStay) {
  const int build = BuiltInVersionCode();
  // A build of 0 would make Download skip the index in the last case, which needs one.
  ASSERT_GT(build, 0) << "the shipped ClientConfig names the build";
  struct Case {
    const char* name;
    int indexBuild;
    bool kept;
  };
  const Case cases[] = {
      {"no index", 0, false},
      {"another build's index", build + 1, false},
      {"this build's index", build, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Download(c.indexBuild);
    StartUpdateManager();
    EXPECT_EQ(fs::exists(ResManager::FullDownloadDir() / "Data"), c.kept);
    // 5 is the PatchVersion that Download writes; -1 is expected when no index was accepted.
    EXPECT_EQ(TavPlugin::Update::UpdateManager::Ins()->PatchVersionCode(), c.kept ? 5 : -1);
  }
  // The last case keeps its copy and index on disk, so they are removed here.
  fs::remove_all(ResManager::FullDownloadDir());
}

TEST_F(UpdateStartTest, TheClientReadsTheBuiltInTablesWhenTheirCopyHasNoIndex) {
  // StartUpdateManager is not called in this test: starting the menu and client has to get rid of
  // the copy by itself.
  Download(0);
  ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
  const auto* data = TavPlugin::Res::UResources::Load<Engine::TextAsset>("Data");
  ASSERT_NE(data, nullptr);
  EXPECT_NE(data->Text(), kCopy);
  EXPECT_FALSE(fs::exists(ResManager::FullDownloadDir() / "Data"));
}

}  // namespace
}  // namespace App::Testing
