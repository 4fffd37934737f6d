/*
 * Exercises the loader from the caller's side: each fixture test puts built-in or downloaded files
 * in place through `env`, asks for them through `UResources` or `ResManager`, and steps frames by
 * hand to let queued work run. A file written with `env.WriteDownloaded` stays unseen until the
 * folder is listed again, while one placed with `env.Download` counts at once, and several tests
 * depend on that difference. The number of frames stepped matters too, because asynchronous
 * answers and the clearing of the caches both happen on next-frame calls.
 */
#include "foundation/resources/res_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/platform/platform_file.h"
#include "engine/resources/text_asset.h"
#include "engine/scene/scene_file.h"
#include "foundation/resources/patch_commit.h"
#include "foundation/resources/res_test_support.h"
#include "foundation/resources/u_resources.h"

namespace TavPlugin::Res {
namespace {

using Engine::SceneObject;
using Engine::TextAsset;

// Turns a null asset into text, so a failed load shows up as a readable mismatch instead of a null
// dereference, and callbacks can record null answers as strings.
std::string TextOf(const TextAsset* asset) {
  return asset != nullptr ? std::string(asset->Text()) : std::string("<null>");
}

// A stand-in for the sound clips and textures whose loaders the presentation libraries register:
// a kind made from the file's bytes by a loader, not by the text reader.
class FakeClip final : public Engine::Resource {
 public:
  explicit FakeClip(std::string contents) : bytes(std::move(contents)) {}
  std::string bytes;
};

std::string BytesOf(const FakeClip* clip) {
  return clip != nullptr ? clip->bytes : std::string("<null>");
}

// Must run before the first load of a `FakeClip`. The extension serves built-in files such as
// "Sounds/Tap.wav"; a downloaded copy has no extension and is made by this loader because the
// caller asks for the type. The stream is binary so that the bytes arrive unchanged.
void RegisterFakeClipLoader() {
  Engine::Resources::RegisterLoader<FakeClip>({".wav"}, [](const Engine::ResourceFile& file) {
    std::ifstream stream(file.file, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::make_unique<FakeClip>(bytes.str());
  });
}

class ResManagerTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so each starts with its own environment,
  // and names such as "Data" can be reused between tests.
  Testing::ResTestEnvironment env;
};

TEST_F(ResManagerTest, ServesBuiltInResourcesWithoutDownloadedCopies) {
  env.WriteBuiltIn("Data.txt", "built-in");
  EXPECT_EQ(TextOf(UResources::Load<TextAsset>("Data")), "built-in");
  EXPECT_TRUE(std::filesystem::is_directory(ResManager::FullDownloadDir()));  // made on first use
  // The trailing slash counts: path comparison goes element by element, and "Update/" ends in an
  // extra empty element that "Update" lacks.
  EXPECT_EQ(ResManager::FullDownloadDir(), Engine::Application::PersistentDataPath() / "Update/");
}

// A patch commit a killed run left half done is finished before the folder is listed, so the
// loader never serves the old copy of one file beside the new copy of another.
TEST_F(ResManagerTest, ListingFinishesAPatchCommitLeftHalfDone) {
  env.WriteBuiltIn("Help.txt", "built-in");
  env.WriteDownloaded("Help", "old");
  const std::filesystem::path staging = StagingFolder(ResManager::FullDownloadDir());
  std::filesystem::create_directories(staging);
  Testing::WriteRawFile(staging / "Help", "new");
  // The journal of a commit stopped before its first move.
  env.WriteDownloaded(".commit", R"({"place": ["Help"], "remove": [], "index": ""})");
  // If `Ins()` has to make the manager here, its `Awake` has already listed the folder and
  // finished the commit. This call then lists a second time and must leave the result as it is.
  ResManager::Ins()->ReadDownloadDir();
  EXPECT_EQ(TextOf(UResources::Load<TextAsset>("Help")), "new");
  EXPECT_FALSE(ResManager::Ins()->ReqFile(".commit").has_value());
  // Checked on disk, because the listing skips folders and so could not show a staging folder left
  // behind.
  EXPECT_FALSE(std::filesystem::exists(staging));
}

TEST_F(ResManagerTest, DownloadedCopyShadowsTheBuiltInResource) {
  env.WriteBuiltIn("UI/Texts/Help.txt", "built-in");
  env.Download("UI_!_Texts_!_Help", "downloaded");
  EXPECT_EQ(TextOf(UResources::Load<TextAsset>("UI/Texts/Help")), "downloaded");

  // A copy that holds no usable asset still shadows: a broken patch must not bring back old data.
  env.WriteBuiltIn("UI/Broken.json", R"({"template": {"name": "Broken"}})");
  // Valid JSON, but the template is a number. The copy yields an empty asset, which
  // `LoadDownloaded` returns as a present but empty answer, and only an absent answer makes `Load`
  // go on to the built-in file. `Keep` does not cache empty assets, so each further load tries the
  // copy again.
  env.Download("UI_!_Broken", R"({"template": 5})");
  EXPECT_EQ(UResources::Load<SceneObject>("UI/Broken"), nullptr);
}

TEST_F(ResManagerTest, DownloadedTemplatesAreNamedAfterTheirPath) {
  // The root object has no name of its own, so the name checked below can only come from the last
  // part of the path.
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
  // Changes the file on disk without a new listing. The cached asset keeps answering, and the
  // manager's list holds only the file's location, so the new text is read once the cache is
  // cleared.
  env.WriteDownloaded("Data", "second");
  // Compares pointers, not text: the second load must return the very same object.
  EXPECT_EQ(UResources::Load<TextAsset>("Data"), first);

  // Keyed by path alone: the same path asked for as a template is the cached text, refused.
  Engine::LogCapture log;
  EXPECT_EQ(UResources::Load<SceneObject>("Data"), nullptr);
  EXPECT_TRUE(log.Contains("'Data' was loaded as"));

  env.Runtime().RegisterScene("Next", [](Engine::Scene&) {});
  env.Runtime().LoadScene("Next");
  // This frame performs the scene load, and the loaded-scene listener only schedules the clearing
  // of the cache for the frame after it. That is why the load needs one frame and the clearing a
  // second one.
  env.Frames(1);
  EXPECT_EQ(UResources::Load<TextAsset>("Data"), first) << "still cached in the frame of the load";
  env.Frames(1);
  EXPECT_EQ(TextOf(UResources::Load<TextAsset>("Data")), "second");
  // The cache holds plain pointers while `keptResources_` owns the assets, so clearing the cache
  // does not free `first`.
  EXPECT_EQ(TextOf(first), "first") << "handed-out assets stay valid";
}

TEST_F(ResManagerTest, ConcurrentAsyncLoadsShareOneLoadAndAnswerInCallOrder) {
  env.Download("UI_!_Coin", "coin");
  std::vector<std::string> answers;
  const TextAsset* seen[2] = {nullptr, nullptr};
  UResources::LoadAsync<TextAsset>("UI/Coin", [&](TextAsset* a) { answers.push_back("a"), seen[0] = a; });
  UResources::LoadAsync<TextAsset>("UI/Coin", [&](TextAsset* b) { answers.push_back("b"), seen[1] = b; });
  // A null callback still takes a place in the queue, but its wrapper does nothing when answered,
  // so three requests give two entries.
  UResources::LoadAsync<TextAsset>("UI/Coin", nullptr);
  EXPECT_TRUE(answers.empty()) << "answered in a later frame";
  env.Frames(1);
  EXPECT_EQ(answers, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(TextOf(seen[0]), "coin");
  // Both callers get the one asset made for the shared load; two separate loads would have
  // produced two objects.
  EXPECT_EQ(seen[0], seen[1]);

  // Cached now: answered inside the call.
  const TextAsset* third = nullptr;
  // No frame is stepped after this call, so `third` is set only if the cached asset is answered
  // immediately.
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
  // Had the manager cached the built-in asset, the third callback would have run inside the call
  // and the count would already be 3.
  EXPECT_EQ(calls, 2) << "a fresh load, answered later";
  env.Frames(1);
  EXPECT_EQ(calls, 3);
}

TEST_F(ResManagerTest, ReadDownloadDirSeesNewFilesAndForgetsCachedCopies) {
  // Made before the files are written, so its first listing cannot contain them.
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
  // "Data" is cached as "late" by now. The next listing must drop that entry as well as read the
  // folder, or the load below would still return the old text.
  env.WriteDownloaded("Data", "later");
  manager->ReadDownloadDir();
  EXPECT_EQ(TextOf(UResources::Load<TextAsset>("Data")), "later");
}

TEST_F(ResManagerTest, DownloadedCopiesLoadAsTheKindAskedFor) {
  RegisterFakeClipLoader();
  env.WriteBuiltIn("Sounds/Tap.wav", "built-in tap");
  env.WriteBuiltIn("Sounds/Win.wav", "built-in win");
  // Loads the built-in clip first on purpose: built-in assets never enter the manager's cache, so
  // this one cannot hide the copy that is downloaded next.
  EXPECT_EQ(BytesOf(UResources::Load<FakeClip>("Sounds/Tap")), "built-in tap");

  env.Download("Sounds_!_Tap", "downloaded tap");
  // Placed before either copy is loaded, because a new listing empties the cache and the refusal
  // checked at the end needs "Sounds/Tap" still cached as a clip.
  env.Download("Sounds_!_Win", "downloaded win");
  EXPECT_EQ(BytesOf(UResources::Load<FakeClip>("Sounds/Tap")), "downloaded tap");
  const FakeClip* win = nullptr;
  UResources::LoadAsync<FakeClip>("Sounds/Win", [&](FakeClip* clip) { win = clip; });
  env.Frames(1);
  EXPECT_EQ(BytesOf(win), "downloaded win");

  // Cached as the clip it was made as: the path asked for as text is refused, not re-read.
  Engine::LogCapture log;
  EXPECT_EQ(UResources::Load<TextAsset>("Sounds/Tap"), nullptr);
  EXPECT_TRUE(log.Contains("'Sounds/Tap' was loaded as"));
}

TEST_F(ResManagerTest, ReadingTheFolderAgainAnswersEachLoadInFlightOnceWithNull) {
  env.WriteBuiltIn("Data.txt", "built-in");
  env.Download("UI_!_Coin", "old coin");
  std::vector<std::string> answers;
  const auto note = [&answers](std::string name) {
    return [&answers, name](TextAsset* asset) { answers.push_back(name + "=" + TextOf(asset)); };
  };
  UResources::LoadAsync<TextAsset>("UI/Coin", note("coin a"));
  UResources::LoadAsync<TextAsset>("UI/Coin", note("coin b"));
  // Has no downloaded copy, so it waits on the engine's own asynchronous load while the coin waits
  // on a delayed call. Both routes must be cut off by the new listing.
  UResources::LoadAsync<TextAsset>("Data", note("data"));
  UResources::LoadAsync<TextAsset>("Data", nullptr);
  EXPECT_TRUE(answers.empty());

  env.WriteDownloaded("UI_!_Coin", "new coin");
  ResManager::Ins()->ReadDownloadDir();
  // Paths in any order; one path's callers in call order.
  const auto coinA = std::find(answers.begin(), answers.end(), "coin a=<null>");
  // Also fails when the first answer is missing, since `find` then gives the end, which is less
  // than nothing.
  EXPECT_LT(coinA, std::find(answers.begin(), answers.end(), "coin b=<null>"));
  // The waiting loads sit in an unordered map, so the order between paths is not fixed and the
  // answers are sorted before comparing.
  std::vector<std::string> sorted = answers;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"coin a=<null>", "coin b=<null>", "data=<null>"}));

