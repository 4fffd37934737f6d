#pragma once
// Turns a sequence of write calls into JSON text, compact (no white space at all) or pretty (one
// item a line, tab-indented). Every tree of the document model is written through it, so its
// number and string forms are those of the save file and of everything sent to servers:
// - numbers in en-US; float with 7 and double with 15 significant digits, ".0" appended when the
//   text has neither '.' nor 'E'; NaN and infinities, which no reader accepts, are written as null;
// - strings escape \b \t \n \f \r, '"' and '\\', keep 32..126 as they are ('/' included) and write
//   every other UTF-16 code unit as \uXXXX (upper-case hex), so the text is pure ASCII.
// With validation on (the default) calls that would not form one JSON object or array throw
// JsonException and leave the text written so far in place.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TavPlugin::Data::Json {

class JsonWriter {
 public:
  // Writes into the writer's own buffer; ToString() gives the text.
  JsonWriter();
  // Appends to the caller's string, which must outlive the writer; ToString() gives "".
  explicit JsonWriter(std::string& sink);

  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  // --- options
  bool PrettyPrint() const { return prettyPrint_; }
  void SetPrettyPrint(bool pretty) { prettyPrint_ = pretty; }
  bool Validate() const { return validate_; }
  void SetValidate(bool validate) { validate_ = validate; }
  // Tabs per nesting level (1 by default); changing it rescales the current indentation.
  int IndentValue() const { return indentValue_; }
  void SetIndentValue(int indentValue);

  // --- structure
  void WriteObjectStart();
  void WriteObjectEnd();
  void WriteArrayStart();
  void WriteArrayEnd();
  void WritePropertyName(std::string_view name);

  // --- values
  void Write(bool value);
  void Write(std::int32_t value);
  void Write(std::int64_t value);
  void Write(std::uint64_t value);
  void Write(float value);
  void Write(double value);
  void Write(std::string_view value);
  // Without it a string literal would pick the bool overload.
  void Write(const char* value) { Write(std::string_view(value)); }
  void WriteNull();

  // --- result
  // The text written so far into the own buffer ("" for a writer on a caller's string).
  const std::string& ToString() const;
  // Moves the own buffer's text out (the buffer is left empty); "" for a writer on a caller's string.
  std::string TakeText();
  // Forgets the written structure and empties the own buffer; a caller's string is left alone.
  void Reset();

 private:
  enum class Condition { InArray, InObject, NotAProperty, Property, Value };

  struct Context {
    int count = 0;  // items begun in this container
    bool inArray = false;
    bool inObject = false;
    bool expectingValue = false;  // a property name was written and its value is due
  };

  [[noreturn]] static void Fail(const char* message);
  void CheckCondition(Condition condition);
  void PutNewLine(bool addComma);
  void PutIndent();
  void BeginValue();
  void EndValue() { context_->expectingValue = false; }
  void StartContainer(bool array);
  void EndContainer(char closing);
  void PutString(std::string_view text);

  std::string ownBuffer_;
  std::string* out_;
  std::size_t startSize_ = 0;      // the sink's length when this writer began writing
  std::vector<Context> contexts_;  // the root context at the bottom
  Context* context_;               // contexts_.back()
  bool hasReachedEnd_ = false;
  int indentation_ = 0;
  int indentValue_ = 1;
  bool prettyPrint_ = false;
  bool validate_ = true;
};

}  // namespace TavPlugin::Data::Json
