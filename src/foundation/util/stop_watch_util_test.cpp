/*
 * Checks the stopwatch through the lines it logs, captured per test, as the elapsed time itself
 * cannot be predicted.
 */
#include "foundation/util/stop_watch_util.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/log.h"

namespace DovelUtility {
namespace {

TEST(StopWatchUtilTest, StopLogsTheElapsedMillisecondsUnderTheName) {
  Engine::LogCapture log;
  StopWatchUtil::Start("LoadLevel");
  EXPECT_TRUE(StopWatchUtil::IsRunning("LoadLevel"));
  StopWatchUtil::Stop("LoadLevel");
  EXPECT_FALSE(StopWatchUtil::IsRunning("LoadLevel"));
  // One line in total, so a successful Start logs nothing.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(std::regex_match(log.Lines()[0].text, std::regex("LoadLevel : [0-9]+")));
}

TEST(StopWatchUtilTest, ADuplicateStartOrAnUnknownStopIsLogged) {
  Engine::LogCapture log;
  StopWatchUtil::Start("Twice");
  StopWatchUtil::Start("Twice");
  EXPECT_TRUE(log.Contains("already running"));
  StopWatchUtil::Stop("Twice");
  // Two starts made one stopwatch, already removed by the Stop above; clearing leaves just the
  // unknown stop to count.
  log.Clear();
  StopWatchUtil::Stop("Twice");
  EXPECT_TRUE(log.Contains("not running"));
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace DovelUtility
