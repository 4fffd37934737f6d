/*
 * Tests Base64 in both directions against published vectors, then the decoder's own rules: white
 * space, padding, refusals and unused bits. Refusals are checked by a fragment of the reason, so
 * offsets may change but those words may not. One test covers the byte overload, which must behave
 * like the text one.
 */
#include "foundation/security/base64.h"

#include <gtest/gtest.h>

#include "foundation/security/test_support.h"

namespace TavPlugin::Security {
namespace {

using Testing::BytesOf;

// One pair serves both directions; the table covers each possible tail, with two, one or no
// padding characters.
struct Vector {
  std::string_view plain;
  std::string_view encoded;
};

// RFC 4648, section 10.
constexpr Vector kRfc4648[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64, EncodesTheRfc4648Vectors) {
  for (const Vector& vector : kRfc4648) {
    EXPECT_EQ(Base64::Encode(vector.plain), vector.encoded) << vector.plain;
  }
}

TEST(Base64, DecodesTheRfc4648Vectors) {
  for (const Vector& vector : kRfc4648) {
    EXPECT_EQ(Base64::Decode(vector.encoded), BytesOf(vector.plain)) << vector.encoded;
  }
}

// The cast wraps i, so the values 0 to 255 run three times. As 256 leaves 1 when divided by 3,
// each value lands once in each of the three places of a group.
TEST(Base64, RoundTripsEveryByteValueWithoutLineBreaks) {
  Bytes all;
  for (int i = 0; i < 256 * 3; ++i)
    all.push_back(static_cast<std::uint8_t>(i));
  std::string text = Base64::Encode(all);
  EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(Base64::Decode(text), all);
}

// White space also stands before, between and after padding, so the decoder has to skip it before
// it checks whether the text has ended.
TEST(Base64, SkipsWhiteSpaceAnywhere) {
  constexpr std::string_view kCases[] = {
      " Zm9vYmE=",  "Zm9vYmE= ",    "Zm9v\r\nYmE=",  "Z m 9 v Y m E =",
      "Zm9vYmE\t=", "Zm9vYmE=\n\n", "\tZm\n9vY mE=",
  };
  for (std::string_view text : kCases) {
    EXPECT_EQ(Base64::Decode(text), BytesOf("fooba")) << text;
  }
  // White space alone is a valid empty text: the result holds no bytes but is not nullopt.
  EXPECT_EQ(Base64::Decode(" \r\n\t"), Bytes{});
}

TEST(Base64, RefusesMalformedTextWithAReason) {
  struct Case {
    std::string_view text;
    std::string_view reason;
  };
  // "Zg=" counts as a length error, because its padding is well placed and only the fourth
  // character is lacking. "Zg=a" and "Zg==a" give the same reason from two different checks,
  // inside an open group and after a closed one.
  constexpr Case kCases[] =
      {
          {"Zg", "missing padding"},           {"Zg=", "missing padding"},
          {"Zm9vY", "missing padding"},        {"Zm9v!mFy", "invalid character"},
          {"Zm9v-mFy", "invalid character"},  // URL-safe alphabet is not ours
          {"Zm9v\vYmFy", "invalid character"}, {"Zg==Zg==", "after the padding"},
          {"Zg==a", "after the padding"},      {"Zm8=\n=", "after the padding"},
          {"Zg=a", "after the padding"},       {"=Zm9", "misplaced padding"},
          {"Z===", "misplaced padding"},       {"====", "misplaced padding"},
      };
  for (const Case& c : kCases) {
    std::string error;
    EXPECT_EQ(Base64::Decode(c.text, &error), std::nullopt) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
  }
}

TEST(Base64, IgnoresTheUnusedBitsOfTheLastCharacter) {
  // "QQ==" is the canonical form; the platform decoder accepts the others alike.
  EXPECT_EQ(Base64::Decode("QR=="), BytesOf("A"));
  EXPECT_EQ(Base64::Decode("QUI="), Base64::Decode("QUJ="));
}

TEST(Base64, DecodesTheBytesOfATextLikeTheText) {
  EXPECT_EQ(Base64::Decode(AsBytes("Zm9v\nYmFy")), BytesOf("foobar"));
  // The byte overload has to pass the refusal on as well, here for a group of three characters.
  EXPECT_EQ(Base64::Decode(AsBytes("Zm9")), std::nullopt);
}

}  // namespace
}  // namespace TavPlugin::Security
