/*
 * Keeps handlers under integer ids and event names, and runs them when text arrives from the
 * native side. Answers pass from OnCallback into the locked queue, then through DeliverQueued and
 * Deliver to the handler. Events take the same queue or go straight to Dispatch, depending on the
 * calling thread. Only the queue is guarded by the mutex; the two handler maps are not, so they
 * belong to the main thread.
 */
#include "services/native/native_delegate.h"

#include <atomic>
#include <exception>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/runtime.h"
#include "foundation/json/j_token.h"

namespace GameClient {
namespace {

// The last callback id handed out in this process.
std::atomic<int> lastCallbackId{0};

}  // namespace

NativeDelegate::NativeDelegate() : mainThread_(std::this_thread::get_id()) {}

void NativeDelegate::AttachTo(Engine::Runtime& runtime) {
  // The runtime owns the system and may outlive this registry (a rebuilt client makes a new
  // one), so the system holds the registry weakly and takes itself off once the registry is gone.
  auto systemId = std::make_shared<Engine::SystemId>(0);
  *systemId = runtime.AddSystem(Engine::FramePhase::Input, [self = weak_from_this(), systemId, &runtime] {
    if (const auto registry = self.lock()) {
      registry->DeliverQueued();
    } else {
      runtime.RemoveSystem(*systemId);
    }
  });
}

int NativeDelegate::WrapCallback(Handler cb) {
  if (!cb) return -1;
  // fetch_add returns the value before the addition: with the counter at 4 it gives 4 and the id
  // is 5. The first id is 1, so -1 stays free to mean "no handler".
  const int id = lastCallbackId.fetch_add(1) + 1;
  cbList_.emplace(id, std::move(cb));
  return id;
}

void NativeDelegate::OnCallback(int id, std::string content) {
  std::lock_guard lock(queueMutex_);
  queue_.push_back(Arrival{false, id, {}, std::move(content)});
}

void NativeDelegate::OnEvent(std::string evt, std::string content) {
  if (std::this_thread::get_id() == mainThread_) {
    // Overtakes answers that are still queued, since it does not wait for the next frame.
    Dispatch(evt, content);
    return;
  }
  std::lock_guard lock(queueMutex_);
  queue_.push_back(Arrival{true, 0, std::move(evt), std::move(content)});
}

void NativeDelegate::DeliverQueued() {
  std::deque<Arrival> arrived;
  {
    std::lock_guard lock(queueMutex_);
    // Swapping empties the queue in one short lock. Handlers then run unlocked, so one that calls
    // OnCallback does not deadlock on the mutex; what it queues waits for the next DeliverQueued.
    arrived.swap(queue_);
  }
  for (const Arrival& arrival : arrived) {
    try {
      if (arrival.isEvent) {
        Dispatch(arrival.evt, arrival.content);
      } else {
        Deliver(arrival.id, arrival.content);
      }
    } catch (const std::exception& error) {
      Engine::Log::Error("[Native] the handler of a native answer threw: {}", error.what());
    }
  }
}

void NativeDelegate::Deliver(int id, const std::string& content) {
  const auto entry = cbList_.find(id);
  if (entry == cbList_.end()) {
    Engine::Log::Warning("[Native] answer for callback id {} dropped: no handler waits for it", id);
    return;
  }
  // Out before it runs: an id answers once, and the handler may wrap new callbacks.
  const Handler handler = std::move(entry->second);
  cbList_.erase(entry);
  handler(ParseContent(content));
}

void NativeDelegate::Dispatch(const std::string& evt, const std::string& content) {
  const auto entry = evtList_.find(evt);
  // An event without an entry is dropped silently, before its text is parsed.
  if (entry == evtList_.end()) return;
  entry->second.Invoke(ParseContent(content));
}

void NativeDelegate::RegisterEvent(std::string_view evt, EventHandler cb) {
  // The map compares with std::less<>, so the lookup takes the string_view as it is; a std::string
  // is built only for a new name.
  auto entry = evtList_.find(evt);
  if (entry == evtList_.end())
    entry = evtList_.emplace(std::string(evt), Engine::MulticastCallback<void(const JObjectPtr&)>()).first;
  entry->second.Add(std::move(cb));
}

bool NativeDelegate::RemoveEvent(std::string_view evt, const EventHandler& cb) {
  const auto entry = evtList_.find(evt);
  return entry != evtList_.end() && entry->second.Remove(cb);
}

bool NativeDelegate::IsRegistered(std::string_view evt, const EventHandler& cb) const {
  const auto entry = evtList_.find(evt);
  return entry != evtList_.end() && entry->second.Contains(cb);
}

NativeDelegate::JObjectPtr NativeDelegate::ParseContent(std::string_view content) {
  const auto token = TavPlugin::Data::Json::JToken::OptParse(content);
  return token ? token->GetObject() : nullptr;
}

}  // namespace GameClient
