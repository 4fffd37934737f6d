#include "foundation/security/utf8_text.h"

namespace TavPlugin::Security {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct LeadByte {
  std::size_t length;                  // 0: never starts a sequence
  std::uint8_t secondLow, secondHigh;  // the second byte's range, narrower for some leads
};

// Table 3-7 of the Unicode standard: the narrow second-byte ranges keep out overlong forms,
// surrogates and code points above U+10FFFF.
LeadByte Classify(std::uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

std::string Utf8Text::FromBytes(ByteView bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::uint8_t lead = bytes[i];
    if (lead < 0x80) {
      text += static_cast<char>(lead);
      ++i;
      continue;
    }
    LeadByte kind = Classify(lead);
    // Count how far the bytes follow a well-formed sequence; that prefix is the subpart that one
    // replacement character stands for when the sequence breaks off.
    std::size_t valid = kind.length == 0 ? 0 : 1;
    if (valid == 1 && i + 1 < bytes.size() && bytes[i + 1] >= kind.secondLow &&
        bytes[i + 1] <= kind.secondHigh) {
      valid = 2;
      while (valid < kind.length && i + valid < bytes.size() && (bytes[i + valid] & 0xC0) == 0x80)
        ++valid;
    }
    if (kind.length != 0 && valid == kind.length) {
      text.append(AsText(bytes.subspan(i, valid)));
    } else {
      text += kReplacement;
      if (valid == 0) valid = 1;
    }
    i += valid;
  }
  return text;
}

}  // namespace TavPlugin::Security
