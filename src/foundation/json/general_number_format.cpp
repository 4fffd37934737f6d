#include "foundation/json/general_number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace TavPlugin::Data::Json {

namespace {

// Enough for the tie check below: precision + 41 digits.
constexpr int kMaxDigits = 64;

struct DecimalDigits {
  char digits[kMaxDigits];
  int count = 0;
  int exponent = 0;  // the decimal exponent of the first digit
};

// Splits the scientific text of std::to_chars ("d.ddde+XX" or "de-XX") into digits and exponent.
DecimalDigits SplitScientific(const char* first, const char* last) {
  DecimalDigits result;
  const char* p = first;
  for (; p != last && *p != 'e'; ++p) {
    if (*p != '.' && result.count < kMaxDigits) result.digits[result.count++] = *p;
  }
  if (p != last) std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, last, result.exponent);
  return result;
}

void TrimTrailingZeros(DecimalDigits& value) {
  while (value.count > 1 && value.digits[value.count - 1] == '0')
    --value.count;
}

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double PowerOfTen(int exponent) {
  return exponent >= 0 ? kPowersOfTen[exponent] : 1.0 / kPowersOfTen[-exponent];
}

// True when the short digits lie closer to the value than half a step of the precision grid, so
// that they are the value rounded to that precision (no tie possible). The check runs in double,
// where a float and digits of up to 7 places are exact or nearly so; a margin covers the rest.
bool WithinHalfStep(double magnitude, const DecimalDigits& value, int precision) {
  double mantissa = 0;
  for (int i = 0; i < value.count; ++i)
    mantissa = mantissa * 10 + (value.digits[i] - '0');
  const int scale = value.exponent - (value.count - 1);
  // Digits rounded up to a power of ten ("1E+01" for 9.9999996) sit on a coarser grid than the
  // value itself; take the finer one.
  const int stepScale =
      value.exponent - (precision - 1) - (value.count == 1 && value.digits[0] == '1' ? 1 : 0);
  if (scale < -22 || scale > 22 || stepScale < -22 || stepScale > 22) return false;
  const double shortValue = scale >= 0 ? mantissa * kPowersOfTen[scale] : mantissa / kPowersOfTen[-scale];
  return std::fabs(magnitude - shortValue) < 0.5 * PowerOfTen(stepScale) * (1 - 1e-9);
}

// Rounds a positive finite value to `precision` significant digits, halves away from zero (the
// rule of the texts the game has always written; std::to_chars alone would round halves to even).
template <typename T>
DecimalDigits RoundSignificant(T magnitude, int precision) {
  char text[128];
  // The shortest round-trip digits are already the answer when they are no longer than the
  // precision and lie within half a step of the precision grid. For normal doubles at 15 digits
  // their spacing guarantees it; for normal floats it holds below a leading digit of 8 and is
  // checked above that. A lone "1" may be a value just below that power of ten (9.99999944e27
  // has the shortest digits 1e28), whose leading digit is really a 9: checked as well.
  auto shortest = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
  DecimalDigits value = SplitScientific(text, shortest.ptr);
  const bool mayBeBelowAPowerOfTen = value.count == 1 && value.digits[0] == '1';
  // Subnormal values are spaced more coarsely than their digits suggest: never short-cut them.
  if (std::isnormal(magnitude) && value.count <= precision &&
      (sizeof(T) == sizeof(double) || (value.digits[0] <= '7' && !mayBeBelowAPowerOfTen) ||
       WithinHalfStep(magnitude, value, precision))) {
    TrimTrailingZeros(value);
    return value;
  }

  const double wide = static_cast<double>(magnitude);  // exact: same decimal expansion
  auto rounded = std::to_chars(text, text + sizeof text, wide, std::chars_format::scientific, precision);
  value = SplitScientific(text, rounded.ptr);
  if (value.digits[precision] == '5') {
    // Possibly an exact half: look further so that ties go up and near-ties go their own way.
    rounded = std::to_chars(text, text + sizeof text, wide, std::chars_format::scientific, precision + 40);
    value = SplitScientific(text, rounded.ptr);
  }
  const bool up = value.digits[precision] >= '5';
  value.count = precision;
  if (up) {
    int i = precision - 1;
    while (i >= 0 && value.digits[i] == '9')
      value.digits[i--] = '0';
    if (i >= 0) {
      ++value.digits[i];
    } else {
      value.digits[0] = '1';
      ++value.exponent;
    }
  }
  TrimTrailingZeros(value);
  return value;
}

