#pragma once
// For tests: an HTTP server on 127.0.0.1 at a port of the system's choosing, listening on a
// thread of its own from construction to destruction. Tests that must decide when, if ever, a
// request is answered give it a handler that waits for Release. Header-only, so only the tests
// that include it carry cpp-httplib.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace Engine::Testing {

class LocalHttpServer {
 public:
  // addRoutes(server, *this) sets up the handlers before the server listens: httplib's routes
  // must not change while it serves. Waits up to 10 s for the server to accept connections.
  template <typename AddRoutes>
  explicit LocalHttpServer(AddRoutes&& addRoutes) {
    using namespace std::chrono_literals;
    addRoutes(server_, *this);
    server_.set_keep_alive_timeout(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ > 0) thread_ = std::thread([this] { server_.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (port_ > 0 && !server_.is_running() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(1ms);
  }
  // Releases the waiting handlers first, so that stopping does not wait for them.
  ~LocalHttpServer() {
    Release();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  bool Running() const { return port_ > 0 && server_.is_running(); }
  // "http://127.0.0.1:<port><path>"; path starts with "/".
  std::string Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
  }

  // Lets every handler waiting in WaitForRelease, now and later, go on.
  void Release() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    releasedChanged_.notify_all();
  }
  // For handlers: blocks until Release; false when 30 s pass first.
  bool WaitForRelease() {
    using namespace std::chrono_literals;
    std::unique_lock lock(mutex_);
    return releasedChanged_.wait_for(lock, 30s, [this] { return released_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable releasedChanged_;
  bool released_ = false;
  httplib::Server server_;
  int port_ = -1;
  std::thread thread_;
};

}  // namespace Engine::Testing
