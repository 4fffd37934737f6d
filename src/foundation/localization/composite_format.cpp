/*
 * Fills a text holding items such as "{0}" or "{1,-8:N2}" from a span of arguments.
 * FormatComposite walks the text once and hands each item to FormatValue, which chooses by the
 * type held and sends numbers on to FormatNumber. There a letter selects a standard format and
 * anything else is tried as a custom pattern; most of these work on the rounded digit strings of
 * Fixed. A format that cannot be used throws Failure from whatever depth, and FormatComposite
 * turns it into an error with empty text.
 */
#include "foundation/localization/composite_format.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <optional>

#include "foundation/json/general_number_format.h"

namespace TavLocalization {

namespace {

namespace Json = TavPlugin::Data::Json;

// .NET's own limits, so that a typo such as "{0,99999999}" cannot ask for a huge padding.
constexpr std::size_t kMaxIndex = 1'000'000;
constexpr long kMaxWidth = 1'000'000;

constexpr std::string_view kBadFormat = "the text is not a valid format (a lone brace or a broken item)";

// Carries the message out of the nested helpers; it is caught in FormatComposite and does not
// leave it.
struct Failure {
  std::string error;
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::uint64_t Magnitude(std::int64_t value) {
  // Two's complement negation done unsigned, so INT64_MIN does not overflow.
  return value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
}

// Integer digits with the culture's group separator every three digits.
std::string Grouped(std::string_view digits, char separator) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  // Places are counted from the right: in 1234567 separators go in where 6 and 3 digits remain,
  // giving 1,234,567 with a comma.
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

// The absolute value rounded to `decimals` places, as integer digits and fraction digits.
struct Fixed {
  std::string integer;
  std::string fraction;
  // Empty parts count as zero too, which matters once Custom has stripped the digits.
  bool IsZero() const {
    return integer.find_first_not_of('0') == std::string::npos &&
           fraction.find_first_not_of('0') == std::string::npos;
  }
};

// Rounded half away from zero on the exact decimal value, as .NET formats numbers (2.5 is "3",
// 0.125 is "0.13"), not to even as printf does. The digits well beyond the cut come out exact
// enough to decide the rounding.
Fixed FixedOf(double value, int decimals) {
  // Needs a finite value. With at least 40 decimals asked for, its text has a point, and the cuts
  // below rely on that.
  const std::string text = fmt::format("{:.{}f}", std::fabs(value), decimals + 40);
  const std::size_t point = text.find('.');
  Fixed fixed{text.substr(0, point), text.substr(point + 1, static_cast<std::size_t>(decimals))};
  // The first dropped digit decides alone, since a half goes away from zero whatever follows it.
  if (text[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
    std::string digits = fixed.integer + fixed.fraction;
    std::size_t at = digits.size();
    // The carry runs left over nines: 9.99 at one decimal has the digits "99", which turn to "00",
    // and the 1 put in front makes "100", split into "10" and "0".
    while (at > 0 && digits[at - 1] == '9')
      digits[--at] = '0';
    if (at == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[at - 1];
    }
    // The fraction keeps its width, so a carry can lengthen only the integer part. The integer is
    // cut first because the next line uses its new size.
    fixed.integer = digits.substr(0, digits.size() - fixed.fraction.size());
    fixed.fraction = digits.substr(fixed.integer.size());
  }
  return fixed;
}

Fixed FixedOf(std::int64_t value, int decimals) {
  // Whole numbers do not pass through double here, so all their digits are kept.
  return Fixed{std::to_string(Magnitude(value)), std::string(static_cast<std::size_t>(decimals), '0')};
}

std::string Join(const Fixed& fixed, bool negative, bool group, const Json::NumberCulture& culture) {
  // The sign is decided after rounding: -0.001 at two decimals is "0.00", without a minus.
  std::string out = negative && !fixed.IsZero() ? "-" : "";
  out += group ? Grouped(fixed.integer, culture.GroupSeparator()) : fixed.integer;
  if (!fixed.fraction.empty()) {
    out += culture.DecimalSeparator();
    out += fixed.fraction;
  }
  return out;
}

std::string NonFinite(double value) {
  // NaN is tested first, because it compares false with 0 and would otherwise come out as
  // "Infinity".
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

// A custom pattern such as "0.00" or "#,##0": nothing when it holds anything else.
std::optional<std::string> Custom(std::string_view pattern, double value,
                                  const Json::NumberCulture& culture) {
  const std::size_t point = pattern.find('.');
  if (pattern.find_first_not_of("0#,.") != std::string_view::npos ||
      (point != std::string_view::npos && pattern.find('.', point + 1) != std::string_view::npos)) {
    return std::nullopt;
  }
  const std::string_view integerPart = pattern.substr(0, point);
  const std::string_view fractionPart =
      point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
  // Group separators are accepted only before the point.
  if (fractionPart.find(',') != std::string_view::npos) return std::nullopt;
  int minInteger = 0;
  for (char c : integerPart)
    minInteger += c == '0' ? 1 : 0;
  const int maxDecimals = static_cast<int>(fractionPart.size());
  int minDecimals = 0;
  // Zeros up to the first "#" are places that are always shown: "0.0#" has one of at most two, so
  // 2 gives "2.0" and 2.25 stays "2.25".
  for (char c : fractionPart) {
    if (c != '0') break;
    ++minDecimals;
  }
  if (!std::isfinite(value)) return NonFinite(value);
  Fixed fixed = FixedOf(value, maxDecimals);
  while (static_cast<int>(fixed.fraction.size()) > minDecimals && fixed.fraction.back() == '0')
    fixed.fraction.pop_back();
  // "#" shows no leading zero; "00" pads to two integer digits.
  const std::size_t firstSignificant = fixed.integer.find_first_not_of('0');
  // A zero integer part becomes empty here and is refilled only as far as the pattern has zeros:
  // 0.5 is ".5" with "#.##" and "0.5" with "0.##".
  fixed.integer =
      firstSignificant == std::string::npos ? std::string() : fixed.integer.substr(firstSignificant);
  if (static_cast<int>(fixed.integer.size()) < minInteger)
    fixed.integer.insert(0, static_cast<std::size_t>(minInteger) - fixed.integer.size(), '0');
  return Join(fixed, value < 0, integerPart.find(',') != std::string_view::npos, culture);
}

// The format's letter and its digit count (-1 when none is given); nothing for a custom pattern.
struct Standard {
  char letter;
  int precision;
};

std::optional<Standard> StandardOf(std::string_view format) {
  if (format.empty()) return Standard{'G', -1};
  const char letter = format.front();
  if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return std::nullopt;
  std::string_view digits = format.substr(1);
  // Two digits at most keep the precision under 100. A longer one such as "N100" then fails as a
  // custom pattern too and ends in an error.
  if (digits.size() > 2) return std::nullopt;
  // Starts from 0 when there are digits, since -1 marks a missing precision and would spoil the
  // sum.
  int precision = digits.empty() ? -1 : 0;
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    precision = precision * 10 + (c - '0');
  }
  return Standard{letter, precision};
}

template <typename Number>
std::string FormatNumber(Number value, std::string_view format, const Json::NumberCulture& culture) {
  constexpr bool kWhole = std::is_same_v<Number, std::int64_t>;
  const std::optional<Standard> standard = StandardOf(format);
  if (!standard) {
    // A whole number is converted to double for a custom pattern, which is exact up to 2^53.
    if (std::optional<std::string> custom = Custom(format, static_cast<double>(value), culture))
      return *custom;
    throw Failure{fmt::format("the format \"{}\" is not one this game supports", format)};
  }
  const int precision = standard->precision;
  const auto withDefault = [precision](int fallback) { return precision < 0 ? fallback : precision; };
  if constexpr (!kWhole) {
    // Has to come before the switch, as FixedOf needs digits to work on. NaN and the infinities
    // therefore ignore the letter.
    if (!std::isfinite(value)) return NonFinite(value);
  }
  switch (standard->letter) {
    case 'G':
    case 'g':
      if constexpr (kWhole) {
        return (value < 0 ? "-" : "") + std::to_string(Magnitude(value));
      } else {
        return Json::FormatGeneralNumber(value, culture.DecimalSeparator());
      }
    case 'N':
    case 'n':
      return Join(FixedOf(value, withDefault(2)), value < 0, true, culture);
    case 'F':
    case 'f':
      return Join(FixedOf(value, withDefault(2)), value < 0, false, culture);
    case 'P':
    case 'p':
      // The value is scaled before rounding: 0.125 becomes 12.5 and prints as "12.50%" with a
      // decimal point and the default two places.
      return Join(FixedOf(static_cast<double>(value) * 100.0, withDefault(2)), value < 0, true, culture) +
             "%";
    case 'D':
    case 'd':
      if constexpr (kWhole) {
        std::string digits = std::to_string(Magnitude(value));
        // Zeros go in before the sign is added, so "D4" turns -42 into "-0042".
        if (static_cast<int>(digits.size()) < precision)
          digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
        return (value < 0 ? "-" : "") + digits;
      }
      break;
    case 'X':
    case 'x':
      if constexpr (kWhole) {
        // Negative numbers show their 64-bit two's complement form, so -1 in "X" is sixteen F
        // digits.
        std::string digits = standard->letter == 'X' ? fmt::format("{:X}", static_cast<std::uint64_t>(value))
                                                     : fmt::format("{:x}", static_cast<std::uint64_t>(value));
        if (static_cast<int>(digits.size()) < precision)
          digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
        return digits;
      }
      break;
    default:
      break;
  }
  // Reached by unknown letters and by "D" or "X" on a real number.
  throw Failure{fmt::format("the format \"{}\" does not apply to {}", format,
                            kWhole ? "a whole number" : "a real number")};
}

std::string FormatValue(const FormatArg& arg, std::string_view format, const Json::NumberCulture& culture) {
  const FormatArg::Value& value = arg.Get();
  // Text and truth values ignore the item's format, so no format makes them fail.
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* truth = std::get_if<bool>(&value)) return *truth ? "True" : "False";
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return FormatNumber(*whole, format, culture);
  // Assumes double is what remains; a type added to FormatArg::Value needs a branch above.
  return FormatNumber(std::get<double>(value), format, culture);
}

std::size_t CodePoints(std::string_view text) {
  std::size_t count = 0;
  // Counts the bytes that are not UTF-8 continuation bytes, so a three-byte character takes one
  // place in the padding.
  for (char c : text)
    count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

void SkipSpaces(std::string_view format, std::size_t& i) {
  while (i < format.size() && format[i] == ' ')
    ++i;
}

}  // namespace

FormatResult FormatComposite(std::string_view format, std::span<const FormatArg> args,
                             const Json::NumberCulture& culture) {
  std::string out;
  out.reserve(format.size() + 16);
  try {
    std::size_t i = 0;
    while (i < format.size()) {
      const char c = format[i];
      if (c == '}') {
        if (i + 1 < format.size() && format[i + 1] == '}') {
          out += '}';
          i += 2;
          continue;
        }
        throw Failure{std::string(kBadFormat)};
      }
      // Copying byte by byte is fine for UTF-8, as no byte of a longer character equals a brace.
      if (c != '{') {
        out += c;
        ++i;
        continue;
      }
      // Doubled braces are handled before items, so "{{0}}" gives the plain text "{0}".
      if (i + 1 < format.size() && format[i + 1] == '{') {
        out += '{';
        i += 2;
        continue;
      }
      ++i;
      if (i >= format.size() || !IsDigit(format[i])) throw Failure{std::string(kBadFormat)};
      std::size_t index = 0;
      while (i < format.size() && IsDigit(format[i])) {
        index = index * 10 + static_cast<std::size_t>(format[i] - '0');
        // Tested after every digit, so the index stays small enough that the next multiplication
        // cannot overflow.
        if (index >= kMaxIndex) throw Failure{std::string(kBadFormat)};
        ++i;
      }
      // Spaces may stand after the index, after the comma and after the width, as in "{0 , -5
      // :N2}".
      SkipSpaces(format, i);
      long width = 0;
      if (i < format.size() && format[i] == ',') {
        ++i;
        SkipSpaces(format, i);
        const bool left = i < format.size() && format[i] == '-';
        if (left) ++i;
        if (i >= format.size() || !IsDigit(format[i])) throw Failure{std::string(kBadFormat)};
        while (i < format.size() && IsDigit(format[i])) {
          width = width * 10 + (format[i] - '0');
          if (width >= kMaxWidth) throw Failure{std::string(kBadFormat)};
          ++i;
        }
        if (left) width = -width;
        SkipSpaces(format, i);
      }
      std::string_view itemFormat;
      if (i < format.size() && format[i] == ':') {
        const std::size_t start = ++i;
        // The item's format ends at the next brace of either kind; an opening one is then refused
        // by the check for "}".
        while (i < format.size() && format[i] != '}' && format[i] != '{')
          ++i;
        itemFormat = format.substr(start, i - start);
      }
      if (i >= format.size() || format[i] != '}') throw Failure{std::string(kBadFormat)};
      ++i;
      // Checked once the item has been read whole, so a broken item is reported as such even when
      // its index is too high.
      if (index >= args.size()) {
        throw Failure{fmt::format("the item {{{}}} has no argument ({} given)", index, args.size())};
      }
      const std::string value = FormatValue(args[index], itemFormat, culture);
      const std::size_t length = CodePoints(value);
      // The width is a minimum: a longer value is kept whole. A positive width puts the spaces in
      // front, a negative one behind.
      const std::size_t pad = static_cast<std::size_t>(width < 0 ? -width : width);
      if (width > 0 && length < pad) out.append(pad - length, ' ');
      out += value;
      if (width < 0 && length < pad) out.append(pad - length, ' ');
    }
  } catch (const Failure& failure) {
    // Whatever was already written to `out` is dropped, so a failed format yields no partial text.
    return FormatResult{{}, failure.error};
  }
  return FormatResult{std::move(out), {}};
}

}  // namespace TavLocalization
