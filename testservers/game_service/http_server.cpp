#include "http_server.h"

#include <boost/asio.hpp>
#include <boost/beast.hpp>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "../loopback_listener.h"
#include "foundation/compression/raw_deflate.h"
#include "foundation/security/bytes.h"

namespace TestServers {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using namespace TavPlugin::Data::Json;

namespace {

constexpr std::size_t kBodyLimit = 64 * 1024 * 1024;

// What happens to the connection after a request.
enum class Outcome { Answer, Close, Truncate };

struct Result {
  Outcome outcome = Outcome::Answer;
  Reply reply;
};

JObjectPtr LogEntry(const Request& request, std::size_t wireBytes) {
  auto entry = MakeToken<JObject>();
  entry->Set("method", request.method);
  entry->Set("path", request.path);
  entry->Set("query", request.query);
  auto headers = MakeToken<JObject>();
  for (const auto& [name, value] : request.headers)
    headers->Set(name, value);
  entry->Set("headers", headers);
  entry->Set("contentType", request.Header("Content-Type").value_or(""));
  entry->Set("contentEncoding", request.Header("Content-Encoding").value_or(""));
  entry->Set("transferEncoding", request.Header("Transfer-Encoding").value_or(""));
  entry->Set("wireBytes", static_cast<std::int64_t>(wireBytes));
  return entry;
}

Reply ControlReply(const Request& request, Behaviours& behaviours, ServerState& state) {
  if (request.path == "/_control/script" && request.method == "POST") {
    std::string error;
    if (!behaviours.Load(request.body, error)) return Reply::Text(400, error);
    return Reply::Json("{}");
  }
  if (request.path == "/_control/log") return Reply::Json(state.LogText());
  if (request.path == "/_control/state") return Reply::Json(state.StateText());
  if (request.path == "/_control/release" && request.method == "POST") {
    state.Release();
    return Reply::Json("{}");
  }
  return Reply::Text(404, "no such control path");
}

Result Handle(const Request& request, const Router& router, Behaviours& behaviours, ServerState& state) {
  JObjectPtr entry = behaviours.Next(request.path);
  if (int delay = entry->Item("delayMs")->OptInt(); delay > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
  }
  if (entry->Item("hang")->OptBool()) state.Hold();
  if (entry->Item("drop")->OptBool()) return {Outcome::Close, {}};
  if (int status = entry->Item("status")->OptInt(); status > 0) {
    return {Outcome::Answer, Reply::Text(status, entry->Item("body")->OptString("scripted status"))};
  }
  if (auto error = entry->Item("error")->GetString()) {
    auto body = MakeToken<JObject>();
    body->Set("E", *error);
    return {Outcome::Answer, Reply::Json(body->ToString())};
  }
  if (auto raw = entry->Item("raw")->GetString()) return {Outcome::Answer, {200, "text/html", *raw}};

  const Handler* handler = router.Find(request.path);
  Reply reply = handler ? (*handler)(request) : Reply::Text(404, "no route");
  if (entry->Contains("reply")) {
    auto body = MakeToken<JObject>();
    body->Set("P", entry->Item("reply"));
    reply = Reply::Json(body->ToString());
  }
  if (entry->Item("storeThenDrop")->OptBool()) return {Outcome::Close, {}};
  if (entry->Item("wrongDigest")->OptBool()) {
    if (reply.body.empty()) reply.body = "x";
    reply.body.back() = static_cast<char>(reply.body.back() ^ 0x5A);
  }
  if (entry->Item("truncated")->OptBool()) return {Outcome::Truncate, reply};
  return {Outcome::Answer, reply};
}

void Serve(tcp::socket socket, const Router& router, Behaviours& behaviours, ServerState& state) {
  beast::flat_buffer buffer;
  beast::error_code ec;
  while (true) {
    http::request_parser<http::string_body> parser;
    parser.body_limit(kBodyLimit);
    http::read(socket, buffer, parser, ec);
    if (ec) break;
    auto& message = parser.get();

    Request request;
    request.method = std::string(message.method_string());
    std::string target(message.target());
    auto question = target.find('?');
    request.path = target.substr(0, question);
    if (question != std::string::npos) request.query = target.substr(question + 1);
    for (const auto& field : message) {
      request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    }
    std::size_t wireBytes = message.body().size();

    Reply reply;
    Outcome outcome = Outcome::Answer;
    if (request.path.starts_with("/_control/")) {
      request.body = message.body();
      reply = ControlReply(request, behaviours, state);
    } else {
      JObjectPtr entry = LogEntry(request, wireBytes);
      bool bodyOk = true;
      if (request.Header("Content-Encoding").value_or("") == "deflate") {
        auto inflated =
            TavPlugin::Compression::RawDeflate::Inflate(TavPlugin::Security::AsBytes(message.body()));
        if (inflated) {
          request.body.assign(inflated->begin(), inflated->end());
        } else {
          bodyOk = false;
          entry->Set("bodyError", "not a raw deflate stream");
        }
      } else {
        request.body = message.body();
      }
      if (bodyOk) entry->Set("body", request.body);
      state.AppendLog(entry);
      if (bodyOk) {
        // A route that throws answers 500; it must not take the whole stand-in down.
        try {
          Result result = Handle(request, router, behaviours, state);
          outcome = result.outcome;
          reply = std::move(result.reply);
        } catch (const std::exception& error) {
          reply = Reply::Text(500, std::string("the route failed: ") + error.what());
        }
      } else {
        reply = Reply::Text(400, "the body does not raw-inflate");
      }
    }

    if (outcome == Outcome::Close) break;
    if (outcome == Outcome::Truncate) {
      std::string head =
          "HTTP/1.1 " + std::to_string(reply.status) + " OK\r\nContent-Type: " + reply.contentType +
          "\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
      asio::write(socket, asio::buffer(head), ec);
      asio::write(socket, asio::buffer(reply.body.data(), reply.body.size() / 2), ec);
      break;
    }
    http::response<http::string_body> response{static_cast<http::status>(reply.status), message.version()};
    response.set(http::field::content_type, reply.contentType);
    response.keep_alive(message.keep_alive());
    response.body() = std::move(reply.body);
    response.prepare_payload();
    http::write(socket, response, ec);
    if (ec || !response.keep_alive()) break;
  }
  socket.shutdown(tcp::socket::shutdown_both, ec);
  socket.close(ec);
}

}  // namespace

bool HttpServer::Start(std::uint16_t port) {
  auto context = std::make_shared<asio::io_context>();
  auto acceptor = std::make_shared<tcp::acceptor>(*context);
  if (!TestServers::ListenOnLoopback(*acceptor, port, "game_service")) return false;
  std::thread([this, context, acceptor] {
    while (true) {
      beast::error_code acceptError;
      tcp::socket socket = acceptor->accept(acceptError);
      if (acceptError) continue;
      std::thread(Serve, std::move(socket), std::cref(router_), std::ref(behaviours_), std::ref(state_))
          .detach();
    }
  }).detach();
  return true;
}

}  // namespace TestServers
