/*
 * Builds JSON text piece by piece in its own buffer or in a string the caller supplies. A stack of
 * contexts holds, for each open container, its kind, how many items it has and whether a property
 * name is waiting for its value. An item first goes through CheckCondition(), which counts it and
 * refuses it if it is out of place, then through PutNewLine() and PutIndent(), which use the
 * context, and then its own text is appended. In this order a refused item leaves no text behind.
 */
#include "foundation/json/json_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "foundation/json/byte_scan.h"
#include "foundation/json/general_number_format.h"
#include "foundation/json/json_exception.h"
#include "foundation/json/utf16.h"

namespace TavPlugin::Data::Json {

namespace {

// Bytes copied into a string as they are: printable ASCII except the quote and the backslash.
constexpr std::array<bool, 256> kPlainByte = [] {
  std::array<bool, 256> plain{};
  for (int c = 32; c <= 126; ++c)
    plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

template <typename T>
void AppendInteger(std::string& out, T value) {
  // A 64-bit integer takes at most 20 characters, sign included; to_chars adds no terminator.
  char text[24];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  out.append(text, end);
}

template <typename T>
void AppendFloating(std::string& out, T value) {
  if (!std::isfinite(value)) {
    // The general format would give NaN or Infinity, which no JSON reader (ours included) takes
    // back; null keeps the document readable.
    out.append("null", 4);
    return;
  }
  char text[kGeneralNumberMaxLength + 2];
  std::size_t length = FormatGeneralNumber(text, value, '.');
  bool pointOrExponent = false;
  for (std::size_t i = 0; i < length; ++i)
    pointOrExponent |= text[i] == '.' || text[i] == 'E';
  // A whole number gets ".0" so that it reads back as a number with a fraction: 3 becomes "3.0".
  // The two extra bytes of the buffer are for this.
  if (!pointOrExponent) {
    text[length++] = '.';
    text[length++] = '0';
  }
  out.append(text, length);
}

}  // namespace

JsonWriter::JsonWriter() : out_(&ownBuffer_) {
  contexts_.reserve(16);
  context_ = &contexts_.emplace_back();
}

JsonWriter::JsonWriter(std::string& sink) : out_(&sink), startSize_(sink.size()) {
  contexts_.reserve(16);
  context_ = &contexts_.emplace_back();
}

// Out of line and cold, so that the checks it ends stay small enough to inline.
[[gnu::cold, gnu::noinline]] void JsonWriter::Fail(const char* message) {
  throw JsonException(message);
}

std::string JsonWriter::TakeText() {
  if (out_ != &ownBuffer_) return {};
  std::string text = std::move(ownBuffer_);
  // A moved-from string has unspecified content, so it is cleared. The contexts and the end flag
  // are left alone, unlike in Reset().
  ownBuffer_.clear();
  startSize_ = 0;
  return text;
}

void JsonWriter::SetIndentValue(int indentValue) {
  // Rescales by depth: at indentation 8 with the old value 4 the depth is 2, and a new value of 3
  // gives 6. An old value of 0 would divide by zero.
  if (indentValue_ != 0) indentation_ = indentation_ / indentValue_ * indentValue;
  indentValue_ = indentValue;
}

const std::string& JsonWriter::ToString() const {
  static const std::string empty;
  return out_ == &ownBuffer_ ? ownBuffer_ : empty;
}

void JsonWriter::Reset() {
  hasReachedEnd_ = false;
  contexts_.clear();
  context_ = &contexts_.emplace_back();
  indentation_ = 0;
  if (out_ == &ownBuffer_) ownBuffer_.clear();
  // A caller's sink keeps its text, and the next document starts behind it.
  startSize_ = out_->size();
}

void JsonWriter::CheckCondition(Condition condition) {
  Context& context = *context_;
  // A value that follows a property name belongs to an item already counted. The count is kept
  // without validation too, because the commas depend on it.
  if (!context.expectingValue) ++context.count;
  if (!validate_) return;
  if (hasReachedEnd_) Fail("A complete JSON symbol has already been written");
  switch (condition) {
    case Condition::InArray:
      if (!context.inArray) Fail("Can't close an array here");
      break;
    case Condition::InObject:
      if (!context.inObject || context.expectingValue) Fail("Can't close an object here");
      break;
    case Condition::NotAProperty:
      if (context.inObject && !context.expectingValue) Fail("Expected a property");
      break;
    case Condition::Property:
      if (!context.inObject || context.expectingValue) Fail("Can't add a property here");
      break;
    case Condition::Value:
      if (!context.inArray && (!context.inObject || !context.expectingValue)) {
        Fail("Can't add a value here");
      }
      break;
  }
}

void JsonWriter::PutNewLine(bool addComma) {
  const Context& context = *context_;
  if (context.expectingValue) return;
  // CheckCondition() has already counted this item, so the first one sees 1 and gets no comma, the
  // second sees 2 and gets one.
  if (addComma && context.count > 1) *out_ += ',';
  if (prettyPrint_ && out_->size() > startSize_) *out_ += '\n';
}

void JsonWriter::PutIndent() {
  // Without validation, surplus closes can take indentation_ below zero, which the cast would turn
  // into a huge count.
  if (prettyPrint_ && !context_->expectingValue && indentation_ > 0) {
    out_->append(static_cast<std::size_t>(indentation_), '\t');
  }
}

void JsonWriter::BeginValue() {
  CheckCondition(Condition::Value);
  PutNewLine(true);
  PutIndent();
}

void JsonWriter::StartContainer(bool array) {
  CheckCondition(Condition::NotAProperty);
  // These two calls still work on the parent's context, so they come before the push.
  PutNewLine(true);
  PutIndent();
  *out_ += array ? '[' : '{';
  Context context;
  context.inArray = array;
  context.inObject = !array;
  // The push may reallocate contexts_, so context_ is taken from its result.
  context_ = &contexts_.emplace_back(context);
  if (prettyPrint_) indentation_ += indentValue_;
}

void JsonWriter::EndContainer(char closing) {
  CheckCondition(closing == ']' ? Condition::InArray : Condition::InObject);
  PutNewLine(false);
  // Without validation a stray close must not pop the root context.
  if (contexts_.size() > 1) contexts_.pop_back();
  context_ = &contexts_.back();
  if (contexts_.size() == 1) {
    hasReachedEnd_ = true;
  } else {
    // Cleared before PutIndent(), which would otherwise skip the indentation of the closing
    // character when the container was a property's value.
    context_->expectingValue = false;
  }
  if (prettyPrint_) indentation_ -= indentValue_;
  PutIndent();
  *out_ += closing;
}

void JsonWriter::WriteObjectStart() {
  StartContainer(false);
}
void JsonWriter::WriteObjectEnd() {
  EndContainer('}');
}
void JsonWriter::WriteArrayStart() {
  StartContainer(true);
}
void JsonWriter::WriteArrayEnd() {
  EndContainer(']');
}

void JsonWriter::WritePropertyName(std::string_view name) {
  CheckCondition(Condition::Property);
  PutNewLine(true);
  PutIndent();
  PutString(name);
  if (prettyPrint_) {
    out_->append(": ", 2);
  } else {
    *out_ += ':';
  }
  // Set last, so that the comma and indentation treat the name as a new item, while its value then
  // follows on the same line.
  context_->expectingValue = true;
}

void JsonWriter::Write(bool value) {
  BeginValue();
  *out_ += value ? "true" : "false";
  EndValue();
}

void JsonWriter::Write(std::int32_t value) {
  BeginValue();
  AppendInteger(*out_, value);
  EndValue();
}

void JsonWriter::Write(std::int64_t value) {
  BeginValue();
  AppendInteger(*out_, value);
  EndValue();
}

void JsonWriter::Write(std::uint64_t value) {
  BeginValue();
  AppendInteger(*out_, value);
  EndValue();
}

void JsonWriter::Write(float value) {
  BeginValue();
  AppendFloating(*out_, value);
  EndValue();
}

void JsonWriter::Write(double value) {
  BeginValue();
  AppendFloating(*out_, value);
  EndValue();
}

void JsonWriter::Write(std::string_view value) {
  BeginValue();
  PutString(value);
  EndValue();
}

void JsonWriter::WriteNull() {
  BeginValue();
  *out_ += "null";
  EndValue();
}

// Text goes through a small stack buffer: escapes and short runs then cost plain stores instead
// of one append call each.
void JsonWriter::PutString(std::string_view text) {
  constexpr std::size_t kBufferSize = 512;
  constexpr std::size_t kLongestStep = 12;  // two \uXXXX escapes
  char buffer[kBufferSize];
  std::size_t used = 0;
  std::string& out = *out_;
  const auto flushIfFull = [&](std::size_t room) {
    // Room is made before each step: at 500 used bytes 12 more still fit, at 501 the buffer is
    // emptied first.
    if (used + room > kBufferSize) {
      out.append(buffer, used);
      used = 0;
    }
  };
  const auto putEscape = [&](char32_t unit) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    buffer[used] = '\\';
    buffer[used + 1] = 'u';
    buffer[used + 2] = kHex[(unit >> 12) & 0xF];
    buffer[used + 3] = kHex[(unit >> 8) & 0xF];
    buffer[used + 4] = kHex[(unit >> 4) & 0xF];
    buffer[used + 5] = kHex[unit & 0xF];
    used += 6;
  };
  const auto putPair = [&](char first, char second) {
    buffer[used] = first;
    buffer[used + 1] = second;
    used += 2;
  };
  buffer[used++] = '"';
  const char* data = text.data();
  std::size_t i = 0;
  while (i < text.size()) {
    flushIfFull(kLongestStep);
    // Eight plain bytes go at once; the size test keeps the load within the text, and a shorter
    // tail goes byte by byte.
    if (i + 8 <= text.size()) {
      const std::uint64_t word = Detail::LoadWord(data + i);
      if (!Detail::HasNonPlainByte(word)) {
        std::memcpy(buffer + used, &word, 8);
        used += 8;
        i += 8;
        continue;
      }
    }
    const auto byte = static_cast<unsigned char>(data[i]);
    if (kPlainByte[byte]) {
      buffer[used++] = static_cast<char>(byte);
      ++i;
      continue;
    }
    switch (byte) {
      case '\b':
        putPair('\\', 'b');
        ++i;
        break;
      case '\t':
        putPair('\\', 't');
        ++i;
        break;
      case '\n':
        putPair('\\', 'n');
        ++i;
        break;
      case '\f':
        putPair('\\', 'f');
        ++i;
        break;
      case '\r':
        putPair('\\', 'r');
        ++i;
        break;
      case '"':
        putPair('\\', '"');
        ++i;
        break;
      case '\\':
        putPair('\\', '\\');
        ++i;
        break;
      default:
        if (byte < 0x80) {
          putEscape(byte);
          ++i;
        } else {
          // DecodeUtf8() moves i past the character, so there is no increment here.
          const char32_t codePoint = DecodeUtf8(text, i);
          if (codePoint >= 0x10000) {
            // A character beyond 16 bits is split into a surrogate pair: U+1F600 less 0x10000 is
            // 0xF600, whose upper part 0x3D gives D83D and whose lower ten bits 0x200 give DE00.
            putEscape(0xD800 + ((codePoint - 0x10000) >> 10));
            putEscape(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
          } else {
            putEscape(codePoint);
          }
        }
        break;
    }
  }
  // The last step may have filled the buffer to exactly 512 bytes.
  flushIfFull(1);
  buffer[used++] = '"';
  out.append(buffer, used);
}

}  // namespace TavPlugin::Data::Json
