/*
 * Turns the lexer's tokens into reader tokens with a small state machine. expect_ says what may
 * come next, and containers_ holds a flag for each open array or object, so that a finished value
 * knows which state to return to. The lexer runs one token ahead: a Read() that reports a token
 * also calls Advance() for the following one. An error in that following token therefore takes the
 * place of the token Read() was about to report.
 */
#include "foundation/json/json_reader.h"

#include "foundation/json/json_exception.h"

namespace TavPlugin::Data::Json {

JsonReader::JsonReader(std::string_view text) : lexer_(text) {}

namespace {

std::string ReadAll(std::istream& input) {
  std::string text;
  char chunk[4096];
  // A short last chunk makes read() fail but still leaves its length in gcount(), so the count is
  // tested as well. 5000 bytes arrive as 4096, then 904 from a failed read, then 0, which ends the
  // loop.
  while (input.read(chunk, sizeof chunk) || input.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(input.gcount()));
  }
  return text;
}

}  // namespace

// ownedText_ is declared before lexer_ and so is filled first; the lexer keeps pointers into it.
JsonReader::JsonReader(std::istream& input) : ownedText_(ReadAll(input)), lexer_(ownedText_) {}

JsonReaderValue JsonReader::Value() const {
  switch (token_) {
    case JsonToken::PropertyName:
    case JsonToken::String:
      return std::string(StringValue());
    case JsonToken::Boolean:
      return boolValue_;
    case JsonToken::Int:
      return static_cast<std::int32_t>(number_.integer);
    case JsonToken::Long:
      if (number_.isUnsigned) return number_.unsignedInteger;
      return number_.integer;
    case JsonToken::Float:
      return number_.floatValue;
    case JsonToken::Double:
      return number_.doubleValue;
    default:
      return std::monostate{};
  }
}

void JsonReader::FailToken() const {
  throw JsonException("Invalid token '" + LexTokenText(lexer_.Token()) + "' in input string");
}

// Moves to the next lexical token. Running out of input is fine only once the top-level value
// is complete.
void JsonReader::Advance() {
  if (lexer_.NextToken()) return;
  if (expect_ != Expect::Done) throw JsonException("Input doesn't evaluate to proper JSON text");
  endOfInput_ = true;
}

void JsonReader::ReadString() {
  if (!lexer_.ScanString()) throw JsonException("Input doesn't evaluate to proper JSON text");
}

void JsonReader::AfterValue() {
  expect_ = containers_.back() ? Expect::ArrayNext : Expect::ObjectNext;
}

void JsonReader::OpenContainer(bool array) {
  // Tested before the push, so 512 open containers pass and the 513th fails.
  if (containers_.size() >= static_cast<std::size_t>(kMaxDepth)) {
    throw JsonException("Input nests deeper than 512 levels");
  }
  containers_.push_back(array);
  expect_ = array ? Expect::ArrayFirst : Expect::ObjectFirst;
  token_ = array ? JsonToken::ArrayStart : JsonToken::ObjectStart;
  Advance();
}

void JsonReader::CloseContainer(bool array) {
  containers_.pop_back();
  token_ = array ? JsonToken::ArrayEnd : JsonToken::ObjectEnd;
  if (containers_.empty()) {
    // Done has to be set before Advance(), which takes the end of the input as an error in any
    // other state.
    expect_ = Expect::Done;
    endOfJson_ = true;
  } else {
    AfterValue();
  }
  Advance();
}

// Gives false with nothing consumed when the token can't start a value; Read() then names that
// token in the error.
bool JsonReader::ReadValue() {
  switch (lexer_.Token()) {
    case LexToken::Quote:
      ReadString();
      token_ = JsonToken::String;
      break;
    case LexToken::ArrayStart:
      OpenContainer(true);
      return true;
    case LexToken::ObjectStart:
      OpenContainer(false);
      return true;
    case LexToken::Number:
      // The number is typed before Advance(), which may overwrite the lexer's number text.
      TypeNumber(lexer_.NumberText(), lexer_.NumberIsInteger(), number_);
      token_ = number_.token;
      break;
    case LexToken::True:
    case LexToken::False:
      token_ = JsonToken::Boolean;
      boolValue_ = lexer_.Token() == LexToken::True;
      break;
    case LexToken::Null:
      token_ = JsonToken::Null;
      break;
    default:
      return false;
  }
  AfterValue();
  Advance();
  return true;
}

bool JsonReader::Read() {
  if (endOfInput_) return false;
  // After a complete top-level value the next one starts afresh, as in "{} {}".
  if (endOfJson_) {
    endOfJson_ = false;
    expect_ = Expect::Text;
    containers_.clear();
  }
  token_ = JsonToken::None;
  // The first token is scanned here and not in the constructor, so the comment and quote settings
  // can still be changed before the first Read().
  if (!readStarted_) {
    readStarted_ = true;
    if (!lexer_.NextToken()) {
      endOfInput_ = true;
      return false;
    }
  }
  // Commas and colons only change the state and go round again; other tokens return or throw.
  for (;;) {
    const LexToken token = lexer_.Token();
    switch (expect_) {
      case Expect::Text:
        if (token == LexToken::ArrayStart || token == LexToken::ObjectStart) {
          OpenContainer(token == LexToken::ArrayStart);
          return true;
        }
        FailToken();
      case Expect::ArrayFirst:
        if (token == LexToken::ArrayEnd) {
          CloseContainer(true);
          return true;
        }
        // An immediate ']' is taken only in ArrayFirst. After a comma the state is ArrayValue, so
        // "[1,]" fails.
        [[fallthrough]];
      case Expect::ArrayValue:
      case Expect::ObjectValue:
        if (ReadValue()) return true;
        FailToken();
      case Expect::ArrayNext:
        if (token == LexToken::Comma) {
          expect_ = Expect::ArrayValue;
          Advance();
          continue;
        }
        if (token == LexToken::ArrayEnd) {
          CloseContainer(true);
          return true;
        }
        FailToken();
      case Expect::ObjectFirst:
        if (token == LexToken::ObjectEnd) {
          CloseContainer(false);
          return true;
        }
        [[fallthrough]];
      case Expect::ObjectName:
        if (token == LexToken::Quote) {
          ReadString();
          token_ = JsonToken::PropertyName;
          expect_ = Expect::ObjectColon;
          Advance();
          return true;
        }
        FailToken();
      case Expect::ObjectColon:
        if (token == LexToken::Colon) {
          expect_ = Expect::ObjectValue;
          Advance();
          continue;
        }
        FailToken();
      case Expect::ObjectNext:
        if (token == LexToken::Comma) {
          expect_ = Expect::ObjectName;
          Advance();
          continue;
        }
        if (token == LexToken::ObjectEnd) {
          CloseContainer(false);
          return true;
        }
        FailToken();
      case Expect::Done:
        FailToken();
    }
  }
}

}  // namespace TavPlugin::Data::Json
