#pragma once
// The text form of the stored preferences, version 1:
//
//   PlayerPrefs 1
//   s<TAB>key<TAB>text value
//   i<TAB>key<TAB>-42
//   f<TAB>key<TAB>0.1
//   end<TAB>3
//
// One entry a line: the type letter (s string, i 32-bit integer, f float), the key and the
// value, separated by tabs. Keys and texts escape backslash, tab, line feed, carriage return
// and NUL as \\ \t \n \r \0; every other byte stands as it is, so UTF-8 stays readable.
// Integers are decimal; floats are the shortest text that reads back as the same float
// (std::to_chars), never in the locale's format. The closing line gives the number of entries,
// so that a file cut short is recognised as damaged rather than read as fewer preferences.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

using PreferenceValue = std::variant<std::string, int, float>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

std::string FormatPreferences(const PreferenceMap& entries);

struct ParsedPreferences {
  std::optional<PreferenceMap> entries;  // no value when the text is damaged
  std::string error;                     // what is wrong, with its line number
};

// Reads the text; any damage rejects the whole text, since a partly read store could hand out
// a mix of old and default values.
ParsedPreferences ParsePreferences(std::string_view text);

}  // namespace Engine
