/*
 * Compares each wrapper's output with the exact tag text, then checks the link between colour
 * numbers and names.
 */
#include "foundation/util/string_logging_extensions.h"

#include <gtest/gtest.h>

namespace {

using S = StringLoggingExtensions;

TEST(StringLoggingExtensionsTest, WrapsTheMessageInRichTextTags) {
  struct Case {
    std::string actual;
    const char* expected;
  };
  // Aqua and yellow are the first and last entries of the name table, so a shift at either end
  // shows. The last row nests two wrappers around an empty message, which keeps its tags.
  const Case cases[] = {
      {S::Sized("hi", 14), "<size=14>hi</size>"},
      {S::Colored("hi", "#ff0000"), "<color=#ff0000>hi</color>"},
      {S::Colored("hi", LogColors::red), "<color=red>hi</color>"},
      {S::Colored("hi", LogColors::aqua), "<color=aqua>hi</color>"},
      {S::Colored("hi", LogColors::yellow), "<color=yellow>hi</color>"},
      {S::Colored("hi", LogColors::lightblue), "<color=lightblue>hi</color>"},
      {S::Bold("hi"), "<b>hi</b>"},
      {S::Italics("hi"), "<i>hi</i>"},
      {S::Bold(S::Colored("", LogColors::green)), "<b><color=green></color></b>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.actual, c.expected);
}

TEST(StringLoggingExtensionsTest, ColorNamesFollowTheirNumbers) {
  EXPECT_EQ(LogColorName(static_cast<LogColors>(12)), "maroon");
  // 99 lies past the last colour, 20, so the number itself is the text.
  EXPECT_EQ(LogColorName(static_cast<LogColors>(99)), "99");
}

}  // namespace
