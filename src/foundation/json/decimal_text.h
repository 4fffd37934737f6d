#pragma once
// Conversion of plain decimal number text ("-12.5e3": optional '-', digits, optional fraction and
// exponent, nothing else) to the nearest float or double, without any locale.

#include <optional>
#include <string_view>

namespace TavPlugin::Data::Json {

// The nearest value; a value too small for the type gives zero of its sign, one too large (or
// text that is not a whole decimal number) gives nothing.
std::optional<float> ParseDecimalFloat(std::string_view text);
std::optional<double> ParseDecimalDouble(std::string_view text);

}  // namespace TavPlugin::Data::Json