  // Gives the old loads time to come back. They carry the generation they began with, find that
  // `ReadDownloadDir` has raised it, and stop before caching or answering.
  env.Frames(3);
  EXPECT_EQ(answers.size(), 3u) << "the loads begun before answer nobody again";
  EXPECT_EQ(TextOf(UResources::Load<TextAsset>("UI/Coin")), "new coin") << "and cached nothing";
  // The new listing emptied the queue, so this starts a load of its own; joining the old entry
  // would have left it waiting for an answer that is dropped.
  UResources::LoadAsync<TextAsset>("Data", note("data again"));
  env.Frames(1);
  EXPECT_EQ(answers.back(), "data again=built-in");
}

TEST_F(ResManagerTest, GetUpdatedStreamingAssetPathGivesTheDownloadedCopyFirst) {
  env.Download("language", "en");
  const std::string streaming = (Engine::Resources::Folder() / "StreamingAssets").string();
  struct Case {
    const char* path;
    std::string address;
  };
  // The first two cases share one copy because only the last part of the path, without extension,
  // names it. "levels" has no copy, so its folder and extension are kept in the address.
  const Case cases[] = {
      {"language.txt", "file://" + (ResManager::FullDownloadDir() / "language").string()},
      {"Texts/language.json", "file://" + (ResManager::FullDownloadDir() / "language").string()},
      {"levels.txt", "file://" + streaming + "/levels.txt"},
      {"Maps/levels.txt", "file://" + streaming + "/Maps/levels.txt"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResManager::Ins()->GetUpdatedStreamingAssetPath(c.path), c.address) << c.path;
  Engine::LogCapture log;
  EXPECT_EQ(ResManager::Ins()->GetUpdatedStreamingAssetPath("../secret.txt"), "");
  EXPECT_TRUE(log.Contains("not a valid streaming asset path"));
}

// --- Scenes ---

// A built-in scene "Level" and the scene-file loader, as the app has them.
class ResManagerSceneTest : public ResManagerTest {
 protected:
  ResManagerSceneTest() {
    env.Runtime().RegisterScene("Level", [](Engine::Scene&) { SceneObject::Create("BuiltInTable"); });
    // Without this loader the downloaded scene copies could not be read as scene files.
    Engine::InstallSceneFileLoader(env.Runtime());
  }
  // Loads the scene and answers the name of its first root.
  std::string Load(const std::string& name) {
    env.Runtime().LoadScene(name);
    env.Frames(1);
    const Engine::Scene& scene = env.Runtime().ActiveScene();
    // The first root's name tells which source built the scene, as the built-in and the downloaded
    // version name their table differently.
    return scene.RootCount() > 0 ? scene.RootObjects()[0]->Name() : std::string("<empty>");
  }
  static constexpr const char* kDownloadedLevel = R"({"scene": [{"name": "DownloadedTable"}]})";
};

TEST_F(ResManagerSceneTest, ReqSceneBuildsTheSceneFromItsCopyUntilAFrameAfterTheNextLoad) {
  env.Download("Level", kDownloadedLevel);
  EXPECT_EQ(Load("Level"), "BuiltInTable") << "a copy counts once it was asked for";
  // Asked for in the frame the cache is cleared after that load: kept for the next load.
  EXPECT_TRUE(UResources::ReqScene("Level"));
  // The clearing scheduled by the first load drops only the scenes that were cached at that load,
  // which was none, so the copy read just now survives it and builds this scene.
  EXPECT_EQ(Load("Level"), "DownloadedTable");
  env.Frames(1);
  EXPECT_EQ(Load("Level"), "BuiltInTable") << "the cache went a frame after the load";

  // A scene only a copy has; a copy that is no scene; a name nobody has.
  env.Download("Bonus", R"({"scene": [{"name": "BonusTable"}]})");
  env.Download("Shop", "not a scene");
  Engine::LogCapture log;
  // Being listed does not make a scene loadable: the engine is offered only copies that have been
  // read, and "Bonus" has no built-in version.
  EXPECT_FALSE(env.Runtime().CanLoadScene("Bonus"));
  EXPECT_TRUE(UResources::ReqScene("Bonus"));
  EXPECT_EQ(Load("Bonus"), "BonusTable");
  // The copy is not a scene, so nothing is cached, and no built-in "Shop" exists to fall back on.
  EXPECT_FALSE(UResources::ReqScene("Shop"));
  EXPECT_TRUE(log.Contains("'Shop'"));
  EXPECT_FALSE(UResources::ReqScene("Nowhere"));
}

TEST_F(ResManagerSceneTest, ReqSceneAsyncSharesOneReadAndAnswersEachCallerOnce) {
  env.Download("Level", kDownloadedLevel);
  std::vector<std::string> answers;
  const auto note = [&answers](std::string name) {
    return [&answers, name](bool canLoad) { answers.push_back(name + (canLoad ? "=yes" : "=no")); };
  };
  UResources::ReqSceneAsync("Level", note("a"));
  UResources::ReqSceneAsync("Level", note("b"));
  UResources::ReqSceneAsync("Level", nullptr);
  UResources::ReqSceneAsync("Nowhere", note("nowhere"));
  EXPECT_EQ(answers, std::vector<std::string>{"nowhere=no"}) << "nothing to read: answered inside the call";
  env.Frames(1);
  EXPECT_EQ(answers, (std::vector<std::string>{"nowhere=no", "a=yes", "b=yes"}));
  UResources::ReqSceneAsync("Level", note("cached"));
  EXPECT_EQ(answers.back(), "cached=yes");
  EXPECT_EQ(Load("Level"), "DownloadedTable");

  // Reading the folder again answers the reads in flight at once, by what the engine has then.
  answers.clear();
  // Placing this file also lists the folder again, which drops the "Level" copy read above. The
  // request for "Level" below therefore has to wait for a read instead of being answered from the
  // cache.
  env.Download("Bonus", R"({"scene": [{"name": "BonusTable"}]})");
  UResources::ReqSceneAsync("Bonus", note("bonus"));
  UResources::ReqSceneAsync("Level", note("level"));
  EXPECT_TRUE(answers.empty());
  ResManager::Ins()->ReadDownloadDir();
  std::sort(answers.begin(), answers.end());
  EXPECT_EQ(answers, (std::vector<std::string>{"bonus=no", "level=yes"})) << "Level has a built-in scene";
  env.Frames(2);
  // The reads begun before the listing still come due in these frames, but their old generation
  // keeps them from answering twice.
  EXPECT_EQ(answers.size(), 2u);
  EXPECT_EQ(Load("Level"), "BuiltInTable") << "the copy read before went with the listing";
}

TEST_F(ResManagerTest, StreamingAssetsPreferTheDownloadedCopy) {
  env.WriteBuiltIn("StreamingAssets/language.txt", "zh");
  EXPECT_EQ(UResources::LoadStreamingAsset("language.txt").bytes, "zh");
  env.Download("language", "en");
  EXPECT_EQ(UResources::LoadStreamingAsset("language.txt").bytes, "en");
  // Neither a copy nor a built-in file exists, so the failure is reported in the returned asset.
  EXPECT_FALSE(UResources::LoadStreamingAsset("missing.txt").Ok());

  std::string async;
  UResources::LoadStreamingAssetAsync("language.txt",
                                      [&](const Engine::StreamingAsset& file) { async = file.bytes; });
  env.Frames(1);
  EXPECT_EQ(async, "en");
}

TEST_F(ResManagerTest, NamesThatWouldLeaveTheDownloadFolderAreRefused) {
  Engine::LogCapture log;
  // No such file has been written: the function only checks the name and joins the path, as the
  // hot update needs for files it is about to create.
  EXPECT_EQ(ResManager::DownloadFilePath("UI_!_MainBoard"), ResManager::FullDownloadDir() / "UI_!_MainBoard");
  // Covers a step to the parent folder, the parent itself, both kinds of slash inside a name, and
  // an empty name.
  for (const char* name : {"../save.json", "..", "a/b", "a\\b", ""}) {
    EXPECT_FALSE(ResManager::DownloadFilePath(name)) << name;
  }
  EXPECT_TRUE(log.Contains("would leave the download folder"));

  // A link in the folder could point anywhere: it is not a downloaded copy.
  env.WriteBuiltIn("Data.txt", "built-in");
  // The link's target is a plain file in the same folder. `is_regular_file` follows links and
  // accepts it, so only the separate symlink check keeps "Data" out of the list.
  env.WriteDownloaded("outside", "secret");
  std::filesystem::create_symlink(ResManager::FullDownloadDir() / "outside",
                                  ResManager::FullDownloadDir() / "Data");
  ResManager::Ins()->ReadDownloadDir();
  EXPECT_FALSE(UResources::ReqFile("Data"));
  EXPECT_EQ(TextOf(UResources::Load<TextAsset>("Data")), "built-in");
  // A refused path gets no downloaded copy, and the engine then turns it down as well, so the
  // answer is null.
  EXPECT_EQ(UResources::Load<TextAsset>("../Data"), nullptr);
}

TEST_F(ResManagerTest, AFileBeingWrittenIsNoDownloadedCopy) {
  // A download under way, or one that a killed run left: the temporary name of the copy to be.
  env.WriteBuiltIn("Data.txt", "built-in");
  // Built from the engine's own prefix, which is what the listing recognises; the rest of the name
  // only mimics a temporary file for "Data".
  const std::string temp = std::string(Engine::kTempNamePrefix) + "Data.Qx81Zk";
  env.WriteDownloaded(temp, "half a down");
  ResManager::Ins()->ReadDownloadDir();
  // Even the exact name finds nothing, because `ReqFile` answers from the listing and not from the
  // disk.
  EXPECT_FALSE(UResources::ReqFile(temp));
  EXPECT_EQ(TextOf(UResources::Load<TextAsset>("Data")), "built-in");
}

}  // namespace
}  // namespace TavPlugin::Res
