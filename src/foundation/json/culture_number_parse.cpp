#include "foundation/json/culture_number_parse.h"

#include <charconv>
#include <limits>
#include <string>
#include <type_traits>

#include "foundation/json/decimal_text.h"

namespace TavPlugin::Data::Json {

namespace {

bool IsNumberSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view TrimSpace(std::string_view text) {
  while (!text.empty() && IsNumberSpace(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsNumberSpace(text.back()))
    text.remove_suffix(1);
  return text;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
  text = TrimSpace(text);
  // std::from_chars takes a '-' itself but no '+'; a second sign must not slip through behind it.
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  const std::size_t firstDigit = !plus && !text.empty() && text.front() == '-' ? 1 : 0;
  if (text.size() <= firstDigit || !IsDigit(text[firstDigit])) return std::nullopt;
  T value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

// Rewrites culture text into plain decimal text ("-1234.5e-3"); false when it is no number.
bool ToDecimalText(std::string_view text, const NumberCulture& culture, std::string& out) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') out += '-';
    ++i;
  }
  bool digits = false;
  bool fraction = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      out += c;
      digits = true;
    } else if (c == culture.DecimalSeparator() && !fraction) {
      out += '.';
      fraction = true;
    } else if (c == culture.GroupSeparator() && digits && !fraction) {
      continue;  // group separators are not checked for placement, as before
    } else {
      break;
    }
  }
  if (!digits) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    const bool negative = j < text.size() && text[j] == '-';
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      out += 'e';
      if (negative) out += '-';
      for (; j < text.size() && IsDigit(text[j]); ++j)
        out += text[j];
      i = j;
    }
  }
  return i == text.size();
}

template <typename T>
std::optional<T> ParseFloating(std::string_view text, const NumberCulture& culture) {
  text = TrimSpace(text);
  std::string decimal;
  if (ToDecimalText(text, culture, decimal)) {
    if constexpr (std::is_same_v<T, float>) {
      return ParseDecimalFloat(decimal);
    } else {
      return ParseDecimalDouble(decimal);
    }
  }
  if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<T>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<T>::infinity();
  return std::nullopt;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
  if (text.size() != lowerWord.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lowerWord[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<std::int32_t> ParseCultureInt32(std::string_view text, const NumberCulture&) {
  return ParseInteger<std::int32_t>(text);
}

std::optional<std::int64_t> ParseCultureInt64(std::string_view text, const NumberCulture&) {
  return ParseInteger<std::int64_t>(text);
}

std::optional<float> ParseCultureFloat(std::string_view text, const NumberCulture& culture) {
  return ParseFloating<float>(text, culture);
}

std::optional<double> ParseCultureDouble(std::string_view text, const NumberCulture& culture) {
  return ParseFloating<double>(text, culture);
}

std::optional<bool> ParseBoolText(std::string_view text) {
  text = TrimSpace(text);
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

}  // namespace TavPlugin::Data::Json
