#include "engine/ui/text_utf8.h"

#include <cstddef>
#include <cstdint>

#include "engine/log.h"

namespace Engine {

namespace {

// The length of the sequence a lead byte starts, 0 for a byte that cannot lead one.
int SequenceLength(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;  // C0 and C1 could only make overlong forms
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t firstBad = std::string_view::npos;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    const int length = SequenceLength(lead);
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
    char32_t code = 0;
    if (valid) {
      code = length == 1 ? lead : static_cast<char32_t>(lead & (0x7F >> length));
      for (int k = 1; k < length && valid; ++k) {
        const auto next = static_cast<std::uint8_t>(text[i + static_cast<std::size_t>(k)]);
        valid = (next & 0xC0) == 0x80;
        code = (code << 6) | (next & 0x3F);
      }
    }
    // Overlong three- and four-byte forms, surrogates and values past the last plane.
    if (valid && ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
                  (code >= 0xD800 && code <= 0xDFFF))) {
      valid = false;
    }
    if (!valid) {
      if (firstBad == std::string_view::npos) firstBad = i;
      out.push_back(kReplacementCharacter);
      // Skip the lead byte and the continuation bytes that follow it, so one broken sequence
      // shows as one replacement character.
      ++i;
      for (int k = 1; k < length && i < text.size() && (static_cast<std::uint8_t>(text[i]) & 0xC0) == 0x80;
           ++k) {
        ++i;
      }
      continue;
    }
    out.push_back(code);
    i += static_cast<std::size_t>(length);
  }
  if (firstBad != std::string_view::npos) {
    Log::Warning("[Text] invalid UTF-8 at byte {} of a {}-byte text; shown as U+FFFD", firstBad, text.size());
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t code : text) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacementCharacter;
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (code >> 6)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (code >> 18)));
      out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  return out;
}

}  // namespace Engine
