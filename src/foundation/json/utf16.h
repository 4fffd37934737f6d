#pragma once
// Text is UTF-8 in std::string everywhere, but the game's stored formats count and escape text in
// UTF-16 code units. These helpers give that view. A lone surrogate (from a "\uD800" escape
// without its partner) is kept as its three-byte form (ED A0..BF xx), so it survives a round trip;
// bytes that are not UTF-8 read as U+FFFD, one byte each.

#include <cstddef>
#include <string>
#include <string_view>

namespace TavPlugin::Data::Json {

// Decodes the character at `position` and moves `position` past it.
char32_t DecodeUtf8(std::string_view text, std::size_t& position);

// Appends one code point (surrogates included) in UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

// Appends one UTF-16 code unit; a low surrogate right after a high surrogate joins it into one
// four-byte character, as the two units form one character in UTF-16.
void AppendUtf16Unit(std::string& out, char16_t unit);

// The length of the text in UTF-16 code units (a character beyond U+FFFF counts two).
std::size_t Utf16Length(std::string_view text);

// The code units [start, start + length) of the text, both clamped to the text. A character
// beyond U+FFFF cut in half leaves its surrogate half in the result.
std::string Utf16Substring(std::string_view text, std::size_t start, std::size_t length);
std::string Utf16Substring(std::string_view text, std::size_t start);

}  // namespace TavPlugin::Data::Json
