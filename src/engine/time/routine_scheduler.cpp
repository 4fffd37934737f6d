/*
 * Runs started coroutines as chains: a chain owns its root coroutine and remembers the leaf, the
 * coroutine suspended on the current wait. Awaiting a wait leads through ParkChain to Park, which
 * records when the chain is due; ResumeDue then scans the chains at each point of the frame,
 * resumes the due ones, and Settle ends those that finished, threw or were stopped. Resumed code
 * may start or stop chains at any moment, so Kill only marks a chain as ended and destroys its
 * coroutine, while Compact removes the entry once no pass is using the list.
 */
#include "engine/time/routine_scheduler.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/object/component.h"
#include "engine/object/scene_object.h"
#include "engine/safe_invoke.h"

namespace Engine {

namespace detail {
void ParkChain(PromiseBase& promise, std::coroutine_handle<> suspended, WaitRequest request) {
  if (promise.chain == nullptr || promise.chain->scheduler == nullptr) {
    // Only reachable by awaiting a wait from a coroutine the engine did not start.
    Log::Error("[Engine] A wait was awaited outside a started routine or task; it never resumes");
    return;
  }
  promise.chain->scheduler->Park(*promise.chain, suspended, std::move(request));
}
}  // namespace detail

namespace {
// Float frame times summed in double drift by tiny amounts; a wait due within this much counts.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

RoutineScheduler::RoutineScheduler(const TimeState& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() {
  StopAll();
}

// Registers the chain before running it: the first wait finds its chain through the promise, and a
// coroutine that ends at once lowers the owner's routineCount_ in Kill, so it must have been
// raised by then.
RoutineHandle RoutineScheduler::StartChain(std::coroutine_handle<> root, detail::PromiseBase& promise,
                                           Component* owner, CancellationToken token) {
  auto chain = std::make_unique<detail::Chain>();
  chain->id = nextId_++;
  chain->scheduler = this;
  chain->root = root;
  chain->rootPromise = &promise;
  chain->leaf = root;
  chain->hasOwner = owner != nullptr;
  chain->ownerKey = owner;
  chain->owner = Handle<Component>(owner);
  chain->token = std::move(token);
  promise.chain = chain.get();
  detail::Chain& ref = *chain;
  chains_.push_back(std::move(chain));
  if (owner != nullptr) ++owner->routineCount_;
  const RoutineHandle handle{ref.id};

  // Holds off Compact while the coroutine runs, or a Stop called from its body could free ended
  // chains, this one included, while ref is still in use.
  ++iterating_;
  Resume(ref);
  --iterating_;
  // Read before Compact, which frees the chain if it has ended.
  const bool alive = !ref.ended;
  Compact();
  return alive ? handle : RoutineHandle{};
}

void RoutineScheduler::Park(detail::Chain& chain, std::coroutine_handle<> suspended,
                            detail::WaitRequest request) {
  // The next resume goes straight to the coroutine that awaited, however deeply it is nested below
  // the root.
  chain.leaf = suspended;
  chain.kind = request.kind;
  chain.condition = std::move(request.condition);
  chain.resumeWhen = request.resumeWhen;
  switch (request.kind) {
    case detail::WaitKind::Frames:
      // A count of 0 or less waits one frame. A wait for 3 frames parked in frame 5 is due in
      // frame 8.
      chain.dueFrame = time_.frameCount + std::max(request.frames, 1);
      break;
    case detail::WaitKind::ScaledSeconds:
      // Holds the frame of parking, not a target: IsDue asks for a later frame, so a wait of 0
      // seconds still lasts until the next one.
      chain.dueFrame = time_.frameCount;
      chain.dueTime = time_.time + request.seconds;
      break;
    case detail::WaitKind::RealSeconds:
      chain.dueFrame = time_.frameCount;
      chain.dueTime = time_.realtime + request.seconds;
      break;
    case detail::WaitKind::EndOfFrame:
      // Between frames frameCount names the last frame, so the end of the next one is meant.
      chain.dueFrame = (time_.frameCount > 0 && !pastEndOfFrame_) ? time_.frameCount : time_.frameCount + 1;
      break;
    case detail::WaitKind::FixedUpdate:
      chain.dueFixedStep = time_.fixedStepCount + 1;
      break;
    case detail::WaitKind::Condition:
      chain.dueFrame = time_.frameCount;
      break;
  }
}

// Not a pure test: it runs the caller's condition, and one that throws is logged and ends its
// chain. Each kind of wait answers to a single resume point, so a chain waiting for a fixed step
// is passed over in the routines step.
bool RoutineScheduler::IsDue(detail::Chain& chain, ResumePoint point) {
  switch (chain.kind) {
    case detail::WaitKind::Frames:
      return point == ResumePoint::Routines && time_.frameCount >= chain.dueFrame;
    case detail::WaitKind::ScaledSeconds:
      return point == ResumePoint::Routines && time_.frameCount > chain.dueFrame &&
             time_.time + kTimeEpsilon >= chain.dueTime;
    case detail::WaitKind::RealSeconds:
      return point == ResumePoint::Routines && time_.frameCount > chain.dueFrame &&
             time_.realtime + kTimeEpsilon >= chain.dueTime;
    case detail::WaitKind::EndOfFrame:
      return point == ResumePoint::EndOfFrame && time_.frameCount >= chain.dueFrame;
    case detail::WaitKind::FixedUpdate:
      return point == ResumePoint::FixedStep && time_.fixedStepCount >= chain.dueFixedStep;
    // resumeWhen tells which result ends the wait. A missing condition counts as false.
    case detail::WaitKind::Condition: {
      if (point != ResumePoint::Routines || time_.frameCount <= chain.dueFrame) return false;
      bool holds = false;
      try {
        holds = chain.condition && chain.condition();
      } catch (...) {
        LogCurrentException("wait condition of " + Describe(chain));
        Kill(chain);
        return false;
      }
      return holds == chain.resumeWhen;
    }
  }
  return false;
}

// Goes by index and looks each chain up anew, since resumed code may append to chains_ and move
// its storage; the chains themselves are held by pointer and stay put.
void RoutineScheduler::ResumeDue(ResumePoint point) {
  ++iterating_;
  const std::size_t count = chains_.size();  // chains started meanwhile wait for the next pass
  for (std::size_t i = 0; i < count; ++i) {
    detail::Chain& chain = *chains_[i];
    if (chain.ended) continue;
    // Tested at every point and before IsDue, so a cancelled or orphaned chain goes without
    // waiting for its due time and its condition is not called again.
    if (chain.token.IsCancellationRequested() || (chain.hasOwner && !chain.owner)) {
      Kill(chain);
      continue;
    }
    // The condition run by IsDue can stop chains, and a destroyed coroutine must not be resumed,
    // hence the second look at ended.
    if (IsDue(chain, point) && !chain.ended) Resume(chain);
  }
  --iterating_;
  Compact();
}

void RoutineScheduler::Resume(detail::Chain& chain) {
  chain.running = true;
  // Cleared before the resume, not after: the coroutine may park on a new condition during
  // resume(), and that one has to survive.
  chain.condition = nullptr;
  chain.leaf.resume();
  chain.running = false;
  Settle(chain);
}

// Called with running already false, so Kill can really destroy the coroutine. An exception is
// logged first because it is stored in the root's promise, which goes with the frame.
void RoutineScheduler::Settle(detail::Chain& chain) {
  if (chain.root.done()) {
    if (chain.rootPromise->exception) {
      try {
        std::rethrow_exception(chain.rootPromise->exception);
      } catch (...) {
        LogCurrentException(Describe(chain));
      }
    }
    Kill(chain);
  } else if (chain.stopRequested || chain.token.IsCancellationRequested()) {
    Kill(chain);
  }
}

// Ends a chain at most once. A running chain only gets stopRequested, and Settle finishes the job
// when control returns from the coroutine at its next wait or its end.
void RoutineScheduler::Kill(detail::Chain& chain) {
  if (chain.ended) return;
  if (chain.running) {
    // Destroying a frame that is executing would pull the floor from under it.
    chain.stopRequested = true;
    return;
  }
  chain.ended = true;
  hasEnded_ = true;
  if (chain.hasOwner) {
    if (Component* owner = chain.owner.Get()) --owner->routineCount_;
  }
  // Locals' destructors run here and may call back into the scheduler; the chain is already ended.
  std::coroutine_handle<> root = std::exchange(chain.root, {});
  chain.condition = nullptr;
  root.destroy();
}

// True also for a chain that is running right now and ends only at its next wait. The loop must
// return after Kill and Compact, as both can change chains_. Ids start at 1, so a default handle
// matches nothing.
bool RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& chain : chains_) {
    if (chain->id == handle.id && !chain->ended) {
      Kill(*chain);
      Compact();
      return true;
    }
  }
  return false;
}

// Compares addresses rather than resolving the handle, so it needs no live component behind the
// pointer.
void RoutineScheduler::StopOwnedBy(const Component* owner) {
  if (owner == nullptr) return;
  ++iterating_;
  for (std::size_t i = 0; i < chains_.size(); ++i) {
    detail::Chain& chain = *chains_[i];
    if (chain.hasOwner && chain.ownerKey == owner) Kill(chain);
  }
  --iterating_;
  Compact();
}

void RoutineScheduler::StopAll() {
  ++iterating_;
  // Destructors of routine locals may start new ones; keep going until none is left.
  for (std::size_t i = 0; i < chains_.size(); ++i)
    Kill(*chains_[i]);
  --iterating_;
  Compact();
}

// A routine that stopped itself counts as not running at once, even while its body still runs on
// to the next wait.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(chains_.begin(), chains_.end(), [&](const auto& chain) {
    return chain->id == handle.id && !chain->ended && !chain->stopRequested;
  });
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(std::count_if(chains_.begin(), chains_.end(), [](const auto& chain) {
    return !chain->ended && !chain->stopRequested;
  }));
}

// iterating_ is a depth, not a flag: a routine resumed by ResumeDue may start another, which nests
// a pass. Erasing waits for the outermost one, since an inner erase would shift the indexes the
// outer loop relies on.
void RoutineScheduler::Compact() {
  if (iterating_ > 0 || !hasEnded_) return;
  hasEnded_ = false;
  std::erase_if(chains_, [](const auto& chain) { return chain->ended; });
}

std::string RoutineScheduler::Describe(const detail::Chain& chain) const {
  if (!chain.hasOwner) return "task";
  if (const Component* owner = chain.owner.Get()) {
    return fmt::format("routine of {} on '{}'", TypeName(typeid(*owner)), owner->Name());
  }
  return "routine of a destroyed component";
}

}  // namespace Engine
