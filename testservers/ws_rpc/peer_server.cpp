/*
 * Runs a scripted websocket peer and its HTTP control paths on a single io_context. Accept starts
 * a Session for each socket; a Session reads one HTTP request and either answers it through
 * Control or upgrades the socket and hands its frames to OnFrame. Answers, pongs and control sends
 * all go through SendText, which encrypts, logs and queues them for the connection's single Write
 * coroutine.
 */
#include "peer_server.h"

// Boost 1.74's awaitable.hpp uses std::exchange without including <utility> itself, so it
// comes before the Boost headers.
// clang-format off
#include <utility>
// clang-format on

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdio>
#include <deque>
#include <set>
#include <thread>

#include "../loopback_listener.h"
#include "foundation/security/aes_util.h"

namespace TestServers {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace Json = TavPlugin::Data::Json;
using tcp = asio::ip::tcp;

namespace {

// Far beyond any id a test's client reaches.
constexpr int kUnknownIdOffset = 1'000'000;
// 16,777,216 bytes, sixteen times what a websocket message may hold here. A larger body fails the
// read, and the Session then ends without an HTTP response.
constexpr std::uint64_t kControlBodyLimit = 16 << 20;

// Shared by the Session, the writer, delayed answers and close handshakes, so the stream lives
// until the last of them lets go.
struct PeerConnection {
  explicit PeerConnection(tcp::socket socket) : ws(std::move(socket)) {}
  websocket::stream<tcp::socket> ws;
  std::deque<std::string> writes;
  // True from the spawning of Write until it ends, which keeps a second writer from starting on
  // the same stream.
  bool writing = false;
  // False until the handshake is done, and again after Drop or the end of the Session. SendText
  // discards text for such a connection without logging it.
  bool open = false;
};

using ConnectionPtr = std::shared_ptr<PeerConnection>;

}  // namespace

// Coroutines here give way to each other only at co_await, so the plain functions can loop over
// the connections or change a queue without another coroutine stepping in.
struct PeerServer::Impl {
  asio::io_context context;
  PeerScript script;
  Json::JArrayPtr log = Json::MakeToken<Json::JArray>();
  // Session alone inserts and erases. A dropped connection therefore stays in the set, and in its
  // size, until its pending read has failed.
  std::set<ConnectionPtr> connections;
  int accepted = 0;
  int framesIn = 0;

  void Log(std::string_view direction, const std::string& plain, const std::string& wire) {
    auto entry = Json::MakeToken<Json::JObject>();
    entry->Set("dir", std::string(direction));
    entry->Set("frame", plain);
    entry->Set("wire", wire);
    log->Add(entry);
  }

  void SendText(const ConnectionPtr& connection, const std::string& plain) {
    if (!connection->open) return;
    std::string wire = plain;
    if (const auto& aes = script.Aes()) {
      wire = TavPlugin::Security::AESUtil::Encrypt(plain, aes->key, aes->iv).value_or("");
    }
    // Logged when queued, not when sent: an entry does not prove that the frame reached the
    // client.
    Log("out", plain, wire);
    connection->writes.push_back(std::move(wire));
    // Marked before the writer starts: co_spawn only queues it (one write at a time).
    if (!connection->writing) {
      connection->writing = true;
      asio::co_spawn(context, Write(connection), asio::detached);
    }
  }

  // Takes the pointer by value because the coroutine outlives the SendText call that spawned it.
  // Text queued while a write is pending is picked up by the same loop, in order.
  asio::awaitable<void> Write(ConnectionPtr connection) {
    try {
      while (!connection->writes.empty() && connection->open) {
        // The front string is the buffer of the pending write, so it may be popped only after the
        // write completes. Appending to a deque does not move it.
        co_await connection->ws.async_write(asio::buffer(connection->writes.front()), asio::use_awaitable);
        connection->writes.pop_front();
      }
    } catch (const std::exception&) {
    }
    // After an error or a drop, unsent text is discarded. Clearing the flag lets a later SendText
    // start a new writer.
    connection->writes.clear();
    connection->writing = false;
  }

  // Connection and text are held by value across the wait. The checks in SendText happen after it,
  // so a connection closed meanwhile gets nothing, and the AES setting in force at that moment
  // applies. Both copies of a duplicate follow the one delay.
  asio::awaitable<void> SendLater(ConnectionPtr connection, std::string plain, int delayMs, int times) {
    asio::steady_timer timer(context, std::chrono::milliseconds(delayMs));
    co_await timer.async_wait(asio::use_awaitable);
    for (int i = 0; i < times; ++i)
      SendText(connection, plain);
  }

