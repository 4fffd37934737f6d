/*
 * Keeps the start time of each running stopwatch in one static map keyed by name; Start adds an
 * entry, and Stop reads and removes it.
 */
#include "foundation/util/stop_watch_util.h"

#include <chrono>
#include <map>

#include "engine/log.h"

namespace DovelUtility {

namespace {

using Clock = std::chrono::steady_clock;

// Main thread only, like the rest of the game code.
std::map<std::string, Clock::time_point, std::less<>>& Watches() {
  // std::less<> lets find and contains take a string_view without building a string.
  static std::map<std::string, Clock::time_point, std::less<>> watchs;
  return watchs;
}

}  // namespace

void StopWatchUtil::Start(std::string_view name) {
  // try_emplace leaves an existing entry untouched, which is what keeps the first start.
  auto [entry, added] = Watches().try_emplace(std::string(name), Clock::now());
  if (!added) Engine::Log::Error("[StopWatchUtil] '{}' is already running", name);
}

void StopWatchUtil::Stop(std::string_view name) {
  auto found = Watches().find(name);
  if (found == Watches().end()) {
    Engine::Log::Error("[StopWatchUtil] '{}' is not running", name);
    return;
  }
  // The cast truncates: 42.9 ms logs as 42. It must precede the erase, which invalidates found.
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - found->second);
  Watches().erase(found);
  Engine::Log::Info("{} : {}", name, elapsed.count());
}

bool StopWatchUtil::IsRunning(std::string_view name) {
  return Watches().contains(name);
}

}  // namespace DovelUtility
