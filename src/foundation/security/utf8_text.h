#pragma once
// Turns decrypted bytes into text. A wrong key or damaged data yields bytes that are not UTF-8;
// rather than hand such bytes on as a "text" that breaks the JSON writer or the UI later, every
// ill-formed sequence becomes U+FFFD, one per maximal ill-formed subpart (the Unicode
// recommendation, and what the platform decoder our stored texts come from does).

#include <string>

#include "foundation/security/bytes.h"

namespace TavPlugin::Security {

class Utf8Text {
 public:
  static std::string FromBytes(ByteView bytes);
};

}  // namespace TavPlugin::Security
