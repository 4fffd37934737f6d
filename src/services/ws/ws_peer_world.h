#pragma once
// What the websocket client's tests share: a runtime whose frames the test steps (real time
// moves only by the seconds a test gives a frame), the RPC peer stand-in on a free port, a
// client pointed at it, and the log lines of the test.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/testing/real_time_wait.h"
#include "foundation/json/json.h"
#include "services/testing/stand_in.h"
#include "services/ws/ws_client.h"

namespace TavPlugin::RPC::Testing {

namespace Json = Data::Json;

inline Json::JObjectPtr Object(std::string_view text) {
  return Json::JToken::Parse(text)->AsObject();
}

// One answer a callback received.
struct Answer {
  bool success = false;
  std::string error;
  std::string ret;
  bool isNetErr = false;
};

class WsPeerWorld {
 public:
  explicit WsPeerWorld(std::string script = {})
      : server_(GameClient::Services::Testing::StandIn::Options{
            .program = WS_RPC_STAND_IN, .script = std::move(script), .root = {}}) {
    client_ = WsClient::Create();
    client_->OnConnected.Add([this] { ++connected_; });
    client_->OnClosed.Add([this] { ++closed_; });
  }

  bool StartServer() {
    if (!server_.Start()) return false;
    client_->URL = Url();
    return true;
  }
  std::string Url() const { return "ws://127.0.0.1:" + std::to_string(server_.Port()) + "/rpc"; }

  // Connects and waits for the opened event.
  bool Connect() {
    int before = connected_;
    client_->Connect();
    return RunUntil([&] { return connected_ > before; });
  }

  // A frame of the given real seconds.
  void Frame(float seconds = 0) { runtime_.Step(seconds); }
  // Zero-length frames until done, with a generous deadline: only the network's real time passes.
  bool RunUntil(const std::function<bool()>& done, std::chrono::seconds deadline = std::chrono::seconds(20)) {
    return Engine::Testing::RealTimeUntil(
        done, deadline, [this] { Frame(0); }, std::chrono::milliseconds(1));
  }
  // Waits without running frames: for what the I/O thread does on its own.
  bool WaitFor(const std::function<bool()>& done, std::chrono::seconds deadline = std::chrono::seconds(20)) {
    return Engine::Testing::RealTimeUntil(done, deadline, {}, std::chrono::milliseconds(1));
  }
  // Frames of one second each, as many as it takes to pass the seconds.
  void PassSeconds(int seconds) {
    for (int i = 0; i < seconds; ++i)
      Frame(1);
  }

  // A callback that records its answers.
  OnRPCResp Record(std::vector<Answer>& answers) {
    return [&answers](const RPCResp& resp) {
      answers.push_back(
          {resp.Success(), resp.Error.value_or(""), resp.Ret ? resp.Ret->ToString() : "null", resp.IsNetErr});
    };
  }

  // --- the peer
  bool Control(const std::string& path, const std::string& body = {}) {
    httplib::Client http("127.0.0.1", server_.Port());
    auto result = http.Post(path.c_str(), body, "application/json");
    return result && result->status == 200;
  }
  // The plain frames the peer received ("in") or sent ("out"), oldest first.
  std::vector<Json::JObjectPtr> PeerFrames(std::string_view direction) {
    std::vector<Json::JObjectPtr> frames;
    auto log = server_.Log();
    if (!log) return frames;
    for (int i = 0; i < log->Count(); ++i) {
      auto entry = log->Item(i);
      if (entry->Item("dir")->OptString() != direction) continue;
      auto frame = Json::JToken::OptParse(entry->Item("frame")->OptString());
      if (frame && frame->IsObject()) frames.push_back(frame->AsObject());
    }
    return frames;
  }
  // The received frames of one kind ("Req", "Resp", "Ping", ...).
  std::vector<Json::JObjectPtr> PeerReceived(std::string_view kind) {
    std::vector<Json::JObjectPtr> frames;
    for (auto& frame : PeerFrames("in")) {
      if (frame->Item("T")->OptString() == kind) frames.push_back(frame);
    }
    return frames;
  }
  int PeerCount(std::string_view counter) { return server_.State()->Item(counter)->OptInt(); }

  WsClient& Client() { return *client_; }
  GameClient::Services::Testing::StandIn& Server() { return server_; }
  Engine::LogCapture& Logs() { return logs_; }
  int Connected() const { return connected_; }
  int Closed() const { return closed_; }

 private:
  Engine::LogCapture logs_;
  Engine::Runtime runtime_;
  GameClient::Services::Testing::StandIn server_;
  WsClient* client_ = nullptr;
  int connected_ = 0;
  int closed_ = 0;
};

}  // namespace TavPlugin::RPC::Testing
