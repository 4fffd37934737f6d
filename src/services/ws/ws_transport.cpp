/*
 * Runs websocket connections as coroutines on one I/O thread and reports their events through a
 * sink called on that thread. Open registers a connection and spawns Run, which connects, reads
 * messages until something fails and then reports a single Closed event. Send and Close only post
 * work to the thread, so the write queue and the writing and closing flags are touched there
 * alone; the open flag is atomic because IsOpen reads it from outside. The mutex guards the map of
 * connections and the last id.
 */
#include "services/ws/ws_transport.h"

// Boost 1.74's awaitable.hpp uses std::exchange without including <utility> itself, so it
// comes before the Boost headers.
// clang-format off
#include <utility>
// clang-format on

#include <atomic>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace TavPlugin::RPC {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

constexpr auto kConnectTimeout = std::chrono::seconds(10);

// Shared by the map and the running coroutines, so erasing it from the map does not destroy it
// under a write that is still pending.
struct Connection {
  Connection(asio::io_context& context, WsSocketId socketId, WsUrl address)
      : id(socketId), url(std::move(address)), resolver(context), ws(context) {}

  WsSocketId id;
  WsUrl url;
  tcp::resolver resolver;
  websocket::stream<beast::tcp_stream> ws;
  // The front text stays in place until its write has finished, because async_write reads from its
  // memory. Appending to a deque leaves references to its elements valid.
  std::deque<std::string> writes;
  bool writing = false;
  bool closing = false;
  std::atomic<bool> open{false};
};

}  // namespace

struct WsTransport::Impl {
  explicit Impl(std::function<void(WsEvent)> eventSink) : sink(std::move(eventSink)) {}

  void Report(WsEvent::Kind kind, WsSocketId id, std::string text = {}) {
    sink(WsEvent{kind, id, std::move(text)});
  }

  std::shared_ptr<Connection> Find(WsSocketId id) const {
    std::lock_guard lock(mutex);
    auto found = connections.find(id);
    return found == connections.end() ? nullptr : found->second;
  }

  asio::awaitable<void> Run(std::shared_ptr<Connection> connection) {
    try {
      auto endpoints = co_await connection->resolver.async_resolve(connection->url.host, connection->url.port,
                                                                   asio::use_awaitable);
      // Close may have set the flag while the coroutine was suspended, when the lookup could no
      // longer be cancelled.
      if (connection->closing) throw std::runtime_error("closed while resolving");
      beast::get_lowest_layer(connection->ws).expires_after(kConnectTimeout);
      co_await beast::get_lowest_layer(connection->ws).async_connect(endpoints, asio::use_awaitable);
      // The 10 seconds apply to the TCP connect alone; from here on the websocket stream's own
      // time-outs, set next, take over.
      beast::get_lowest_layer(connection->ws).expires_never();
      connection->ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
      connection->ws.read_message_max(kMaxMessageBytes);
      connection->ws.text(true);
      co_await connection->ws.async_handshake(connection->url.hostHeader, connection->url.target,
                                              asio::use_awaitable);
      if (connection->closing) throw std::runtime_error("closed while opening");
      // Set before the event is reported, so that a Send made in response to Opened is not
      // dropped.
      connection->open = true;
      Report(WsEvent::Kind::Opened, connection->id);
      for (;;) {
        // A new buffer for each message, as a reused one would still hold the message before.
        beast::flat_buffer buffer;
        co_await connection->ws.async_read(buffer, asio::use_awaitable);
        Report(WsEvent::Kind::Message, connection->id, beast::buffers_to_string(buffer.data()));
      }
    } catch (const std::exception&) {
      // Every way out (refused, reset, closed, too large a message) ends the same way: one
      // Closed event; the client does not tell them apart.
    }
    connection->open = false;
    beast::error_code ignored;
    beast::get_lowest_layer(connection->ws).socket().close(ignored);
    {
      // The lock ends before the sink is called, so a sink that calls IsOpen does not lock the
      // mutex twice. By then the id is no longer found.
      std::lock_guard lock(mutex);
      connections.erase(connection->id);
    }
    Report(WsEvent::Kind::Closed, connection->id);
  }

