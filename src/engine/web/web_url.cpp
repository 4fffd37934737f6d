#include "engine/web/web_url.h"

namespace Engine {
namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// Query names stay readable; values become "*" whether empty or not, so the log does not even
// tell whether a password field was filled in.
std::string RedactQuery(std::string_view query) {
  std::string result;
  std::size_t start = 0;
  while (start <= query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string_view::npos) end = query.size();
    std::string_view pair = query.substr(start, end - start);
    if (start > 0) result += '&';
    std::size_t equals = pair.find('=');
    result += pair.substr(0, equals);
    if (equals != std::string_view::npos) result += "=*";
    start = end + 1;
  }
  return result;
}

}  // namespace

std::string EscapeUrl(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string result;
  result.reserve(text.size());
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      result += ch;
    } else {
      result += '%';
      result += kHex[c >> 4];
      result += kHex[c & 0x0F];
    }
  }
  return result;
}

std::string UrlForLog(std::string_view url) {
  url = url.substr(0, url.find('#'));
  std::string_view query;
  bool hasQuery = false;
  if (std::size_t question = url.find('?'); question != std::string_view::npos) {
    query = url.substr(question + 1);
    url = url.substr(0, question);
    hasQuery = true;
  }

  std::string result(url);
  // Credentials sit between "//" and the next "/", ended by the last "@" there.
  if (std::size_t authorityStart = result.find("//"); authorityStart != std::string::npos) {
    authorityStart += 2;
    std::size_t authorityEnd = result.find('/', authorityStart);
    if (authorityEnd == std::string::npos) authorityEnd = result.size();
    std::size_t at = result.rfind('@', authorityEnd == 0 ? 0 : authorityEnd - 1);
    if (at != std::string::npos && at >= authorityStart) {
      result = result.substr(0, authorityStart) + "*" + result.substr(at);
    }
  }
  if (hasQuery) {
    result += '?';
    result += RedactQuery(query);
  }
  return result;
}

}  // namespace Engine
