#include "services/account/ruvo_pass_patterns.h"

#include <functional>
#include <optional>
#include <vector>

namespace GameClient::Services::RuvoPassPatterns {

namespace {

// The code points of UTF-8 text; nothing when it is not valid UTF-8 (no pattern takes it then).
std::optional<std::vector<char32_t>> CodePoints(std::string_view text) {
  std::vector<char32_t> points;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || i + length > text.size()) return std::nullopt;
    char32_t point = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next >> 6) != 0x2) return std::nullopt;
      point = (point << 6) | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
      return std::nullopt;
    points.push_back(point);
    i += length;
  }
  return points;
}

bool AllOf(std::string_view text, std::size_t least, std::size_t most,
           const std::function<bool(char32_t)>& allowed) {
  const auto points = CodePoints(text);
  if (!points || points->size() < least || points->size() > most) return false;
  for (char32_t point : *points) {
    if (!allowed(point)) return false;
  }
  return true;
}

bool IsAsciiAlnum(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

int Number(std::string_view two) {
  return (two[0] - '0') * 10 + (two[1] - '0');
}

// Months 01-12 and days as the service counts them: 01-09, 11-19, 21-29, 10, 20, 30, 31.
bool IsMonthAndDay(std::string_view monthDay) {
  const int month = Number(monthDay.substr(0, 2));
  const std::string_view day = monthDay.substr(2, 2);
  const bool dayOk = (day[0] >= '0' && day[0] <= '2' && day[1] >= '1' && day[1] <= '9') || day == "10" ||
                     day == "20" || day == "30" || day == "31";
  return month >= 1 && month <= 12 && dayOk;
}

}  // namespace

bool IsUserName(std::string_view text) {
  return AllOf(text, 6, 16, [](char32_t c) { return IsAsciiAlnum(c) || c == '_'; });
}

bool IsPassword(std::string_view text) {
  constexpr std::u32string_view kMarks = U"+=-_.,<>?";
  return AllOf(text, 6, 16,
               [&](char32_t c) { return IsAsciiAlnum(c) || kMarks.find(c) != std::u32string_view::npos; });
}

bool IsRealName(std::string_view text) {
  return AllOf(text, 2, 20, [](char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FA5) || (c >= 0xF900 && c <= 0xFA2D) || c == 0x00B7 || c == 's';
  });
}

bool IsIdentityNumber(std::string_view text) {
  if (text.size() == 18) {
    const char last = text[17];
    if (!AllDigits(text.substr(0, 17)) || !(IsDigit(last) || last == 'X' || last == 'x')) return false;
    const int century = Number(text.substr(6, 2));
    const bool centuryOk = century == 18 || century == 19 || (text[6] == '2' || text[6] == '3');
    return text[0] != '0' && centuryOk && IsMonthAndDay(text.substr(10, 4));
  }
  if (text.size() == 15) {
    return AllDigits(text) && text[0] != '0' && IsMonthAndDay(text.substr(8, 4));
  }
  return false;
}

}  // namespace GameClient::Services::RuvoPassPatterns
