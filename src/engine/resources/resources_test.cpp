// Resources by path from a temporary resources folder: text assets, templates, the cache, typed
// loads, letter case, refused paths, asynchronous loads, plug-in loaders and streaming assets.

#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include "engine/object/component_registry.h"
#include "engine/resources/resource_ref.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/resources/text_asset.h"
#include "engine/runtime.h"
#include "engine/scene/scene_file.h"
#include "engine/testing/temporary_folder.h"

namespace Engine {
namespace {

// Test component that takes resources in two ways: prefab is a plain handle that is filled while
// the template is being read, while later and notes keep a reference that is looked up through
// Get(). The tests with templates name it by its class string in JSON.
class Holder : public Behaviour {
  ENGINE_COMPONENT(Holder)

 public:
  static void Describe(ComponentDescriptor<Holder>& d) {
    // These strings are the keys that a template's "fields" object uses, so renaming one means
    // changing the JSON in TemplatesReferToOtherResources as well.
    d.Field("prefab", &Holder::prefab).Field("later", &Holder::later).Field("notes", &Holder::notes);
  }
  Handle<SceneObject> prefab;
  // Because the lookup waits for Get(), this field may name the very template that holds it; the
  // same reference in prefab comes out null.
  ResourceRef<SceneObject> later;
  ResourceRef<TextAsset> notes;
};

// A stand-in for the textures and clips later loaders add.
class FakeImage final : public Resource {
 public:
  // The loaders registered below pass the file's size in bytes, so a test can tell which file was
  // read without decoding anything.
  explicit FakeImage(std::size_t bytes) : size(bytes) {}
  std::size_t size;
};

// Loading this needs Holder in the component registry, which SetUp takes care of.
constexpr const char* kCoin = R"({"template": {"name": "Coin", "components": [{"class": "Holder"}]}})";

class ResourcesTest : public ::testing::Test {
 protected:
  // Templates find component classes by name, so Holder has to be registered before a test loads
  // its first template.
  void SetUp() override { ComponentRegistry::Global().Register<Holder>(); }

  // Declared first and therefore destroyed last: log goes first, then folder, then the runtime
  // that owns the loaded templates.
  Runtime runtime;
  TestResourceFolder folder;  // after the runtime: it unloads templates while the runtime lives
  LogCapture log;
};

TEST_F(ResourcesTest, TextAssetsGiveTextAndBytesAndAreCached) {
  // The file starts with a three-byte UTF-8 byte order mark. Text() leaves it out, while Bytes()
  // keeps it: 3 + 12 characters of JSON give the 15 bytes expected below.
  folder.Write("Data.json", "\xEF\xBB\xBF{\"Level\": 3}");
  // The explicit length is needed because the data begins with a zero byte; built from the bare
  // literal, the string would be empty.
  folder.Write("Keys/Blob.bytes", std::string("\x00\x01\xFF", 3));
  folder.Write("language.txt", "English");

  const TextAsset* data = Resources::Load<TextAsset>("Data");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->Text(), "{\"Level\": 3}");
  EXPECT_EQ(data->Bytes().size(), 15u);
  EXPECT_EQ(data->Path(), "Data");
  EXPECT_EQ(Resources::Load<TextAsset>("Data"), data);
  // Asking for the base class accepts whatever kind the file is, and still answers the cached
  // object rather than a second copy.
  EXPECT_EQ(Resources::Load<Resource>("Data"), data);

