/*
 * Sorts the text of a number into a token kind by trying the narrowest kind first. Text marked as
 * non-integer goes through float and then double, and what neither takes falls on to the integer
 * path, which leaves Int 0 for text that is not plain digits. Afterwards only the value field that
 * belongs to the chosen token is meaningful.
 */
#include "foundation/json/number_typing.h"

#include <cmath>
#include <limits>

#include "foundation/json/decimal_text.h"

namespace TavPlugin::Data::Json {

namespace {

// Plain integer text "-?[0-9]+"; false for anything else or beyond the unsigned 64-bit range.
bool ParseMagnitude(std::string_view digits, std::uint64_t& magnitude) {
  if (digits.empty()) return false;
  magnitude = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return false;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Checked before multiplying, so the sum cannot wrap: after 1844674407370955161 a next digit
    // of 5 still fits and a 6 is refused.
    if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  return true;
}

void TypeInteger(std::string_view text, TypedNumber& number) {
  const bool negative = !text.empty() && text[0] == '-';
  std::uint64_t magnitude = 0;
  // Int 0 is stored before parsing, so each early return below leaves that result.
  number.token = JsonToken::Int;
  number.integer = 0;
  if (!ParseMagnitude(negative ? text.substr(1) : text, magnitude)) return;
  constexpr std::uint64_t kIntLimit = 0x80000000u;           // 2^31
  constexpr std::uint64_t kLongLimit = 0x8000000000000000u;  // 2^63
  if (negative) {
    // The negative side reaches one further than the positive: -9223372036854775808 is a Long, one
    // less gives Int 0.
    if (magnitude > kLongLimit) return;
    // -magnitude without overflowing: -(m - 1) - 1.
    const std::int64_t value = magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
    number.token = magnitude <= kIntLimit ? JsonToken::Int : JsonToken::Long;
    number.integer = value;
    return;
  }
  if (magnitude < kIntLimit) {
    number.integer = static_cast<std::int64_t>(magnitude);
  } else if (magnitude < kLongLimit) {
    number.token = JsonToken::Long;
    number.integer = static_cast<std::int64_t>(magnitude);
  } else {
    number.token = JsonToken::Long;
    number.isUnsigned = true;
    number.unsignedInteger = magnitude;
  }
}

}  // namespace

TypedNumber TypeNumber(std::string_view text) {
  TypedNumber number;
  TypeNumber(text, text.find_first_of(".eE") == std::string_view::npos, number);
  return number;
}

void TypeNumber(std::string_view text, bool integerText, TypedNumber& number) {
  // A caller may reuse `number`, and TypeInteger only ever raises this flag, so one left from an
  // earlier number is cleared here.
  number.isUnsigned = false;
  if (!integerText) {
    if (const auto single = ParseDecimalFloat(text); single && std::isfinite(*single)) {
      number.token = JsonToken::Float;
      number.floatValue = *single;
      return;
    }
    if (const auto wide = ParseDecimalDouble(text)) {
      number.token = JsonToken::Double;
      number.doubleValue = *wide;
      return;
    }
  }
  TypeInteger(text, number);
}

}  // namespace TavPlugin::Data::Json
