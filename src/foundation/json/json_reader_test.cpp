/*
 * Checks the reader mostly by comparing whole token streams. Trace() reads a text to its end or
 * its first error and writes the tokens as one line, and the parameterised ReaderTrace test
 * compares that line with the expected one for tables of accepted, numeric, rejected and truncated
 * texts. Since the reader scans one token ahead, an expected line can stop one token before the
 * place where the text goes wrong. Separate tests cover surrogates, the settings, the nesting
 * limit, the end flags, typed values and streams.
 */
#include "foundation/json/json_reader.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>

#include "foundation/json/json_exception.h"

namespace TavPlugin::Data::Json {
namespace {

// The reader's tokens as text ("ArrayStart Int:1 ArrayEnd"), ending in "!message" on an error.
std::string Trace(std::string_view text, bool singleQuotes = true) {
  JsonReader reader(text);
  // Takes effect because the first token is scanned by the first Read() and not by the
  // constructor.
  reader.SetAllowSingleQuotedStrings(singleQuotes);
  std::string trace;
  const auto add = [&trace](const std::string& item) {
    if (!trace.empty()) trace += ' ';
    trace += item;
  };
  try {
    while (reader.Read()) {
      switch (reader.Token()) {
        case JsonToken::ObjectStart:
          add("ObjectStart");
          break;
        case JsonToken::ObjectEnd:
          add("ObjectEnd");
          break;
        case JsonToken::ArrayStart:
          add("ArrayStart");
          break;
        case JsonToken::ArrayEnd:
          add("ArrayEnd");
          break;
        case JsonToken::PropertyName:
          add("Name:" + std::string(reader.StringValue()));
          break;
        case JsonToken::String:
          add("String:" + std::string(reader.StringValue()));
          break;
        case JsonToken::Boolean:
          add(reader.BoolValue() ? "true" : "false");
          break;
        case JsonToken::Null:
          add("null");
          break;
        case JsonToken::Int:
          add("Int:" + std::to_string(reader.IntegerValue()));
          break;
        case JsonToken::Long:
          // The "u" marks a value held as unsigned, so a trace shows which of the two 64-bit forms
          // the reader chose.
          add("Long:" + (reader.IsUnsigned() ? std::to_string(reader.UnsignedValue()) + "u"
                                             : std::to_string(reader.IntegerValue())));
          break;
        case JsonToken::Float: {
          // to_chars writes the shortest digits that read back as the same float, so 0.1 gives
          // "0.1"; converted to double first it would give 0.10000000149011612. It adds no
          // terminator, so one is written at the end it returns.
          char digits[32];
          *std::to_chars(digits, digits + sizeof digits, reader.FloatValue()).ptr = '\0';
          add(std::string("Float:") + digits);
          break;
        }
        case JsonToken::Double: {
          // The shortest form of a double takes at most 24 characters, which leaves room for the
          // terminator.
          char digits[32];
          *std::to_chars(digits, digits + sizeof digits, reader.DoubleValue()).ptr = '\0';
          add(std::string("Double:") + digits);
          break;
        }
        case JsonToken::None:
          add("None");
          break;
      }
    }
  } catch (const JsonException& error) {
    // The tokens gathered before the error stay in front, so a case also checks how far reading
    // got.
    add(std::string("!") + error.what());
  }
  return trace;
}

struct ReaderCase {
  const char* text;
  const char* trace;
};

class ReaderTrace : public testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderTrace, GivesTokensOrError) {
  EXPECT_EQ(Trace(GetParam().text), GetParam().trace) << GetParam().text;
}

// The last three rows look at what follows a complete top-level value. A second container is
// simply read. A ']' (93) is refused by the next Read(), after the first value was reported in
// full. In the last row only the opening quote (34) is scanned, so the bad escape and the missing
// closing quote behind it go unnoticed.
INSTANTIATE_TEST_SUITE_P(
    Accepted, ReaderTrace,
    testing::Values(
        ReaderCase{"[5]", "ArrayStart Int:5 ArrayEnd"},
        ReaderCase{"{\"a\":[true,false,null],\"b\":{}}",
                   "ObjectStart Name:a ArrayStart true false null ArrayEnd Name:b ObjectStart ObjectEnd "
                   "ObjectEnd"},
        ReaderCase{"{'a':'b\"c'}", "ObjectStart Name:a String:b\"c ObjectEnd"},
        ReaderCase{"/* lead */ [ // line\n 1 /* mid ** */ , 2 ] // tail", "ArrayStart Int:1 Int:2 ArrayEnd"},
        ReaderCase{"[\"\\u4E2D\\u6587\"]", "ArrayStart String:\xE4\xB8\xAD\xE6\x96\x87 ArrayEnd"},
        ReaderCase{"[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\'\"]", "ArrayStart String:\"\\/\b\f\n\r\t' ArrayEnd"},
        ReaderCase{"[\"tab\there\"]", "ArrayStart String:tab\there ArrayEnd"},
        ReaderCase{"{} {}", "ObjectStart ObjectEnd ObjectStart ObjectEnd"},
        ReaderCase{"[] ]", "ArrayStart ArrayEnd !Invalid token '93' in input string"},
        ReaderCase{"{}\"never \\x scanned", "ObjectStart ObjectEnd !Invalid token '34' in input string"}));

// Each number typed as the stored data expects it back.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ReaderTrace,
    testing::Values(
        ReaderCase{"[0.1]", "ArrayStart Float:0.1 ArrayEnd"},
        ReaderCase{"[2.5e3]", "ArrayStart Float:2500 ArrayEnd"},
        ReaderCase{"[1E5]", "ArrayStart Float:1e+05 ArrayEnd"},
        ReaderCase{"[1e39]", "ArrayStart Double:1e+39 ArrayEnd"},
        ReaderCase{"[1e-50]", "ArrayStart Float:0 ArrayEnd"},
        ReaderCase{"[1e400]", "ArrayStart Int:0 ArrayEnd"}, ReaderCase{"[1e+]", "ArrayStart Int:0 ArrayEnd"},
        ReaderCase{"[-0]", "ArrayStart Int:0 ArrayEnd"},
        ReaderCase{"[2147483647,-2147483648]", "ArrayStart Int:2147483647 Int:-2147483648 ArrayEnd"},
        ReaderCase{"[2147483648,-2147483649]", "ArrayStart Long:2147483648 Long:-2147483649 ArrayEnd"},
        ReaderCase{"[-9223372036854775808]", "ArrayStart Long:-9223372036854775808 ArrayEnd"},
        ReaderCase{"[9223372036854775808]", "ArrayStart Long:9223372036854775808u ArrayEnd"},
        ReaderCase{"[18446744073709551615]", "ArrayStart Long:18446744073709551615u ArrayEnd"},
        ReaderCase{"[18446744073709551616]", "ArrayStart Int:0 ArrayEnd"},
        ReaderCase{"[-9223372036854775809]", "ArrayStart Int:0 ArrayEnd"}));

