#pragma once
// HttpManager: the one way the game's plain HTTP requests go (account forms, the update check,
// patch downloads). A call queues a request and returns at once; the manager watches its requests
// once a frame (its Update) and answers each exactly once:
//   - done: with the web request's error text (empty on success),
//   - out of time (real time since start-up, so pauses and the time scale do not stop it): with
//     TIMEOUT_ERROR; the transfer is then aborted,
//   - still pending when the manager is destroyed: with DESTROYED_ERROR; the transfer is then
//     aborted.
// The progress callback runs every frame while a request is pending and once more in the frame
// it is answered, after the response callback. Requests are answered in the order they were
// queued; one queued by a callback is first looked at in the same frame. Nothing is retried.
//
//   HttpManager::SimplePost(url, form, [](const std::optional<std::string>& error, WebRequest& www) {
//     if (!error) Use(www.Text());
//   });
//
// The manager is a component on the object "HttpManager(Auto)", made on the first request and
// kept across scene loads; a destroyed manager is made again by the next request. Transfers move
// on when the frame's web phase pumps their WebRequestPump (the process-wide one unless SetPump
// chose another). Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/component.h"
#include "engine/web/web_form.h"
#include "engine/web/web_request_pump.h"
#include "foundation/http/http_request.h"

namespace TavPlugin::Http {

class HttpManager final : public Engine::Behaviour {
 public:
  static constexpr std::string_view TIMEOUT_ERROR = "TimeOut";
  static constexpr std::string_view DESTROYED_ERROR = "Request aborted: the HTTP manager was destroyed";
  // Seconds, for SimpleGet and SimplePost.
  static constexpr float DEFAUT_TIMEOUT = 20.0f;

  // --- Requests. timeOut in seconds; 0 or below waits as long as the transfer takes. ---
  static void Get(std::string url, OnHttpResponse onResponse, OnProgress onProgress, float timeOut);
  // POST of the form's fields, url-encoded.
  static void Post(std::string url, const Engine::WebForm& form, OnHttpResponse onResponse,
                   OnProgress onProgress, float timeOut);
  // A request the caller has set up itself (a stall time-out, headers). A null request, or one
  // sent already, is a caller's mistake: it is logged and never answered.
  static void Send(std::unique_ptr<Engine::WebRequest> request, OnHttpResponse onResponse,
                   OnProgress onProgress, float timeOut);
  static void SimpleGet(std::string url, OnHttpResponse onResponse, OnProgress onProgress = {});
  static void SimplePost(std::string url, const Engine::WebForm& form, OnHttpResponse onResponse,
                         OnProgress onProgress = {});

  // --- Set-up ---
  // The pump later requests are sent on; null: WebRequestPump::Default(). The pump must outlive
  // the requests sent on it.
  static void SetPump(Engine::WebRequestPump* pump);

  // --- Queries ---
  // The manager, or null when none exists (a request makes one).
  static HttpManager* Instance();
  std::size_t PendingCount() const { return reqests_.size(); }

  HttpManager() = default;
  // Requests belong to one manager: a copy of its object would answer them twice.
  HttpManager(const HttpManager&) = delete;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Made on first use; null (with an error line) without a current runtime.
  static HttpManager* Ins();
  static void Queue(std::unique_ptr<Engine::WebRequest> request, OnHttpResponse onResponse,
                    OnProgress onProgress, float timeOut);

  std::vector<std::shared_ptr<HttpRequest>> reqests_;
};

}  // namespace TavPlugin::Http