  // Works on the TCP socket beneath the websocket stream, so no close frame is sent. Closing it
  // makes the Session's read fail, and the Session does the erasing; erasing here would break the
  // loop in Control that calls this for every connection.
  void Drop(const ConnectionPtr& connection) {
    connection->open = false;
    beast::error_code ignored;
    connection->ws.next_layer().shutdown(tcp::socket::shutdown_both, ignored);
    connection->ws.next_layer().close(ignored);
  }

  void OnRequest(const ConnectionPtr& connection, const Json::JObject& frame) {
    int id = frame.Item("ID")->OptInt();
    // Taken before any member is looked at, so a request uses up its entry even when it gets no
    // answer. After that, "drop" wins over "never", and "never" over "kill"; a kill frame ignores
    // reply, error and extra but still obeys delayMs and duplicate.
    Json::JObjectPtr entry = script.Next(frame.Item("A")->OptString());
    if (entry->Item("drop")->OptBool()) {
      Drop(connection);
      return;
    }
    if (entry->Item("never")->OptBool()) return;
    auto answer = Json::MakeToken<Json::JObject>();
    if (entry->Contains("kill")) {
      answer->Set("T", "Kill");
      answer->Set("R", entry->Item("kill")->OptString());
    } else {
      answer->Set("T", "Resp");
      // With unknownId set, request 7 is answered with id 1000007.
      answer->Set("ID", entry->Item("unknownId")->OptBool() ? id + kUnknownIdOffset : id);
      if (entry->Contains("error")) answer->Set("E", entry->Item("error")->OptString());
      // The request's own "P" is echoed only when the entry has neither reply nor error. An entry
      // with just an error thus sends "E" without "P", while one with both sends both.
      if (entry->Contains("reply")) {
        answer->Set("P", entry->Item("reply")->Copy());
      } else if (!entry->Contains("error") && frame.Contains("P")) {
        answer->Set("P", frame.Item("P")->Copy());
      }
      if (Json::JObjectPtr extra = entry->Item("extra")->GetObject()) answer->Set("EX", extra->Copy());
    }
    int times = entry->Item("duplicate")->OptBool() ? 2 : 1;
    int delayMs = entry->Item("delayMs")->OptInt();
    // A delay of zero or less queues the answer at once. With a positive one, answers to later
    // requests can overtake it.
    if (delayMs > 0) {
      asio::co_spawn(context, SendLater(connection, answer->ToString(), delayMs, times), asio::detached);
    } else {
      for (int i = 0; i < times; ++i)
        SendText(connection, answer->ToString());
    }
  }

  void OnFrame(const ConnectionPtr& connection, const std::string& wire) {
    ++framesIn;
    std::string plain = wire;
    if (const auto& aes = script.Aes()) {
      plain = TavPlugin::Security::AESUtil::Decrypt(wire, aes->key, aes->iv).value_or("");
    }
    // Logged before parsing, so a frame that is no JSON object still appears in the log and in
    // framesIn, though it gets no answer.
    Log("in", plain, wire);
    Json::JTokenPtr token = Json::JToken::OptParse(plain);
    Json::JObjectPtr frame = token ? token->GetObject() : nullptr;
    if (!frame) return;
    std::string kind = frame->Item("T")->OptString();
    if (kind == "Ping") {
      if (!script.AnswersPings()) return;
      auto pong = Json::MakeToken<Json::JObject>();
      pong->Set("T", "Pong");
      pong->Set("P", frame->Item("P")->Copy());
      SendText(connection, pong->ToString());
    } else if (kind == "Req") {
      OnRequest(connection, *frame);
    } else if (kind == "Push") {
      // The entry is discarded, but the action's queue moves on: pushes and requests for the same
      // action share one cursor.
      script.Next(frame->Item("A")->OptString());
    }
  }

