/*
 * Drives the transfers of one libcurl multi handle and tells each request when it is done. It
 * keeps two lists of pointers it does not own: Start puts a request in running_, and Pump moves it
 * to toNotify_ once Finish has settled it, then runs the callbacks. Requests that fail before
 * starting go straight to toNotify_. Forget takes a request out of both lists, so it has to run
 * before a listed request dies.
 */
#include "engine/web/web_request_pump.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/web/web_request.h"

namespace Engine {
namespace {

// The static's initializer runs on the first call only, so several pumps share one libcurl start.
void InitCurlOnce() {
  // Never cleaned up: requests may live in objects destroyed after any point we could choose.
  static const bool initialized = [] {
    CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK) Log::Error("[WebRequest] libcurl could not start: {}", curl_easy_strerror(code));
    return code == CURLE_OK;
  }();
  (void)initialized;
}

}  // namespace

WebRequestPump::WebRequestPump() {
  InitCurlOnce();
  multi_ = curl_multi_init();
  if (multi_ == nullptr)
    Log::Error("[WebRequest] Cannot create the web request pump; every request will fail");
}

WebRequestPump::~WebRequestPump() {
  // A callback told here may send again on this pump; those end the same way.
  while (!running_.empty() || !toNotify_.empty()) {
    while (!running_.empty()) {
      WebRequest& request = *running_.front();
      // The handle must leave the multi handle before FinishWithError cleans it up.
      RemoveTransfer(request);
      request.FinishWithError(WebRequestResult::ConnectionError,
                              "Request cancelled: the web request pump was shut down");
      toNotify_.push_back(&request);
    }
    while (!toNotify_.empty()) {
      WebRequest& request = *toNotify_.front();
      toNotify_.pop_front();
      request.pump_ = nullptr;
      request.NotifyCompletion();
    }
  }
  if (multi_ != nullptr) curl_multi_cleanup(multi_);
}

WebRequestPump& WebRequestPump::Default() {
  static WebRequestPump pump;
  return pump;
}

void WebRequestPump::Pump() {
  if (!running_.empty()) {
    int stillRunning = 0;
    CURLMcode code = curl_multi_perform(multi_, &stillRunning);
    if (code != CURLM_OK) Log::Error("[WebRequest] Transfers stalled: {}", curl_multi_strerror(code));

    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      // The message dies with the handle's removal: take what it says first.
      CURL* easy = message->easy_handle;
      CURLcode result = message->data.result;
      char* owner = nullptr;
      curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
      auto* request = static_cast<WebRequest*>(static_cast<void*>(owner));
      if (request == nullptr) continue;
      RemoveTransfer(*request);
      request->Finish(result);
      // Callbacks wait until libcurl's messages are drained, since they may start or cancel
      // transfers.
      toNotify_.push_back(request);
    }
  }

  // One at a time from the front: a callback may destroy a request further down the queue, which
  // then takes itself out of it (Forget).
  while (!toNotify_.empty()) {
    WebRequest* request = toNotify_.front();
    toNotify_.pop_front();
    // Done before the call, as the request may be gone after it.
    request->pump_ = nullptr;
    request->NotifyCompletion();
  }
}

void WebRequestPump::Wait(std::chrono::milliseconds maxWait) {
  if (multi_ == nullptr) return;
  curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::max<std::int64_t>(0, maxWait.count())), nullptr);
}

// Pumps at least once, even with no time to wait. The request must survive the call, so its
// callback must not destroy it.
bool WebRequestPump::PumpUntilDone(const WebRequest& request, std::chrono::milliseconds maxWait) {
  auto deadline = std::chrono::steady_clock::now() + maxWait;
  constexpr auto kStep = std::chrono::milliseconds(20);
  while (true) {
    Pump();
    if (request.IsDone()) return true;
    auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return false;
    // The cast drops fractions, so 0.4 ms left would give 0 and spin; adding 1 gives a wait of 1
    // ms. With 50 ms left, the 20 ms step wins.
    Wait(std::min<std::chrono::milliseconds>(
        kStep, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now) +
                   std::chrono::milliseconds(1)));
  }
}

void WebRequestPump::Start(WebRequest& request) {
  CURLMcode code = multi_ == nullptr ? CURLM_BAD_HANDLE : curl_multi_add_handle(multi_, request.easy_);
  if (code != CURLM_OK) {
    request.FinishWithError(WebRequestResult::ConnectionError,
                            fmt::format("Cannot start the transfer: {}", curl_multi_strerror(code)));
    QueueNotification(request);
    return;
  }
  running_.push_back(&request);
}

// Works for a running, queued or already notified request, as each step ignores one it does not
// find.
void WebRequestPump::Forget(WebRequest& request) {
  RemoveTransfer(request);
  std::erase(toNotify_, &request);
  request.pump_ = nullptr;
}

void WebRequestPump::RemoveTransfer(WebRequest& request) {
  auto found = std::find(running_.begin(), running_.end(), &request);
  // Not listed means its handle is not in the multi handle, so there is nothing to remove.
  if (found == running_.end()) return;
  running_.erase(found);
  curl_multi_remove_handle(multi_, request.easy_);
}

void WebRequestPump::QueueNotification(WebRequest& request) {
  toNotify_.push_back(&request);
}

}  // namespace Engine
