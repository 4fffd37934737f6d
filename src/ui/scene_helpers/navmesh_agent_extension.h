#pragma once
// Whether a path-finding agent has arrived: within half a unit beyond its stopping distance.

namespace TavUI::NavmeshAgentExtension {

inline bool IsArrive(float remainingDistance, float stoppingDistance) {
  return remainingDistance <= stoppingDistance + 0.5f;
}

}  // namespace TavUI::NavmeshAgentExtension
