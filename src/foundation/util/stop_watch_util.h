#pragma once
// StopWatchUtil: named stopwatches for quick timing in logs.
//
//   StopWatchUtil::Start("LoadLevel");
//   ...
//   StopWatchUtil::Stop("LoadLevel");   // logs "LoadLevel : 42"
//
// Measured on the steady clock: an elapsed time, not a time of day.

#include <string>
#include <string_view>

namespace DovelUtility {

class StopWatchUtil {
 public:
  StopWatchUtil() = delete;

  // Starts a stopwatch under name. A name already running is logged and keeps its first start.
  static void Start(std::string_view name);
  // Logs "name : <elapsed whole milliseconds>" and removes the stopwatch. An unknown name is
  // logged and nothing else happens.
  static void Stop(std::string_view name);
  static bool IsRunning(std::string_view name);
};

}  // namespace DovelUtility
