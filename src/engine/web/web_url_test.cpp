#include "engine/web/web_url.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct TextCase {
  const char* input;
  const char* expected;
};

TEST(WebUrl, EscapesAllButUnreservedCharacters) {
  const TextCase cases[] = {
      {"", ""},
      {"azAZ09-._~", "azAZ09-._~"},
      {"x y", "x%20y"},
      {"a&b=c", "a%26b%3Dc"},
      {"100%+1", "100%25%2B1"},
      {"/?#@:", "%2F%3F%23%40%3A"},
      {"\xE4\xB8\xAD", "%E4%B8%AD"},
      {"\n", "%0A"},
  };
  for (const auto& [input, expected] : cases)
    EXPECT_EQ(EscapeUrl(input), expected) << input;
}

TEST(WebUrl, LogTextHidesQueryValuesAndCredentials) {
  const TextCase cases[] = {
      {"https://host/path", "https://host/path"},
      {"https://host/login?user=bob&pwd=hunter2", "https://host/login?user=*&pwd=*"},
      {"https://host/p?flag&empty=", "https://host/p?flag&empty=*"},
      {"https://bob:hunter2@host:8080/p", "https://*@host:8080/p"},
      {"https://host/p#token=hunter2", "https://host/p"},
      {"https://host/user@example", "https://host/user@example"},
      {"file:///data/Update/x", "file:///data/Update/x"},
  };
  for (const auto& [input, expected] : cases)
    EXPECT_EQ(UrlForLog(input), expected) << input;
}

}  // namespace
}  // namespace Engine