  const TextAsset* blob = Resources::Load<TextAsset>("Keys/Blob");
  ASSERT_NE(blob, nullptr);
  ASSERT_EQ(blob->Bytes().size(), 3u);
  EXPECT_EQ(blob->Bytes()[2], std::byte{0xFF});
  EXPECT_EQ(blob->Name(), "Blob");
  EXPECT_EQ(Resources::Load<TextAsset>("language")->Text(), "English");
}

TEST_F(ResourcesTest, TemplatesKeepOneIdentityPerPathAndNameThemselvesAfterTheirFile) {
  // The template has no "name" member, so its name comes from the last part of the path, "Apple".
  folder.Write("MatchObjects/Apple.json", R"({"template": {"components": []}})");
  SceneObject* apple = Resources::Load<SceneObject>("MatchObjects/Apple");
  ASSERT_NE(apple, nullptr);
  EXPECT_TRUE(apple->IsTemplate());
  EXPECT_EQ(apple->Name(), "Apple");
  EXPECT_EQ(Resources::Load<SceneObject>("MatchObjects/Apple"), apple);
  // The cache goes by the file found, not by the spelling asked for, so another letter case must
  // not produce a second template.
  EXPECT_EQ(Resources::Load<SceneObject>("matchobjects/apple"), apple);
  SceneObject* copy = Instantiate(*apple);
  EXPECT_EQ(copy->Name(), "Apple(Clone)");
}

TEST_F(ResourcesTest, WhatCannotBeLoadedGivesNullAndALogLine) {
  folder.Write("Data.json", R"({"Level": 3})");
  folder.Write("UI/Coin.json", kCoin);
  folder.Write("UI/Broken.json", R"({"template": {"name": "Broken", )");
  folder.Write("UI/Odd.json", R"({"template": 5})");
  folder.Write("Scenes/Menu.json", R"({"scene": []})");
  // One failing load: asTemplate chooses between Load<SceneObject> and Load<TextAsset>, which take
  // separate routes through Resources, and logged is text the log must contain afterwards.
  struct Case {
    const char* path;
    bool asTemplate;
    const char* logged;
  };
  const Case cases[] = {
      {"UI/Missing", true, "[Resources] 'UI/Missing' not found"},
      {"UI/Missing", false, "[Resources] 'UI/Missing' not found"},
      {"Data", true, "[Resources] 'Data' is a TextAsset, not a SceneObject template"},
      {"UI/Coin", false, "[Resources] 'UI/Coin' is a SceneObject template, not a TextAsset"},
      {"Scenes/Menu", false, "[Resources] 'Scenes/Menu' is a SceneFile, not a TextAsset"},
      {"UI/Broken", true, "[Resources] The template 'UI/Broken.json' is not valid JSON"},
      {"UI/Odd", true, "[Templates] UI/Odd: an object description must be a JSON object"},
      {"../Data", false, "[Resources] '../Data' is not a valid resource path"},
      {"/etc/passwd", false, "[Resources] '/etc/passwd' is not a valid resource path"},
      {"", true, "[Resources] '' is not a valid resource path"},
  };
  for (const Case& c : cases) {
    // Without this a line from an earlier case could satisfy a later one: both 'UI/Missing' rows
    // expect the same text.
    log.Clear();
    if (c.asTemplate) {
      EXPECT_EQ(Resources::Load<SceneObject>(c.path), nullptr) << c.path;
    } else {
      EXPECT_EQ(Resources::Load<TextAsset>(c.path), nullptr) << c.path;
    }
    EXPECT_TRUE(log.Contains(c.logged)) << c.path << " should log " << c.logged;
  }
  EXPECT_FALSE(Resources::Exists("UI/Missing"));
  // Exists follows the same case-insensitive lookup as loading and does not care that the file is
  // a template.
  EXPECT_TRUE(Resources::Exists("ui/coin"));
}

TEST_F(ResourcesTest, AnExactSpellingWinsOverOneDifferingInCase) {
  folder.Write("Texts/Help.txt", "exact");
  folder.Write("texts/help.txt", "lower");
  folder.Write("Texts/Only.txt", "only");
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/Help")->Text(), "exact");
  EXPECT_EQ(Resources::Load<TextAsset>("texts/help")->Text(), "lower");
  // No file is spelled this way, so the lookup falls back to ignoring case and finds
  // Texts/Only.txt.
  EXPECT_EQ(Resources::Load<TextAsset>("TEXTS/ONLY")->Text(), "only");
}

TEST_F(ResourcesTest, StreamingAssetsAreNotResources) {
  folder.Write("StreamingAssets/language.txt", "ChineseSimplified");
  // The length of 2 keeps the trailing zero byte, which the comparison below needs as well.
  folder.Write("StreamingAssets/sub/data.bin", std::string("\x01\x00", 2));

  EXPECT_EQ(Resources::ReadStreamingAsset("language.txt").bytes, "ChineseSimplified");
  EXPECT_EQ(Resources::ReadStreamingAsset("sub/data.bin").bytes, std::string("\x01\x00", 2));
  const StreamingAsset missing = Resources::ReadStreamingAsset("nothing.txt");
  EXPECT_FALSE(missing.Ok());
  EXPECT_EQ(missing.error, "'nothing.txt' is not among the streaming assets");
  EXPECT_FALSE(Resources::ReadStreamingAsset("../Data.json").Ok());
  // The file exists below the resources folder, yet Load does not serve it; streaming assets are
  // reached through ReadStreamingAsset alone.
  EXPECT_EQ(Resources::Load<TextAsset>("StreamingAssets/language"), nullptr);
}

TEST_F(ResourcesTest, LoadAsyncAnswersOnceInALaterFrame) {
  folder.Write("UI/Coin.json", kCoin);
  std::vector<SceneObject*> coins;
  int missingAnswers = 0;
  // The callbacks capture locals by reference, which works because they run inside RunFrames
  // below, while those locals still exist. Both requests are for one path, so each gets its own
  // answer with the same cached template.
  Resources::LoadAsync<SceneObject>("UI/Coin", [&](SceneObject* coin) { coins.push_back(coin); });
  Resources::LoadAsync<SceneObject>("UI/Coin", [&](SceneObject* coin) { coins.push_back(coin); });
  Resources::LoadAsync<TextAsset>("UI/Nowhere", [&](TextAsset* text) {
    EXPECT_EQ(text, nullptr);
    ++missingAnswers;
  });
  // With no callback the load still takes place in the later frame, but nobody is told, so
  // missingAnswers stays at 1.
  Resources::LoadAsync<TextAsset>("UI/Nowhere", nullptr);
  EXPECT_TRUE(coins.empty()) << "never inside the call";

  // The answers are due in the next frame; the further frames would show a callback that was
  // called twice.
  runtime.RunFrames(3, 0.02f);
  ASSERT_EQ(coins.size(), 2u);
  EXPECT_NE(coins[0], nullptr);
  EXPECT_EQ(coins[0], coins[1]);
  EXPECT_EQ(missingAnswers, 1);
}

TEST_F(ResourcesTest, TemplatesReferToOtherResources) {
  folder.Write("UI/Coin.json", kCoin);
  folder.Write("Texts/Notes.txt", "notes");
  // A ResourceRef field accepts both spellings used here, a plain path string for "later" and a
  // {"resource": ...} object for "notes".
  folder.Write("UI/Bank.json", R"({"template": {"name": "Bank", "components": [{"class": "Holder", "fields": {
    "prefab": {"resource": "UI/Coin"}, "later": "UI/Bank", "notes": {"resource": "Texts/Notes"}}}]}})");
  folder.Write("UI/Loop.json", R"({"template": {"components": [{"class": "Holder", "fields": {
    "prefab": {"resource": "UI/Loop"}}}]}})");

  SceneObject* bank = Resources::Load<SceneObject>("UI/Bank");
  ASSERT_NE(bank, nullptr);
  auto* holder = bank->GetComponent<Holder>();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->prefab.Get(), Resources::Load<SceneObject>("UI/Coin"));
  EXPECT_EQ(holder->later.Get(), bank) << "a lazy reference may name its own template";
  EXPECT_EQ(holder->notes.Get()->Text(), "notes");

  // The instance still points at the shared template, which lies outside the copied tree.
  SceneObject* copy = Instantiate(*bank);
  ASSERT_NE(copy, nullptr);
  const auto* copyHolder = copy->GetComponent<Holder>();
  ASSERT_NE(copyHolder, nullptr);
  EXPECT_EQ(copyHolder->prefab.Get(), holder->prefab.Get());

  // UI/Loop asks for itself through the handle field while it is still being loaded. Only that
  // field is left null, with a log line; the template itself loads.
  SceneObject* loop = Resources::Load<SceneObject>("UI/Loop");
  ASSERT_NE(loop, nullptr);
  const auto* loopHolder = loop->GetComponent<Holder>();
  ASSERT_NE(loopHolder, nullptr);
  EXPECT_EQ(loopHolder->prefab.Get(), nullptr);
  EXPECT_TRUE(log.Contains("[Resources] The template 'UI/Loop' refers back to itself"));
}

