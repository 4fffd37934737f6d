// The built game run headless as far as the home page, in a data folder of its own: the first
// start makes the folder's saves, the second starts on them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/testing/game_process.h"
#include "engine/testing/temporary_folder.h"

namespace App {
namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(HeadlessStartTest, EndsOnceTheHomePageShowsOnAFreshAndOnAnExistingDataFolder) {
  Engine::Testing::TemporaryFolder data("headless-home");
  Engine::Testing::TemporaryFolder output("headless-home-output");
  Testing::GameProcess run;
  run.program = GAME_EXECUTABLE;
  run.arguments = {"--headless", "--exit-on-home"};
  run.environment = {"GAME_PERSISTENT_DIR=" + data.Path().string(),
                     std::string("GAME_RESOURCES_DIR=") + GAME_RESOURCES_DIR};
  run.stdoutFile = output / "stdout";
  run.stderrFile = output / "stderr";

  for (const char* folder : {"fresh", "existing"}) {
    SCOPED_TRACE(folder);
    ASSERT_EQ(Testing::RunGameProcess(run), 0) << Read(run.stderrFile);
    const std::string out = Read(run.stdoutFile);
    const auto ready = out.find("client ready\n");
    const auto home = out.find("home shown\n");
    ASSERT_NE(ready, std::string::npos) << out;
    ASSERT_NE(home, std::string::npos) << out;
    EXPECT_LT(ready, home);
    EXPECT_FALSE(std::filesystem::is_empty(data.Path())) << "the start saved nothing";
  }
}

}  // namespace
}  // namespace App
