#pragma once
// Whether the internet can be reached, as the game asks before uploading or beating its heartbeat.
//
// A desktop has no cheap, honest answer (a route may exist and still lead nowhere), so it reports
// a local-area network unless an override is set; the game treats a failed request as the real
// answer anyway. Main thread only, like every caller.

#include <optional>

namespace Engine {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

NetworkReachability InternetReachability();

// Makes InternetReachability answer the given value (tests, a debug menu); std::nullopt goes back
// to the platform's answer.
void SetReachabilityOverride(std::optional<NetworkReachability> reachability);

}  // namespace Engine
