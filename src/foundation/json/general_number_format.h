#pragma once
// The "general" number text of the game's stored data: a float keeps 7 significant digits and a
// double 15, rounded half away from zero; fixed notation while the decimal exponent lies between
// -5 and the digit count (both exclusive), else "1.5E-06" / "1E+07" (sign always, two exponent
// digits at least); no trailing zeros. Non-finite values give "NaN", "Infinity" and "-Infinity",
// zero of either sign "0". Only the decimal separator varies between cultures.
// One exception: the doubles from 1.7976931348623151e308 up to the largest would round to
// 1.79769313486232E+308, a text above the double range that no reader takes back as a double;
// they give 1.79769313486231E+308, cut rather than rounded.

#include <cstddef>
#include <string>

namespace TavPlugin::Data::Json {

inline constexpr int kFloatSignificantDigits = 7;
inline constexpr int kDoubleSignificantDigits = 15;

// Into a caller's buffer of at least kGeneralNumberMaxLength characters; returns the length.
inline constexpr std::size_t kGeneralNumberMaxLength = 32;
std::size_t FormatGeneralNumber(char* out, float value, char decimalSeparator);
std::size_t FormatGeneralNumber(char* out, double value, char decimalSeparator);

void AppendGeneralNumber(std::string& out, float value, char decimalSeparator);
void AppendGeneralNumber(std::string& out, double value, char decimalSeparator);

std::string FormatGeneralNumber(float value, char decimalSeparator);
std::string FormatGeneralNumber(double value, char decimalSeparator);

}  // namespace TavPlugin::Data::Json
