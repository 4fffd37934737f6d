#pragma once
// How the file store turns a text file's bytes into UTF-8 text. A byte-order mark names the
// encoding and is dropped: UTF-8 (EF BB BF), UTF-16 little or big endian (FF FE, FE FF) and
// UTF-32 little or big endian (FF FE 00 00, 00 00 FE FF). Without one the bytes are UTF-8.
// Whatever does not decode (ill-formed UTF-8, a lone surrogate, a cut-off last unit) becomes
// U+FFFD, so a damaged file still reads as text the JSON reader and the UI can take.

#include <string>
#include <string_view>

namespace TavPlugin {

std::string DecodeTextFile(std::string_view bytes);

// The same, telling whether anything had to be replaced (the file held bytes that are no text
// in its encoding, which the game's own writers never produce).
struct DecodedText {
  std::string text;
  bool repaired = false;
};
DecodedText DecodeTextFileReporting(std::string_view bytes);

}  // namespace TavPlugin
