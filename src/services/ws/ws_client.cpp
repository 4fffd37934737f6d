#include "services/ws/ws_client.h"

#include <exception>
#include <utility>

#include "engine/log.h"
#include "engine/object/handle.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "foundation/security/aes_util.h"
#include "services/ws/ws_url.h"

namespace TavPlugin::RPC {

namespace Json = Data::Json;

namespace {

constexpr std::string_view kConnectionLost = "与服务器的连接已断开";
constexpr std::string_view kTimedOut = "请求超时";
constexpr std::string_view kNotSupported = "RPC请求不支持";

std::string ParamText(const Json::JObjectPtr& param) {
  return param ? param->ToString() : "null";
}

std::string TokenText(const Json::JTokenPtr& token) {
  return token ? token->ToString() : "null";
}

int NowMilliseconds() {
  return static_cast<int>(static_cast<double>(Engine::Time::RealtimeSinceStartup()) * 1000.0);
}

}  // namespace

WsClient* WsClient::Create() {
  if (Engine::Runtime::Current() == nullptr) {
    Engine::Log::Error("[WS] no runtime: the client cannot be made");
    return nullptr;
  }
  Engine::SceneObject* object = Engine::SceneObject::Create("WsClient");
  auto* client = object->AddComponent<WsClient>();
  Engine::DontDestroyOnLoad(object);
  return client;
}

WsClient::WsClient()
    : transport_(std::make_unique<WsTransport>([this](WsEvent event) {
        std::lock_guard lock(queueMutex_);
        queue_.push_back(QueuedEvent{std::move(event), false});
      })) {}

// The transport goes first: its thread may still be queueing into queue_.
WsClient::~WsClient() {
  transport_.reset();
}

float WsClient::Now() {
  return Engine::Time::RealtimeSinceStartup();
}

// --- connection

void WsClient::Connect() {
  if (socket_ != 0) return;
  if (reconnect_) {
    CancelInvoke(reconnect_);
    reconnect_ = {};
  }
  auto url = ParseWsUrl(URL);
  if (URL.empty() || !url) {
    Engine::Log::Error("[WS] URL错误:" + URL);
    SetEnabled(false);
    return;
  }
  if (!url->IsLoopback()) {
    Engine::Log::Warning("[WS] frames to {} travel unencrypted by TLS (ws://)", url->host);
  }
  ++connTry_;
  SetEnabled(true);
  socket_ = transport_->Open(*url);
}

void WsClient::Close() {
  if (socket_ == 0) return;
  WsSocketId closing = socket_;
  transport_->Close(closing);
  socket_ = 0;
  std::lock_guard lock(queueMutex_);
  queue_.push_back(QueuedEvent{WsEvent{WsEvent::Kind::Closed, closing, {}}, true});
}

bool WsClient::IsConnected() const {
  return socket_ != 0 && transport_->IsOpen(socket_);
}

// --- requests

RPCReqPtr WsClient::NewReq(std::string action, Json::JObjectPtr param, OnRPCResp cb) {
  return RPCReq::Make(++nowReqID_, std::move(action), std::move(param), std::move(cb));
}

void WsClient::Req(std::string action, Json::JObjectPtr param, OnRPCResp cb) {
  reqQueue_.push_back(NewReq(std::move(action), std::move(param), std::move(cb)));
  CheckToSend();
}

void WsClient::Push(std::string action, Json::JObjectPtr param) {
  reqQueue_.push_back(NewReq(std::move(action), std::move(param), nullptr));
  CheckToSend();
}

void WsClient::ReqNow(std::string action, Json::JObjectPtr param, OnRPCResp cb) {
  Send(NewReq(std::move(action), std::move(param), std::move(cb)));
}

void WsClient::PushNow(std::string action, Json::JObjectPtr param) {
  Send(NewReq(std::move(action), std::move(param), nullptr));
}

void WsClient::CheckToSend() {
  // A failed send answers its callback at once, and that callback may queue or serve again: the
  // loop takes those turns instead of recursing once per queued request.
  if (serving_) {
    serveAgain_ = true;
    return;
  }
  serving_ = true;
  do {
    serveAgain_ = false;
    if (!sendingReq_.empty()) continue;
    while (!reqQueue_.empty()) {
      RPCReqPtr req = reqQueue_.front();
      reqQueue_.pop_front();
      Send(req);
      if (req->NeedResp()) break;
    }
  } while (serveAgain_);
  serving_ = false;
}

void WsClient::Send(const RPCReqPtr& req) {
  if (req->NeedResp()) {
    req->StartTime = Now();
    sendingReq_[req->ID] = Awaited{req, IsConnected() ? socket_ : 0};
  }
  if (IsConnected()) {
    if (WriteLog && !req->NeedResp()) {
      Engine::Log::Info("[WS] >> {} P:{}", req->Action, ParamText(req->Param));
    }
    SendJson(*req->ToJson());
  } else {
    FailNet(req, kConnectionLost);
    Connect();
  }
}

void WsClient::SendJson(const Json::JObject& json) {
  if (!IsConnected()) return;
  std::string text = json.ToString();
  if (Encrypting()) {
    auto cipher = Security::AESUtil::Encrypt(text, EncryptKey, EncryptIV);
    if (!cipher) return;
    text = std::move(*cipher);
  }
  transport_->Send(socket_, std::move(text));
}

void WsClient::InvokeResp(const RPCResp& resp) {
  const RPCReqPtr& req = resp.Req;
  auto found = sendingReq_.find(req->ID);
  if (found != sendingReq_.end() && found->second.req == req) sendingReq_.erase(found);
  if (!req->NeedResp()) return;
  if (WriteLog) {
    std::string line = fmt::format("[WS] >> {} P:{} -> E:{} R:{}", req->Action, ParamText(req->Param),
                                   resp.Error.value_or(""), TokenText(resp.Ret));
    resp.Error ? Engine::Log::Error(line) : Engine::Log::Info(line);
  }
  try {
    req->OnResp(resp);
  } catch (const std::exception& e) {
    Engine::Log::Error("RPC回调发生异常 {}", e.what());
  } catch (...) {
    Engine::Log::Error("RPC回调发生异常");
  }
  CheckToSend();
}

void WsClient::FailNet(const RPCReqPtr& req, std::string_view error) {
  InvokeResp(RPCResp(req, std::string(error), nullptr, nullptr, true));
}

void WsClient::FailAwaited(std::string_view error, float olderThan, WsSocketId spared) {
  // Callbacks may send (and fail) further requests meanwhile: work from a copy and fail only
  // those that are still awaited.
  std::vector<RPCReqPtr> awaited;
  float now = Now();
  for (const auto& [id, entry] : sendingReq_) {
    if (spared != 0 && entry.socket == spared) continue;
    if (now - entry.req->StartTime >= olderThan) awaited.push_back(entry.req);
  }
  for (const RPCReqPtr& req : awaited) {
    auto found = sendingReq_.find(req->ID);
    if (found == sendingReq_.end() || found->second.req != req) continue;
    FailNet(req, error);
  }
}

// --- frame step

void WsClient::Update() {
  std::vector<QueuedEvent> events;
  {
    std::lock_guard lock(queueMutex_);
    events.swap(queue_);
  }
  for (const QueuedEvent& queued : events)
    Handle(queued);

  if (!IsConnected()) return;
  float now = Now();
  if (received_ && now - lastRecv_ >= kPingTimeout) {
    Engine::Log::Error("[WS] 心跳超时，连接断开");
    Close();
    return;
  }
  if (AutoPing && now - lastPing_ >= kPingInterval) {
    auto ping = Json::MakeToken<Json::JObject>();
    ping->Set("T", "Ping");
    ping->Set("P", NowMilliseconds());
    SendJson(*ping);
    lastPing_ = now;
  }
  FailAwaited(kTimedOut, kRequestTimeout);
}

void WsClient::Handle(const QueuedEvent& queued) {
  const WsEvent& event = queued.event;
  if (event.kind == WsEvent::Kind::Closed && queued.synthetic) {
    OnSocketClosed(event.socket);
    return;
  }
  // A socket that Close() let go of is no longer listened to.
  if (event.socket != socket_) return;
  switch (event.kind) {
    case WsEvent::Kind::Opened:
      OnOpened();
      break;
    case WsEvent::Kind::Message:
      OnMessage(event.text);
      break;
    case WsEvent::Kind::Closed:
      OnSocketClosed(event.socket);
      break;
  }
}

void WsClient::OnOpened() {
  if (WriteLog) Engine::Log::Info("[WS] 已连接到服务器");
  connTry_ = 0;
  OnConnected.Invoke();
}

void WsClient::OnSocketClosed(WsSocketId socket) {
  if (WriteLog) Engine::Log::Info(received_ ? "[WS] 连接已断开" : "[WS] 连接失败");
  lastPing_ = 0;
  lastRecv_ = 0;
  received_ = false;
  // Only the socket this news is about: Connect() may already have made a new one, and what
  // went out on that one is still on its way.
  if (socket_ == socket) socket_ = 0;
  FailAwaited(kConnectionLost, -1, socket_);
  OnClosed.Invoke();
  if (Enabled() && AutoReconnect) {
    // One scheduled attempt at a time, however many closes were handled.
    if (reconnect_) CancelInvoke(reconnect_);
    reconnect_ =
        Invoke([this] { Connect(); }, connTry_ < kQuickReconnects ? kReconnectDelay : kSlowReconnectDelay,
               Engine::TimeKind::Realtime);
  }
}

void WsClient::OnMessage(const std::string& text) {
  lastRecv_ = Now();
  received_ = true;
  std::string plain = text;
  if (Encrypting()) plain = Security::AESUtil::Decrypt(text, EncryptKey, EncryptIV).value_or("");
  try {
    Json::JTokenPtr token = Json::JToken::Parse(plain);
    if (!token) throw Json::JsonException("no JSON value in the frame");
    Json::JObjectPtr frame = token->AsObject();
    const std::string& kind = frame->Item("T")->AsString();
    if (kind == "Ping") {
      auto pong = Json::MakeToken<Json::JObject>();
      pong->Set("T", "Pong");
      if (Json::JTokenPtr stamp = frame->Item("P"); !stamp->IsNone()) pong->Set("P", stamp);
      SendJson(*pong);
    } else if (kind == "Pong") {
      ping_ = NowMilliseconds() - frame->Item("P")->AsInt();
    } else if (kind == "Req" || kind == "Push") {
      OnServerReq(*frame, kind == "Req");
    } else if (kind == "Resp") {
      int id = frame->Item("ID")->AsInt();
      auto found = sendingReq_.find(id);
      if (found == sendingReq_.end()) {
        Engine::Log::Error("收到未知请求ID {} 的回复", id);
      } else {
        InvokeResp(RPCResp::FromFrame(found->second.req, *frame));
      }
    } else if (kind == "Kill") {
      std::string reason = frame->Item("R")->AsString();
      if (WriteLog) Engine::Log::Info("服务器要求断开连接：" + reason);
      OnServerKill.Invoke(reason);
      Close();
    }
  } catch (const Json::JsonException& e) {
    Engine::Log::Error("[WS] 收到数据格式异常：" + plain);
    Engine::Log::Error(e.what());
  }
}

void WsClient::OnServerReq(const Json::JObject& frame, bool needsAnswer) {
  RPCReqPtr req = RPCReq::FromFrame(frame);
  if (needsAnswer) {
    // The handler may answer after this client is gone: then the answer goes nowhere.
    req->OnResp = [client = Engine::Handle<WsClient>(this)](const RPCResp& resp) {
      WsClient* self = client.Get();
      if (self == nullptr) return;
      if (self->WriteLog) {
        std::string line =
            fmt::format("[WS] << {} P:{} -> E:{} R:{}", resp.Req->Action, ParamText(resp.Req->Param),
                        resp.Error.value_or(""), TokenText(resp.Ret));
        resp.Error ? Engine::Log::Error(line) : Engine::Log::Info(line);
      }
      self->SendJson(*resp.ToJson());
    };
  } else if (WriteLog) {
    Engine::Log::Info("[WS] << {} P:{}", req->Action, ParamText(req->Param));
  }
  OnRPCReq handler = Router.Get(req->Action);
  if (!handler) {
    req->RetError(kNotSupported);
    return;
  }
  try {
    handler(req);
  } catch (const std::exception& e) {
    Engine::Log::Error("RPC处理发生异常 {}", e.what());
  } catch (...) {
    Engine::Log::Error("RPC处理发生异常");
  }
}

// --- life cycle

void WsClient::OnDisable() {
  if (reconnect_) {
    CancelInvoke(reconnect_);
    reconnect_ = {};
  }
  connTry_ = 0;
  Close();
}

void WsClient::OnDestroy() {
  Close();
}

}  // namespace TavPlugin::RPC
