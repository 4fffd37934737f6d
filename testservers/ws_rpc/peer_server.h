#pragma once
// The RPC peer's server: websocket connections and the HTTP control paths share one port, and
// everything runs on one I/O thread, so the script, the log and the connections need no locks.
//
// Control paths:
//   POST /_control/script   replace the script (peer_script.h); 400 when it is refused
//   GET  /_control/log      every frame so far: [{"dir": "in"|"out", "frame": plain text,
//                           "wire": text on the wire}]
//   GET  /_control/state    {"connections": accepted so far, "open": open now, "framesIn": n}
//   POST /_control/send     a frame object (or an array of them) to every open connection
//   POST /_control/send-text  the body as it stands, as one frame (encrypted when AES is on)
//   POST /_control/drop     cut every connection's TCP without a close frame
//   POST /_control/close    a close handshake on every connection
//   POST /_control/release  nothing is ever held here; answers 200 for the common fixture

#include <cstdint>
#include <memory>

#include "peer_script.h"

namespace TestServers {

class PeerServer {
 public:
  PeerServer();
  ~PeerServer();
  PeerScript& Script();
  // Binds 127.0.0.1:port (0: the system's choice), prints "LISTENING <port>" and serves on a
  // background thread. False, after a line on stderr, when the port cannot be bound.
  bool Start(std::uint16_t port);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace TestServers
