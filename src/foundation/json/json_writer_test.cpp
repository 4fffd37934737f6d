/*
 * Pins the exact text JsonWriter produces and the messages of its errors by running short call
 * sequences and comparing whole strings. The table-driven number and string tests feed one value
 * per row through InArray, then put the row's expected text between the same brackets. The tests
 * of layout, misuse, a caller's string and Reset drive a writer directly, because there the order
 * of calls is what matters. Writers are local to each test, so the tests share no state and can
 * run in any order.
 */
#include "foundation/json/json_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "foundation/json/json_exception.h"

namespace TavPlugin::Data::Json {
namespace {

// The array is needed because validation is on by default and a bare value at the top level
// throws. The result is returned by value, so the text is copied before the local writer and its
// buffer go away.
std::string InArray(const std::function<void(JsonWriter&)>& write) {
  JsonWriter writer;
  writer.WriteArrayStart();
  write(writer);
  writer.WriteArrayEnd();
  return writer.ToString();
}

// The argument's C++ type picks the overload and with it the form: 2.0f gives 2.0 while the int 2
// gives 2. The last two values do not fit the narrower types: -9000000000 is below the 32-bit
// range, and 18446744073709551615 is the largest unsigned 64-bit number, beyond the signed range.
TEST(JsonWriter, WritesNumbersByTheirKind) {
  EXPECT_EQ(InArray([](JsonWriter& w) {
              w.Write(2.0f);
              w.Write(2);
              w.Write(1e20);
              w.Write(std::int64_t{-9000000000});
              w.Write(std::uint64_t{18446744073709551615u});
            }),
            "[2.0,2,1E+20,-9000000000,18446744073709551615]");
}

struct FloatCase {
  float value;
  // The bare number, without the brackets that InArray adds around it.
  const char* text;
};

class WrittenFloat : public testing::TestWithParam<FloatCase> {};

TEST_P(WrittenFloat, HasSevenSignificantDigits) {
  // The lambda can call GetParam without capturing anything because it is a static member of the
  // fixture's base.
  EXPECT_EQ(InArray([](JsonWriter& w) { w.Write(GetParam().value); }),
            std::string("[") + GetParam().text + "]");
}

// The rows sit on both sides of each change of form. 1234567 has seven digits before the point and
// stays plain, while 1e7 needs eight and gets an exponent; 0.0001 stays plain and 0.00001 does
// not. 16777216 is 1.6777216E+07, so its eighth digit, 6, rounds the seventh up to give
// 1.677722E+07. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(Examples, WrittenFloat,
                         testing::Values(FloatCase{1.0f, "1.0"}, FloatCase{0.1f, "0.1"},
                                         FloatCase{100.0f, "100.0"}, FloatCase{-1.5f, "-1.5"},
                                         FloatCase{0.0f, "0.0"}, FloatCase{-0.0f, "0.0"},
                                         FloatCase{1e7f, "1E+07"}, FloatCase{16777216.0f, "1.677722E+07"},
                                         FloatCase{1234567.0f, "1234567.0"}, FloatCase{0.0000015f, "1.5E-06"},
                                         FloatCase{0.0001f, "0.0001"}, FloatCase{0.00001f, "1E-05"},
                                         FloatCase{3.4028235e38f, "3.402823E+38"},
                                         // an exact half at the eighth digit rounds away from zero
                                         FloatCase{10000005.0f, "1.000001E+07"},
                                         FloatCase{8589934592.0f, "8.589935E+09"},
                                         // just below a power of ten, whose digits are shorter
                                         FloatCase{9.99999944e27f, "9.999999E+27"},
                                         FloatCase{std::numeric_limits<float>::quiet_NaN(), "null"},
                                         FloatCase{std::numeric_limits<float>::infinity(), "null"},
                                         FloatCase{-std::numeric_limits<float>::infinity(), "null"}));

struct DoubleCase {
  double value;
  const char* text;
};

class WrittenDouble : public testing::TestWithParam<DoubleCase> {};

TEST_P(WrittenDouble, HasFifteenSignificantDigits) {
  EXPECT_EQ(InArray([](JsonWriter& w) { w.Write(GetParam().value); }),
            std::string("[") + GetParam().text + "]");
}

// The plain form ends at fifteen digits before the point: 123456789012345 keeps it, 1e15 does not.
// The sum 0.1 + 0.2 is slightly above 0.3, but the excess lies past the fifteenth digit and
// trailing zeros are dropped, so 0.3 is written. In 1000000000000005 the sixteenth digit is an
// exact half and rounds away from zero.
INSTANTIATE_TEST_SUITE_P(
    Examples, WrittenDouble,
    testing::Values(DoubleCase{1.0 / 3.0, "0.333333333333333"}, DoubleCase{1e20, "1E+20"},
                    DoubleCase{0.1 + 0.2, "0.3"}, DoubleCase{123.456, "123.456"},
                    DoubleCase{123456789012345.0, "123456789012345.0"}, DoubleCase{1e15, "1E+15"},
                    DoubleCase{1000000000000005.0, "1.00000000000001E+15"},
                    DoubleCase{2.0 / 3.0, "0.666666666666667"}, DoubleCase{1e-300, "1E-300"},
                    DoubleCase{0.0001, "0.0001"}, DoubleCase{0.00001, "1E-05"},
                    // rounded down: 1.79769313486232E+308 would lie above the largest double
                    DoubleCase{std::numeric_limits<double>::max(), "1.79769313486231E+308"},
                    DoubleCase{std::numeric_limits<double>::quiet_NaN(), "null"}));

struct StringCase {
  // A C string goes through the const char* overload and ends at its first zero byte, so a text
  // containing one cannot be a row here.
  const char* value;
  const char* text;
};

class WrittenString : public testing::TestWithParam<StringCase> {};

TEST_P(WrittenString, EscapesEverythingOutsidePrintableAscii) {
  EXPECT_EQ(InArray([](JsonWriter& w) { w.Write(GetParam().value); }),
            std::string("[") + GetParam().text + "]");
}

// Input bytes are read as UTF-8 and escaped per UTF-16 unit. The four-byte character is U+1F600;
// less 0x10000 that leaves 0xF600, whose upper ten bits give D83D and lower ten DE00. A surrogate
// encoded alone in three bytes keeps its value, while the invalid byte FF becomes FFFD and the b
// after it survives. That literal is split because b is a hex digit and would otherwise join the
// escape.
INSTANTIATE_TEST_SUITE_P(Examples, WrittenString,
                         testing::Values(StringCase{"\t\"/\xE2\x82\xAC", "\"\\t\\\"/\\u20AC\""},
                                         StringCase{"\b\f\n\r\\", "\"\\b\\f\\n\\r\\\\\""},
                                         StringCase{"\x01\x1F\x7F", "\"\\u0001\\u001F\\u007F\""},
                                         StringCase{"\xE4\xB8\xAD", "\"\\u4E2D\""},
                                         StringCase{"\xF0\x9F\x98\x80", "\"\\uD83D\\uDE00\""},
                                         StringCase{"\xED\xA0\xBD", "\"\\uD83D\""},
                                         StringCase{"a\xFF"
                                                    "b",
                                                    "\"a\\uFFFDb\""},
                                         StringCase{"plain ~ text", "\"plain ~ text\""},
                                         StringCase{"", "\"\""}));

// Commas are counted per container: one stands before "b" and one before the inner object, but
// none before the first item of either container or between a name and its value.
TEST(JsonWriter, CompactFormHasNoWhiteSpace) {
  JsonWriter writer;
  writer.WriteObjectStart();
  writer.WritePropertyName("a");
  writer.Write(true);
  writer.WritePropertyName("b");
  writer.WriteArrayStart();
  writer.WriteNull();
  writer.WriteObjectStart();
  writer.WriteObjectEnd();
  writer.WriteArrayEnd();
  writer.WriteObjectEnd();
  EXPECT_EQ(writer.ToString(), "{\"a\":true,\"b\":[null,{}]}");
}

// A container opens on the line of its name, and its closing bracket returns to the indentation of
// that line. An empty array is still broken over two lines, unlike in the compact form.
TEST(JsonWriter, PrettyFormIndentsWithTabs) {
  JsonWriter writer;
  writer.SetPrettyPrint(true);
  writer.WriteObjectStart();
  writer.WritePropertyName("n");
  writer.Write(1);
  writer.WritePropertyName("list");
  writer.WriteArrayStart();
  writer.Write(2);
  writer.Write(3);
  writer.WriteArrayEnd();
  writer.WritePropertyName("empty");
  writer.WriteArrayStart();
  writer.WriteArrayEnd();
  writer.WriteObjectEnd();
  EXPECT_EQ(writer.ToString(), "{\n\t\"n\": 1,\n\t\"list\": [\n\t\t2,\n\t\t3\n\t],\n\t\"empty\": [\n\t]\n}");
}

TEST(JsonWriter, PrettyEmptyObjectTakesTwoLines) {
  JsonWriter writer;
  writer.SetPrettyPrint(true);
  writer.WriteObjectStart();
  writer.WriteObjectEnd();
  EXPECT_EQ(writer.ToString(), "{\n}");
}

TEST(JsonWriter, IndentValueSetsTabsPerLevel) {
  JsonWriter writer;
  writer.SetPrettyPrint(true);
  // Set before the array opens, so the item gets two tabs for its one level; the closing bracket
  // is back at level zero and gets none.
  writer.SetIndentValue(2);
  writer.WriteArrayStart();
  writer.Write(1);
  writer.WriteArrayEnd();
  EXPECT_EQ(writer.ToString(), "[\n\t\t1\n]");
}

struct MisuseCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  // The lambdas all differ in type; std::function lets them share one field.
  std::function<void(JsonWriter&)> calls;
  const char* message;
};

