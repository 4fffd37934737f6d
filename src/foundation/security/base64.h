#pragma once
// Base64 with the standard alphabet and "=" padding (RFC 4648, section 4).
//
// Encoding never breaks lines. Decoding is what stored cipher texts need: white space (space,
// tab, CR, LF) is skipped anywhere, so a text wrapped or indented by hand still reads, but
// padding is required, so a truncated text is refused instead of silently losing its tail.
// Like the platform decoder our stored texts were first written for, the unused low bits of
// the last character are not checked ("QR==" reads as "A").

#include <optional>
#include <string>
#include <string_view>

#include "foundation/security/bytes.h"

namespace TavPlugin::Security {

class Base64 {
 public:
  static std::string Encode(ByteView bytes);
  static std::string Encode(std::string_view text) { return Encode(AsBytes(text)); }

  // Empty when the text is not valid Base64; the reason then goes to *error when given.
  // It never contains the text itself, which is often cipher text worth keeping out of logs.
  static std::optional<Bytes> Decode(std::string_view text, std::string* error = nullptr);
  static std::optional<Bytes> Decode(ByteView text, std::string* error = nullptr) {
    return Decode(AsText(text), error);
  }
};

}  // namespace TavPlugin::Security
