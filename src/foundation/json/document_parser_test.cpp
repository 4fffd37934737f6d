// The direct parser against the pull reader with BuildToken: for every text both give the same
// tree (classes, values, names) or the same error.

#include "foundation/json/document_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "foundation/json/token_builder.h"

namespace TavPlugin::Data::Json {
namespace {

// The tree with each token's class and Name ("Object(){a=Int(a):1}"), or "!message".
std::string Describe(const JToken& token) {
  // If several casts match, the last one gives the kind. Objects and arrays replace this text
  // below with their own form.
  std::string kind;
  if (dynamic_cast<const JInt*>(&token)) kind = "Int";
  if (dynamic_cast<const JLong*>(&token)) kind = "Long";
  if (dynamic_cast<const JFloat*>(&token)) kind = "Float";
  if (dynamic_cast<const JDouble*>(&token)) kind = "Double";
  if (dynamic_cast<const JString*>(&token)) kind = "String";
  if (dynamic_cast<const JBool*>(&token)) kind = "Bool";
  if (dynamic_cast<const JNull*>(&token)) kind = "Null";
  std::string text = kind + "(" + token.Name() + ")";
  if (const auto* object = dynamic_cast<const JObject*>(&token)) {
    // Members are written in their stored order, each with its key beside the value's own Name, so
    // a wrong order or a key that differs from the Name shows up in the comparison.
    text = "Object(" + token.Name() + "){";
    for (const JObject::Member& member : object->Members())
      text += member.key + "=" + Describe(*member.value) + ",";
    return text + "}";
  }
  if (const auto* array = dynamic_cast<const JArray*>(&token)) {
    text = "Array(" + token.Name() + ")[";
    for (const JTokenPtr& item : array->Items())
      text += Describe(*item) + ",";
    return text + "]";
  }
  return text + ":" + token.ToString();
}

// Turns a parse into one comparable string. A JsonException becomes its message behind '!', so the
// wording must agree as well; any other exception passes through and fails the test.
template <typename Parse>
std::string Outcome(Parse parse) {
  try {
    const JTokenPtr token = parse();
    return token ? Describe(*token) : "no token";
  } catch (const JsonException& error) {
    return std::string("!") + error.what();
  }
}

std::string Direct(std::string_view text) {
  return Outcome([text] { return ParseDocument(text); });
}

// The tree is described while the text and the reader's call are still at hand, so only a string
// leaves this function.
std::string ThroughReader(std::string_view text) {
  return Outcome([text] {
    JsonReader reader(text);
    return BuildToken(reader);
  });
}

// A depth of 2 gives "[[]]". The list below uses 512, the deepest nesting that parses, and 513,
// whose innermost array exceeds the limit.
std::string Nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') +
         std::string(static_cast<std::size_t>(depth), ']');
}

const std::vector<std::string>& Texts() {
  // Built on first use and returned by reference, so the list exists whenever the instantiation
  // asks for it. Several rows come in pairs around a limit: 2147483647 and 2147483648 straddle the
  // 32-bit range, and "5" ends the input inside the number and gives no token, while "5 "
  // completes the number and fails as a top-level value.
  static const std::vector<std::string> texts = {
      // values of every kind, names, duplicates, nesting
      "{}", "[]", "[true,false,null]", "{\"a\":1,\"b\":[2,{\"c\":3}],\"d\":{}}",
      "[0,-0,-1,2147483647,2147483648,-2147483648,-2147483649,9223372036854775807]",
      "[-9223372036854775808,-9223372036854775809,9223372036854775808,18446744073709551615,"
      "18446744073709551616]",
      "[0.1,-0.0,2.5e3,1E5,1e-5,1e+5,16777217.0,0.000001234,1e39,-1e39,1e400,1e-400,1e-50,1e+,2E-]",
      "{\"a\":1,\"b\":2,\"a\":3}",
      "{\"k1\":1,\"k2\":2,\"k3\":3,\"k4\":4,\"k5\":5,\"k6\":6,\"k7\":7,\"k8\":8,\"k9\":9,"
      "\"k1\":10,\"k10\":11,\"k9\":12}",
      "{\"\":1,\"a\\nb\":2,\"a\\u0041\":{\"\\\"\":[\"\\\\\"]},\"aA\":3}",
      "[\"\",\"plain\",\"\\b\\f\\n\\r\\t\\/"
      "\\'\",\"\\u4E2D\\u6587\",\"\\uD83D\\uDE00\",\"\\uD83D\",\"tab\there\"]",
      "{'a':'b','c':['d',\"e\"]}", "[/* a */1,// b\n2]", " \t\r\n[ 1 , 2 ]\n", Nested(512),
      // no token
      "", "   ", "/* only */", "// only", "5", "-12.5",
      // errors, and what follows a complete text
      Nested(513), "5 ", "\"a\"", "true", "[1,]", "[,1]", "{\"a\":1,}", "{,}", "{a:1}", "{\"a\" 1}",
      "{\"a\":1 \"b\":2}", "[1 2]", "[", "[1", "[1,", "{", "{\"a\"", "{\"a\":", "{\"a\":1", "[\"abc",
      "[\"a\\", "[\"\\u12", "[\"\\q\"]", "[\"\\u12G4\"]", "[01]", "[1.]", "[1.e5]", "[-]", "[-a]", "[1e]",
      "[1ea]", "[.5]", "[+1]", "[tru]", "[tru", "[nul]", "[falsy]", "[1]]", "{}}", "{} x", "{}x", "{} {",
      "[] 5", "[]5", "[] 5 ", "[]\"\\x", "[] /", "[] /x", "[] /* open", "{]", "[}", "[:]", "{\"a\"::1}",
      "[1:2]", "[\x01]", "[\"\xE4\xB8\xAD\"]", "[\xE4\xB8\xAD]", "[1,/*x*/]", "[/x]", "['a]", "{'a\":1}"};
  return texts;
}

class DocumentParserCase : public testing::TestWithParam<std::string> {};

// No row states a result: the reader's outcome is the expectation, so valid and malformed texts
// can share one list.
TEST_P(DocumentParserCase, ReadsAndFailsAsTheReaderDoes) {
  EXPECT_EQ(Direct(GetParam()), ThroughReader(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Texts, DocumentParserCase, testing::ValuesIn(Texts()));

TEST(DocumentParser, AgreesWithTheReaderAfterEveryOneByteChange) {
  const std::string seeds[] = {
      "{\"id\":1,\"name\":\"a\\u00E9 "
      "b\",\"r\":-1.5e3,\"f\":true,\"n\":null,\"t\":['x',[]],\"o\":{\"z\":[0]}}",
      "[{\"a\":{},\"b\":[1,2.5,\"s\"]} , 18446744073709551615 ,/*c*/false]"};
  // Characters that carry meaning in the grammar, in numbers, escapes, comments and literals, plus
  // a few that are out of place nearly everywhere.
  const std::string replacements = "{}[],:\"'\\/*-+.0159eEtfnul x\n";
  int compared = 0;
  for (const std::string& seed : seeds) {
    for (std::size_t at = 0; at < seed.size(); ++at) {
      std::string removed = seed;
      removed.erase(at, 1);
      EXPECT_EQ(Direct(removed), ThroughReader(removed)) << removed;
      for (const char replacement : replacements) {
        std::string changed = seed;
        changed[at] = replacement;
        EXPECT_EQ(Direct(changed), ThroughReader(changed)) << changed;
        std::string inserted = seed;
        // The new character goes before position `at`, so one is tried in front of the text but
        // none after its last character.
        inserted.insert(at, 1, replacement);
        EXPECT_EQ(Direct(inserted), ThroughReader(inserted)) << inserted;
        compared += 2;
      }
    }
  }
  // Guards against loops that compare nothing. Each position adds 2 for each of the 28
  // replacements, or 56, so 18 positions already pass 1000; removals are not counted.
  EXPECT_GT(compared, 1000);
}

TEST(DocumentParser, KeepsEscapedKeysApartFromLaterStrings) {
  // An escaped string is decoded into a lexer buffer that the next escaped string reuses. Here
  // each escaped key is followed by another escaped string before its object is filled, so a key
  // kept as a bare view into that buffer would change; c"d must even outlast a whole nested
  // object.
  const JObjectPtr object = JObject::Parse("{\"a\\tb\":\"x\\ny\",\"c\\\"d\":{\"e\\/f\":\"g\\\\h\"}}");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->Keys(), (std::vector<std::string>{"a\tb", "c\"d"}));
  EXPECT_EQ((*object)["a\tb"]->AsString(), "x\ny");
  EXPECT_EQ((*object)["c\"d"]->Name(), "c\"d");
  EXPECT_EQ((*(*object)["c\"d"])["e/f"]->AsString(), "g\\h");
}

TEST(DocumentParser, FindsMembersOfBigObjectsAfterParsing) {
  std::string text = "{";
  // Keys run from 0 to 249 and then repeat 0 to 49 with the values 250 to 299, so 300 written
  // members leave 250 distinct ones.
  for (int key = 0; key < 300; ++key)
    text += (key ? ",\"" : "\"") + std::to_string(key % 250) + "\":" + std::to_string(key);
  text += "}";
  const JObjectPtr object = JObject::Parse(text);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->Count(), 250);
  EXPECT_EQ((*object)["100"]->AsInt(), 100);
  // Key 7 is written at 7 and again at 257.
  EXPECT_EQ((*object)["7"]->AsInt(), 257);  // the last value, in the first place
  EXPECT_EQ(object->Keys()[7], "7");
  EXPECT_EQ((*object)["7"]->Name(), "7");
  // Number 250 was written under the key "0", so this key is absent; the lookup still gives a
  // token to ask, one that reports IsNone.
  EXPECT_TRUE((*object)["250"]->IsNone());
  EXPECT_EQ(Direct(text), ThroughReader(text));
}

}  // namespace
}  // namespace TavPlugin::Data::Json
