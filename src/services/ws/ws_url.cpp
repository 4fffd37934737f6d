#include "services/ws/ws_url.h"

#include <algorithm>
#include <cctype>

namespace TavPlugin::RPC {

namespace {

constexpr std::string_view kScheme = "ws://";

// Folds the text but not the prefix, so the prefix must be given in lower case.
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool IsHostNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool IsIpv6Char(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
}

// Visible ASCII and UTF-8 bytes; no white space, no controls.
bool IsAddressByte(char c) {
  // Where char is signed, UTF-8 bytes from 0x80 up are negative and would fail the comparison
  // without this cast.
  auto byte = static_cast<unsigned char>(c);
  return byte > 0x20 && byte != 0x7f;
}

}  // namespace

bool WsUrl::IsLoopback() const {
  std::string lower = host;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The "127." prefix alone is not enough: "127.example" is a name that may resolve to another
  // machine.
  bool dottedNumbers =
      std::all_of(lower.begin(), lower.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
  return lower == "localhost" || lower == "::1" || (dottedNumbers && lower.rfind("127.", 0) == 0);
}

std::optional<WsUrl> ParseWsUrl(std::string_view url) {
  if (!StartsWithIgnoreCase(url, kScheme)) return std::nullopt;
  if (!std::all_of(url.begin(), url.end(), IsAddressByte)) return std::nullopt;
  std::string_view rest = url.substr(kScheme.size());
  std::size_t authorityEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, authorityEnd);
  // substr throws when it starts at npos, so an address that ends with its authority gets an empty
  // tail here.
  std::string_view tail =
      authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
  if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;

  WsUrl parsed;
  std::string_view portText;
  if (authority.front() == '[') {
    std::size_t close = authority.find(']');
    // A bracket closing at index 1 is "[]", an empty literal.
    if (close == std::string_view::npos || close == 1) return std::nullopt;
    std::string_view literal = authority.substr(1, close - 1);
    if (!std::all_of(literal.begin(), literal.end(), IsIpv6Char)) return std::nullopt;
    parsed.host = std::string(literal);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      portText = after.substr(1);
    }
  } else {
    std::size_t colon = authority.find(':');
    std::string_view name = authority.substr(0, colon);
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsHostNameChar)) return std::nullopt;
    parsed.host = std::string(name);
    if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
  }
  // The length limit comes before std::stoi, which then sees 99999 at most and cannot overflow. An
  // empty port passes both checks.
  if (portText.size() > 5 ||
      !std::all_of(portText.begin(), portText.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  if (!portText.empty() && std::stoi(std::string(portText)) > 65535) return std::nullopt;
  parsed.port = portText.empty() ? "80" : std::string(portText);
  parsed.hostHeader = std::string(authority);
  // "localhost:" names no port, so its header becomes "localhost".
  if (portText.empty() && parsed.hostHeader.back() == ':') parsed.hostHeader.pop_back();

  std::string_view target = tail.substr(0, tail.find('#'));
  parsed.target = std::string(target);
  // A query straight after the host, "?room=1", becomes "/?room=1".
  if (parsed.target.empty() || parsed.target.front() != '/') parsed.target = "/" + parsed.target;
  return parsed;
}

}  // namespace TavPlugin::RPC
