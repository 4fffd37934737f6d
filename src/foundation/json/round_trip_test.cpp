// Parsing the text a tree writes gives the same text again, for every kind of token.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/json/json.h"

namespace TavPlugin::Data::Json {
namespace {

class RoundTrip : public testing::TestWithParam<const char*> {};

TEST_P(RoundTrip, TextSurvivesParseAndWrite) {
  // The parameter is both the input and the expected output, so each text must already be in the
  // writer's own compact form.
  const JTokenPtr first = JToken::Parse(GetParam());
  ASSERT_NE(first, nullptr);
  const std::string written = first->ToString();
  EXPECT_EQ(written, GetParam());
  const JTokenPtr second = JToken::Parse(written);
  EXPECT_EQ(second->ToString(), written);
  // The formatted layout need not match the compact text, but it has to parse to the same tree,
  // which writing it compactly again shows.
  EXPECT_EQ(JToken::Parse(first->ToFormatString())->ToString(), written);
}

// The integers sit on the edges between kinds: 2147483647 is the last Int and 2147483648 the first
// Long, and 9223372036854775808 is the first that needs the unsigned range.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, RoundTrip,
    testing::Values(
        "{}", "[]", "[true,false,null]", "[0,-1,2147483647,-2147483648]",
        "[2147483648,-9223372036854775808,9223372036854775807]", "[9223372036854775808,18446744073709551615]",
        "[0.1,2.5,1.0,-3E-05,1.677722E+07]", "[1E+39,-1.5E+300,1.23456789012346E+100]",
        "[\"\",\"plain\",\"\\t\\n\\\"\\\\/\",\"\\u4E2D\\u6587\",\"\\uD83D\\uDE00\",\"\\uD83D\",\"\\uDE00x\"]",
        "{\"ModGame\":{\"Level\":12,\"Stars\":[3,2,0]},\"ModBag\":{\"1\":{\"ID\":1,\"Amount\":350}}}",
        "[[[[]]],{\"a\":{\"b\":{}}}]"));

// Equal text would not reveal a changed kind, so the classes are checked: 2.5 fits a float, 1E+39
// is beyond it, 7 fits 32 bits and 3000000000 needs 64.
TEST(RoundTrip, FloatTypingSurvives) {
  const auto array = JArray::Parse("[2.5,1E+39,7,3000000000]");
  const auto again = JArray::Parse(array->ToString());
  EXPECT_NE(std::dynamic_pointer_cast<JFloat>((*again)[0]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<JDouble>((*again)[1]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<JInt>((*again)[2]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<JLong>((*again)[3]), nullptr);
}

TEST(RoundTrip, TheLargestDoublesReadBackAsDoubles) {
  auto array = std::make_shared<JArray>();
  // Steps down one representable double at a time, so no value near the top is left out.
  for (double value = std::numeric_limits<double>::max(); value >= 1.797693134862314e308;
       value = std::nextafter(value, 0.0)) {
    array->Add(value);
    array->Add(-value);
  }
  const auto again = JArray::Parse(array->ToString());
  ASSERT_EQ(again->Count(), array->Count());
  for (int i = 0; i < again->Count(); ++i) {
    const auto number = std::dynamic_pointer_cast<JDouble>((*again)[i]);
    ASSERT_NE(number, nullptr) << (*again)[i]->ToString();
    // Rounded to 15 digits the largest double would be 1.79769313486232e308, which is above the
    // double range, so the expected text ends in 231 instead.
    EXPECT_DOUBLE_EQ(std::fabs(number->Value()), 1.79769313486231e308);
  }
}

TEST(RoundTrip, NonFiniteNumbersAreWrittenAsNull) {
  auto object = std::make_shared<JObject>();
  object->Set("nan", std::numeric_limits<double>::quiet_NaN());
  object->Set("inf", std::numeric_limits<float>::infinity());
  const std::string text = object->ToString();
  EXPECT_EQ(text, "{\"nan\":null,\"inf\":null}");
  // The kind is not restored: an infinity that was written as null reads back as a null token.
  EXPECT_TRUE(JObject::Parse(text)->Get("inf")->IsNull());
}

// Looking up an absent key and storing the result keeps the new key, with null as its value.
TEST(RoundTrip, StoredNoneWritesAsNull) {
  auto object = std::make_shared<JObject>();
  object->Set("gone", (*object)["missing"]);
  EXPECT_EQ(object->ToString(), "{\"gone\":null}");
}

}  // namespace
}  // namespace TavPlugin::Data::Json