TEST_F(ResourcesTest, RegisteredLoadersServeTheirExtensions) {
  // An extension may be given with or without the dot and in any letter case: "JPG" serves
  // Moon.jpg below.
  Resources::RegisterLoader<FakeImage>({".png", "JPG"}, [](const ResourceFile& file) {
    return std::make_unique<FakeImage>(std::filesystem::file_size(file.file));
  });
  folder.Write("Sprites/Star.png", "1234");
  folder.Write("Sprites/Moon.jpg", "12");
  // Shares its path, "Sprites/Star", with the .png file, so only the type asked for can decide
  // which of the two is loaded.
  folder.Write("Sprites/Star.txt", "a star");

  EXPECT_EQ(Resources::Load<FakeImage>("Sprites/Star")->size, 4u);
  EXPECT_EQ(Resources::Load<FakeImage>("Sprites/Moon")->size, 2u);
  EXPECT_EQ(Resources::Load<TextAsset>("Sprites/Star")->Text(), "a star") << "one path, two types";
  EXPECT_EQ(Resources::Load<FakeImage>("Sprites/Star")->Path(), "Sprites/Star");
  EXPECT_EQ(Resources::Load<TextAsset>("Sprites/Moon"), nullptr);
  EXPECT_TRUE(log.Contains("[Resources] 'Sprites/Moon' is a FakeImage, not a TextAsset"));
}

