/*
 * Pins down how numbers and booleans are read from text in a given culture, how floating-point
 * values are written with a culture's decimal separator, and how cultures are found by name.
 * Integer and floating-point texts sit in tables that parameterized fixtures run row by row, while
 * limits, NaN, booleans and formatting have tests of their own. The lookup test expects the shared
 * current culture to be en-US, so nothing run before it in the process may leave another one set.
 */
#include "foundation/json/culture_number_parse.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/json/general_number_format.h"

namespace TavPlugin::Data::Json {
namespace {

// Find gives a null pointer for an unknown name, so the dereference relies on de-DE staying among
// the known cultures.
const NumberCulture& German() {
  return *NumberCulture::Find("de-DE");
}

// An empty value means the text must be refused; comparing optionals keeps a refusal apart from a
// parsed zero.
struct IntegerCase {
  const char* text;
  std::optional<std::int64_t> value;
};

class CultureInteger : public testing::TestWithParam<IntegerCase> {};

TEST_P(CultureInteger, ParsesWithSpaceAndSign) {
  EXPECT_EQ(ParseCultureInt64(GetParam().text, NumberCulture::EnUs()), GetParam().value) << GetParam().text;
}

// The two 19-digit texts are INT64_MAX and one more. Integers take no group separator and no
// fraction, not even a zero one, and no space may stand between sign and digits.
INSTANTIATE_TEST_SUITE_P(Texts, CultureInteger,
                         testing::Values(IntegerCase{"12", 12}, IntegerCase{" \t+12\n", 12},
                                         IntegerCase{"-7", -7}, IntegerCase{"9223372036854775807", INT64_MAX},
                                         IntegerCase{"9223372036854775808", std::nullopt},
                                         IntegerCase{"12.0", std::nullopt},
                                         IntegerCase{"1,000", std::nullopt}, IntegerCase{"+-1", std::nullopt},
                                         IntegerCase{"", std::nullopt}, IntegerCase{"- 1", std::nullopt},
                                         IntegerCase{"0x10", std::nullopt}));

TEST(CultureNumberParse, Int32RefusesWhatDoesNotFit) {
  EXPECT_EQ(ParseCultureInt32("2147483647", NumberCulture::EnUs()), 2147483647);
  EXPECT_EQ(ParseCultureInt32("2147483648", NumberCulture::EnUs()), std::nullopt);
}

struct FloatingCase {
  const char* text;
  const char* culture;
  std::optional<double> value;
};

class CultureDouble : public testing::TestWithParam<FloatingCase> {};

// Values are compared exactly, and NaN equals nothing, so a NaN row could not pass here.
TEST_P(CultureDouble, ParsesInTheCulture) {
  EXPECT_EQ(ParseCultureDouble(GetParam().text, *NumberCulture::Find(GetParam().culture)), GetParam().value)
      << GetParam().text << " in " << GetParam().culture;
}

// Group separators are dropped without regard to group length: "1.5" in de-DE loses its '.' and
// reads as 15. With no digit before it, as in ",5", the separator is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, CultureDouble,
    testing::Values(FloatingCase{"1.5", "en-US", 1.5}, FloatingCase{"1,5", "de-DE", 1.5},
                    FloatingCase{"1.5", "de-DE", 15.0}, FloatingCase{"1,5", "en-US", 15.0},
                    FloatingCase{"1,234,567.25", "en-US", 1234567.25},
                    FloatingCase{"1.234,5", "de-DE", 1234.5}, FloatingCase{" -2.5e3 ", "zh-CN", -2500.0},
                    FloatingCase{"+.5", "zh-TW", 0.5}, FloatingCase{"5.", "en-US", 5.0},
                    FloatingCase{"1E-2", "en-US", 0.01}, FloatingCase{"1e", "en-US", std::nullopt},
                    FloatingCase{",5", "en-US", std::nullopt}, FloatingCase{".", "en-US", std::nullopt},
                    FloatingCase{"1.5.", "en-US", std::nullopt}, FloatingCase{"1e400", "en-US", std::nullopt},
                    FloatingCase{"1e-400", "en-US", 0.0}, FloatingCase{"abc", "en-US", std::nullopt},
                    FloatingCase{"Infinity", "en-US", INFINITY},
                    FloatingCase{"-Infinity", "de-DE", -INFINITY}));

// 3.4e38 is just under the largest float, about 3.4028e38; 1e-50 is far under the smallest
// subnormal, about 1.4e-45.
TEST(CultureNumberParse, FloatOverflowFailsAndUnderflowGivesZero) {
  EXPECT_EQ(ParseCultureFloat("3.4e38", NumberCulture::EnUs()), 3.4e38f);
  EXPECT_EQ(ParseCultureFloat("1e39", NumberCulture::EnUs()), std::nullopt);
  EXPECT_EQ(ParseCultureFloat("1e-50", NumberCulture::EnUs()), 0.0f);
  EXPECT_TRUE(std::isnan(*ParseCultureFloat(" NaN ", NumberCulture::EnUs())));
}

TEST(CultureNumberParse, BoolIgnoresCaseAndSpace) {
  EXPECT_EQ(ParseBoolText(" TRUE\t"), true);
  EXPECT_EQ(ParseBoolText("False"), false);
  EXPECT_EQ(ParseBoolText("yes"), std::nullopt);
  EXPECT_EQ(ParseBoolText("1"), std::nullopt);
}

TEST(GeneralNumberFormat, UsesTheCulturesDecimalSeparator) {
  EXPECT_EQ(FormatGeneralNumber(1.5f, German().DecimalSeparator()), "1,5");
  // The decimal exponent is -6; plain notation is kept only above -5, so this takes the E form
  // with a two-digit exponent.
  EXPECT_EQ(FormatGeneralNumber(0.0000015, German().DecimalSeparator()), "1,5E-06");
  EXPECT_EQ(FormatGeneralNumber(-1234.25, '.'), "-1234.25");
  EXPECT_EQ(FormatGeneralNumber(std::nan(""), '.'), "NaN");
  EXPECT_EQ(FormatGeneralNumber(-HUGE_VAL, '.'), "-Infinity");
}

TEST(NumberCulture, KnowsTheGamesCulturesAndKeepsTheCurrentOneOnUnknownNames) {
  EXPECT_EQ(NumberCulture::Current().Name(), "en-US");
  EXPECT_EQ(NumberCulture::Find("zh-CN")->DecimalSeparator(), '.');
  EXPECT_EQ(NumberCulture::Find("zh-TW")->GroupSeparator(), ',');
  EXPECT_EQ(NumberCulture::Find("xx-XX"), nullptr);
  EXPECT_FALSE(NumberCulture::SetCurrent("xx-XX"));
  EXPECT_EQ(NumberCulture::Current().Name(), "en-US");
}

}  // namespace
}  // namespace TavPlugin::Data::Json
