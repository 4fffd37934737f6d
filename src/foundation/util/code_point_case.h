#pragma once
// Letter case of single Unicode code points, for comparisons that ignore case one character at a
// time (as an ordinal, case-insensitive search does): no locale's special rules, no changes of
// length (ß stays ß).

namespace TavPlugin::Text {

// The simple upper-case mapping of the code point; the code point itself when it has none.
char32_t ToUpperCodePoint(char32_t code);
// Whether the two code points are equal ignoring case.
bool EqualIgnoringCase(char32_t a, char32_t b);
// Whether the code point is Unicode white space (what a trim removes).
bool IsWhiteSpaceCodePoint(char32_t code);

}  // namespace TavPlugin::Text
