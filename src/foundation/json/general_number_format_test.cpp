/*
 * Compares the number formatter with a slow reference that rounds the full decimal expansion digit
 * by digit. The tests cover random bit patterns, neighbours of powers of two and ten, exact ties
 * and the top of the double range. Where the formatter departs from plain rounding, at the largest
 * doubles, literal texts are used instead of the reference. The random engines have fixed seeds,
 * so a failing value comes up again on the next run.
 */
#include "foundation/json/general_number_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace TavPlugin::Data::Json {
namespace {

// The slow, obviously right way: all exact digits, rounded half away from zero by hand.
std::string ReferenceGeneral(double value, int precision) {
  // Negative zero compares equal to 0 as well, so it loses its sign here.
  if (value == 0) return "0";
  // A double has at most 767 significant digits, so 1000 decimals hold its exact value. The
  // longest text, with point and exponent, takes 1007 characters.
  char text[1100];
  const char* end =
      std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, 1000).ptr;
  std::string digits;
  const char* p = text;
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits += *p;
  }
  int exponent = 0;
  // from_chars accepts a minus sign but no plus sign, so a plus is stepped over first.
  std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, end, exponent);
  // One digit decides because the digits are exact: a 5 is a tie or more, whatever follows, and
  // goes away from zero.
  const bool up = digits[static_cast<std::size_t>(precision)] >= '5';
  digits.resize(static_cast<std::size_t>(precision));
  if (up) {
    // Carries through trailing nines. If all kept digits are nines, as in 9.99999968e37 at 7
    // digits, i ends at -1 and the number becomes 1 with the next exponent, "1E+38".
    int i = precision - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
      digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++digits[static_cast<std::size_t>(i)];
    } else {
      digits[0] = '1';
      ++exponent;
    }
  }
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();
  std::string out = value < 0 ? "-" : "";
  // Needs the exponent after the carry: 999999999999999.5 at 15 digits has become 1 with exponent
  // 15, so it is written "1E+15" and not in fixed notation.
  if (exponent > -5 && exponent < precision) {
    if (exponent >= 0) {
      const auto integerDigits = static_cast<std::size_t>(exponent + 1);
      // Zeros stripped above are put back when they stand before the decimal point: "1" with
      // exponent 3 gives "1000".
      if (digits.size() <= integerDigits)
        return out + digits + std::string(integerDigits - digits.size(), '0');
      return out + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
    }
    // For 0.00012 the exponent is -4, which puts three zeros between the point and "12".
    return out + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  out += digits.substr(0, 1);
  if (digits.size() > 1) out += "." + digits.substr(1);
  const int magnitude = std::abs(exponent);
  return out + "E" + (exponent < 0 ? "-" : "+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
}

// Random bit patterns reach all float exponents, subnormals and both signs, which random values
// from a numeric range would hardly do.
TEST(GeneralNumberFormat, FloatsMatchTheExactRoundingAcrossTheRange) {
  std::mt19937 random(7);
  int mismatches = 0;
  // ADD_FAILURE lets the loop go on, so the count stops it after five mismatches.
  for (int i = 0; i < 100000 && mismatches < 5; ++i) {
    const std::uint32_t bits = static_cast<std::uint32_t>(random());
    float value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    // Widening a float to double is exact, so the reference sees the same value.
    const std::string expected = ReferenceGeneral(value, kFloatSignificantDigits);
    const std::string actual = FormatGeneralNumber(value, '.');
    if (actual != expected) {
      ++mismatches;
      ADD_FAILURE() << "bits " << bits << ": " << actual << " != " << expected;
    }
  }
}

TEST(GeneralNumberFormat, FloatsNearPowersOfTwoAndTiesMatchTheExactRounding) {
  for (int exponent = -30; exponent <= 40; ++exponent) {
    const float power = std::ldexp(1.0f, exponent);
    // Floats below a power of two lie half as far apart as those above it, so both neighbours are
    // tried.
    for (float value : {power, std::nextafter(power, 0.0f), std::nextafter(power, INFINITY)}) {
      EXPECT_EQ(FormatGeneralNumber(value, '.'), ReferenceGeneral(value, kFloatSignificantDigits)) << value;
    }
  }
  // Integers in this range are exact as floats and have eight digits, one more than is kept. The
  // step ends in 3, so the last digit runs through all ten values, ties included: 10049865 gives
  // "1.004987E+07".
  for (int integer = 10000000; integer < 16777216; integer += 9973) {
    const float value = static_cast<float>(integer);
    EXPECT_EQ(FormatGeneralNumber(value, '.'), ReferenceGeneral(value, kFloatSignificantDigits)) << integer;
  }
}

// Just below a power of ten the shortest digits are "1" of the next decade, while the value
// itself, rounded to the precision, may still be 9.99...: both must come out as the exact
// rounding says.
struct PowerOfTenCase {
  float value;
  const char* text;
};

TEST(GeneralNumberFormat, FloatsNextToPowersOfTenKeepTheirOwnDecade) {
  const PowerOfTenCase cases[] = {
      // the float nearest 1e28: its shortest digits "1E+28" are 5.6e20 away, beyond half a step
      {9.99999944e27f, "9.999999E+27"},
      {9.99999826e27f, "9.999998E+27"},
      {1.00000006e28f, "1E+28"},
      // here the shortest digits are also the rounded ones
      {9.99999968e37f, "1E+38"},
      {9.99999989e26f, "1E+27"},
      {9.99999975e-6f, "1E-05"},
      {9.99999884e-6f, "9.999999E-06"},
      {9.99999914e26f, "9.999999E+26"},
      {9999999.0f, "9999999"},
      {1e7f, "1E+07"},
  };
  for (const PowerOfTenCase& c : cases) {
    EXPECT_EQ(FormatGeneralNumber(c.value, '.'), c.text) << c.text;
    EXPECT_EQ(FormatGeneralNumber(-c.value, '.'), std::string("-") + c.text) << c.text;
  }
}

TEST(GeneralNumberFormat, NumbersAroundPowersOfTenMatchTheExactRounding) {
  for (int exponent = -45; exponent <= 38; ++exponent) {
    float value = static_cast<float>(std::pow(10.0, exponent));
    for (int i = 0; i < 4; ++i)
      value = std::nextafter(value, 0.0f);
    // Walks nine neighbouring values, from four steps below the power to four above. For the
    // smallest powers the steps down end at zero, which is skipped.
    for (int i = 0; i < 9; ++i, value = std::nextafter(value, INFINITY)) {
      if (!std::isfinite(value) || value == 0) continue;
      EXPECT_EQ(FormatGeneralNumber(value, '.'), ReferenceGeneral(value, kFloatSignificantDigits))
          << "float " << value;
    }
  }
  for (int exponent = -323; exponent <= 308; ++exponent) {
    double value = std::pow(10.0, exponent);
    for (int i = 0; i < 4; ++i)
      value = std::nextafter(value, 0.0);
    for (int i = 0; i < 9; ++i, value = std::nextafter(value, INFINITY)) {
      if (!std::isfinite(value) || value == 0) continue;
      EXPECT_EQ(FormatGeneralNumber(value, '.'), ReferenceGeneral(value, kDoubleSignificantDigits))
          << "double " << value;
    }
  }
}

// Rounded to 15 digits they would give 1.79769313486232E+308, above the largest double, which no
// reader can take back as a double.
TEST(GeneralNumberFormat, TheLargestDoublesStayBelowTheDoubleRange) {
  int values = 0;
  // Doubles up here are about 2e292 apart, so the loop meets those ending in 157, 155, 153 and
  // 151, which the count below confirms.
  for (double value = std::numeric_limits<double>::max(); value >= 1.7976931348623151e308;
       value = std::nextafter(value, 0.0), ++values) {
    EXPECT_EQ(FormatGeneralNumber(value, '.'), "1.79769313486231E+308") << values;
    EXPECT_EQ(FormatGeneralNumber(-value, ','), "-1,79769313486231E+308") << values;
  }
  EXPECT_EQ(values, 4);
  // The next double down has a 4 as its sixteenth digit and reaches the same text by ordinary
  // rounding.
  EXPECT_EQ(FormatGeneralNumber(1.7976931348623149e308, '.'), "1.79769313486231E+308");
  EXPECT_EQ(FormatGeneralNumber(1.797693134862304e308, '.'), "1.7976931348623E+308");
}

TEST(GeneralNumberFormat, DoublesMatchTheExactRounding) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  // Keeps the values below 1e301, clear of the largest doubles, where the reference would round up
  // and disagree.
  std::uniform_int_distribution<int> exponent(-320, 300);
  for (int i = 0; i < 20000; ++i) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    if (!std::isfinite(value) || value == 0) continue;
    ASSERT_EQ(FormatGeneralNumber(value, '.'), ReferenceGeneral(value, kDoubleSignificantDigits)) << value;
  }
  // An exact tie in the sixteenth digit: rounding half to even would give "1E+15" instead.
  EXPECT_EQ(FormatGeneralNumber(1000000000000005.0, '.'), "1.00000000000001E+15");
}

}  // namespace
}  // namespace TavPlugin::Data::Json
