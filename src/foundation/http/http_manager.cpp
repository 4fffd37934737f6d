#include "foundation/http/http_manager.h"

#include <cmath>
#include <utility>

#include "engine/log.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/runtime.h"
#include "engine/safe_invoke.h"
#include "engine/time/time.h"
#include "engine/web/web_url.h"

namespace TavPlugin::Http {

namespace {

constexpr const char* kObjectName = "HttpManager(Auto)";
constexpr const char* kNoRuntimeError = "Request not sent: no engine runtime to run it";

Engine::WebRequestPump* g_pump = nullptr;
Engine::Handle<HttpManager> g_instance;

// Callbacks are the callers' code: one that throws must not keep the other requests waiting.
void Answer(HttpRequest& request, const std::optional<std::string>& error) {
  Engine::SafeInvoke("HTTP response callback", [&] { request.CallOnDone(error); });
}

void ReportProgress(const HttpRequest& request) {
  Engine::SafeInvoke("HTTP progress callback", [&] { request.CallOnProgress(); });
}

}  // namespace

void HttpManager::Get(std::string url, OnHttpResponse onResponse, OnProgress onProgress, float timeOut) {
  Queue(Engine::WebRequest::Get(std::move(url)), std::move(onResponse), std::move(onProgress), timeOut);
}

void HttpManager::Post(std::string url, const Engine::WebForm& form, OnHttpResponse onResponse,
                       OnProgress onProgress, float timeOut) {
  Queue(Engine::WebRequest::Post(std::move(url), form), std::move(onResponse), std::move(onProgress),
        timeOut);
}

void HttpManager::Send(std::unique_ptr<Engine::WebRequest> request, OnHttpResponse onResponse,
                       OnProgress onProgress, float timeOut) {
  if (request == nullptr || request->IsSent()) {
    Engine::Log::Error("[HttpManager] Send needs a request that was not sent yet; nothing is queued");
    return;
  }
  Queue(std::move(request), std::move(onResponse), std::move(onProgress), timeOut);
}

void HttpManager::SimpleGet(std::string url, OnHttpResponse onResponse, OnProgress onProgress) {
  Get(std::move(url), std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::SimplePost(std::string url, const Engine::WebForm& form, OnHttpResponse onResponse,
                             OnProgress onProgress) {
  Post(std::move(url), form, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::SetPump(Engine::WebRequestPump* pump) {
  g_pump = pump;
}

HttpManager* HttpManager::Instance() {
  return g_instance.Get();
}

HttpManager* HttpManager::Ins() {
  // One already on its way out would answer new requests with DESTROYED_ERROR at the frame's
  // end; a fresh one takes them instead.
  if (HttpManager* existing = g_instance.Get(); existing != nullptr && !existing->IsMarkedForDestroy()) {
    return existing;
  }
  if (Engine::Runtime::Current() == nullptr) return nullptr;
  Engine::SceneObject* object = Engine::SceneObject::Create(kObjectName);
  if (object == nullptr) return nullptr;
  Engine::DontDestroyOnLoad(object);
  return object->AddComponent<HttpManager>();
}

void HttpManager::Queue(std::unique_ptr<Engine::WebRequest> request, OnHttpResponse onResponse,
                        OnProgress onProgress, float timeOut) {
  if (!std::isfinite(timeOut)) {
    Engine::Log::Error("[HttpManager] Time-out {} for {} is not a number of seconds; none is used", timeOut,
                       Engine::UrlForLog(request->Url()));
    timeOut = 0.0f;
  }
  HttpManager* manager = Ins();
  if (manager == nullptr) {
    // No frame will ever come to answer it: say so now rather than never.
    Engine::Log::Error("[HttpManager] No engine runtime; {} is not sent", Engine::UrlForLog(request->Url()));
    HttpRequest unsent(std::move(request), std::move(onResponse), std::move(onProgress), 0.0f, timeOut);
    Answer(unsent, std::string(kNoRuntimeError));
    return;
  }
  request->Send(g_pump != nullptr ? *g_pump : Engine::WebRequestPump::Default());
  manager->reqests_.push_back(std::make_shared<HttpRequest>(std::move(request), std::move(onResponse),
                                                            std::move(onProgress),
                                                            Engine::Time::RealtimeSinceStartup(), timeOut));
}

void HttpManager::Awake() {
  g_instance = Engine::Handle<HttpManager>(this);
}

void HttpManager::Update() {
  const float now = Engine::Time::RealtimeSinceStartup();
  // By index: callbacks may queue requests (visited in this walk) or destroy this manager (which
  // empties the list).
  std::size_t index = 0;
  while (index < reqests_.size()) {
    // Kept alive here while its callbacks run, whatever they do to the list.
    const std::shared_ptr<HttpRequest> request = reqests_[index];
    Engine::WebRequest& www = request->Www();
    if (www.IsDone()) {
      reqests_.erase(reqests_.begin() + static_cast<std::ptrdiff_t>(index));
      std::optional<std::string> error;
      if (!www.Error().empty()) error = www.Error();
      Answer(*request, error);
      ReportProgress(*request);
    } else if (request->HasTimeOut() && now - request->AddTime() >= request->TimeOut()) {
      // Off the list first, so that nothing can answer it a second time; aborted last, so that the
      // callbacks still see the unfinished request.
      reqests_.erase(reqests_.begin() + static_cast<std::ptrdiff_t>(index));
      Answer(*request, std::string(TIMEOUT_ERROR));
      ReportProgress(*request);
      www.Abort();
    } else {
      ++index;
      ReportProgress(*request);
    }
  }
}

void HttpManager::OnDestroy() {
  if (g_instance == Engine::Handle<HttpManager>(this)) g_instance = Engine::Handle<HttpManager>();
  // Callers wait for exactly one answer; a request left behind here would never get one.
  std::vector<std::shared_ptr<HttpRequest>> pending = std::move(reqests_);
  reqests_.clear();
  for (const std::shared_ptr<HttpRequest>& request : pending) {
    Answer(*request, std::string(DESTROYED_ERROR));
    request->Www().Abort();
  }
}

}  // namespace TavPlugin::Http
