/*
 * Gives a UTF-16 view of UTF-8 text without building a UTF-16 copy. DecodeUtf8 is the one reader:
 * the length and substring functions step through the text with it, so they agree on where a
 * character ends and how many units it counts. AppendUtf8 is the matching writer, and
 * AppendUtf16Unit joins surrogate halves on top of it.
 */
#include "foundation/json/utf16.h"

#include <limits>

namespace TavPlugin::Data::Json {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

void AppendByte(std::string& out, unsigned value) {
  out += static_cast<char>(static_cast<unsigned char>(value));
}

}  // namespace

// `position` must be below text.size(), as the lead byte is read without a check. Each path moves
// at least one byte forward, so loops over a text end.
char32_t DecodeUtf8(std::string_view text, std::size_t& position) {
  const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byteAt(position);
  if (lead < 0x80) {
    ++position;
    return lead;
  }
  std::size_t length = 0;
  char32_t codePoint = 0;
  unsigned char low = 0x80;  // the allowed range of the second byte rules out overlong forms
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
    // E0 followed by less than A0 would spell a value below 0x800. ED is not narrowed in the same
    // way, which is what lets lone surrogates through.
    if (lead == 0xE0) low = 0xA0;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    // F4 8F BF BF is U+10FFFF, the last code point.
    if (lead == 0xF4) high = 0x8F;
  } else {
    ++position;
    return kReplacement;
  }
  // The length is tested first, so the second byte is not read past the end. A cut-off sequence
  // uses up only its lead byte: E4 B8 at the end of a text gives two replacements.
  if (position + length > text.size() || byteAt(position + 1) < low || byteAt(position + 1) > high) {
    ++position;
    return kReplacement;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(byteAt(position + i))) {
      ++position;
      return kReplacement;
    }
    // Each byte adds six bits: E4 B8 AD goes from 4 to 0x138 to 0x4E2D.
    codePoint = (codePoint << 6) | (byteAt(position + i) & 0x3F);
  }
  position += length;
  return codePoint;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    AppendByte(out, codePoint);
  } else if (codePoint < 0x800) {
    AppendByte(out, 0xC0 | (codePoint >> 6));
    AppendByte(out, 0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    AppendByte(out, 0xE0 | (codePoint >> 12));
    AppendByte(out, 0x80 | ((codePoint >> 6) & 0x3F));
    AppendByte(out, 0x80 | (codePoint & 0x3F));
  } else {
    AppendByte(out, 0xF0 | (codePoint >> 18));
    AppendByte(out, 0x80 | ((codePoint >> 12) & 0x3F));
    AppendByte(out, 0x80 | ((codePoint >> 6) & 0x3F));
    AppendByte(out, 0x80 | (codePoint & 0x3F));
  }
}

void AppendUtf16Unit(std::string& out, char16_t unit) {
  if (unit >= 0xDC00 && unit <= 0xDFFF && out.size() >= 3) {
    const std::size_t start = out.size() - 3;
    const auto b0 = static_cast<unsigned char>(out[start]);
    const auto b1 = static_cast<unsigned char>(out[start + 1]);
    // A second byte of A0..AF marks a high half; low halves have B0..BF and are not joined.
    if (b0 == 0xED && b1 >= 0xA0 && b1 <= 0xAF) {
      const char32_t highUnit =
          0xD000 | ((b1 & 0x3F) << 6) | (static_cast<unsigned char>(out[start + 2]) & 0x3F);
      out.resize(start);
      // ED A0 BD is D83D, and with DE00 it gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      AppendUtf8(out, 0x10000 + ((highUnit - 0xD800) << 10) + (unit - 0xDC00));
      return;
    }
  }
  AppendUtf8(out, unit);
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t position = 0; position < text.size();) {
    units += DecodeUtf8(text, position) >= 0x10000 ? 2 : 1;
  }
  return units;
}

std::string Utf16Substring(std::string_view text, std::size_t start, std::size_t length) {
  // The sum is capped because the overload without a length passes the largest size, which would
  // wrap for any start above 0.
  const std::size_t end = length > std::numeric_limits<std::size_t>::max() - start
                              ? std::numeric_limits<std::size_t>::max()
                              : start + length;
  std::string out;
  std::size_t unit = 0;
  for (std::size_t position = 0; position < text.size() && unit < end;) {
    const std::size_t first = position;
    const char32_t codePoint = DecodeUtf8(text, position);
    if (codePoint < 0x10000) {
      if (unit >= start) out.append(text.substr(first, position - first));  // foreign bytes stay as they were
      ++unit;
      continue;
    }
    const bool takeHigh = unit >= start;
    // The loop condition already keeps the high half before `end`; the low half lies one unit
    // later and needs its own test.
    const bool takeLow = unit + 1 >= start && unit + 1 < end;
    if (takeHigh && takeLow) {
      out.append(text.substr(first, position - first));
    } else if (takeHigh) {
      AppendUtf8(out, 0xD800 + ((codePoint - 0x10000) >> 10));
    } else if (takeLow) {
      AppendUtf8(out, 0xDC00 + ((codePoint - 0x10000) & 0x3FF));
    }
    unit += 2;
  }
  return out;
}

std::string Utf16Substring(std::string_view text, std::size_t start) {
  return Utf16Substring(text, start, std::numeric_limits<std::size_t>::max());
}

}  // namespace TavPlugin::Data::Json
