#pragma once
// NativeDelegate: the registry of the native side's answers. A call that wants an answer wraps its
// handler into a callback id; the native side answers that id once ("onCallback"), and the
// handler runs one frame later with the answer. Named events ("onEvent") go to every handler
// registered for the name.
//
// Threads: the native side may answer from its own thread. Every answer is queued under a lock
// and delivered on the main thread at the start of the first frame that begins after it arrived
// (the Input phase of the runtime given to AttachTo), in arrival order; so an answer never runs in
// the frame that asked for it, even when the native side answers inside the call. A named event
// raised on the main thread runs at once, inside the onEvent call; one raised on another thread
// is queued with the answers.
//
// Callback ids come from one counter for the whole process, so a registry made for a rebuilt
// client never hands out an id that an answer still on its way to an older registry carries.
// An answer for an id this registry does not hold (never given, already answered, or given by an
// earlier registry) is dropped with a warning line.

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "engine/events/delegate.h"
#include "engine/events/multicast_callback.h"
#include "foundation/json/j_object.h"

namespace Engine {
class Runtime;
}

namespace GameClient {

class NativeDelegate : public std::enable_shared_from_this<NativeDelegate> {
 public:
  using JObjectPtr = TavPlugin::Data::Json::JObjectPtr;
  // Gets the answer as an object; null when its text is no JSON object.
  using Handler = std::function<void(const JObjectPtr&)>;
  using EventHandler = Engine::Callback<void(const JObjectPtr&)>;

  // The thread that makes the registry is its main thread.
  NativeDelegate();
  NativeDelegate(const NativeDelegate&) = delete;
  NativeDelegate& operator=(const NativeDelegate&) = delete;

  // Delivers the queued answers at the start of every frame of runtime while this registry lives.
  // The registry must be owned by a shared_ptr.
  void AttachTo(Engine::Runtime& runtime);

  // --- Answers ---
  // -1 for an empty handler (nothing stored); else the next id of the process-wide counter.
  int WrapCallback(Handler cb);
  // Any thread: queues the answer for the next frame.
  void OnCallback(int id, std::string content);
  // Main thread: delivers every answer and event queued so far, in arrival order. Each answer
  // takes its handler out before it runs (a second answer for the id finds none). A handler that
  // throws is logged and the rest are still delivered.
  void DeliverQueued();
  // Handlers waiting for their answer.
  std::size_t WaitingCount() const { return cbList_.size(); }
  bool IsWaiting(int id) const { return cbList_.contains(id); }

  // --- Named events ---
  // Main thread: at once. Other threads: queued with the answers.
  void OnEvent(std::string evt, std::string content);
  // Adds the handler to the event's list (a handler added twice runs twice).
  void RegisterEvent(std::string_view evt, EventHandler cb);
  // Removes the last registration of the handler; false when the event or handler is unknown.
  bool RemoveEvent(std::string_view evt, const EventHandler& cb);
  bool IsRegistered(std::string_view evt, const EventHandler& cb) const;

  // The answer text read leniently: the object, or null when the text is no JSON object.
  static JObjectPtr ParseContent(std::string_view content);

 private:
  struct Arrival {
    bool isEvent = false;
    int id = 0;
    std::string evt;
    std::string content;
  };

  void Deliver(int id, const std::string& content);
  void Dispatch(const std::string& evt, const std::string& content);

  std::thread::id mainThread_;
  std::mutex queueMutex_;
  std::deque<Arrival> queue_;
  std::unordered_map<int, Handler> cbList_;
  std::map<std::string, Engine::MulticastCallback<void(const JObjectPtr&)>, std::less<>> evtList_;
};

}  // namespace GameClient
