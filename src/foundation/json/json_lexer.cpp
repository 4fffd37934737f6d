/*
 * Cuts JSON text into tokens on demand, moving position_ toward end_. NextToken() skips spaces and
 * comments and reports one token; numbers are scanned whole, but for a string it reports only the
 * opening quote, and the caller must then call ScanString() to read the body. A result of false
 * means that the input ended, while a misplaced character throws a JsonException.
 */
#include "foundation/json/json_lexer.h"

#include "foundation/json/byte_scan.h"
#include "foundation/json/json_exception.h"
#include "foundation/json/utf16.h"

namespace TavPlugin::Data::Json {

namespace {

// The range from tab to carriage return also takes in vertical tab and form feed.
bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

[[noreturn]] void ThrowInvalidCharacter(std::string_view character) {
  std::string message = "Invalid character '";
  message.append(character).append("' in input string");
  throw JsonException(message);
}

}  // namespace

// Punctuation is given as the decimal code of its character, such as 123 for an opening brace; the
// other tokens are given by name.
std::string LexTokenText(LexToken token) {
  switch (token) {
    case LexToken::ObjectStart:
      return "123";
    case LexToken::ObjectEnd:
      return "125";
    case LexToken::ArrayStart:
      return "91";
    case LexToken::ArrayEnd:
      return "93";
    case LexToken::Comma:
      return "44";
    case LexToken::Colon:
      return "58";
    case LexToken::Quote:
      return "34";
    case LexToken::Number:
      return "Number";
    case LexToken::True:
      return "True";
    case LexToken::False:
      return "False";
    case LexToken::Null:
      return "Null";
  }
  return "None";
}

// Decodes a whole UTF-8 character, so that the message does not quote a lone byte of a longer
// sequence. The position must lie before end_; the end of the input has its own function below.
void JsonLexer::FailAt(const char* position) const {
  const std::string_view rest(position, static_cast<std::size_t>(end_ - position));
  std::size_t length = 0;
  std::string character;
  AppendUtf8(character, DecodeUtf8(rest, length));
  ThrowInvalidCharacter(character);
}

// The end of the input reads as the character U+FFFF where a character is required.
void JsonLexer::FailAtEnd() const {
  ThrowInvalidCharacter("\xEF\xBF\xBF");
}

// Leaves token_ unchanged when it returns false, so callers must look at the result first.
bool JsonLexer::NextToken() {
  for (;;) {
    while (position_ != end_ && IsSpace(*position_))
      ++position_;
    if (position_ == end_) return false;
    switch (*position_) {
      case '{':
        token_ = LexToken::ObjectStart;
        ++position_;
        return true;
      case '}':
        token_ = LexToken::ObjectEnd;
        ++position_;
        return true;
      case '[':
        token_ = LexToken::ArrayStart;
        ++position_;
        return true;
      case ']':
        token_ = LexToken::ArrayEnd;
        ++position_;
        return true;
      case ',':
        token_ = LexToken::Comma;
        ++position_;
        return true;
      case ':':
        token_ = LexToken::Colon;
        ++position_;
        return true;
      case '"':
        token_ = LexToken::Quote;
        // Remembered so that only the same mark closes the string: an apostrophe inside double
        // quotes is plain text.
        quote_ = '"';
        ++position_;
        return true;
      case '\'':
        if (!allowSingleQuotes_) FailAt(position_);
        token_ = LexToken::Quote;
        quote_ = '\'';
        ++position_;
        return true;
      case 't':
        ++position_;
        // The first letter is already consumed, so only the rest of the word is compared. Whatever
        // follows the word is left to the next call.
        ExpectWord("rue");
        token_ = LexToken::True;
        return true;
      case 'f':
        ++position_;
        ExpectWord("alse");
        token_ = LexToken::False;
        return true;
      case 'n':
        ++position_;
        ExpectWord("ull");
        token_ = LexToken::Null;
        return true;
      case '/':
        if (!allowComments_) FailAt(position_);
        // False means that the text ended inside the comment, so there is no token to give.
        // Otherwise the loop starts again, since more spaces or comments may follow.
        if (!SkipComment()) return false;
        continue;
      default:
        if (*position_ == '-' || IsDigit(*position_)) return ScanNumber();
        FailAt(position_);
    }
  }
}

void JsonLexer::ExpectWord(std::string_view rest) {
  for (const char expected : rest) {
    if (position_ == end_) FailAtEnd();
    if (*position_ != expected) FailAt(position_);
    ++position_;
  }
}

// Expects position_ on the first slash. Returns false when the input ends before the comment does,
// which includes a line comment with no newline after it.
bool JsonLexer::SkipComment() {
  ++position_;  // the first '/'
  if (position_ == end_) FailAtEnd();
  if (*position_ == '/') {
    while (position_ != end_ && *position_ != '\n')
      ++position_;
    if (position_ == end_) return false;
    ++position_;
    return true;
  }
  if (*position_ != '*') FailAt(position_);
  ++position_;
  // Each round consumes a whole run of stars before testing for the slash, so a comment that ends
  // in several stars still closes.
  for (;;) {
    while (position_ != end_ && *position_ != '*')
      ++position_;
    while (position_ != end_ && *position_ == '*')
      ++position_;
    if (position_ == end_) return false;
    if (*position_ == '/') {
      ++position_;
      return true;
    }
  }
}

// Scans with a local pointer and moves position_ only once the outcome is known. A number needs a
// character after it: digits that run into the end of the input give false, as "5" does.
bool JsonLexer::ScanNumber() {
  const char* start = position_;
  const char* p = position_;
  numberIsInteger_ = true;
  // Moving to end_ makes later NextToken() calls return false too.
  const auto endsInside = [this] {
    position_ = end_;
    return false;
  };
  if (*p == '-') {
    ++p;
    if (p == end_) FailAtEnd();
    if (!IsDigit(*p)) FailAt(p);
  }
  // No digit may follow a leading zero: in "01" the scan stops at the 1, which the check of the
  // following character rejects.
  if (*p == '0') {
    ++p;
    if (p == end_) FailAtEnd();
  } else {
    while (p != end_ && IsDigit(*p))
      ++p;
    if (p == end_) return endsInside();
  }
  if (*p == '.') {
    numberIsInteger_ = false;
    ++p;
    if (p == end_) FailAtEnd();
    if (!IsDigit(*p)) FailAt(p);
    while (p != end_ && IsDigit(*p))
      ++p;
    if (p == end_) return endsInside();
  }
  if (*p == 'e' || *p == 'E') {
    numberIsInteger_ = false;
    ++p;
    if (p == end_) FailAtEnd();
    if (!IsDigit(*p) && *p != '+' && *p != '-') FailAt(p);
    ++p;
    while (p != end_ && IsDigit(*p))
      ++p;
    if (p == end_) return endsInside();
  }
  numberText_ = std::string_view(start, static_cast<std::size_t>(p - start));
  // A space is consumed along with the number, whereas a comma or closing bracket stays, because
  // it is the next token. Anything else is an error, such as the colon in "12:".
  if (IsSpace(*p)) {
    position_ = p + 1;
  } else if (*p == ',' || *p == ']' || *p == '}') {
    position_ = p;
  } else {
    FailAt(p);
  }
  token_ = LexToken::Number;
  return true;
}

// Must follow a Quote token, with position_ on the first byte of the body. A string without
// escapes is taken directly from the input; the first backslash hands over to ScanEscapedString().
bool JsonLexer::ScanString() {
  const char quote = quote_;
  const char* p = position_;
  // Tests eight bytes at a time for the quote or a backslash. The length check keeps the load
  // inside the input, and the byte loop below handles a shorter tail.
  while (end_ - p >= 8) {
    const std::uint64_t word = Detail::LoadWord(p);
    const std::uint64_t stops =
        Detail::HasByte(word, static_cast<unsigned char>(quote)) | Detail::HasByte(word, '\\');
    if (stops != 0) {
      p += Detail::FirstMarkedByte(stops);
      break;
    }
    p += 8;
  }
  while (p != end_ && *p != quote && *p != '\\')
    ++p;
  if (p == end_) {
    position_ = end_;
    return false;
  }
  if (*p == quote) {
    stringValue_ = std::string_view(position_, static_cast<std::size_t>(p - position_));
    // Tells whether the value came straight from the input or was built in buffer_.
    stringInText_ = true;
    position_ = p + 1;
    return true;
  }
  return ScanEscapedString(position_);
}

bool JsonLexer::ScanEscapedString(const char* bodyStart) {
  const char quote = quote_;
  const char* p = position_;
  while (*p != '\\')
    ++p;  // ScanString stopped at this backslash
  // Copies the plain text before the first escape and drops what an earlier string left in
  // buffer_.
  buffer_.assign(bodyStart, p);
  // Each round handles one escape and then the plain run after it, up to the closing quote or the
  // next backslash.
  for (;;) {
    ++p;  // the backslash
    if (p == end_) FailAtEnd();
    const char escaped = *p++;
    switch (escaped) {
      case '"':
      case '\'':
      case '/':
      case '\\':
        buffer_ += escaped;
        break;
      case 'b':
        buffer_ += '\b';
        break;
      case 'f':
        buffer_ += '\f';
        break;
      case 'n':
        buffer_ += '\n';
        break;
      case 'r':
        buffer_ += '\r';
        break;
      case 't':
        buffer_ += '\t';
        break;
      case 'u': {
        unsigned unit = 0;
        // Builds the code unit from four hex digits: 0041 goes through 0, 0 and 4 to 65, the
        // letter A. Input that ends among the digits returns false, unlike an end right after the
        // backslash, which throws.
        for (int digit = 0; digit < 4; ++digit, ++p) {
          if (p == end_) {
            position_ = end_;
            return false;
          }
          const int value = HexValue(*p);
          if (value < 0) FailAt(p);
          unit = unit * 16 + static_cast<unsigned>(value);
        }
        AppendUtf16Unit(buffer_, static_cast<char16_t>(unit));
        break;
      }
      default:
        // The pointer has already passed the escaped character, so one step back names the right
        // one.
        FailAt(p - 1);
    }
    const char* run = p;
    while (p != end_ && *p != quote && *p != '\\')
      ++p;
    if (p == end_) {
      position_ = end_;
      return false;
    }
    buffer_.append(run, p);
    if (*p == quote) {
      stringValue_ = buffer_;
      stringInText_ = false;
      position_ = p + 1;
      return true;
    }
  }
}

}  // namespace TavPlugin::Data::Json