// A resource class no loader makes.
class Unmade final : public Resource {};

TEST_F(ResourcesTest, AFileOutsideTheFolderLoadsAsTheKindAskedForWhateverItsName) {
  Resources::RegisterLoader<FakeImage>({".png"}, [](const ResourceFile& file) {
    return std::make_unique<FakeImage>(std::filesystem::file_size(file.file));
  });
  Testing::TemporaryFolder outside("loadfile");
  // Flat names without extensions, as downloaded copies have.
  Testing::WriteRawFile(outside / "Sprites_!_Star", "1234");
  Testing::WriteRawFile(outside / "Level", R"({"scene": [{"name": "Table"}]})");

  // The first argument only labels the result, as Path() shows; the bytes come from the second.
  // Since the file name has no extension, the loader is chosen by the type FakeImage.
  const auto star = Resources::LoadFileAs<FakeImage>("Sprites/Star", outside / "Sprites_!_Star");
  ASSERT_NE(star, nullptr) << "the registered loader of the type reads it, not the text reader";
  EXPECT_EQ(star->size, 4u);
  EXPECT_EQ(star->Path(), "Sprites/Star");
  const auto starText = Resources::LoadFileAs<TextAsset>("Sprites/Star", outside / "Sprites_!_Star");
  ASSERT_NE(starText, nullptr);
  EXPECT_EQ(starText->Text(), "1234");

  const auto scene = Resources::LoadFileAs<SceneFile>("Level", outside / "Level");
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->Roots().IsArray());
  // For the base class the contents decide: a "scene" first member gives a SceneFile, and the
  // plain "1234" further down gives a TextAsset. The temporary owner lives until the end of the
  // statement, so the cast pointer is only compared here and not kept.
  EXPECT_NE(dynamic_cast<SceneFile*>(Resources::LoadFileAs<Resource>("Level", outside / "Level").get()),
            nullptr);
  EXPECT_NE(Resources::LoadFileAs<TextAsset>("Level", outside / "Level"), nullptr) << "asked as text: text";
  EXPECT_NE(
      dynamic_cast<TextAsset*>(Resources::LoadFileAs<Resource>("Star", outside / "Sprites_!_Star").get()),
      nullptr);

  struct Refused {
    const char* name;
    std::unique_ptr<Resource> made;
    const char* logged;
  };
  // All three loads run while this array is being filled, so their log lines are already together
  // when the loop starts. Each row therefore needs a text that the other rows do not log.
  Refused refused[] = {
      {"a text is no scene", Resources::LoadFileAs<SceneFile>("Star", outside / "Sprites_!_Star"),
       "is not a scene file"},
      {"no loader makes the type", Resources::LoadFileAs<Unmade>("Star", outside / "Sprites_!_Star"),
       "No loader makes a Unmade"},
      {"a missing file", Resources::LoadFileAs<TextAsset>("Gone", outside / "Gone"), "cannot be read"},
  };
  for (const Refused& r : refused) {
    EXPECT_EQ(r.made, nullptr) << r.name;
    EXPECT_TRUE(log.Contains(r.logged)) << r.name;
  }
  EXPECT_EQ(Resources::Load<FakeImage>("Sprites/Star"), nullptr) << "nothing was cached under the path";
}

TEST_F(ResourcesTest, UnloadAllForgetsTemplatesAndSeesNewFiles) {
  folder.Write("UI/Coin.json", kCoin);
  SceneObject* first = Resources::Load<SceneObject>("UI/Coin");
  // UnloadAll destroys the template and leaves the raw pointer dangling; the handle can still be
  // asked afterwards and answers null.
  const Handle<SceneObject> firstHandle = first->GetHandle();
  // Written after the first load has already read the folder, so finding it below relies on
  // UnloadAll making the next load read the folder again.
  folder.Write("UI/New.txt", "new");
  Resources::UnloadAll();
  EXPECT_EQ(firstHandle.Get(), nullptr);
  // Checked against null rather than against first, since a new template could happen to get the
  // old address.
  EXPECT_NE(Resources::Load<SceneObject>("UI/Coin"), nullptr);
  EXPECT_NE(Resources::Load<TextAsset>("UI/New"), nullptr);
}

}  // namespace
}  // namespace Engine
