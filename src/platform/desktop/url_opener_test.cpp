/*
 * Tests the address check and the path from OpenUrl to the launcher, with fakes in place of
 * SpawnDetached, so no program starts. The fakes record or count what reaches them, or fail on
 * purpose.
 */
#include "platform/desktop/url_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Platform::Desktop {
namespace {

TEST(UrlOpenerTest, OpensOnlyAbsoluteHttpAndHttpsAddresses) {
  struct Case {
    std::string url;
    bool openable;
  };
  // The refused rows cover other schemes, no scheme, no host, and a space or newline after a good
  // start. The last one shows that the scheme must stand at the very beginning.
  const std::vector<Case> cases = {
      {"https://example.com/feedback?uid=1", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"example.com", false},
      {"", false},
      {"http://", false},
      {"https:///path", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"-https://example.com", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST(UrlOpenerTest, HandsTheAddressToTheOpenerAsOneArgument) {
  std::vector<std::vector<std::string>> launched;
  const ProgramLauncher fake = [&](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return true;
  };
  // The space in "rm -rf" gets this one refused. The next address keeps the semicolon, $( ) and
  // both quotes but has no space, so it must arrive unchanged as a single argument.
  const std::string url = "https://example.com/?q=a;rm -rf&x=$(id)";
  EXPECT_FALSE(OpenUrl(url, fake)) << "a space makes it no address";
  EXPECT_TRUE(OpenUrl("https://example.com/?q=a;x=$(id)'\"", fake));
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.com/?q=a;x=$(id)'\""}));
}

TEST(UrlOpenerTest, RefusedAddressesNeverReachTheOpener) {
  int launches = 0;
  const ProgramLauncher fake = [&](const std::vector<std::string>&) {
    ++launches;
    return true;
  };
  EXPECT_FALSE(OpenUrl("file:///etc/passwd", fake));
  EXPECT_FALSE(OpenUrl("mailto:someone@example.com", fake));
  EXPECT_EQ(launches, 0);
}

TEST(UrlOpenerTest, AFailingOpenerIsReported) {
  const ProgramLauncher failing = [](const std::vector<std::string>&) { return false; };
  EXPECT_FALSE(OpenUrl("https://example.com", failing));
  // An empty launcher must give false too, not throw std::bad_function_call.
  EXPECT_FALSE(OpenUrl("https://example.com", ProgramLauncher{}));
}

}  // namespace
}  // namespace Platform::Desktop