class WriterMisuse : public testing::TestWithParam<MisuseCase> {};

TEST_P(WriterMisuse, Throws) {
  JsonWriter writer;
  // A plain EXPECT_THROW would check only the exception's type; catching it here lets the message
  // be compared too. An exception of another type leaves the test body and is reported by the
  // framework as a failure.
  try {
    GetParam().calls(writer);
    // Reached only when no call threw. FAIL records the failure and returns from the test.
    FAIL() << "no error";
  } catch (const JsonException& error) {
    EXPECT_STREQ(error.what(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, WriterMisuse,
                         testing::Values(MisuseCase{"SecondTopLevel",
                                                    [](JsonWriter& w) {
                                                      w.WriteObjectStart();
                                                      w.WriteObjectEnd();
                                                      // Closing the first object completed the text, so
                                                      // even a well-formed second one is refused.
                                                      w.WriteObjectStart();
                                                    },
                                                    "A complete JSON symbol has already been written"},
                                         MisuseCase{"NameWhereValueIsDue",
                                                    [](JsonWriter& w) {
                                                      w.WriteObjectStart();
                                                      w.WritePropertyName("a");
                                                      w.WritePropertyName("b");
                                                    },
                                                    "Can't add a property here"},
                                         MisuseCase{"ArrayEndInObject",
                                                    [](JsonWriter& w) {
                                                      w.WriteObjectStart();
                                                      w.WriteArrayEnd();
                                                    },
                                                    "Can't close an array here"},
                                         MisuseCase{"ObjectEndInArray",
                                                    [](JsonWriter& w) {
                                                      w.WriteArrayStart();
                                                      w.WriteObjectEnd();
                                                    },
                                                    "Can't close an object here"},
                                         MisuseCase{"ContainerWithoutName",
                                                    [](JsonWriter& w) {
                                                      w.WriteObjectStart();
                                                      // A container opened without a name has its own
                                                      // message, different from the one a plain value gets
                                                      // in the same place.
                                                      w.WriteArrayStart();
                                                    },
                                                    "Expected a property"},
                                         MisuseCase{"ValueWithoutName",
                                                    [](JsonWriter& w) {
                                                      w.WriteObjectStart();
                                                      w.Write(1);
                                                    },
                                                    "Can't add a value here"},
                                         MisuseCase{"TopLevelValue", [](JsonWriter& w) { w.Write("text"); },
                                                    "Can't add a value here"}),
                         [](const testing::TestParamInfo<MisuseCase>& testInfo) {
                           // Without this function the cases would be listed by index instead of
                           // by name.
                           return std::string(testInfo.param.name);
                         });

TEST(JsonWriter, KeepsTheTextWrittenBeforeAnError) {
  JsonWriter writer;
  writer.WriteArrayStart();
  writer.Write(1);
  // The refused name leaves no trace, not even the comma that would separate it from the 1, so the
  // check has to come before any output.
  EXPECT_THROW(writer.WritePropertyName("x"), JsonException);
  EXPECT_EQ(writer.ToString(), "[1");
}

// The same top-level value is an error with validation on. Here a closing brace with nothing open
// is written as well, without failing.
TEST(JsonWriter, WithoutValidationWritesWhatItIsTold) {
  JsonWriter writer;
  writer.SetValidate(false);
  writer.Write(1);
  writer.WriteObjectEnd();
  EXPECT_EQ(writer.ToString(), "1}");
}

TEST(JsonWriter, AppendsToACallersString) {
  // Declared before the writer so that it is destroyed after it, as the writer keeps pointing at
  // it.
  std::string sink = "head:";
  JsonWriter writer(sink);
  writer.SetPrettyPrint(true);
  writer.WriteArrayStart();
  writer.Write(1);
  writer.WriteArrayEnd();
  // The text already in the string does not count as output: no line break comes between it and
  // the opening bracket, and indentation starts at zero.
  EXPECT_EQ(sink, "head:[\n\t1\n]");
  EXPECT_EQ(writer.ToString(), "");
}

TEST(JsonWriter, ResetStartsAFreshText) {
  JsonWriter writer;
  writer.WriteArrayStart();
  writer.WriteArrayEnd();
  // Without this call the next WriteObjectStart would throw, since the finished array is already a
  // complete text. The old brackets are dropped too, so only the object remains.
  writer.Reset();
  writer.WriteObjectStart();
  writer.WriteObjectEnd();
  EXPECT_EQ(writer.ToString(), "{}");
}

}  // namespace
}  // namespace TavPlugin::Data::Json
