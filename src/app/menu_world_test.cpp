#include "app/testing/menu_world.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/testing/left_behind.h"

namespace App::Testing {
namespace {

// Every app test process starts the game in a save folder of its own; a suite run is hundreds
// of them, so one left behind each time piles up in the system's temporary folder.
using MenuWorldUse = MenuWorld;

TEST_F(MenuWorldUse, StartsTheGameAsFarAsTheFirstLevel) {
  StartGame();
  EXPECT_TRUE(std::filesystem::is_directory(SaveFolder()));
}

TEST(MenuWorldFolders, AFinishedTestProcessLeavesNothingInTheTemporaryFolder) {
  const Engine::Testing::LeftBehind run = Engine::Testing::RunAloneAndListLeftBehind("MenuWorldUse.*");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.entries, "") << "left behind";
}

}  // namespace
}  // namespace App::Testing
