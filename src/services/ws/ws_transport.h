#pragma once
// The websocket connections of one client, run on an I/O thread of their own. Everything the
// sockets report (opened, a text frame, closed) is handed to the sink as an event that carries
// the socket's id, so the main thread can tell a stale socket's news from the current one's.
// Writes are queued to the I/O thread; incoming messages above 1 MiB close the connection.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "services/ws/ws_url.h"

namespace TavPlugin::RPC {

using WsSocketId = std::uint64_t;

struct WsEvent {
  enum class Kind { Opened, Message, Closed };
  Kind kind = Kind::Closed;
  WsSocketId socket = 0;
  std::string text;  // the frame of a Message
};

class WsTransport {
 public:
  static constexpr std::size_t kMaxMessageBytes = 1 << 20;

  // The sink runs on the I/O thread: it should only queue the event.
  explicit WsTransport(std::function<void(WsEvent)> sink);
  // Drops every connection and joins the I/O thread; no event is reported after it returns.
  ~WsTransport();
  WsTransport(const WsTransport&) = delete;
  WsTransport& operator=(const WsTransport&) = delete;

  // Starts connecting; its Opened or Closed event follows.
  WsSocketId Open(const WsUrl& url);
  // Queues a text frame; dropped when the socket is not open (or no longer exists).
  void Send(WsSocketId socket, std::string text);
  // Starts the closing handshake (or abandons the attempt); the socket's Closed event follows.
  void Close(WsSocketId socket);
  // The handshake has completed and the connection has not ended.
  bool IsOpen(WsSocketId socket) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace TavPlugin::RPC
