/*
 * Table-driven tests of FormatComposite: one table pairs formats with the exact text they must
 * give, the other lists formats that must be refused. A failing row prints its own format, because
 * the rows share one loop and a line number alone would not tell them apart.
 */
#include "foundation/localization/composite_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace TavLocalization {
namespace {

namespace Json = TavPlugin::Data::Json;

TEST(CompositeFormat, FillsItemsInTheGivenCulture) {
  const Json::NumberCulture& enUs = Json::NumberCulture::EnUs();
  const Json::NumberCulture& deDe = *Json::NumberCulture::Find("de-DE");
  // The braced arguments become FormatArg implicitly, so 150 is stored as a whole number, 2.5f as
  // a double and true as a truth value. Surplus arguments are no error ("no items" gets two).
  // Width counts characters, not UTF-8 bytes: two Chinese characters in width 3 get one blank.
  // Rounding comes before grouping and the sign, so 999.96 under N1 gains a separator and -0.4
  // under F0 loses its minus.
  const struct {
    const char* format;
    std::vector<FormatArg> args;
    const Json::NumberCulture& culture;
    const char* expected;
  } cases[] = {
      {"+{0} coins", {150}, enUs, "+150 coins"},
      {"{1} / {0} / {1}", {"a", "b"}, enUs, "b / a / b"},
      {"no items", {1, 2}, enUs, "no items"},
      {"{{0}} is {0}", {7}, enUs, "{0} is 7"},
      {"[{0,5}] [{0,-5}] [{1,3}]", {42, "天天"}, enUs, "[   42] [42   ] [ 天天]"},
      {"{0:N0}", {1234567}, enUs, "1,234,567"},
      {"{0:N0}", {1234567}, deDe, "1.234.567"},
      {"{0:N}", {-1234.5}, enUs, "-1,234.50"},
      {"{0:F1}", {2.25}, deDe, "2,3"},  // half away from zero, not to even
      {"{0:F0}", {-2.5}, enUs, "-3"},
      {"{0:F2}", {2.675}, enUs, "2.67"},  // the double lies just below 2.675
      {"{0:N1}", {999.96}, enUs, "1,000.0"},
      {"{0:F0}", {-0.4}, enUs, "0"},
      {"{0:F3}", {3}, enUs, "3.000"},
      {"{0:D4}", {-42}, enUs, "-0042"},
      {"{0:X}", {255}, enUs, "FF"},
      {"{0:x4}", {255}, enUs, "00ff"},
      {"{0:P0}", {0.25}, enUs, "25%"},
      {"{0}", {0.5}, deDe, "0,5"},
      {"{0}", {std::numeric_limits<std::int64_t>::min()}, enUs, "-9223372036854775808"},
      {"{0:0.00}", {3.14159}, enUs, "3.14"},
      {"{0:#,##0.#}", {12345.0}, enUs, "12,345"},
      {"{0:00}", {7}, enUs, "07"},
      {"{0} {1}", {true, 2.5f}, enUs, "True 2.5"},
      {"{0:N2}", {"text ignores formats"}, enUs, "text ignores formats"},
      {"{0 , 4 :D2}", {5}, enUs, "  05"},
  };
  for (const auto& c : cases) {
    const FormatResult result = FormatComposite(c.format, c.args, c.culture);
    EXPECT_TRUE(result.Ok()) << c.format << ": " << result.error;
    EXPECT_EQ(result.text, c.expected) << c.format;
  }
}

// Covers indexes without an argument, unbalanced braces, malformed items, a whole-number format
// given 1.5, unknown formats and oversized widths or indexes.
TEST(CompositeFormat, ItemsThatDoNotFitTheArgumentsAreErrors) {
  const struct {
    const char* format;
    std::vector<FormatArg> args;
  } cases[] = {
      {"{1}", {1}},  {"{0}", {}},          {"{", {1}},          {"}", {1}},     {"{0", {1}},
      {"{x}", {1}},  {"{0,}", {1}},        {"{0:D}", {1.5}},    {"{0:Q}", {1}}, {"{0:0.0abc}", {1}},
      {"{-1}", {1}}, {"{0,9999999}", {1}}, {"{99999999}", {1}},
  };
  for (const auto& c : cases) {
    const FormatResult result = FormatComposite(c.format, c.args, Json::NumberCulture::EnUs());
    EXPECT_FALSE(result.Ok()) << c.format << " gave " << result.text;
  }
}

}  // namespace
}  // namespace TavLocalization