// The largest doubles (1.7976931348623151e308 up to the maximum) round at 15 digits to
// 1.79769313486232E+308, which lies above the maximum: a reader overflows on that text instead of
// getting a double back. They take the largest 15-digit text within the range instead, one step
// lower, so that every finite double that is written reads back as a double.
template <typename T>
void KeepWithinTheRange(DecimalDigits& rounded, int precision) {
  if (rounded.exponent != std::numeric_limits<T>::max_exponent10) return;
  char text[128];
  const auto end = std::to_chars(text, text + sizeof text, std::numeric_limits<T>::max(),
                                 std::chars_format::scientific, precision + 5);
  DecimalDigits largest = SplitScientific(text, end.ptr);
  largest.count = precision;  // cut, not rounded: below the maximum
  TrimTrailingZeros(largest);
  const std::string_view digits(rounded.digits, static_cast<std::size_t>(rounded.count));
  if (digits > std::string_view(largest.digits, static_cast<std::size_t>(largest.count))) rounded = largest;
}

// Writes the text into `out` (room for 32 characters) and returns its length.
template <typename T>
std::size_t FormatGeneral(char* out, T value, int precision, char decimalSeparator) {
  const auto put = [out](std::size_t at, std::string_view text) {
    text.copy(out + at, text.size());
    return at + text.size();
  };
  if (std::isnan(value)) return put(0, "NaN");
  if (std::isinf(value)) return put(0, value < 0 ? "-Infinity" : "Infinity");
  if (value == 0) return put(0, "0");
  std::size_t n = 0;
  if (value < 0) out[n++] = '-';
  DecimalDigits d = RoundSignificant(std::fabs(value), precision);
  KeepWithinTheRange<T>(d, precision);
  const int e = d.exponent;
  const auto digits = [&d](int from, int to) {
    return std::string_view(d.digits + from, static_cast<std::size_t>(to - from));
  };
  if (e > -5 && e < precision) {
    if (e >= 0) {
      const int integerDigits = e + 1;
      if (d.count <= integerDigits) {
        n = put(n, digits(0, d.count));
        for (int i = d.count; i < integerDigits; ++i)
          out[n++] = '0';
      } else {
        n = put(n, digits(0, integerDigits));
        out[n++] = decimalSeparator;
        n = put(n, digits(integerDigits, d.count));
      }
    } else {
      out[n++] = '0';
      out[n++] = decimalSeparator;
      for (int i = 0; i < -e - 1; ++i)
        out[n++] = '0';
      n = put(n, digits(0, d.count));
    }
    return n;
  }
  out[n++] = d.digits[0];
  if (d.count > 1) {
    out[n++] = decimalSeparator;
    n = put(n, digits(1, d.count));
  }
  out[n++] = 'E';
  out[n++] = e < 0 ? '-' : '+';
  const int absExponent = std::abs(e);
  if (absExponent < 10) out[n++] = '0';
  return static_cast<std::size_t>(std::to_chars(out + n, out + 32, absExponent).ptr - out);
}

template <typename T>
void AppendGeneral(std::string& out, T value, int precision, char decimalSeparator) {
  char text[32];
  out.append(text, FormatGeneral(text, value, precision, decimalSeparator));
}

}  // namespace

std::size_t FormatGeneralNumber(char* out, float value, char decimalSeparator) {
  return FormatGeneral(out, value, kFloatSignificantDigits, decimalSeparator);
}

std::size_t FormatGeneralNumber(char* out, double value, char decimalSeparator) {
  return FormatGeneral(out, value, kDoubleSignificantDigits, decimalSeparator);
}

void AppendGeneralNumber(std::string& out, float value, char decimalSeparator) {
  AppendGeneral(out, value, kFloatSignificantDigits, decimalSeparator);
}

void AppendGeneralNumber(std::string& out, double value, char decimalSeparator) {
  AppendGeneral(out, value, kDoubleSignificantDigits, decimalSeparator);
}

std::string FormatGeneralNumber(float value, char decimalSeparator) {
  std::string out;
  AppendGeneralNumber(out, value, decimalSeparator);
  return out;
}

std::string FormatGeneralNumber(double value, char decimalSeparator) {
  std::string out;
  AppendGeneralNumber(out, value, decimalSeparator);
  return out;
}

}  // namespace TavPlugin::Data::Json
