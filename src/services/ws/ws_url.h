#pragma once
// The address a websocket client connects to. Only plain "ws://" addresses are taken: the frames
// travel in the clear (or under the frame cipher), so the client warns about any host that is
// not this machine.

#include <optional>
#include <string>
#include <string_view>

namespace TavPlugin::RPC {

struct WsUrl {
  std::string host;    // without the brackets of an IPv6 literal
  std::string port;    // "80" when the address names none
  std::string target;  // path and query, "/" at least; the fragment is dropped
  // The Host header: the host as written, with the port when the address named one.
  std::string hostHeader;

  // 127.0.0.1 (any 127.x.y.z), localhost or ::1.
  bool IsLoopback() const;
};

// Nothing unless the text is "ws://" (any letter case) followed by a well-formed host, an
// optional port of 0 to 65535 and an optional path and query, with no white space, control
// characters or user information.
std::optional<WsUrl> ParseWsUrl(std::string_view url);

}  // namespace TavPlugin::RPC
