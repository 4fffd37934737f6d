/*
 * Keeps callbacks in two ordered maps, one keyed by due stamp and one by interval, and drives both
 * from Update. A frame first passes the ready check, then the test period, and only then are due
 * date timers run, followed by due interval timers. Callbacks may change either map, so both
 * passes work from copied keys and look each entry up again.
 */
#include "foundation/util/utility.h"

#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/safe_invoke.h"
#include "engine/time/time.h"
#include "engine/time/waits.h"
#include "foundation/util/s_utility.h"

namespace {

// Both parameters are taken by value so that they live in the coroutine's own frame; references
// could dangle by the time the wait ends.
Engine::Routine WaitThenCall(std::function<void()> callback, float seconds) {
  co_await Engine::WaitForSeconds(seconds);
  if (callback) callback();
}

}  // namespace

// Copies the settings and handlers only. Timers, the exit time and the id counter start afresh, so
// an id from the source must not be used on the copy, which can hand out the same number for
// another timer.
Utility::Utility(const Utility& other)
    : Singleton<Utility>(other),
      checkTime_(other.checkTime_),
      isReady_(other.isReady_),
      onPause_(other.onPause_),
      onResume_(other.onResume_) {}

// Both kinds of timer draw ids from one counter that starts at 1, which leaves 0 for the null id.
TimerId Utility::AddTimer(std::int64_t stamp, Callback callback) {
  const TimerId id{nextTimerId_++};
  listTimer_[stamp].push_back({id, std::move(callback)});
  return id;
}

void Utility::RemoveTimer(std::int64_t stamp, TimerId id) {
  auto found = listTimer_.find(stamp);
  if (found == listTimer_.end()) return;
  std::erase_if(found->second, [id](const DateTimerEntry& entry) { return entry.id == id; });
  if (found->second.empty()) listTimer_.erase(found);
}

TimerId Utility::AddUpdateTimer(float interval, Callback callback) {
  // A NaN key would break the ordering std::map depends on, and an infinite interval would never
  // come due.
  if (!std::isfinite(interval) || interval < 0.0f) {
    Engine::Log::Error("[Utility] An interval timer of {} seconds is refused", interval);
    return {};
  }
  const TimerId id{nextTimerId_++};
  listUpdateTimer_[interval].Add(id, std::move(callback));
  return id;
}

void Utility::RemoveUpdateTimer(float interval, TimerId id) {
  // Found by exact float value, so pass the same interval that was given to AddUpdateTimer.
  auto found = listUpdateTimer_.find(interval);
  if (found == listUpdateTimer_.end()) return;
  found->second.Remove(id);
  if (found->second.Empty()) listUpdateTimer_.erase(found);
}

void Utility::Delay(Callback callback, float seconds) {
  StartRoutine(WaitThenCall(std::move(callback), seconds));
}

void Utility::Update() {
  if (isReady_ && !isReady_()) return;
  const float now = Engine::Time::UnscaledTime();
  // The comparison is strict and the period restarts from now, so overshoot is not made up: with
  // frames of 0.75 s the tests come at 1.5 s and 3 s.
  if (now - lastUpdateTimer_ > checkTime_) {
    lastUpdateTimer_ = now;
    CheckDateTimers();
    CheckUpdateTimers();
  }
}

void Utility::CheckDateTimers() {
  const std::int64_t now = SUtility::Stamp_NowDateTime();
  // Callbacks may add and remove timers: decide what is due first, then take each entry out
  // before it runs.
  std::vector<std::int64_t> due;
  for (const auto& [stamp, entries] : listTimer_) {
    // The map is sorted by stamp, so the first future one ends the scan.
    if (stamp > now) break;
    due.push_back(stamp);
  }
  for (std::int64_t stamp : due) {
    // The node is empty when an earlier callback removed this stamp. A callback that adds a timer
    // for the stamp being run creates a new entry, which waits for the next test.
    auto node = listTimer_.extract(stamp);
    if (node.empty()) continue;
    for (const DateTimerEntry& entry : node.mapped())
      RunGuarded(entry.callback, "date timer");
  }
}

void Utility::CheckUpdateTimers() {
  const float now = Engine::Time::UnscaledTime();
  std::vector<float> intervals;
  intervals.reserve(listUpdateTimer_.size());
  for (const auto& [interval, timer] : listUpdateTimer_)
    intervals.push_back(interval);
  for (float interval : intervals) {
    auto found = listUpdateTimer_.find(interval);
    if (found == listUpdateTimer_.end()) continue;
    if (found->second.Empty()) {
      listUpdateTimer_.erase(found);
      continue;
    }
    if (interval < now - found->second.LastUpdateTime()) {
      // Set before any callback runs, because a callback may remove this interval and leave found
      // dangling.
      found->second.SetLastUpdateTime(now);
      // A copy: callbacks may add or remove callbacks of this very interval.
      const std::vector<UpdateTimer::Entry> callbacks = found->second.Callbacks();
      for (const UpdateTimer::Entry& entry : callbacks)
        RunGuarded(entry.callback, "interval timer");
    }
  }
}

void Utility::RunGuarded(const Callback& callback, const char* kind) {
  if (!callback) return;
  Engine::SafeInvoke(std::string(kind) + " of Utility", callback);
}

// A nonzero exitTime_ doubles as the sign that a pause has happened. It goes to the resume handler
// by reference, so what the handler writes is what ExitTime returns afterwards.
void Utility::OnApplicationPause(bool paused) {
  if (paused) {
    if (onPause_) RunGuarded(onPause_, "pause handler");
    exitTime_ = SUtility::Stamp_NowDateTime();
  } else if (exitTime_ != 0 && onResume_) {
    Engine::SafeInvoke("resume handler of Utility", [this] { onResume_(exitTime_); });
  }
}
