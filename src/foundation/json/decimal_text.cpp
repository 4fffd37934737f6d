#include "foundation/json/decimal_text.h"

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <system_error>

namespace TavPlugin::Data::Json {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// True when the number is below 1 in magnitude, judged from its text; std::from_chars reports
// underflow and overflow alike, and only underflow has an answer (zero).
bool IsBelowOne(std::string_view text) {
  std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  long long integerDigits = 0;  // integer digits after the leading zeros
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    if (integerDigits > 0 || text[i] != '0') ++integerDigits;
  }
  long long magnitude = integerDigits - 1;  // decimal exponent of the first non-zero digit
  if (i < text.size() && text[i] == '.') {
    ++i;
    long long zeros = 0;
    bool nonZero = integerDigits > 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      if (!nonZero && text[i] == '0') ++zeros;
      if (text[i] != '0') nonZero = true;
    }
    if (integerDigits == 0) {
      if (!nonZero) return true;
      magnitude = -zeros - 1;
    }
  } else if (integerDigits == 0) {
    return true;
  }
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  return magnitude + exponent < 0;
}

template <typename T>
std::optional<T> ParseDecimal(std::string_view text) {
  T value{};
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (end != last || text.empty()) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    if (!IsBelowOne(text)) return std::nullopt;
    return text[0] == '-' ? -T(0) : T(0);
  }
  if (error != std::errc()) return std::nullopt;
  return value;
}

// Short numbers ("12.5", "0.75", "3e4") without std::from_chars: when the digits, taken as an
// integer, fit a float's 24-bit significand and the power of ten is at most 10 in magnitude,
// both are exact floats and one IEEE division or multiplication rounds the exact quotient or
// product correctly, which is the nearest float from_chars would give. Only where float
// arithmetic is done in float precision.
std::optional<float> ShortDecimalFloat(std::string_view text) {
  if constexpr (FLT_EVAL_METHOD != 0) {
    return std::nullopt;
  } else {
    constexpr std::uint32_t kSignificandLimit = std::uint32_t{1} << 24;
    constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    std::uint32_t digits = 0;
    int scale = 0;
    const auto readDigits = [&digits, &p, end](int& count) {
      const char* start = p;
      for (; p != end && IsDigit(*p); ++p) {
        digits = digits * 10 + static_cast<std::uint32_t>(*p - '0');
        if (digits > kSignificandLimit) return false;
      }
      count = static_cast<int>(p - start);
      return count > 0;
    };
    int integerDigits = 0;
    if (!readDigits(integerDigits)) return std::nullopt;
    if (p != end && *p == '.') {
      ++p;
      int fractionDigits = 0;
      if (!readDigits(fractionDigits)) return std::nullopt;
      scale = -fractionDigits;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
      ++p;
      const bool negativeExponent = p != end && *p == '-';
      if (p != end && (*p == '-' || *p == '+')) ++p;
      int exponent = 0;
      const char* start = p;
      for (; p != end && IsDigit(*p) && p - start < 3; ++p)
        exponent = exponent * 10 + (*p - '0');
      if (p == start || p != end) return std::nullopt;
      scale += negativeExponent ? -exponent : exponent;
    }
    if (p != end || scale < -10 || scale > 10) return std::nullopt;
    const auto significand = static_cast<float>(digits);
    const float value = scale < 0 ? significand / kPowersOfTen[-scale] : significand * kPowersOfTen[scale];
    return negative ? -value : value;
  }
}

}  // namespace

std::optional<float> ParseDecimalFloat(std::string_view text) {
  if (const std::optional<float> value = ShortDecimalFloat(text)) return value;
  return ParseDecimal<float>(text);
}

std::optional<double> ParseDecimalDouble(std::string_view text) {
  return ParseDecimal<double>(text);
}

}  // namespace TavPlugin::Data::Json
