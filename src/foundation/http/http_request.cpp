#include "foundation/http/http_request.h"

#include <utility>

namespace TavPlugin::Http {

HttpRequest::HttpRequest(std::unique_ptr<Engine::WebRequest> request, OnHttpResponse onDone,
                         OnProgress onProgress, float addTime, float timeOut)
    : www_(std::move(request)),
      onDone_(std::move(onDone)),
      onProgress_(std::move(onProgress)),
      addTime_(addTime),
      timeOut_(timeOut) {}

void HttpRequest::CallOnDone(const std::optional<std::string>& error) {
  if (answered_) return;
  answered_ = true;
  if (onDone_) onDone_(error, *www_);
}

void HttpRequest::CallOnProgress() const {
  if (onProgress_) onProgress_(www_->Progress());
}

}  // namespace TavPlugin::Http
