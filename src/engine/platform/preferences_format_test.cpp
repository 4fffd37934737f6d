#include "engine/platform/preferences_format.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log_excerpt.h"

namespace Engine {
namespace {

// The reason goes into a log line: whatever took the file's place, it stays one short line.
TEST(PreferencesFormat, AnUnknownHeaderIsQuotedAsALogExcerpt) {
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"PlayerPrefs 2\nend\t0\n", "\"PlayerPrefs 2\""},
      {std::string("\x00\xff\x13garbage\n", 11), "\"\\u0000\\xFF\\u0013garbage\""},
      {std::string(5000, 'x') + "\nend\t0\n",
       "\"" + std::string(kLogExcerptBytes, 'x') + "... (5000 bytes)\""},
  };
  for (const auto& c : cases) {
    const ParsedPreferences parsed = ParsePreferences(c.text);
    EXPECT_FALSE(parsed.entries.has_value());
    EXPECT_EQ(parsed.error, "line 1: unknown header " + c.quoted);
  }
}

}  // namespace
}  // namespace Engine
