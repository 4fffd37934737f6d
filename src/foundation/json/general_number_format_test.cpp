#include "foundation/json/general_number_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

namespace TavPlugin::Data::Json {
namespace {

// The slow, obviously right way: all exact digits, rounded half away from zero by hand.
std::string ReferenceGeneral(double value, int precision) {
  if (value == 0) return "0";
  char text[1100];
  const char* end =
      std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, 1000).ptr;
  std::string digits;
  const char* p = text;
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits += *p;
  }
  int exponent = 0;
  std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, end, exponent);
  const bool up = digits[static_cast<std::size_t>(precision)] >= '5';
  digits.resize(static_cast<std::size_t>(precision));
  if (up) {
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
  if (exponent > -5 && exponent < precision) {
    if (exponent >= 0) {
      const auto integerDigits = static_cast<std::size_t>(exponent + 1);
      if (digits.size() <= integerDigits)
        return out + digits + std::string(integerDigits - digits.size(), '0');
      return out + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
    }
    return out + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  out += digits.substr(0, 1);
  if (digits.size() > 1) out += "." + digits.substr(1);
  const int magnitude = std::abs(exponent);
  return out + "E" + (exponent < 0 ? "-" : "+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
}

TEST(GeneralNumberFormat, FloatsMatchTheExactRoundingAcrossTheRange) {
  std::mt19937 random(7);
  int mismatches = 0;
  for (int i = 0; i < 100000 && mismatches < 5; ++i) {
    const std::uint32_t bits = static_cast<std::uint32_t>(random());
    float value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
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
    for (float value : {power, std::nextafter(power, 0.0f), std::nextafter(power, INFINITY)}) {
      EXPECT_EQ(FormatGeneralNumber(value, '.'), ReferenceGeneral(value, kFloatSignificantDigits)) << value;
    }
  }
  for (int integer = 10000000; integer < 16777216; integer += 9973) {
    const float value = static_cast<float>(integer);
    EXPECT_EQ(FormatGeneralNumber(value, '.'), ReferenceGeneral(value, kFloatSignificantDigits)) << integer;
  }
}

TEST(GeneralNumberFormat, DoublesMatchTheExactRounding) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-320, 300);
  for (int i = 0; i < 20000; ++i) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    if (!std::isfinite(value) || value == 0) continue;
    ASSERT_EQ(FormatGeneralNumber(value, '.'), ReferenceGeneral(value, kDoubleSignificantDigits)) << value;
  }
  EXPECT_EQ(FormatGeneralNumber(1000000000000005.0, '.'), "1.00000000000001E+15");
}

}  // namespace
}  // namespace TavPlugin::Data::Json
