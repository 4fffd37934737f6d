/*
 * Turns a file's raw bytes into UTF-8 in one pass: the leading bytes choose a decoder, the mark is
 * cut off, and the rest is rebuilt code point by code point. UTF-16 and UTF-32 go through the
 * loops here, while unmarked or UTF-8 input is handed to Security::Utf8Text. Each path also
 * reports through the repaired flag whether the text differs from what the file held.
 * DecodeTextFile is the same work with that flag thrown away.
 */
#include "foundation/storage/text_file_encoding.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "foundation/json/utf16.h"
#include "foundation/security/bytes.h"
#include "foundation/security/utf8_text.h"

namespace TavPlugin {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The cast matters where plain char is signed: 0xEF would otherwise widen to a negative number,
// fail to match a mark and spill ones into the upper bits of a code unit.
std::uint8_t ByteAt(std::string_view bytes, std::size_t position) {
  return static_cast<std::uint8_t>(bytes[position]);
}

// The size check comes first, so empty or very short input matches no mark and is never read past
// its end.
bool StartsWith(std::string_view bytes, std::initializer_list<std::uint8_t> mark) {
  if (bytes.size() < mark.size()) return false;
  std::size_t position = 0;
  for (std::uint8_t expected : mark) {
    if (ByteAt(bytes, position++) != expected) return false;
  }
  return true;
}

// Reads `width` bytes at `position` as one code unit.
char32_t UnitAt(std::string_view bytes, std::size_t position, std::size_t width, bool bigEndian) {
  char32_t unit = 0;
  for (std::size_t i = 0; i < width; ++i) {
    // Visits the most significant byte first in either order. For a little-endian pair at position
    // 0 that is index 1, then 0, so 3D D8 gives 0xD83D.
    const std::size_t index = bigEndian ? position + i : position + width - 1 - i;
    unit = (unit << 8) | ByteAt(bytes, index);
  }
  return unit;
}

bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian, bool& repaired) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t position = 0;
  while (position + 2 <= bytes.size()) {
    const char32_t unit = UnitAt(bytes, position, 2, bigEndian);
    position += 2;
    // The second half is taken only if two whole bytes remain. When it turns out not to be a low
    // surrogate, position stays put, so that unit is decoded by itself in the next round and not
    // lost.
    if (IsHighSurrogate(unit) && position + 2 <= bytes.size()) {
      const char32_t next = UnitAt(bytes, position, 2, bigEndian);
      if (IsLowSurrogate(next)) {
        position += 2;
        // Each half carries ten bits above 0x10000. For D83D DE00: 0x3D << 10 is 0xF400, plus
        // 0x200 is 0xF600, plus 0x10000 is U+1F600.
        Data::Json::AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
        continue;
      }
    }
    const bool lone = IsHighSurrogate(unit) || IsLowSurrogate(unit);
    repaired = repaired || lone;
    Data::Json::AppendUtf8(text, lone ? kReplacement : unit);
  }
  // One byte is left over when the length is odd; it cannot form a unit, so it becomes a single
  // replacement character.
  if (position < bytes.size()) {
    repaired = true;
    Data::Json::AppendUtf8(text, kReplacement);
  }
  return text;
}

std::string DecodeUtf32(std::string_view bytes, bool bigEndian, bool& repaired) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t position = 0;
  for (; position + 4 <= bytes.size(); position += 4) {
    const char32_t unit = UnitAt(bytes, position, 4, bigEndian);
    // Surrogate values are refused even in pairs, because UTF-32 writes every code point as one
    // unit.
    const bool valid = unit <= 0x10FFFF && !IsHighSurrogate(unit) && !IsLowSurrogate(unit);
    repaired = repaired || !valid;
    Data::Json::AppendUtf8(text, valid ? unit : kReplacement);
  }
  // One to three leftover bytes give one replacement character together, not one each.
  if (position < bytes.size()) {
    repaired = true;
    Data::Json::AppendUtf8(text, kReplacement);
  }
  return text;
}

}  // namespace

DecodedText DecodeTextFileReporting(std::string_view bytes) {
  DecodedText decoded;
  // UTF-32 first: its little-endian mark begins with UTF-16's.
  if (StartsWith(bytes, {0xFF, 0xFE, 0x00, 0x00})) {
    decoded.text = DecodeUtf32(bytes.substr(4), false, decoded.repaired);
  } else if (StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF})) {
    decoded.text = DecodeUtf32(bytes.substr(4), true, decoded.repaired);
  } else if (StartsWith(bytes, {0xFF, 0xFE})) {
    decoded.text = DecodeUtf16(bytes.substr(2), false, decoded.repaired);
  } else if (StartsWith(bytes, {0xFE, 0xFF})) {
    decoded.text = DecodeUtf16(bytes.substr(2), true, decoded.repaired);
  } else {
    // Only the local view is shortened. The comparison below needs it without the mark, or every
    // marked file would count as repaired.
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) bytes.remove_prefix(3);
    decoded.text = Security::Utf8Text::FromBytes(Security::AsBytes(bytes));
    // Well-formed UTF-8 decodes to itself; anything else had a sequence replaced.
    decoded.repaired = decoded.text != bytes;
  }
  return decoded;
}

std::string DecodeTextFile(std::string_view bytes) {
  return DecodeTextFileReporting(bytes).text;
}

}  // namespace TavPlugin
