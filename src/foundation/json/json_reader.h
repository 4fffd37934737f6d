#pragma once
// A pull reader of JSON text: each Read() hands out one JsonToken with its value. A text must be an
// object or an array at the top level, member names need quotes, trailing commas are errors;
// single-quoted strings and /* */ and // comments are accepted. Several top-level texts may
// follow one another; once a top-level value is complete only the next lexical token has been
// looked at, so anything after it that scans as a token is left alone.
//
// Errors are JsonException with one of:
//   "Invalid character '{c}' in input string"  (U+FFFF when the input ends where a character is due)
//   "Invalid token '{t}' in input string"      (a character token by its decimal code, e.g. 44 for a
//                                               comma, else Number, True, False or Null)
//   "Input doesn't evaluate to proper JSON text" (the input ends inside a value)
//   "Input nests deeper than 512 levels"        (instead of exhausting the stack later)
// The reader does not resume after an error.
//
// A text that is a bare number ends inside that number and gives no token at all ("5"); with
// anything after it ("5 ") it fails naming Number, as a top-level value must be a container.

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/json/json_lexer.h"
#include "foundation/json/json_token.h"
#include "foundation/json/number_typing.h"

namespace TavPlugin::Data::Json {

// The value that comes with a reader token: nothing, a bool, an Int (int32), a Long (int64, or
// uint64 above the signed range), a Float, a Double, or the text of a String or PropertyName.
using JsonReaderValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint64_t, float, double, std::string>;

class JsonReader {
 public:
  static constexpr int kMaxDepth = 512;

  // Reads the caller's text, which must outlive the reader.
  explicit JsonReader(std::string_view text);
  // Reads the whole stream into the reader first.
  explicit JsonReader(std::istream& input);

  JsonReader(const JsonReader&) = delete;
  JsonReader& operator=(const JsonReader&) = delete;

  bool AllowComments() const { return lexer_.AllowComments(); }
  void SetAllowComments(bool allow) { lexer_.SetAllowComments(allow); }
  bool AllowSingleQuotedStrings() const { return lexer_.AllowSingleQuotedStrings(); }
  void SetAllowSingleQuotedStrings(bool allow) { lexer_.SetAllowSingleQuotedStrings(allow); }

  // Advances to the next token; false at the end of the input.
  bool Read();
  JsonToken Token() const { return token_; }
  bool EndOfInput() const { return endOfInput_; }
  // The last Read() completed a top-level value.
  bool EndOfJson() const { return endOfJson_; }
  // Ends reading: Read() gives false from now on.
  void Close() { endOfInput_ = true; }

  // --- the value of the current token
  JsonReaderValue Value() const;
  // PropertyName and String; valid until the next Read().
  std::string_view StringValue() const { return lexer_.StringValue(); }
  bool BoolValue() const { return boolValue_; }
  // Int, and Long when not IsUnsigned().
  std::int64_t IntegerValue() const { return number_.integer; }
  // A Long above the signed 64-bit range; UnsignedValue() holds it exactly.
  bool IsUnsigned() const { return number_.isUnsigned; }
  std::uint64_t UnsignedValue() const { return number_.unsignedInteger; }
  float FloatValue() const { return number_.floatValue; }
  double DoubleValue() const { return number_.doubleValue; }
  // Int, Long, Float and Double: the number as the reader typed it.
  const TypedNumber& Number() const { return number_; }

 private:
  enum class Expect : std::uint8_t {
    Text,         // a top-level object or array
    ArrayFirst,   // a value or ']'
    ArrayValue,   // a value, after ','
    ArrayNext,    // ',' or ']'
    ObjectFirst,  // a name or '}'
    ObjectName,   // a name, after ','
    ObjectColon,  // ':'
    ObjectValue,  // a value, after ':'
    ObjectNext,   // ',' or '}'
    Done,         // the top-level value is complete
  };

  [[noreturn]] void FailToken() const;
  void Advance();
  bool ReadValue();
  void ReadString();
  void OpenContainer(bool array);
  void CloseContainer(bool array);
  void AfterValue();

  std::string ownedText_;
  JsonLexer lexer_;
  std::vector<bool> containers_;  // true for an array, innermost last
  Expect expect_ = Expect::Text;
  JsonToken token_ = JsonToken::None;
  bool boolValue_ = false;
  TypedNumber number_;
  bool readStarted_ = false;
  bool endOfInput_ = false;
  bool endOfJson_ = false;
};

}  // namespace TavPlugin::Data::Json
