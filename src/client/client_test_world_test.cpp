#include "client/testing/client_test_world.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/testing/left_behind.h"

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
  const Engine::Testing::LeftBehind run =
      Engine::Testing::RunAloneAndListLeftBehind("Cases/ClientTestWorldUse.*");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.entries, "") << "left behind";
}

}  // namespace
}  // namespace GameClient::Testing
