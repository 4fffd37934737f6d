#pragma once
// Parsers for numbers and booleans held as text (string tokens, preference values), in a given
// culture. They accept what the game's texts have always accepted: surrounding white space
// (space and characters 9 to 13) and a leading '+' or '-'; floating-point text also takes the
// culture's decimal separator, its group separator inside the integer digits, an exponent, and
// the words "NaN", "Infinity" and "-Infinity". Text that does not parse, or lies outside the
// type's range, gives nothing; a floating-point value too small for the type gives zero.

#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/json/number_culture.h"

namespace TavPlugin::Data::Json {

std::optional<std::int32_t> ParseCultureInt32(std::string_view text, const NumberCulture& culture);
std::optional<std::int64_t> ParseCultureInt64(std::string_view text, const NumberCulture& culture);
std::optional<float> ParseCultureFloat(std::string_view text, const NumberCulture& culture);
std::optional<double> ParseCultureDouble(std::string_view text, const NumberCulture& culture);

// "true" or "false" in any letter case, with surrounding white space.
std::optional<bool> ParseBoolText(std::string_view text);

}  // namespace TavPlugin::Data::Json
