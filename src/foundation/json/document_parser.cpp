#include "foundation/json/document_parser.h"

#include <deque>
#include <string>
#include <vector>

#include "foundation/json/j_array.h"
#include "foundation/json/j_bool.h"
#include "foundation/json/j_null.h"
#include "foundation/json/j_object.h"
#include "foundation/json/json_exception.h"
#include "foundation/json/json_lexer.h"
#include "foundation/json/json_reader.h"
#include "foundation/json/parsed_tree.h"

namespace TavPlugin::Data::Json {

namespace {

// Recursive descent over the lexer's tokens. Each step mirrors a state of JsonReader::Read:
// look at the current token, fail with the reader's message where the reader fails, consume it
// and scan the next one. `open` counts the containers open around the current one, as the
// reader's stack does.
class DocumentParser {
 public:
  explicit DocumentParser(std::string_view text) : lexer_(text) {}

  JTokenPtr Parse() {
    if (!lexer_.NextToken()) return nullptr;
    const LexToken token = lexer_.Token();
    if (token != LexToken::ArrayStart && token != LexToken::ObjectStart) FailToken();
    return ParseContainer(0);
  }

 private:
  [[noreturn]] void FailToken() const {
    throw JsonException("Invalid token '" + LexTokenText(lexer_.Token()) + "' in input string");
  }
  [[noreturn]] static void FailIncomplete() {
    throw JsonException("Input doesn't evaluate to proper JSON text");
  }

  // Inside a value the input must go on. `likely` only speeds up the scan.
  template <LexToken likely>
  void Advance() {
    if (!lexer_.NextTokenExpecting<likely>()) FailIncomplete();
  }
  void Advance() {
    if (!lexer_.NextToken()) FailIncomplete();
  }
  void ScanString() {
    if (!lexer_.ScanString()) FailIncomplete();
  }

  JTokenPtr ParseContainer(int open) {
    if (open >= JsonReader::kMaxDepth) throw JsonException("Input nests deeper than 512 levels");
    JTokenPtr container;
    if (lexer_.Token() == LexToken::ArrayStart) {
      Advance();
      container = ParseArrayBody(open);
    } else {
      Advance<LexToken::Quote>();
      container = ParseObjectBody(open);
    }
    // The closing bracket is the current token. After the top-level value the input may end,
    // but the next token is still scanned, so a stray character fails the parse.
    if (open == 0) {
      lexer_.NextToken();
    } else {
      Advance<LexToken::Comma>();
    }
    return container;
  }

  JTokenPtr ParseArrayBody(int open) {
    auto array = MakeToken<JArray>();
    const std::size_t first = values_.size();
    if (lexer_.Token() != LexToken::ArrayEnd) {
      for (;;) {
        values_.push_back(ParseValue(open + 1));
        const LexToken token = lexer_.Token();
        if (token == LexToken::Comma) {
          Advance();
          continue;
        }
        if (token == LexToken::ArrayEnd) break;
        FailToken();
      }
    }
    Detail::ParsedTree::FillArray(
        *array, std::span<JTokenPtr>(values_.begin() + static_cast<std::ptrdiff_t>(first), values_.end()));
    values_.resize(first);
    return array;
  }

  JTokenPtr ParseObjectBody(int open) {
    auto object = MakeToken<JObject>();
    const std::size_t first = members_.size();
    if (lexer_.Token() != LexToken::ObjectEnd) {
      for (;;) {
        if (lexer_.Token() != LexToken::Quote) FailToken();
        ScanString();
        const std::string_view key = StableKey(lexer_.StringValue());
        Advance<LexToken::Colon>();
        if (lexer_.Token() != LexToken::Colon) FailToken();
        Advance();
        JTokenPtr value = ParseValue(open + 1);
        members_.push_back(ParsedMember{key, std::move(value)});
        const LexToken token = lexer_.Token();
        if (token == LexToken::Comma) {
          Advance<LexToken::Quote>();
          continue;
        }
        if (token == LexToken::ObjectEnd) break;
        FailToken();
      }
    }
    Detail::ParsedTree::FillObject(
        *object,
        std::span<ParsedMember>(members_.begin() + static_cast<std::ptrdiff_t>(first), members_.end()));
    members_.resize(first);
    return object;
  }

  // The current token starts a value; on return the token after it is current.
  JTokenPtr ParseValue(int open) {
    JTokenPtr value;
    switch (lexer_.Token()) {
      case LexToken::Quote:
        ScanString();
        value = Detail::ParsedTree::String(lexer_.StringValue());
        break;
      case LexToken::ArrayStart:
      case LexToken::ObjectStart:
        return ParseContainer(open);
      case LexToken::Number:
        TypeNumber(lexer_.NumberText(), lexer_.NumberIsInteger(), number_);
        value = Detail::ParsedTree::Number(number_);
        break;
      case LexToken::True:
        value = MakeToken<JBool>(true);
        break;
      case LexToken::False:
        value = MakeToken<JBool>(false);
        break;
      case LexToken::Null:
        value = MakeToken<JNull>();
        break;
      default:
        FailToken();
    }
    Advance<LexToken::Comma>();
    return value;
  }

  // A key without escapes is a view into the text; one with escapes lives in the lexer's buffer
  // until the next escaped string, so it is kept here.
  std::string_view StableKey(std::string_view key) {
    if (lexer_.StringIsInText()) return key;
    return escapedKeys_.emplace_back(key);
  }

  JsonLexer lexer_;
  TypedNumber number_;
  // The items and members of the open containers, innermost last.
  std::vector<JTokenPtr> values_;
  std::vector<ParsedMember> members_;
  std::deque<std::string> escapedKeys_;  // a deque keeps the views valid as it grows
};

}  // namespace

JTokenPtr ParseDocument(std::string_view text) {
  return DocumentParser(text).Parse();
}

}  // namespace TavPlugin::Data::Json
