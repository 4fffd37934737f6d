// How the windowed start goes on from the end of the client's start-up.

#include "app/app_bootstrap.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>

#include "app/testing/menu_world.h"

namespace App::Testing {
namespace {

using AppBootstrapTest = MenuWorld;

// Whether the start-up reported a failed save.
class AfterStartUpTest : public MenuWorld, public testing::WithParamInterface<bool> {};

TEST_P(AfterStartUpTest, AnInitialisedClientStartsTheLevels) {
  const std::exception_ptr error =
      GetParam() ? std::make_exception_ptr(std::runtime_error("\"SaveData\" could not be written")) : nullptr;
  ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
  ASSERT_TRUE(client_->Inited());
  Engine::LogCapture log;
  flow_ = StartLevelsAfterStartUp(error);
  ASSERT_NE(flow_, nullptr);
  ASSERT_TRUE(WaitPlaying());
  EXPECT_EQ(Manager().Level(), 1);
  EXPECT_EQ(Manager().AllMatchObjects().size(), module_->FindLevel(1)->MatchTypes.size());
  EXPECT_EQ(log.Contains("could not be written"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(SaveFailed, AfterStartUpTest, testing::Bool());

TEST_F(AppBootstrapTest, AClientThatHasNotStartedLeavesTheBoardEmpty) {
  runtime_.LoadScene("Menu");
  runtime_.Step(kFrame);
  ASSERT_NE(StartClient({}), nullptr);
  Engine::LogCapture log;
  EXPECT_EQ(StartLevelsAfterStartUp(std::make_exception_ptr(std::runtime_error("a module did not finish"))),
            nullptr);
  EXPECT_TRUE(log.Contains("the board stays empty"));
  StepSeconds(1.0f);
  EXPECT_TRUE(Manager().AllMatchObjects().empty());
}

}  // namespace
}  // namespace App::Testing
