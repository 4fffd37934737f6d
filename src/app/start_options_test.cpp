/*
 * Runs the parser on made-up command lines and compares the fields of the result. The one test
 * goes from the defaults of an empty line, through a line that sets the options together, to lines
 * that end parsing early, and closes with the usage text.
 */
#include "app/start_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace App {
namespace {

// The name goes in front because parsing starts at index 1. The vector is gone after the return,
// yet the result's pointers stay good: they point at the string literals the tests pass in, not
// into the vector.
StartOptions Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "match-puzzle");
  return ParseStartOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(StartOptionsTest, ReadsEveryOptionAndRefusesWhatItDoesNotKnow) {
  using Action = StartOptions::Action;
  const StartOptions plain = Parse({});
  EXPECT_EQ(plain.action, Action::Run);
  EXPECT_FALSE(plain.headless);
  EXPECT_FALSE(plain.windowed.notch) << "no simulated notch unless asked for";
  EXPECT_FALSE(plain.windowed.focus) << "focus navigation is off unless asked for";
  EXPECT_EQ(plain.windowed.maxFrames, 0);
  EXPECT_EQ(plain.resources, nullptr);
  EXPECT_EQ(plain.runSeconds, 0) << "a headless run ends at once unless asked to stay";
  EXPECT_FALSE(plain.exitOnHome) << "a headless run ends at the client's ready line unless asked";

  // Each value differs from its default, so an ignored option would show. Options following a
  // value, such as --screenshot after 30, also show that the value was skipped.
  const StartOptions all = Parse({"--notch", "--frames", "30", "--screenshot", "shot.png", "--resources",
                                  "res", "--headless", "--run-seconds", "12", "--focus", "--exit-on-home"});
  EXPECT_EQ(all.action, Action::Run);
  EXPECT_TRUE(all.windowed.notch);
  EXPECT_EQ(all.windowed.maxFrames, 30);
  EXPECT_STREQ(all.windowed.screenshot, "shot.png");
  EXPECT_STREQ(all.resources, "res");
  EXPECT_TRUE(all.headless);
  EXPECT_EQ(all.runSeconds, 12);
  EXPECT_TRUE(all.windowed.focus);
  EXPECT_TRUE(all.exitOnHome);

  // In the first row --version returns before --bogus is looked at, so bad stays empty. The last
  // two rows hold names to an exact match: one dash too few or an attached =1 is refused.
  const struct {
    std::vector<const char*> arguments;
    Action action;
    std::string bad;
  } cases[] = {
      {{"--version", "--bogus"}, Action::PrintVersion, ""},
      {{"--notch", "--help"}, Action::PrintHelp, ""},
      {{"--notch", "--bogus"}, Action::BadArgument, "--bogus"},
      {{"--frames"}, Action::BadArgument, "--frames"},  // its value is missing
      {{"--headless", "--run-seconds"}, Action::BadArgument, "--run-seconds"},
      {{"-notch"}, Action::BadArgument, "-notch"},
      {{"--exit-on-home=1"}, Action::BadArgument, "--exit-on-home=1"},
  };
  for (const auto& c : cases) {
    const StartOptions options = Parse(c.arguments);
    // The last argument labels a failure, so every row needs at least one.
    EXPECT_EQ(options.action, c.action) << c.arguments.back();
    EXPECT_EQ(options.badArgument, c.bad);
  }
  EXPECT_NE(std::string(StartUsage()).find("--notch"), std::string::npos);
  EXPECT_NE(std::string(StartUsage()).find("--run-seconds"), std::string::npos);
  EXPECT_NE(std::string(StartUsage()).find("--focus"), std::string::npos);
  EXPECT_NE(std::string(StartUsage()).find("--exit-on-home"), std::string::npos);
}

}  // namespace
}  // namespace App
