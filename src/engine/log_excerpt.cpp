#include "engine/log_excerpt.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace Engine {

namespace {

// The length of the well-formed UTF-8 character at the start of `bytes` and its code point, or
// 0 when it is not one (a stray continuation byte, an overlong form, a surrogate, a cut end).
std::size_t DecodeCharacter(std::string_view bytes, char32_t* codePoint) {
  const auto byte = [&bytes](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  const std::uint8_t lead = byte(0);
  std::size_t length = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    *codePoint = lead;
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(i) & 0x3F);
  }
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallestOfLength[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *codePoint = value;
  return length;
}

// Characters that are valid text but would end the line, steer a terminal or not show at all.
bool IsHidden(char32_t c) {
  return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0xFEFF;
}

}  // namespace

std::string ExcerptForLog(std::string_view bytes, std::size_t limit) {
  std::string out;
  out.reserve(std::min(bytes.size(), limit) + 16);
  std::size_t at = 0;
  while (at < bytes.size()) {
    char32_t c = 0;
    const std::size_t length = DecodeCharacter(bytes.substr(at), &c);
    // A character that would cross the limit is left out whole, so the excerpt stays valid UTF-8.
    if (at + (length == 0 ? 1 : length) > limit) break;
    if (length == 0) {
      out += fmt::format("\\x{:02X}", static_cast<std::uint8_t>(bytes[at]));
      ++at;
      continue;
    }
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (IsHidden(c)) {
          out += fmt::format("\\u{:04X}", static_cast<std::uint32_t>(c));
        } else {
          out.append(bytes.substr(at, length));
        }
    }
    at += length;
  }
  if (at < bytes.size()) out += fmt::format("... ({} bytes)", bytes.size());
  return out;
}

}  // namespace Engine
