/*
 * Tests the two-step lookup of LResources against real files: each test writes built-in or
 * downloaded copies through the environment, sets a language and checks whose text comes back. The
 * file contents differ per copy, so the text alone shows which path won.
 */
#include "foundation/localization/l_resources.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "engine/resources/text_asset.h"
#include "foundation/localization/localization_test_support.h"

namespace TavPlugin::Localization {
namespace {

using Engine::TextAsset;

// Turns a null asset into a visible text, so a missing resource fails the comparison instead of
// crashing the test.
std::string TextOf(const TextAsset* asset) {
  return asset != nullptr ? std::string(asset->Text()) : std::string("<null>");
}

class LResourcesTest : public ::testing::Test {
 protected:
  Testing::LocalizationTestEnvironment env;
};

TEST_F(LResourcesTest, TheLanguageFolderComesFirstThenThePlainPath) {
  env.WriteBuiltIn("Data.txt", "plain");
  env.WriteBuiltIn("en/Data.txt", "english");
  env.WriteBuiltIn("Level.txt", "plain level");
  Localization::SetLanguage(LanguageEnum::en);
  EXPECT_EQ(TextOf(LResources::Load<TextAsset>("Data")), "english");
  // Capturing starts only here, so the check below concerns the load of "Level", which has no copy
  // under "en/".
  Engine::LogCapture log;
  EXPECT_EQ(TextOf(LResources::Load<TextAsset>("Level")), "plain level");
  EXPECT_FALSE(log.Contains("not found")) << "a missing localized copy is not worth a line";

  Localization::SetLanguage(LanguageEnum::unkonwn);
  EXPECT_EQ(TextOf(LResources::Load<TextAsset>("Data")), "plain");
  EXPECT_EQ(LResources::Load<TextAsset>("Missing"), nullptr);
}

TEST_F(LResourcesTest, ADownloadedCopyOfEitherPathWinsOverItsBuiltInFile) {
  env.WriteBuiltIn("en/Data.txt", "english");
  env.WriteBuiltIn("Data.txt", "plain");
  Localization::SetLanguage(LanguageEnum::en);
  // The language folder outranks a download: the patched plain copy must not displace the built-in
  // English one.
  env.Download("Data", "plain patched");
  EXPECT_EQ(TextOf(LResources::Load<TextAsset>("Data")), "english");
  // A downloaded file has a flat name in which "_!_" stands for the "/" of "en/Data".
  env.Download("en_!_Data", "english patched");
  EXPECT_EQ(TextOf(LResources::Load<TextAsset>("Data")), "english patched");
}

// "Data" has no copy under "zh/" and goes straight to the plain path, while "Logo" exists only
// there.
TEST_F(LResourcesTest, AsyncLoadsFallBackToThePlainPath) {
  env.WriteBuiltIn("Data.txt", "plain");
  env.WriteBuiltIn("zh/Logo.txt", "chinese logo");
  Localization::SetLanguage(LanguageEnum::zh);
  std::string data;
  std::string logo;
  LResources::LoadAsync<TextAsset>("Data", [&](TextAsset* found) { data = TextOf(found); });
  LResources::LoadAsync<TextAsset>("Logo", [&](TextAsset* found) { logo = TextOf(found); });
  // The callbacks write to the locals above, so the frames have to run before the results are
  // compared.
  env.Frames(2);
  EXPECT_EQ(data, "plain");
  EXPECT_EQ(logo, "chinese logo");
}

TEST_F(LResourcesTest, StreamingAssetsTryTheLanguageFolderFirst) {
  env.WriteBuiltIn("StreamingAssets/notice.txt", "plain");
  Localization::SetLanguage(LanguageEnum::zht);
  EXPECT_EQ(LResources::LoadStreamingAsset("notice.txt").bytes, "plain");
  // The localized file appears only after the first read, so the second read must look again
  // rather than reuse "plain".
  env.WriteBuiltIn("StreamingAssets/zht/notice.txt", "traditional");
  EXPECT_EQ(LResources::LoadStreamingAsset("notice.txt").bytes, "traditional");
  std::string async;
  LResources::LoadStreamingAssetAsync("notice.txt",
                                      [&](const Engine::StreamingAsset& file) { async = file.bytes; });
  env.Frames(1);
  EXPECT_EQ(async, "traditional");
}

}  // namespace
}  // namespace TavPlugin::Localization