  asio::awaitable<void> Write(std::shared_ptr<Connection> connection) {
    try {
      // Texts queued during a write are picked up by this same loop. Once the connection is no
      // longer open, whatever is left is discarded below.
      while (!connection->writes.empty() && connection->open) {
        co_await connection->ws.async_write(asio::buffer(connection->writes.front()), asio::use_awaitable);
        connection->writes.pop_front();
      }
    } catch (const std::exception&) {
      // The read loop sees the same failure and reports the close.
    }
    connection->writes.clear();
    connection->writing = false;
  }

  asio::awaitable<void> CloseHandshake(std::shared_ptr<Connection> connection) {
    try {
      // Closing makes the pending read in Run fail, and Run then reports Closed. The socket is
      // closed below even if the handshake fails.
      co_await connection->ws.async_close(websocket::close_code::normal, asio::use_awaitable);
    } catch (const std::exception&) {
    }
    beast::error_code ignored;
    beast::get_lowest_layer(connection->ws).socket().close(ignored);
  }

  std::function<void(WsEvent)> sink;
  asio::io_context context;
  // Keeps context.run() from returning while there is no connection to serve.
  asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(context);
  mutable std::mutex mutex;
  std::map<WsSocketId, std::shared_ptr<Connection>> connections;
  WsSocketId lastId = 0;
  std::thread thread;
};

WsTransport::WsTransport(std::function<void(WsEvent)> sink) : impl_(std::make_unique<Impl>(std::move(sink))) {
  impl_->thread = std::thread([impl = impl_.get()] { impl->context.run(); });
}

WsTransport::~WsTransport() {
  impl_->work.reset();
  // Stopping abandons the coroutines where they are, so connections still open get no Closed event
  // from here. The map is cleared after the join, when the I/O thread no longer uses it.
  impl_->context.stop();
  impl_->thread.join();
  std::lock_guard lock(impl_->mutex);
  impl_->connections.clear();
}

WsSocketId WsTransport::Open(const WsUrl& url) {
  std::shared_ptr<Connection> connection;
  {
    std::lock_guard lock(impl_->mutex);
    connection = std::make_shared<Connection>(impl_->context, ++impl_->lastId, url);
    impl_->connections[connection->id] = connection;
  }
  asio::co_spawn(impl_->context, impl_->Run(connection), asio::detached);
  return connection->id;
}

void WsTransport::Send(WsSocketId socket, std::string text) {
  // Posted work runs in order, so one thread's texts go out in the order of its calls. A text for
  // a connection that is not open is dropped without notice.
  asio::post(impl_->context, [impl = impl_.get(), socket, text = std::move(text)]() mutable {
    auto connection = impl->Find(socket);
    if (!connection || !connection->open || connection->closing) return;
    connection->writes.push_back(std::move(text));
    // Marked before the writer starts: co_spawn only queues it, and a second send before it runs
    // must not start a second writer (Beast allows one write at a time).
    if (!connection->writing) {
      connection->writing = true;
      asio::co_spawn(impl->context, impl->Write(connection), asio::detached);
    }
  });
}

void WsTransport::Close(WsSocketId socket) {
  asio::post(impl_->context, [impl = impl_.get(), socket] {
    auto connection = impl->Find(socket);
    if (!connection || connection->closing) return;
    connection->closing = true;
    if (connection->open) {
      asio::co_spawn(impl->context, impl->CloseHandshake(connection), asio::detached);
    } else {
      // Still resolving, connecting or shaking hands: abandon the attempt.
      connection->resolver.cancel();
      beast::get_lowest_layer(connection->ws).cancel();
    }
  });
}

bool WsTransport::IsOpen(WsSocketId socket) const {
  auto connection = impl_->Find(socket);
  return connection && connection->open;
}

}  // namespace TavPlugin::RPC
