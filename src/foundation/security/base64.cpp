/*
 * Encodes bytes three at a time into four characters, and decodes in a single pass that collects
 * four characters into a 24-bit group before writing up to three bytes. Both directions derive
 * from one alphabet string, the decode table being built from it at compile time, so they cannot
 * drift apart. The decoder stops at the first error and reports a reason with an offset, or a
 * length error at the end.
 */
#include "foundation/security/base64.h"

#include <array>

namespace TavPlugin::Security {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kNotInAlphabet = -1;

// Inverts kAlphabet: 'A' maps to 0 and '/' to 63, and the rest, "=" and white space included,
// stays kNotInAlphabet. The index is cast to unsigned char because a plain char may be negative.
constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
  std::array<std::int8_t, 256> table{};
  table.fill(kNotInAlphabet);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  }
  return table;
}
constexpr std::array<std::int8_t, 256> kDecodeTable = MakeDecodeTable();

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::optional<Bytes> Fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::string Base64::Encode(ByteView bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // "foo" is 0x666F6F, which splits into the 6-bit values 25, 38, 61 and 47: "Zm9v".
    std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += kAlphabet[(group >> 6) & 63];
    text += kAlphabet[group & 63];
  }
  std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // One or two bytes are left, and the missing ones count as zero bits: "f" gives 0x660000,
    // values 25 and 32, so "Zg==".
    std::uint32_t group = std::uint32_t{bytes[i]} << 16;
    if (rest == 2) group |= std::uint32_t{bytes[i + 1]} << 8;
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

std::optional<Bytes> Base64::Decode(std::string_view text, std::string* error) {
  Bytes bytes;
  bytes.reserve(text.size() / 4 * 3);
  std::uint32_t group = 0;
  int inGroup = 0;     // characters of the current group of four, padding included
  int padding = 0;     // "=" seen so far; once there is one, only "=" may complete the group
  bool ended = false;  // a padded group closes the text: nothing but white space may follow

  for (std::size_t offset = 0; offset < text.size(); ++offset) {
    char c = text[offset];
    if (IsWhiteSpace(c)) continue;
    if (ended) return Fail(error, "data after the padding at offset " + std::to_string(offset));
    if (c == '=') {
      // One character carries 6 bits, less than a byte, so padding can only stand third or fourth
      // in a group.
      if (inGroup < 2) return Fail(error, "misplaced padding at offset " + std::to_string(offset));
      ++padding;
    } else {
      std::int8_t value = kDecodeTable[static_cast<unsigned char>(c)];
      if (value == kNotInAlphabet)
        return Fail(error, "invalid character at offset " + std::to_string(offset));
      if (padding > 0) return Fail(error, "data after the padding at offset " + std::to_string(offset));
      // The four places shift by 18, 12, 6 and 0; padding adds nothing and leaves its bits zero.
      group |= static_cast<std::uint32_t>(value) << (6 * (3 - inGroup));
    }
    if (++inGroup < 4) continue;

    // The casts keep the low 8 bits. For "QR==" the group is 0x411000: 0x41 is written and the
    // leftover 0x1000 is dropped unchecked.
    bytes.push_back(static_cast<std::uint8_t>(group >> 16));
    if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
    if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(group));
    ended = padding > 0;
    // Must be cleared, as the next characters are ORed into it.
    group = 0;
    inGroup = 0;
  }
  // Empty or all-white text arrives here with no open group and decodes to no bytes.
  if (inGroup != 0) return Fail(error, "length is not a multiple of four (missing padding)");
  return bytes;
}

}  // namespace TavPlugin::Security
