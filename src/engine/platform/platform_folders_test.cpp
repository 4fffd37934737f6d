/*
 * Checks how the folders are chosen, mostly with a map in place of the process environment, so
 * that no real variable matters. The FolderTest cases add real folders under a root of their own,
 * since the choice of resources depends on what exists. Some of them go through Application, whose
 * folder settings outlast a test, and so they set them back to empty at the end.
 */
#include "engine/platform/platform_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "engine/log.h"
#include "engine/platform/platform.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

using Environment = std::map<std::string, std::string>;

// The lookup refers to the map and does not copy it, so the map must outlive it. A temporary, as
// in LookupIn({}), lasts until the end of the full expression, which is enough for a direct call.
EnvironmentLookup LookupIn(const Environment& environment) {
  return [&environment](std::string_view name) -> std::optional<std::string> {
    const auto found = environment.find(std::string(name));
    if (found == environment.end()) return std::nullopt;
    return found->second;
  };
}

// A folder of the test's own under the test temp folder, removed afterwards.
class FolderTest : public testing::Test {
 protected:
  FolderTest() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name together keep test processes running side by side out of
    // each other's folders.
    root_ = fs::path(testing::TempDir()) / (std::string("platform_") + std::to_string(::getpid()) + "_" +
                                            info->test_suite_name() + "_" + info->name());
    // A run that was killed may have left a folder under the same name, as process ids are reused.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  ~FolderTest() override { fs::remove_all(root_); }

  fs::path root_;
};

TEST(PersistentDataFolder, ComesFromTheEnvironment) {
  const struct {
    const char* name;
    Environment environment;
    const char* expected;
  } cases[] = {
      {"override wins",
       {{"GAME_PERSISTENT_DIR", "/data/game"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}},
       "/data/game"},
      {"override is normalised", {{"GAME_PERSISTENT_DIR", "/data/./game/../game2"}}, "/data/game2"},
      {"XDG data home", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/match-puzzle"},
      {"home", {{"HOME", "/home/p"}}, "/home/p/.local/share/match-puzzle"},
      {"relative override ignored",
       {{"GAME_PERSISTENT_DIR", "data"}, {"HOME", "/home/p"}},
       "/home/p/.local/share/match-puzzle"},
      {"empty XDG ignored",
       {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
       "/home/p/.local/share/match-puzzle"},
  };
  for (const auto& c : cases) {
    // Names the case in a failure message, as all cases share one EXPECT line.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ResolvePersistentDataFolder(LookupIn(c.environment)), fs::path(c.expected));
  }
}

TEST(PersistentDataFolder, LogsAnIgnoredRelativeOverride) {
  LogCapture log;
  const Environment environment{{"GAME_PERSISTENT_DIR", "save"}, {"HOME", "/home/p"}};
  ResolvePersistentDataFolder(LookupIn(environment));
  EXPECT_TRUE(log.Contains("ignoring GAME_PERSISTENT_DIR=\"save\""));
}

TEST(PersistentDataFolder, WithoutHomeFallsBackToTheTemporaryFolder) {
  LogCapture log;
  // Only the last part is compared, since the temporary folder differs between machines.
  const fs::path folder = ResolvePersistentDataFolder(LookupIn({}));
  EXPECT_EQ(folder.filename(), "match-puzzle");
  EXPECT_TRUE(log.Contains("no usable HOME"));
}

TEST_F(FolderTest, ApplicationCreatesTheSetPersistentFolderOnFirstUse) {
  const fs::path folder = root_ / "a" / "b";
  // Neither "a" nor "b" exists yet, so asking for the path has to create both levels.
  Application::SetPersistentDataPath(folder);
  EXPECT_EQ(Application::PersistentDataPath(), folder);
  EXPECT_TRUE(fs::is_directory(folder));
  // An empty path drops the setting, so later tests do not get a folder that the fixture is about
  // to remove.
  Application::SetPersistentDataPath({});
}

TEST_F(FolderTest, ApplicationFollowsTheEnvironmentOverride) {
  const char* previous = std::getenv("GAME_PERSISTENT_DIR");
  // Copied before setenv runs, which may invalidate the pointer from getenv. `previous` itself is
  // used afterwards only to tell whether the variable was set.
  const std::string saved = previous != nullptr ? previous : "";
  ::setenv("GAME_PERSISTENT_DIR", root_.c_str(), 1);
  Application::SetPersistentDataPath({});  // forget any folder worked out before
  EXPECT_EQ(Application::PersistentDataPath(), root_);
  // Unset and empty are different states of the environment, so a variable that was not there is
  // removed again, not set to "".
  if (previous != nullptr) {
    ::setenv("GAME_PERSISTENT_DIR", saved.c_str(), 1);
  } else {
    ::unsetenv("GAME_PERSISTENT_DIR");
  }
  Application::SetPersistentDataPath({});
}

TEST_F(FolderTest, ResourcesFolderIsFoundBesideTheExecutable) {
  const fs::path bin = root_ / "bin";
  fs::create_directories(bin);
  const fs::path installed = root_ / "installed";
  fs::create_directories(installed);

  // The candidates are created from the last choice to the first, so each new folder must win over
  // those already there.
  EXPECT_EQ(ResolveResourcesFolder(LookupIn({}), bin, installed), installed);
  fs::create_directories(bin / "resources");
  EXPECT_EQ(ResolveResourcesFolder(LookupIn({}), bin, installed), bin / "resources");
  fs::create_directories(root_ / "resources");
  EXPECT_EQ(ResolveResourcesFolder(LookupIn({}), bin, installed), root_ / "resources");

  // The override wins though all three candidates exist, and it is returned without a check that
  // it exists.
  const Environment environment{{"GAME_RESOURCES_DIR", "/opt/game/resources"}};
  EXPECT_EQ(ResolveResourcesFolder(LookupIn(environment), bin, installed), fs::path("/opt/game/resources"));
}

TEST_F(FolderTest, MissingResourcesFolderIsLoggedAndTheUsualPlaceGiven) {
  LogCapture log;
  const fs::path bin = root_ / "bin";
  // Neither `bin` nor a resources folder has been made, and the empty installed folder is skipped.
  // The answer is the first candidate, <bin>/../resources with the ".." worked out.
  EXPECT_EQ(ResolveResourcesFolder(LookupIn({}), bin, {}), root_ / "resources");
  EXPECT_TRUE(log.Contains("no resources folder"));
}

TEST_F(FolderTest, StreamingAssetsLieInsideTheResources) {
  Application::SetResourcesFolder(root_);
  EXPECT_EQ(Application::StreamingAssetsPath(), root_ / "StreamingAssets");
  Application::SetResourcesFolder({});
}

}  // namespace
}  // namespace Engine