// Whether the opening token appears depends on where the error is found. In "[1.]" the lexer fails
// while it scans ahead within the first Read(), so ArrayStart is lost. In "[,1]" the comma scans
// well and is refused only by the second Read(), so ArrayStart comes first. The codes are
// characters in decimal: 34 is the double quote, 44 the comma, 93 ']' and 125 '}'.
INSTANTIATE_TEST_SUITE_P(
    Rejected, ReaderTrace,
    testing::Values(ReaderCase{"5 ", "!Invalid token 'Number' in input string"},
                    ReaderCase{"\"text\"", "!Invalid token '34' in input string"},
                    ReaderCase{"[1,]", "ArrayStart Int:1 !Invalid token '93' in input string"},
                    ReaderCase{"{\"a\":1,}", "ObjectStart Name:a Int:1 !Invalid token '125' in input string"},
                    ReaderCase{"[,1]", "ArrayStart !Invalid token '44' in input string"},
                    ReaderCase{"{\"a\" 1}", "ObjectStart Name:a !Invalid token 'Number' in input string"},
                    ReaderCase{"[true1]", "ArrayStart true !Invalid token 'Number' in input string"},
                    ReaderCase{"{a:1}", "!Invalid character 'a' in input string"},
                    ReaderCase{"[01]", "!Invalid character '1' in input string"},
                    ReaderCase{"[1.]", "!Invalid character ']' in input string"},
                    ReaderCase{"[1.5.3]", "!Invalid character '.' in input string"},
                    ReaderCase{"[-]", "!Invalid character ']' in input string"},
                    ReaderCase{"[1:", "!Invalid character ':' in input string"},
                    ReaderCase{"[tru]", "!Invalid character ']' in input string"},
                    ReaderCase{"[\"\\x\"]", "ArrayStart !Invalid character 'x' in input string"},
                    ReaderCase{"[\"\\u00G0\"]", "ArrayStart !Invalid character 'G' in input string"},
                    ReaderCase{"[\xC3\xA9]", "!Invalid character '\xC3\xA9' in input string"},
                    ReaderCase{"{}x", "ObjectStart !Invalid character 'x' in input string"},
                    ReaderCase{"[/x]", "!Invalid character 'x' in input string"}));

