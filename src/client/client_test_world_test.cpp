#include "client/testing/client_test_world.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/testing/temporary_folder.h"

namespace GameClient::Testing {
namespace {

// The test world runs in hundreds of test processes a suite run; whatever one leaves in the
// system's temporary folder piles up there run after run.
class ClientTestWorldUse : public ClientTestWorld, public testing::WithParamInterface<int> {};

// The work a test does with the world: a resource of its own and a save.
TEST_P(ClientTestWorldUse, WritesAResourceAndASave) {
  WriteResource("Nested/Resource.txt", "text");
  WriteSave(R"({"a": 1})");
  EXPECT_TRUE(std::filesystem::exists(resources_ / "Nested" / "Resource.txt"));
  EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

// A parameterised test's name holds slashes ("Cases/ClientTestWorldUse.Name/0").
INSTANTIATE_TEST_SUITE_P(Cases, ClientTestWorldUse, testing::Values(0));

TEST(ClientTestWorldFolders, AFinishedTestProcessLeavesNothingInTheTemporaryFolder) {
  // The tests above, run as a process of their own with a temporary folder of this test's.
  const Engine::Testing::TemporaryFolder temporary("client-temp");
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const std::string command = "TMPDIR='" + temporary.Path().string() + "' '" + self.string() +
                              "' --gtest_filter='Cases/ClientTestWorldUse.*' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  std::string left;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(temporary.Path()))
    left += " " + entry.path().lexically_relative(temporary.Path()).string();
  EXPECT_EQ(left, "") << "left behind";
}

}  // namespace
}  // namespace GameClient::Testing
