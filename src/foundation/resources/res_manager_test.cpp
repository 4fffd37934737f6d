#include "foundation/resources/res_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/platform/platform_file.h"
#include "engine/resources/text_asset.h"
#include "foundation/resources/res_test_support.h"
#include "foundation/resources/u_resources.h"

namespace TavPlugin::Res {
namespace {

using Engine::SceneObject;
using Engine::TextAsset;

std::string TextOf(const TextAsset* asset) {
  return asset != nullptr ? std::string(asset->Text()) : std::string("<null>");
}

class ResManagerTest : public ::testing::Test {
 protected:
  Testing::ResTestEnvironment env;
};

TEST_F(ResManagerTest, ServesBuiltInResourcesWithoutDownloadedCopies) {
  env.WriteBuiltIn("Data.txt", "built-in");
  EXPECT_EQ(TextOf(UResources::Load<TextAsset>("Data")), "built-in");
  EXPECT_TRUE(std::filesystem::is_directory(ResManager::FullDownloadDir()));  // made on first use
  EXPECT_EQ(ResManager::FullDownloadDir(), Engine::Application::PersistentDataPath() / "Update/");
}

TEST_F(ResManagerTest, DownloadedCopyShadowsTheBuiltInResource) {
  env.WriteBuiltIn("UI/Texts/Help.txt", "built-in");
  env.Download("UI_!_Texts_!_Help", "downloaded");
  EXPECT_EQ(TextOf(UResources::Load<TextAsset>("UI/Texts/Help")), "downloaded");

  // A copy that holds no usable asset still shadows: a broken patch must not bring back old data.
  env.WriteBuiltIn("UI/Broken.json", R"({"template": {"name": "Broken"}})");
  env.Download("UI_!_Broken", R"({"template": 5})");
  EXPECT_EQ(UResources::Load<SceneObject>("UI/Broken"), nullptr);
}

TEST_F(ResManagerTest, DownloadedTemplatesAreNamedAfterTheirPath) {
  env.Download("UI_!_CoinBar", R"({"template": {"children": [{"name": "Label"}]}})");
  SceneObject* bar = UResources::Load<SceneObject>("UI/CoinBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsTemplate());
  EXPECT_EQ(bar->Name(), "CoinBar");
  EXPECT_NE(bar->Find("Label"), nullptr);
}

TEST_F(ResManagerTest, CopiesAreCachedByPathUntilAFrameAfterTheNextSceneLoad) {
  env.Download("Data", "first");
  const TextAsset* first = UResources::Load<TextAsset>("Data");
  EXPECT_EQ(TextOf(first), "first");
  env.WriteDownloaded("Data", "second");
  EXPECT_EQ(UResources::Load<TextAsset>("Data"), first);

  // Keyed by path alone: the same path asked for as a template is the cached text, refused.
  Engine::LogCapture log;
  EXPECT_EQ(UResources::Load<SceneObject>("Data"), nullptr);
  EXPECT_TRUE(log.Contains("'Data' was loaded as"));

  env.Runtime().RegisterScene("Next", [](Engine::Scene&) {});
  env.Runtime().LoadScene("Next");
  env.Frames(1);
  EXPECT_EQ(UResources::Load<TextAsset>("Data"), first) << "still cached in the frame of the load";
  env.Frames(1);
  EXPECT_EQ(TextOf(UResources::Load<TextAsset>("Data")), "second");
  EXPECT_EQ(TextOf(first), "first") << "handed-out assets stay valid";
}

TEST_F(ResManagerTest, ConcurrentAsyncLoadsShareOneLoadAndAnswerInCallOrder) {
  env.Download("UI_!_Coin", "coin");
  std::vector<std::string> answers;
  const TextAsset* seen[2] = {nullptr, nullptr};
  UResources::LoadAsync<TextAsset>("UI/Coin", [&](TextAsset* a) { answers.push_back("a"), seen[0] = a; });
  UResources::LoadAsync<TextAsset>("UI/Coin", [&](TextAsset* b) { answers.push_back("b"), seen[1] = b; });
  UResources::LoadAsync<TextAsset>("UI/Coin", nullptr);
  EXPECT_TRUE(answers.empty()) << "answered in a later frame";
  env.Frames(1);
  EXPECT_EQ(answers, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(TextOf(seen[0]), "coin");
  EXPECT_EQ(seen[0], seen[1]);

  // Cached now: answered inside the call.
  const TextAsset* third = nullptr;
  UResources::LoadAsync<TextAsset>("UI/Coin", [&](TextAsset* c) { third = c; });
  EXPECT_EQ(third, seen[0]);
}

TEST_F(ResManagerTest, AsyncLoadsOfBuiltInResourcesAreNotCached) {
  env.WriteBuiltIn("Data.txt", "built-in");
  const TextAsset* answered = nullptr;
  int calls = 0;
  UResources::LoadAsync<TextAsset>("Data", [&](TextAsset* data) { answered = data, ++calls; });
  UResources::LoadAsync<TextAsset>("Data", [&](TextAsset*) { ++calls; });
  env.Frames(1);
  EXPECT_EQ(TextOf(answered), "built-in");
  EXPECT_EQ(calls, 2);
  UResources::LoadAsync<TextAsset>("Data", [&](TextAsset*) { ++calls; });
  EXPECT_EQ(calls, 2) << "a fresh load, answered later";
  env.Frames(1);
  EXPECT_EQ(calls, 3);
}

TEST_F(ResManagerTest, ReadDownloadDirSeesNewFilesAndForgetsCachedCopies) {
  ResManager* manager = ResManager::Ins();
  env.WriteDownloaded("Data", "late");
  env.WriteDownloaded(".patchIndex", "index");
  std::filesystem::create_directories(ResManager::FullDownloadDir() / "folder");
  EXPECT_FALSE(manager->ReqFile("Data"));
  manager->ReadDownloadDir();
  EXPECT_EQ(manager->ReqFile("Data"), ResManager::FullDownloadDir() / "Data");
  EXPECT_TRUE(manager->ReqFile(".patchIndex"));
  EXPECT_FALSE(manager->ReqFile("folder")) << "only files lying directly in the folder";
  EXPECT_EQ(TextOf(UResources::Load<TextAsset>("Data")), "late");
  env.WriteDownloaded("Data", "later");
  manager->ReadDownloadDir();
  EXPECT_EQ(TextOf(UResources::Load<TextAsset>("Data")), "later");
}

TEST_F(ResManagerTest, StreamingAssetsPreferTheDownloadedCopy) {
  env.WriteBuiltIn("StreamingAssets/language.txt", "zh");
  EXPECT_EQ(UResources::LoadStreamingAsset("language.txt").bytes, "zh");
  env.Download("language", "en");
  EXPECT_EQ(UResources::LoadStreamingAsset("language.txt").bytes, "en");
  EXPECT_FALSE(UResources::LoadStreamingAsset("missing.txt").Ok());

  std::string async;
  UResources::LoadStreamingAssetAsync("language.txt",
                                      [&](const Engine::StreamingAsset& file) { async = file.bytes; });
  env.Frames(1);
  EXPECT_EQ(async, "en");
}

TEST_F(ResManagerTest, NamesThatWouldLeaveTheDownloadFolderAreRefused) {
  Engine::LogCapture log;
  EXPECT_EQ(ResManager::DownloadFilePath("UI_!_MainBoard"), ResManager::FullDownloadDir() / "UI_!_MainBoard");
  for (const char* name : {"../save.json", "..", "a/b", "a\\b", ""}) {
    EXPECT_FALSE(ResManager::DownloadFilePath(name)) << name;
  }
  EXPECT_TRUE(log.Contains("would leave the download folder"));

  // A link in the folder could point anywhere: it is not a downloaded copy.
  env.WriteBuiltIn("Data.txt", "built-in");
  env.WriteDownloaded("outside", "secret");
  std::filesystem::create_symlink(ResManager::FullDownloadDir() / "outside",
                                  ResManager::FullDownloadDir() / "Data");
  ResManager::Ins()->ReadDownloadDir();
  EXPECT_FALSE(UResources::ReqFile("Data"));
  EXPECT_EQ(TextOf(UResources::Load<TextAsset>("Data")), "built-in");
  EXPECT_EQ(UResources::Load<TextAsset>("../Data"), nullptr);
}

TEST_F(ResManagerTest, AFileBeingWrittenIsNoDownloadedCopy) {
  // A download under way, or one that a killed run left: the temporary name of the copy to be.
  env.WriteBuiltIn("Data.txt", "built-in");
  const std::string temp = std::string(Engine::kTempNamePrefix) + "Data.Qx81Zk";
  env.WriteDownloaded(temp, "half a down");
  ResManager::Ins()->ReadDownloadDir();
  EXPECT_FALSE(UResources::ReqFile(temp));
  EXPECT_EQ(TextOf(UResources::Load<TextAsset>("Data")), "built-in");
}

}  // namespace
}  // namespace TavPlugin::Res
