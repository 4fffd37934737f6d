/*
 * Pins down what callers can observe of JSON tokens: strict and lenient reads, exact error texts,
 * path lookup, equality, text output and parsing. Two table-driven suites run one body over many
 * rows, where an empty optional or a default value marks a read that must yield nothing. Error
 * checks pass through one helper that turns a thrown JsonException into its message, so success
 * and failure are both compared as plain strings. The last tests switch the current number
 * culture, which other tests depend on, and therefore run in a fixture that puts it back.
 */
#include "foundation/json/j_token.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "foundation/json/json.h"

namespace TavPlugin::Data::Json {
namespace {

// Runs the call and gives the message of the JsonException it throws, or "no error" when it
// returns. Exceptions of other types pass through and fail the test that made the call.
template <typename T>
std::string MessageOf(const T& call) {
  try {
    call();
  } catch (const JsonException& error) {
    return error.what();
  }
  return "no error";
}

// What the strict families (As and Get) give for one token; empty where the kind has nothing.
struct StrictCase {
  // Becomes the suffix of the test's name, and the value "NaN" also selects the isnan branch in
  // the test body.
  const char* name;
  JTokenPtr token;
  // In this and the following columns an empty optional means two things at once: Get returns
  // nullopt and As throws.
  std::optional<bool> boolValue;
  std::optional<std::int32_t> intValue;
  std::optional<std::int64_t> longValue;
  std::optional<float> floatValue;
  std::optional<double> doubleValue;
  std::optional<std::string> stringValue;
};

// Integers narrow by keeping the low 32 bits: 4294967297 is 2^32 + 1, so its int column is 1, and
// the negated value gives -1. Floating values are cut toward zero instead, 2.9 to 2 and -2.9 to
// -2, and stop at the type's limit when too large, so 1e20f reads as INT32_MAX and INT64_MAX.
std::vector<StrictCase> StrictCases() {
  // The NaN row expects 0 for both integer reads but leaves float and double empty although those
  // reads do give a value; the test body checks them separately. -1e300 does not fit a float and
  // becomes negative infinity there.
  return {
      {"Bool", JToken::Create(true), true, {}, {}, {}, {}, {}},
      {"Int", JToken::Create(7), {}, 7, 7, 7.0f, 7.0, {}},
      {"Long", JToken::Create(std::int64_t{4294967297}), {}, 1, 4294967297, 4294967297.0f, 4294967297.0, {}},
      {"NegativeLong",
       JToken::Create(std::int64_t{-4294967297}),
       {},
       -1,
       -4294967297,
       -4294967297.0f,
       -4294967297.0,
       {}},
      {"Float", JToken::Create(2.5f), {}, 2, 2, 2.5f, 2.5, {}},
      {"FloatBeyondInt",
       JToken::Create(1e20f),
       {},
       INT32_MAX,
       INT64_MAX,
       1e20f,
       static_cast<double>(1e20f),
       {}},
      {"Double", JToken::Create(2.9), {}, 2, 2, 2.9f, 2.9, {}},
      {"NegativeDouble", JToken::Create(-2.9), {}, -2, -2, -2.9f, -2.9, {}},
      {"HugeDouble", JToken::Create(-1e300), {}, INT32_MIN, INT64_MIN, -INFINITY, -1e300, {}},
      {"NaN", JToken::Create(std::nan("")), {}, 0, 0, {}, {}, {}},
      {"String", JToken::Create("12"), {}, {}, {}, {}, {}, "12"},
      {"Object", std::make_shared<JObject>(), {}, {}, {}, {}, {}, {}},
      {"Array", std::make_shared<JArray>(), {}, {}, {}, {}, {}, {}},
      {"Null", JToken::Create(nullptr), {}, {}, {}, {}, {}, {}},
      {"None", std::make_shared<JNone>("gone"), {}, {}, {}, {}, {}, {}},
  };
}

class StrictAccessors : public testing::TestWithParam<StrictCase> {};

// Compares each Get result with its column, then checks that the As twin throws exactly where that
// column is empty.
TEST_P(StrictAccessors, GetGivesTheValueAndAsThrowsWhereItIsEmpty) {
  const StrictCase& c = GetParam();
  const JToken& token = *c.token;
  EXPECT_EQ(token.GetBool(), c.boolValue);
  EXPECT_EQ(token.GetInt(), c.intValue);
  EXPECT_EQ(token.GetLong(), c.longValue);
  EXPECT_EQ(token.GetString(), c.stringValue);
  // NaN is unequal to itself, so EXPECT_EQ would fail even on the right answer; isnan is asked
  // instead.
  if (std::string(c.name) == "NaN") {
    EXPECT_TRUE(std::isnan(*token.GetFloat()));
    EXPECT_TRUE(std::isnan(*token.GetDouble()));
  } else {
    EXPECT_EQ(token.GetFloat(), c.floatValue);
    EXPECT_EQ(token.GetDouble(), c.doubleValue);
  }
  // Both sides are booleans: the column has a value, and the call ended without an exception. They
  // must agree in either direction.
  EXPECT_EQ(c.boolValue.has_value(), MessageOf([&] { token.AsBool(); }) == "no error");
  EXPECT_EQ(c.intValue.has_value(), MessageOf([&] { token.AsInt(); }) == "no error");
  EXPECT_EQ(c.longValue.has_value(), MessageOf([&] { token.AsLong(); }) == "no error");
  EXPECT_EQ(c.stringValue.has_value(), MessageOf([&] { token.AsString(); }) == "no error");
  // Without this guard, rows such as "String" would throw from AsInt() and dereference an empty
  // optional.
  if (c.intValue) {
    EXPECT_EQ(token.AsInt(), *c.intValue);
  }
  // Opt of every kind but a string agrees with Get.
  if (!token.IsString()) {
    // The Int row gives 7 and the Null row falls back to -99. Strings are kept out because Opt
    // parses their text: "12" would give 12 where GetInt() is empty.
    EXPECT_EQ(token.OptInt(-99), c.intValue.value_or(-99));
    EXPECT_EQ(token.OptLong(-99), c.longValue.value_or(-99));
    EXPECT_EQ(token.OptBool(true), c.boolValue.value_or(true));
  }
}

// GoogleTest requires parameter names to be unique and free of spaces and punctuation, so a new
// row needs a name of that form.
INSTANTIATE_TEST_SUITE_P(Kinds, StrictAccessors, testing::ValuesIn(StrictCases()),
                         [](const testing::TestParamInfo<StrictCase>& testInfo) {
                           return std::string(testInfo.param.name);
                         });

// The name in the message is the key under which the token is held, and it is empty for a token
// that stands alone. Int and double tokens both report the kind as Number.
TEST(JToken, AsNamesTheOperationTheKindAndTheName) {
  JObject object;
  auto holder = std::make_shared<JObject>();
  holder->Set("count", "12");
  EXPECT_EQ(MessageOf([&] { holder->Get("count")->AsInt(); }),
            "Try to do AsInt() on String token! (name=\"count\")");
  EXPECT_EQ(MessageOf([] { JToken::Create(12)->AsString(); }),
            "Try to do AsString() on Number token! (name=\"\")");
  // Looking up a missing key does not throw. It yields a None token that remembers the key, so the
  // error arises at AsObject() and can still say which entry was absent.
  EXPECT_EQ(MessageOf([&] { (*holder)["missing"]->AsObject(); }),
            "Try to do AsObject() on None token! (name=\"missing\")");
  EXPECT_EQ(MessageOf([] { JToken::Create(nullptr)->AsArray(); }),
            "Try to do AsArray() on Null token! (name=\"\")");
  EXPECT_EQ(MessageOf([] { JToken::Create(true)->AsCollection(); }),
            "Try to do AsCollection() on Bool token! (name=\"\")");
  EXPECT_EQ(MessageOf([] { std::make_shared<JArray>()->AsValue(); }),
            "Try to do AsValue() on Array token! (name=\"\")");
  EXPECT_EQ(MessageOf([] { JToken::Create(1.5)->AsBool(); }),
            "Try to do AsBool() on Number token! (name=\"\")");
}

// Unlike GetString(), which is empty for numbers and booleans, OptString() converts them to text.
// Null and containers have no text form here and give the default, which is the empty string when
// no argument is passed.
TEST(JToken, OptStringGivesTheTextFormOfValues) {
  EXPECT_EQ(JToken::Create(12)->OptString("x"), "12");
  EXPECT_EQ(JToken::Create(true)->OptString(), "True");
  EXPECT_EQ(JToken::Create(false)->OptString("x"), "False");
  EXPECT_EQ(JToken::Create(2.5f)->OptString(), "2.5");
  EXPECT_EQ(JToken::Create("s")->OptString("x"), "s");
  EXPECT_EQ(JToken::Create(nullptr)->OptString("x"), "x");
  EXPECT_EQ(std::make_shared<JObject>()->OptString(), "");
}

// Expected results when the numeric reads get the default -1 and the boolean read gets false, so
// -1 in a column means that the text did not parse as that type.
struct LenientCase {
  const char* text;
  std::int32_t optInt;
  std::int64_t optLong;
  double optDouble;
  bool optBool;
};

class StringOptAccessors : public testing::TestWithParam<LenientCase> {};

TEST_P(StringOptAccessors, ParseTheTextOrGiveTheDefault) {
  const auto token = JToken::Create(GetParam().text);
  EXPECT_EQ(token->OptInt(-1), GetParam().optInt);
  EXPECT_EQ(token->OptLong(-1), GetParam().optLong);
  EXPECT_EQ(token->OptDouble(-1), GetParam().optDouble);
  // The float expectation can be derived from the double column because each number in the table,
  // 4294967296 (2^32) included, is exact in a float.
  EXPECT_EQ(token->OptFloat(-1), static_cast<float>(GetParam().optDouble));
  EXPECT_EQ(token->OptBool(false), GetParam().optBool);
  EXPECT_EQ(token->GetInt(), std::nullopt);  // a string is no number for Get and As
}

// Text is parsed strictly by type: "2.5" gives no integer rather than 2, and "4294967296" gives
// the int default rather than wrapped low bits, while the long read accepts it. Spaces around the
// text are allowed.
INSTANTIATE_TEST_SUITE_P(Texts, StringOptAccessors,
                         testing::Values(LenientCase{"12", 12, 12, 12, false},
                                         LenientCase{" -3 ", -3, -3, -3, false},
                                         LenientCase{"2.5", -1, -1, 2.5, false},
                                         LenientCase{"4294967296", -1, 4294967296, 4294967296.0, false},
                                         LenientCase{" True ", -1, -1, -1, true},
                                         LenientCase{"oops", -1, -1, -1, false},
                                         LenientCase{"", -1, -1, -1, false}));

// Comparing the shared pointers proves that the accessors hand out the same container and not a
// copy.
TEST(JToken, ObjectAndArrayAccessorsGiveTheContainerItself) {
  auto object = std::make_shared<JObject>();
  JTokenPtr token = object;
  EXPECT_EQ(token->AsObject(), object);
  EXPECT_EQ(token->GetCollection(), object);
  EXPECT_EQ(token->GetArray(), nullptr);
  const auto fallback = std::make_shared<JArray>();
  EXPECT_EQ(token->OptArray(fallback), fallback);
  // With no fallback given, the Opt accessors still return an empty container, so a chained call
  // such as Count() has something to act on. For OptCollection() that container is an array.
  EXPECT_EQ(JToken::Create(1)->OptObject()->Count(), 0);
  EXPECT_TRUE(JToken::Create(1)->OptCollection()->IsArray());
  EXPECT_EQ(object->ToJson(), object);
}

// std::get throws when the variant holds another alternative, so these lines check the stored C++
// type as well as the value.
TEST(JToken, ValueIsTheHeldValue) {
  EXPECT_EQ(std::get<std::int32_t>(JToken::Create(5)->AsValue()), 5);
  EXPECT_EQ(std::get<std::string>(JToken::Create("t")->AsValue()), "t");
  EXPECT_EQ(std::get<bool>(JToken::Create(true)->OptValue(false)), true);
  EXPECT_EQ(std::get<double>(JToken::Create(nullptr)->OptValue(1.5)), 1.5);
  EXPECT_EQ(JToken::Create(nullptr)->GetValue(), std::nullopt);
  EXPECT_EQ(std::get<std::uint64_t>(JLong::FromUnsigned(18446744073709551615u)->AsValue()),
            18446744073709551615u);
  // The typed Value() of JInt hides the one in JValue; the cast to the base reaches the version
  // that returns the variant.
  const JInt number(3);
  EXPECT_EQ(number.Value(), 3);
  EXPECT_EQ(std::get<std::int32_t>(static_cast<const JValue&>(number).Value()), 3);
}

// The value is 2^64 - 1. A signed 64-bit read is capped at INT64_MAX, whereas the int read sees 32
// one bits, which is -1.
TEST(JToken, UnsignedLongSaturatesSignedReadsAndKeepsItsDigits) {
  const auto big = JLong::FromUnsigned(18446744073709551615u);
  EXPECT_TRUE(big->IsUnsigned());
  EXPECT_EQ(big->AsLong(), INT64_MAX);
  EXPECT_EQ(big->OptInt(), -1);  // the low 32 bits, as for every long
  EXPECT_EQ(big->AsDouble(), 18446744073709551615.0);
  EXPECT_EQ(big->ToString(), "18446744073709551615");
  // A number that fits the signed range is held as a signed long, which is why it equals JLong(5)
  // below.
  EXPECT_FALSE(JLong::FromUnsigned(5)->IsUnsigned());
  EXPECT_TRUE(*JLong::FromUnsigned(5) == JLong(5));
}

enum class Color { Red = 1, Green = 2 };

// The enum reads follow the int rules: the text "2" parses and gives Green, while "x" does not and
// gives the default Red.
TEST(JToken, EnumsGoThroughTheIntAccessors) {
  EXPECT_EQ(JToken::Create(2)->AsEnum<Color>(), Color::Green);
  EXPECT_EQ(JToken::Create("x")->OptEnum(Color::Red), Color::Red);
  EXPECT_EQ(JToken::Create("2")->OptEnum(Color::Red), Color::Green);
}

// The bracketed word in the message shows which overload ran, so the literal 0 is proven to reach
// the int form and not the string form.
TEST(JToken, IndexersOfNonContainersThrow) {
  const auto number = JToken::Create(1);
  EXPECT_EQ(MessageOf([&] { (*number)["a"]; }), "Try to do Get[string]() on Number token! (name=\"\")");
  EXPECT_EQ(MessageOf([&] { (*number)[0]; }), "Try to do Get[int]() on Number token! (name=\"\")");
  EXPECT_EQ(MessageOf([&] { number->Set("a", 1); }), "Try to do Set[string]() on Number token! (name=\"\")");
  EXPECT_EQ(MessageOf([&] { number->Set(0, 1); }), "Try to do Set[int]() on Number token! (name=\"\")");
  EXPECT_EQ(MessageOf([&] { number->Count(); }), "Try to do Count() on Number token! (name=\"\")");
}

// A path is applied one segment at a time: "a" finds the array, "0" its first element, "b" the
// number 5.
TEST(JToken, GetWalksDottedPaths) {
  EXPECT_EQ(JToken::Parse("{\"a\":[{\"b\":5}]}")->Get("a.0.b")->AsInt(), 5);
  // The walk stops at the first segment asked of a token that is no container, and the None result
  // carries that segment's name. Here "a" is 5, so the name is "0"; below, "a" is missing, so the
  // name is "b".
  const auto through = JToken::Parse("{\"a\":5}")->Get("a.0.b");
  EXPECT_TRUE(through->IsNone());
  EXPECT_EQ(through->Name(), "0");
  const auto absent = JToken::Parse("{}")->Get("a.b.c");
  EXPECT_TRUE(absent->IsNone());
  EXPECT_EQ(absent->Name(), "b");
  // When the starting token is itself no container, the whole path becomes the name.
  EXPECT_EQ(JToken::Create(3)->Get("a.b")->Name(), "a.b");
  // Arrays are stricter than objects within a path: an index past the end or a segment that is no
  // number throws, and the message names the array.
  EXPECT_EQ(MessageOf([] { JToken::Parse("{\"a\":[]}")->Get("a.0.b"); }),
            "Index 0 out of array range! (count=0,name=\"a\")");
  EXPECT_EQ(MessageOf([] { JToken::Parse("{\"a\":[]}")->Get("a.x"); }),
            "Try to do Get[string]() on Array token! (name=\"a\")");
}

TEST(JToken, CreateMapsCppValuesToTokens) {
  EXPECT_TRUE(JToken::Create(true)->IsBool());
  // These classes all report the kind Number, so only a cast can tell them apart. The class
  // matters because equality depends on it.
  EXPECT_NE(std::dynamic_pointer_cast<JInt>(JToken::Create(std::int32_t{1})), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<JLong>(JToken::Create(std::int64_t{1})), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<JFloat>(JToken::Create(1.0f)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<JDouble>(JToken::Create(1.0)), nullptr);
  EXPECT_TRUE(JToken::Create(std::string("s"))->IsString());
  EXPECT_TRUE(JToken::Create(std::string_view("s"))->IsString());
  // A null C string, a null token pointer and an empty optional each become a Null token, so
  // Create() does not hand back a null pointer for them.
  EXPECT_TRUE(JToken::Create(static_cast<const char*>(nullptr))->IsNull());
  EXPECT_TRUE(JToken::Create(JTokenPtr())->IsNull());
  EXPECT_TRUE(JToken::Create(std::optional<int>())->IsNull());
  EXPECT_EQ(JToken::Create(std::optional<int>(4))->AsInt(), 4);
  // A token passed to Create() comes back as the same pointer and is not wrapped or copied.
  const auto existing = JToken::Create(1);
  EXPECT_EQ(JToken::Create(existing), existing);
  EXPECT_EQ(JToken::Create(std::vector<std::vector<int>>{{1, 2}, {}})->ToString(), "[[1,2],[]]");
  EXPECT_EQ(JToken::Create({"a", "b"})->ToString(), "[\"a\",\"b\"]");
}

// Values are equal only within one class, so int 1 differs from long 1. None tokens ignore their
// names, and objects compare by identity: two empty ones differ.
TEST(JToken, EqualityComparesValuesOfTheSameClass) {
  EXPECT_TRUE(*JToken::Create(1) == *JToken::Create(1));
  EXPECT_FALSE(*JToken::Create(1) == *JToken::Create(std::int64_t{1}));
  EXPECT_FALSE(*JToken::Create(1.0f) == *JToken::Create(1.0));
  EXPECT_TRUE(*JToken::Create("a") == *JToken::Create("a"));
  EXPECT_FALSE(*JToken::Create(std::nan("")) == *JToken::Create(std::nan("")));
  EXPECT_TRUE(*JToken::Create(nullptr) == *JToken::Create(nullptr));
  EXPECT_TRUE(JNone("a") == JNone("b"));
  EXPECT_FALSE(JNone() == JNull());
  EXPECT_FALSE(*std::make_shared<JObject>() == *std::make_shared<JObject>());
  const auto object = std::make_shared<JObject>();
  EXPECT_TRUE(*object == *object);
  EXPECT_TRUE(TokensEqual(nullptr, nullptr));
  // A null pointer stands for no token at all and is distinct from a Null token.
  EXPECT_FALSE(TokensEqual(nullptr, JToken::Create(nullptr)));
  EXPECT_EQ(JToken::Create("a")->HashCode(), JToken::Create("a")->HashCode());
  EXPECT_EQ(JNull().HashCode(), 0u);
}

// A string's text comes out raw, without quotes or escapes. Doubles are written with 15
// significant digits, so a third ends after fifteen threes.
TEST(JToken, ToStringGivesPlainTextOfValues) {
  EXPECT_EQ(JToken::Create("a\"b")->ToString(), "a\"b");
  EXPECT_EQ(JToken::Create(true)->ToString(), "True");
  EXPECT_EQ(JToken::Create(-5)->ToString(), "-5");
  EXPECT_EQ(JToken::Create(1.0f)->ToString(), "1");
  EXPECT_EQ(JToken::Create(1.0 / 3.0)->ToString(), "0.333333333333333");
  EXPECT_EQ(JToken::Create(nullptr)->ToString(), "null");
  EXPECT_EQ(JNone("x").ToString(), "null");
}

// Formatted output needs a container at the root; a lone value is refused.
TEST(JToken, ToFormatStringOfAValueAloneThrows) {
  EXPECT_EQ(MessageOf([] { JToken::Create(1)->ToFormatString(); }), "Can't add a value here");
  EXPECT_EQ(JToken::Parse("{\"a\":[1]}")->ToFormatString(), "{\n\t\"a\": [\n\t\t1\n\t]\n}");
}

TEST(JToken, ParseGivesNullForNoTokenAndPassesReaderErrors) {
  EXPECT_EQ(JToken::Parse(""), nullptr);
  EXPECT_EQ(JToken::Parse("  // nothing"), nullptr);
  EXPECT_EQ(JToken::Parse("5"), nullptr);  // the number runs into the end of the text
  // The trailing space ends the number, so the token is delivered this time, and then refused
  // because a text cannot start with a number.
  EXPECT_EQ(MessageOf([] { JToken::Parse("5 "); }), "Invalid token 'Number' in input string");
  EXPECT_EQ(MessageOf([] { JToken::Parse("[1"); }), "Input doesn't evaluate to proper JSON text");
  EXPECT_EQ(JToken::OptParse("[1", JToken::Create(3))->AsInt(), 3);
  EXPECT_EQ(JToken::OptParse("", nullptr), nullptr);
  // Only the first text counts; what follows its closing bracket is never read as JSON.
  EXPECT_EQ(JToken::Parse("{\"a\":1}{")->ToString(), "{\"a\":1}");
  EXPECT_EQ(JToken::Parse("[]\"\\x")->ToString(), "[]");
  // One more token is read after the closing bracket, so a character that starts no token still
  // fails. The brace and the quote in the two lines above are valid tokens, and the string body
  // behind the quote is not scanned.
  EXPECT_EQ(MessageOf([] { JToken::Parse("{}x"); }), "Invalid character 'x' in input string");
}

// Restores en-US after a test that installs another culture.
class CultureTest : public testing::Test {
 protected:
  // GoogleTest runs this even after a fatal assertion, so a failure here cannot leave decimal
  // commas for later tests.
  void TearDown() override { NumberCulture::SetCurrent("en-US"); }
};

// In de-DE the comma is the decimal sign and the dot separates groups, so "1.500,25" reads as
// 1500.25.
TEST_F(CultureTest, ValueTextAndStringParsersFollowTheCurrentCulture) {
  ASSERT_TRUE(NumberCulture::SetCurrent("de-DE"));
  EXPECT_EQ(JToken::Create(1.5f)->ToString(), "1,5");
  EXPECT_EQ(JToken::Create(0.25)->OptString(), "0,25");
  EXPECT_EQ(JToken::Create("1,5")->OptDouble(), 1.5);
  EXPECT_EQ(JToken::Create("1,5")->OptFloat(), 1.5f);
  EXPECT_EQ(JToken::Create("1.500,25")->OptDouble(), 1500.25);
  EXPECT_EQ(JToken::Create(1000)->ToString(), "1000");  // no group separators
}

// Parsing and writing JSON must ignore the culture, or the decimal comma would read as an element
// separator. 1e39 is beyond the range of a float, yet it survives the round trip.
TEST_F(CultureTest, JsonTextStaysEnUs) {
  ASSERT_TRUE(NumberCulture::SetCurrent("de-DE"));
  const auto object = JObject::Parse("{\"f\":1.5,\"d\":1e39}");
  EXPECT_EQ(object->Get("f")->AsFloat(), 1.5f);
  EXPECT_EQ(object->ToString(), "{\"f\":1.5,\"d\":1E+39}");
}

}  // namespace
}  // namespace TavPlugin::Data::Json
