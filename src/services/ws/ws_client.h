#pragma once
// A two-way RPC client over one websocket: the game sends requests (answered) and pushes (not
// answered); the server sends its own, which the Router hands to "Module.Method" handlers. The
// client pings to keep the line alive, times out unanswered requests, reconnects after a loss
// and, with a key and an IV set, sends every frame as its AES text.
//
//   WsClient* ws = WsClient::Create();
//   ws->URL = "ws://127.0.0.1:9000/rpc";
//   ws->Router.Register("Chat.Say", [](const RPCReqPtr& req) { req->RetSuccess(); });
//   ws->Connect();
//   ws->Req("Room.Join", params, [](const RPCResp& resp) { ... });
//
// Everything runs on the main thread in Update; the socket's news waits in a locked queue until
// then. Times are real seconds (Engine::Time::RealtimeSinceStartup).

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/multicast_callback.h"
#include "engine/object/component.h"
#include "foundation/json/json.h"
#include "services/ws/rpc_req.h"
#include "services/ws/rpc_resp.h"
#include "services/ws/rpc_router.h"
#include "services/ws/ws_transport.h"

namespace TavPlugin::RPC {

class WsClient final : public Engine::Behaviour {
 public:
  static constexpr float kPingInterval = 1;
  static constexpr float kPingTimeout = 30;
  static constexpr float kRequestTimeout = 30;
  static constexpr float kReconnectDelay = 1;
  static constexpr float kSlowReconnectDelay = 30;
  static constexpr int kQuickReconnects = 30;

  // A persistent scene object "WsClient" (it survives scene loads) with the client on it; null,
  // after a log line, without a runtime.
  static WsClient* Create();

  WsClient();
  ~WsClient() override;

  // --- settings, set by whoever creates it
  std::string URL;
  // Frames are encrypted only when both are set. Neither is ever logged.
  std::string EncryptKey;
  std::string EncryptIV;
  bool AutoReconnect = true;
  bool AutoPing = true;
  bool WriteLog = false;

  // --- connection
  // Nothing while a socket exists. A URL that is not a well-formed "ws://" address logs
  // "[WS] URL错误:" and disables the client until it is connected again.
  void Connect();
  // Forgets the socket; the closed handling (failed requests, OnClosed, a reconnect) follows in
  // the next Update.
  void Close();
  bool IsConnected() const;

  // --- requests to the server
  // Queued: one request at a time is awaiting its answer; pushes behind it follow its answer.
  void Req(std::string action, Data::Json::JObjectPtr param, OnRPCResp cb);
  void Push(std::string action, Data::Json::JObjectPtr param);
  // Sent at once, past the queue.
  void ReqNow(std::string action, Data::Json::JObjectPtr param, OnRPCResp cb);
  void PushNow(std::string action, Data::Json::JObjectPtr param);

  // --- the server's requests
  RPCRouter Router;

  // --- events
  Engine::MulticastCallback<void()> OnConnected;
  Engine::MulticastCallback<void()> OnClosed;
  Engine::MulticastCallback<void(const std::string&)> OnServerKill;

  // --- state
  // The last measured round trip of a ping, in milliseconds.
  int Ping() const { return ping_; }
  // Connection attempts since the last one that opened.
  int ConnectTries() const { return connTry_; }
  // Requests queued and not yet sent.
  std::size_t QueuedCount() const { return reqQueue_.size(); }
  // Requests sent and awaiting their answers.
  std::size_t AwaitingCount() const { return sendingReq_.size(); }

 protected:
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // A socket's news, or the closed handling Close() asks for (synthetic), with the socket it is
  // about: news of any other socket than the current one is stale.
  struct QueuedEvent {
    WsEvent event;
    bool synthetic = false;
  };

  RPCReqPtr NewReq(std::string action, Data::Json::JObjectPtr param, OnRPCResp cb);
  void CheckToSend();
  void Send(const RPCReqPtr& req);
  void SendJson(const Data::Json::JObject& json);
  void InvokeResp(const RPCResp& resp);
  void FailNet(const RPCReqPtr& req, std::string_view error);
  // Fails the requests awaited for olderThan seconds or more, except those sent on `spared`.
  void FailAwaited(std::string_view error, float olderThan, WsSocketId spared = 0);

  void Handle(const QueuedEvent& queued);
  void OnOpened();
  void OnMessage(const std::string& text);
  void OnServerReq(const Data::Json::JObject& frame, bool needsAnswer);
  void OnSocketClosed(WsSocketId socket);

  bool Encrypting() const { return !EncryptKey.empty() && !EncryptIV.empty(); }
  static float Now();

  std::mutex queueMutex_;
  std::vector<QueuedEvent> queue_;
  std::unique_ptr<WsTransport> transport_;
  WsSocketId socket_ = 0;

  std::deque<RPCReqPtr> reqQueue_;
  // A request awaiting its answer, and the socket it went out on (0: none, it failed at once).
  struct Awaited {
    RPCReqPtr req;
    WsSocketId socket = 0;
  };
  std::map<int, Awaited> sendingReq_;
  int nowReqID_ = 0;
  int connTry_ = 0;
  int ping_ = 0;
  float lastPing_ = 0;
  float lastRecv_ = 0;
  // Whether lastRecv_ holds a time: real time starts at 0, so 0 cannot also mean "never".
  bool received_ = false;
  Engine::InvokeId reconnect_;
  // CheckToSend runs again rather than inside itself when a callback it caused serves the queue.
  bool serving_ = false;
  bool serveAgain_ = false;
};

}  // namespace TavPlugin::RPC
