/*
 * Answers from one shared optional held in a function-local static: empty gives the local-area
 * default, and a set value wins until it is replaced.
 */
#include "engine/web/web_reachability.h"

namespace Engine {
namespace {

std::optional<NetworkReachability>& Override() {
  static std::optional<NetworkReachability> reachability;
  return reachability;
}

}  // namespace

NetworkReachability InternetReachability() {
  return Override().value_or(NetworkReachability::ReachableViaLocalAreaNetwork);
}

void SetReachabilityOverride(std::optional<NetworkReachability> reachability) {
  Override() = reachability;
}

}  // namespace Engine