  // Runs to its end without suspending, so a request sees one consistent state. Paths that test
  // for POST give 404 to other methods; the log and state paths accept any method.
  http::response<http::string_body> Control(const http::request<http::string_body>& request) {
    http::response<http::string_body> response{http::status::ok, request.version()};
    response.set(http::field::content_type, "application/json");
    response.keep_alive(false);
    std::string target(request.target());
    bool post = request.method() == http::verb::post;
    if (post && target == "/_control/script") {
      std::string error;
      if (!script.Load(request.body(), error)) {
        response.result(http::status::bad_request);
        response.body() = error;
      }
    } else if (target == "/_control/log") {
      response.body() = log->ToString();
    } else if (target == "/_control/state") {
      auto state = Json::MakeToken<Json::JObject>();
      state->Set("connections", accepted);
      state->Set("open", static_cast<int>(connections.size()));
      state->Set("framesIn", framesIn);
      response.body() = state->ToString();
    } else if (post && target == "/_control/send") {
      Json::JTokenPtr body = Json::JToken::OptParse(request.body());
      std::vector<Json::JObjectPtr> frames;
      if (body && body->IsArray()) {
        for (int i = 0; i < body->Count(); ++i) {
          // Array elements that are no objects are skipped; 400 follows only when no frame is
          // left.
          if (auto frame = body->Item(i)->GetObject()) frames.push_back(frame);
        }
      } else if (body && body->IsObject()) {
        frames.push_back(body->GetObject());
      }
      if (frames.empty()) {
        response.result(http::status::bad_request);
        response.body() = "a frame object or an array of them";
      } else {
        for (const auto& connection : connections) {
          for (const auto& frame : frames)
            SendText(connection, frame->ToString());
        }
        // Counts connections, not frames: two frames to three connections report 3.
        response.body() = "{\"sent\":" + std::to_string(connections.size()) + "}";
      }
    } else if (post && target == "/_control/send-text") {
      for (const auto& connection : connections)
        SendText(connection, request.body());
      response.body() = "{\"sent\":" + std::to_string(connections.size()) + "}";
    } else if (post && target == "/_control/drop") {
      for (const auto& connection : connections)
        Drop(connection);
    } else if (post && target == "/_control/close") {
      for (const auto& connection : connections) {
        // Spawned because Control cannot wait, so the HTTP answer may go out before the handshakes
        // finish.
        asio::co_spawn(context, CloseHandshake(connection), asio::detached);
      }
    } else if (post && target == "/_control/release") {
    } else {
      response.result(http::status::not_found);
    }
    // Sets the content length from the body, so it must follow the last change to the body.
    response.prepare_payload();
    return response;
  }

  asio::awaitable<void> CloseHandshake(ConnectionPtr connection) {
    try {
      co_await connection->ws.async_close(websocket::close_code::normal, asio::use_awaitable);
    } catch (const std::exception&) {
    }
  }

  asio::awaitable<void> Session(tcp::socket socket) {
    beast::flat_buffer buffer;
    http::request_parser<http::string_body> parser;
    // Tests send frames beyond the client's own cap through the control paths.
    parser.body_limit(kControlBodyLimit);
    try {
      co_await http::async_read(socket, buffer, parser, asio::use_awaitable);
    } catch (const std::exception&) {
      co_return;
    }
    http::request<http::string_body> request = parser.release();
    if (!websocket::is_upgrade(request)) {
      auto response = Control(request);
      try {
        co_await http::async_write(socket, response, asio::use_awaitable);
      } catch (const std::exception&) {
      }
      beast::error_code ignored;
      socket.shutdown(tcp::socket::shutdown_both, ignored);
      co_return;
    }
    auto connection = std::make_shared<PeerConnection>(std::move(socket));
    try {
      // 1 << 20 is 1,048,576 bytes; a longer message from the client fails the read and ends the
      // Session.
      connection->ws.read_message_max(1 << 20);
      connection->ws.text(true);
      // The upgrade request has already been read from the socket, so it is passed in instead of
      // being awaited again.
      co_await connection->ws.async_accept(request, asio::use_awaitable);
      connection->open = true;
      ++accepted;
      connections.insert(connection);
      for (;;) {
        beast::flat_buffer frame;
        co_await connection->ws.async_read(frame, asio::use_awaitable);
        OnFrame(connection, beast::buffers_to_string(frame.data()));
      }
    } catch (const std::exception&) {
    }
    // Reached when the handshake or a read fails. Erasing a connection that was never inserted
    // does nothing.
    connection->open = false;
    connections.erase(connection);
  }

  asio::awaitable<void> Accept(std::shared_ptr<tcp::acceptor> acceptor) {
    for (;;) {
      tcp::socket socket = co_await acceptor->async_accept(asio::use_awaitable);
      asio::co_spawn(context, Session(std::move(socket)), asio::detached);
    }
  }
};

PeerServer::PeerServer() : impl_(std::make_unique<Impl>()) {}
PeerServer::~PeerServer() = default;

// Refers to the object the I/O thread reads without a lock, so use it before Start; afterwards the
// script control path replaces the script on that thread.
PeerScript& PeerServer::Script() {
  return impl_->script;
}

bool PeerServer::Start(std::uint16_t port) {
  auto acceptor = std::make_shared<tcp::acceptor>(impl_->context);
  if (!TestServers::ListenOnLoopback(*acceptor, port, "ws_rpc")) return false;
  // Spawned before run() is called, since a context without work would return from run() at once.
  asio::co_spawn(impl_->context, impl_->Accept(acceptor), asio::detached);
  std::thread([impl = impl_.get()] { impl->context.run(); }).detach();
  return true;
}

}  // namespace TestServers