// Where the input ends decides: inside a value the text is incomplete; inside a literal or
// right after '-', '.', 'e' or a lone '0' the missing character reads as U+FFFF.
INSTANTIATE_TEST_SUITE_P(
    Truncated, ReaderTrace,
    testing::Values(
        ReaderCase{"", ""}, ReaderCase{" \n\t/* only */ // comments", ""}, ReaderCase{"5", ""},
        ReaderCase{"[", "!Input doesn't evaluate to proper JSON text"},
        ReaderCase{"[1", "!Input doesn't evaluate to proper JSON text"},
        ReaderCase{"[[1,2]", "ArrayStart ArrayStart Int:1 Int:2 !Input doesn't evaluate to proper JSON text"},
        ReaderCase{"{\"a\":\"open", "ObjectStart Name:a !Input doesn't evaluate to proper JSON text"},
        ReaderCase{"[\"\\u12", "ArrayStart !Input doesn't evaluate to proper JSON text"},
        ReaderCase{"[\"\\", "ArrayStart !Invalid character '\xEF\xBF\xBF' in input string"},
        ReaderCase{"[tr", "!Invalid character '\xEF\xBF\xBF' in input string"},
        ReaderCase{"[-", "!Invalid character '\xEF\xBF\xBF' in input string"},
        ReaderCase{"[0", "!Invalid character '\xEF\xBF\xBF' in input string"},
        ReaderCase{"[1e", "!Invalid character '\xEF\xBF\xBF' in input string"},
        ReaderCase{"[] /", "ArrayStart !Invalid character '\xEF\xBF\xBF' in input string"},
        ReaderCase{"[] /* open", "ArrayStart ArrayEnd"}, ReaderCase{"{} 12", "ObjectStart ObjectEnd"}));

// The pair D83D DE00 joins to U+1F600, four bytes in UTF-8. A half alone is encoded like any other
// 16-bit code: D83D gives ED A0 BD and DE00 gives ED B8 80, which strict UTF-8 does not allow.
TEST(JsonReader, SurrogateEscapesJoinIntoOneCharacterAndLoneHalvesAreKept) {
  EXPECT_EQ(Trace("[\"\\uD83D\\uDE00\"]"), "ArrayStart String:\xF0\x9F\x98\x80 ArrayEnd");
  EXPECT_EQ(Trace("[\"\\uD83Dx\"]"), "ArrayStart String:\xED\xA0\xBDx ArrayEnd");
  EXPECT_EQ(Trace("[\"\\uDE00\"]"), "ArrayStart String:\xED\xB8\x80 ArrayEnd");
}

TEST(JsonReader, SingleQuotesCanBeRefused) {
  // The error comes within the first Read(), which looks past '[' to the quote; hence no
  // ArrayStart in the trace.
  EXPECT_EQ(Trace("['a']", false), "!Invalid character ''' in input string");
}

TEST(JsonReader, CommentsCanBeRefused) {
  // With comments allowed this text reads as "[1]"; without them the '/' right behind the bracket
  // already fails the first Read().
  JsonReader reader("[/**/1]");
  reader.SetAllowComments(false);
  EXPECT_THROW(reader.Read(), JsonException);
}

TEST(JsonReader, NestingIsBoundedInsteadOfExhaustingTheStack) {
  const int limit = JsonReader::kMaxDepth;
  const std::string deepest =
      std::string(static_cast<std::size_t>(limit), '[') + std::string(static_cast<std::size_t>(limit), ']');
  JsonReader accepted(deepest);
  int tokens = 0;
  while (accepted.Read())
    ++tokens;
  // 512 opening and 512 closing brackets make 1024 tokens.
  EXPECT_EQ(tokens, 2 * limit);

  // One more pair makes 513 levels. The string is a named variable because the reader only keeps a
  // view of it.
  const std::string tooDeep = "[" + deepest + "]";
  JsonReader refused(tooDeep);
  try {
    while (refused.Read()) {
    }
    // Reached only if reading ends without an error.
    FAIL() << "no error";
  } catch (const JsonException& error) {
    EXPECT_STREQ(error.what(), "Input nests deeper than 512 levels");
  }
}

TEST(JsonReader, ReportsEndStates) {
  JsonReader reader("[1] ");
  ASSERT_TRUE(reader.Read());
  EXPECT_FALSE(reader.EndOfJson());
  ASSERT_TRUE(reader.Read());
  // std::get throws if the variant holds another type, so this checks the type as well as the
  // number.
  EXPECT_EQ(std::get<std::int32_t>(reader.Value()), 1);
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.Token(), JsonToken::ArrayEnd);
  // The scan behind ']' has already met the end of the input, so both end flags are set by now and
  // the next Read() just gives false.
  EXPECT_TRUE(reader.EndOfJson());
  EXPECT_FALSE(reader.Read());
  EXPECT_TRUE(reader.EndOfInput());
}

TEST(JsonReader, ValueCarriesTheTypedNumber) {
  JsonReader reader("[9223372036854775808, 2.5, \"s\"]");
  reader.Read();
  reader.Read();
  // This is 2^63, one above the largest signed 64-bit value, hence the unsigned alternative.
  EXPECT_EQ(std::get<std::uint64_t>(reader.Value()), 9223372036854775808u);
  reader.Read();
  EXPECT_EQ(std::get<float>(reader.Value()), 2.5f);
  reader.Read();
  EXPECT_EQ(std::get<std::string>(reader.Value()), "s");
}

TEST(JsonReader, ReadsFromAStream) {
  std::istringstream input("{\"a\":1}");
  JsonReader reader(input);
  int tokens = 0;
  while (reader.Read())
    ++tokens;
  // ObjectStart, PropertyName, Int and ObjectEnd; the colon is not reported.
  EXPECT_EQ(tokens, 4);
}

}  // namespace
}  // namespace TavPlugin::Data::Json
