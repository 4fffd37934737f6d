#pragma once
// HttpRequest: one request of the HttpManager, from the moment it is queued until it is answered.
// It owns the engine's web request and the caller's two callbacks, and answers at most once.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/web/web_request.h"

namespace TavPlugin::Http {

// The answer: error is empty on success, else the web request's own error text, HttpManager's
// TIMEOUT_ERROR or its DESTROYED_ERROR. The request is the engine's, to read the status, headers
// and body from; it is valid during the call only.
using OnHttpResponse =
    std::function<void(const std::optional<std::string>& error, Engine::WebRequest& request)>;
// The download progress, 0 to 1 as the engine reports it.
using OnProgress = std::function<void(float progress)>;

class HttpRequest {
 public:
  HttpRequest(std::unique_ptr<Engine::WebRequest> request, OnHttpResponse onDone, OnProgress onProgress,
              float addTime, float timeOut);

  Engine::WebRequest& Www() const { return *www_; }
  // Real seconds since start-up when it was queued.
  float AddTime() const { return addTime_; }
  // Seconds; 0 or below: none.
  float TimeOut() const { return timeOut_; }
  bool HasTimeOut() const { return timeOut_ > 0.0f; }
  bool IsAnswered() const { return answered_; }

  // Calls the response callback, if any, the first time only.
  void CallOnDone(const std::optional<std::string>& error);
  // Calls the progress callback, if any, with the request's progress now.
  void CallOnProgress() const;

 private:
  std::unique_ptr<Engine::WebRequest> www_;
  OnHttpResponse onDone_;
  OnProgress onProgress_;
  float addTime_;
  float timeOut_;
  bool answered_ = false;
};

}  // namespace TavPlugin::Http
