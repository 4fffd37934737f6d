#pragma once
// The scanner under JsonReader and the document parser: cuts JSON text into lexical tokens. It accepts and
// rejects exactly what the game's texts have always been read with: single-quoted strings and /* */ and
// // comments (both can be switched off), numbers -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]*)?
// ending at white space or before , ] }. The end of the input inside a number, a comment or a
// string ends the input without a token; inside a literal or right after '-', '.', 'e' or a lone
// '0' it is an invalid character U+FFFF. String bodies are scanned only when the parser asks
// (ScanString), so text after a complete document is never looked at beyond its first token.

#include <cstdint>
#include <string>
#include <string_view>

namespace TavPlugin::Data::Json {

enum class LexToken : std::uint8_t {
  ObjectStart,  // {
  ObjectEnd,    // }
  ArrayStart,   // [
  ArrayEnd,     // ]
  Comma,
  Colon,
  Quote,  // the opening quote of a string, double or single
  Number,
  True,
  False,
  Null,
};

// How error messages name a token: a character token by its decimal code ("44"), the others by
// name ("Number").
std::string LexTokenText(LexToken token);

class JsonLexer {
 public:
  // The text must outlive the lexer.
  explicit JsonLexer(std::string_view text) : position_(text.data()), end_(text.data() + text.size()) {}

  void SetAllowComments(bool allow) { allowComments_ = allow; }
  void SetAllowSingleQuotedStrings(bool allow) { allowSingleQuotes_ = allow; }
  bool AllowComments() const { return allowComments_; }
  bool AllowSingleQuotedStrings() const { return allowSingleQuotes_; }

  // Scans the next token; false at the end of the input. Throws JsonException
  // "Invalid character '{0}' in input string" on a character no token can take.
  bool NextToken();
  // NextToken with a shortcut for the token the caller expects: when the next character is that
  // token's own character it is taken without the general dispatch, whose jump is the hardest
  // branch of the scanner to predict. Anything else goes through NextToken.
  template <LexToken expected>
  bool NextTokenExpecting() {
    static_assert(expected <= LexToken::Quote, "a token of one character");
    constexpr char kCharacters[] = {'{', '}', '[', ']', ',', ':', '"'};
    if (position_ != end_ && *position_ == kCharacters[static_cast<int>(expected)]) {
      ++position_;
      token_ = expected;
      if constexpr (expected == LexToken::Quote) quote_ = '"';
      return true;
    }
    return NextToken();
  }
  LexToken Token() const { return token_; }
  // The text of the last Number token.
  std::string_view NumberText() const { return numberText_; }
  // The last Number had neither fraction nor exponent.
  bool NumberIsInteger() const { return numberIsInteger_; }

  // After a Quote token: scans the string body and its closing quote; false when the input ends
  // first. The value stays valid until the next ScanString.
  bool ScanString();
  std::string_view StringValue() const { return stringValue_; }
  // The last string had no escapes: its value is a view into the text, valid as long as that.
  bool StringIsInText() const { return stringInText_; }

 private:
  [[noreturn]] void FailAt(const char* position) const;
  [[noreturn]] void FailAtEnd() const;
  void ExpectWord(std::string_view rest);
  bool ScanNumber();
  bool SkipComment();
  bool ScanEscapedString(const char* bodyStart);

  const char* position_;
  const char* end_;
  LexToken token_ = LexToken::Null;
  char quote_ = '"';
  bool allowComments_ = true;
  bool allowSingleQuotes_ = true;
  std::string_view numberText_;
  bool numberIsInteger_ = true;
  std::string_view stringValue_;
  bool stringInText_ = true;
  std::string buffer_;  // string bodies with escapes
};

}  // namespace TavPlugin::Data::Json
