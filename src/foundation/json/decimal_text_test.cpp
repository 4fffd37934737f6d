/*
 * Holds the float parser to std::from_chars bit for bit, because short numbers are computed with a
 * single float division or multiplication instead. Random texts cover the general case, a fixed
 * list covers the limits of that shorter path, and a few malformed texts must give nothing.
 */
#include "foundation/json/decimal_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>

namespace TavPlugin::Data::Json {
namespace {

// from_chars leaves the value alone when the result is out of range, so an underflow such as 7e-46
// comes back as the initial +0.
float NearestFloat(const std::string& text) {
  float value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Short numbers take a quicker road than std::from_chars; it must end at the same float.
TEST(DecimalText, ShortNumbersGiveTheNearestFloat) {
  std::mt19937 random(7);
  const auto pick = [&random](std::uint32_t count) { return random() % count; };
  for (int round = 0; round < 200000; ++round) {
    std::string text = pick(4) == 0 ? "-" : "";
    const std::uint32_t digits = 1 + pick(9);
    const std::uint32_t point = pick(digits + 1);  // digits before the point; all of them: no point
    for (std::uint32_t digit = 0; digit < digits; ++digit) {
      if (digit == point && point > 0) text += '.';
      text += static_cast<char>('0' + (digit == 0 && pick(3) != 0 ? 1 + pick(9) : pick(10)));
    }
    if (pick(3) == 0) {
      text += pick(2) ? 'e' : 'E';
      const std::uint32_t sign = pick(3);
      text += sign == 0 ? "-" : sign == 1 ? "+" : "";
      // At most 9 digits and exponents up to 13 either way put texts on both sides of the short
      // path's limits (2^24 for the digits, 10 for the scale) without leaving float's range, so
      // each must parse.
      text += std::to_string(pick(14));
    }
    const std::optional<float> parsed = ParseDecimalFloat(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    // Comparing bits tells -0 from +0, which == on floats would not.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*parsed), std::bit_cast<std::uint32_t>(NearestFloat(text)))
        << text;
  }
}

TEST(DecimalText, EdgesOfTheShortRoad) {
  // 16777216 is 2^24, the largest digit value the short path takes; 1677721.7 has the digits
  // 16777217 and goes to from_chars. Scales of 10 and -10 stay on the short path, 11 and -11 leave
  // it.
  const char* const texts[] = {"16777216",
                               "16777217",
                               "16777217.0",
                               "1677721.7",
                               "0.1",
                               "-0.0",
                               "0e10",
                               "9999999e10",
                               "9999999e-10",
                               "1e-11",
                               "1e11",
                               "3.4e38",
                               "1.17549435e-38",
                               "7e-46",
                               "0.000000001",
                               "12345678901234567890"};
  for (const char* text : texts) {
    const std::optional<float> parsed = ParseDecimalFloat(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*parsed), std::bit_cast<std::uint32_t>(NearestFloat(text)))
        << text;
  }
  EXPECT_FALSE(ParseDecimalFloat("1e+").has_value());
  EXPECT_FALSE(ParseDecimalFloat("1.5x").has_value());
  EXPECT_FALSE(ParseDecimalFloat("").has_value());
  EXPECT_FALSE(ParseDecimalFloat("-").has_value());
}

}  // namespace
}  // namespace TavPlugin::Data::Json
