#pragma once
// What every stand-in does to take its port: listen on 127.0.0.1 only, reuse an address whose old
// connections still sit in TIME_WAIT (a test restarts a stand-in on the port it had), and tell the
// test fixture the port it got on one stdout line, "LISTENING <port>". Header-only, included by
// each stand-in's server.

#include <boost/asio/ip/tcp.hpp>
#include <boost/system/error_code.hpp>
#include <cstdint>
#include <cstdio>

namespace TestServers {

// Opens, binds and listens acceptor on 127.0.0.1:port (0: any free port). False, with a line on
// stderr naming program, when the port cannot be had.
inline bool ListenOnLoopback(boost::asio::ip::tcp::acceptor& acceptor, std::uint16_t port,
                             const char* program) {
  namespace asio = boost::asio;
  boost::system::error_code ec;
  const asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
  acceptor.open(endpoint.protocol(), ec);
  if (!ec) acceptor.set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) acceptor.bind(endpoint, ec);
  if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    std::fprintf(stderr, "%s: cannot listen on 127.0.0.1:%u: %s\n", program, port, ec.message().c_str());
    return false;
  }
  std::printf("LISTENING %u\n", acceptor.local_endpoint().port());
  std::fflush(stdout);
  return true;
}

}  // namespace TestServers
