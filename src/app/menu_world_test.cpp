#include "app/testing/menu_world.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/testing/temporary_folder.h"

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
  // The test above, run as a process of its own with a temporary folder of this test's.
  const Engine::Testing::TemporaryFolder temporary("app-temp");
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const std::string command = "TMPDIR='" + temporary.Path().string() + "' '" + self.string() +
                              "' --gtest_filter='MenuWorldUse.*' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  std::string left;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(temporary.Path()))
    left += " " + entry.path().lexically_relative(temporary.Path()).string();
  EXPECT_EQ(left, "") << "left behind";
}

}  // namespace
}  // namespace App::Testing
