#include "engine/platform/preferences_format.h"

#include <fmt/format.h>

#include <charconv>
#include <vector>

#include "engine/log_excerpt.h"

namespace Engine {
namespace {

constexpr std::string_view kHeader = "PlayerPrefs 1";
constexpr std::string_view kEndTag = "end";

void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\0':
        out += "\\0";
        break;
      default:
        out += c;
        break;
    }
  }
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case '0':
        out += '\0';
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  auto [parsedEnd, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || parsedEnd != end || text.empty()) return std::nullopt;
  return value;
}

std::string FloatText(float value) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(
        line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

ParsedPreferences Damaged(std::size_t lineNumber, std::string_view what) {
  return ParsedPreferences{std::nullopt, fmt::format("line {}: {}", lineNumber, what)};
}

}  // namespace

std::string FormatPreferences(const PreferenceMap& entries) {
  std::string out(kHeader);
  out += '\n';
  for (const auto& [key, value] : entries) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      out += "s\t";
      AppendEscaped(out, key);
      out += '\t';
      AppendEscaped(out, *text);
    } else if (const auto* integer = std::get_if<int>(&value)) {
      out += "i\t";
      AppendEscaped(out, key);
      out += fmt::format("\t{}", *integer);
    } else {
      out += "f\t";
      AppendEscaped(out, key);
      out += '\t';
      out += FloatText(std::get<float>(value));
    }
    out += '\n';
  }
  out += fmt::format("{}\t{}\n", kEndTag, entries.size());
  return out;
}

ParsedPreferences ParsePreferences(std::string_view text) {
  if (text.empty() || text.back() != '\n') return Damaged(1, "the text does not end with a line break");
  text.remove_suffix(1);

  PreferenceMap entries;
  std::size_t lineNumber = 0;
  bool ended = false;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t lineEnd = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, lineEnd - start);
    start = lineEnd + 1;
    ++lineNumber;

    if (ended) return Damaged(lineNumber, "text after the closing line");
    if (lineNumber == 1) {
      if (line != kHeader)
        return Damaged(lineNumber, fmt::format("unknown header \"{}\"", ExcerptForLog(line)));
      continue;
    }
    const std::vector<std::string_view> fields = SplitTabs(line);
    if (fields.size() == 2 && fields[0] == kEndTag) {
      const std::optional<std::size_t> count = ParseNumber<std::size_t>(fields[1]);
      if (!count || *count != entries.size()) return Damaged(lineNumber, "the entry count does not match");
      ended = true;
      continue;
    }
    if (fields.size() != 3 || fields[0].size() != 1) return Damaged(lineNumber, "not an entry");
    std::optional<std::string> key = Unescape(fields[1]);
    if (!key) return Damaged(lineNumber, "bad escape in the key");
    PreferenceValue value;
    switch (fields[0][0]) {
      case 's': {
        std::optional<std::string> textValue = Unescape(fields[2]);
        if (!textValue) return Damaged(lineNumber, "bad escape in the value");
        value = std::move(*textValue);
        break;
      }
      case 'i': {
        const std::optional<int> number = ParseNumber<int>(fields[2]);
        if (!number) return Damaged(lineNumber, "not a 32-bit integer");
        value = *number;
        break;
      }
      case 'f': {
        const std::optional<float> number = ParseNumber<float>(fields[2]);
        if (!number) return Damaged(lineNumber, "not a float");
        value = *number;
        break;
      }
      default:
        return Damaged(lineNumber, "unknown entry type");
    }
    if (!entries.emplace(std::move(*key), std::move(value)).second) return Damaged(lineNumber, "a key twice");
  }
  if (!ended) return Damaged(lineNumber, "no closing line: the file was cut short");
  return ParsedPreferences{std::move(entries), {}};
}

}  // namespace Engine
