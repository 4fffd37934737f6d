#pragma once
// Runs the transfers of WebRequests without threads: the frame loop calls Pump once per frame on
// the main thread, which moves every transfer on as far as it can go without waiting and then
// tells the requests that ended. The game uses the process-wide Default(); tests make their own.

#include <chrono>
#include <deque>
#include <vector>

namespace Engine {

class WebRequest;

class WebRequestPump {
 public:
  WebRequestPump();
  // Requests still pending end as ConnectionErrors ("Request cancelled: the web request pump was
  // shut down") and their completion callbacks run here, once each.
  ~WebRequestPump();
  WebRequestPump(const WebRequestPump&) = delete;
  WebRequestPump& operator=(const WebRequestPump&) = delete;

  // The pump of the game's frame loop, made on first use and kept until the process ends.
  static WebRequestPump& Default();

  // Moves all transfers on without blocking, then calls the completion callbacks of the requests
  // that ended, in the order they ended. A callback may send new requests (they start on the next
  // Pump) or destroy requests, its own included; it must not destroy the pump.
  void Pump();

  // Blocks until some transfer has something to do or the time has passed; for the few loaders
  // that must wait for a request (a streaming asset read at once) and for tests. Does not Pump.
  void Wait(std::chrono::milliseconds maxWait);

  // Pumps and waits until the request is done or the time has passed; answers IsDone(). Other
  // requests' callbacks run meanwhile, as in any Pump.
  bool PumpUntilDone(const WebRequest& request, std::chrono::milliseconds maxWait);

  // Requests sent on this pump and not yet told of their end.
  std::size_t PendingCount() const { return running_.size() + toNotify_.size(); }

 private:
  friend class WebRequest;

  void Start(WebRequest& request);
  // Takes the request off the pump; its transfer is ended by the request itself.
  void Forget(WebRequest& request);
  void RemoveTransfer(WebRequest& request);
  void QueueNotification(WebRequest& request);

  void* multi_ = nullptr;  // CURLM*
  std::vector<WebRequest*> running_;
  std::deque<WebRequest*> toNotify_;
};

}  // namespace Engine
