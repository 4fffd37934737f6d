/*
 * Deals a list of kinds out to spawn spaces with one cursor that moves forward through the list.
 * Each space before the last takes a run at the cursor, and the last takes what remains, so
 * rounding neither loses nor repeats an item.
 */
#include "game/kind_sharing.h"

#include <algorithm>
#include <numeric>

#include "engine/log.h"

namespace Game {

float WeightShare(int weight, int allWeights, int spaceCount) {
  // Tested before the division, because 0 / 0 would give NaN, which has no valid conversion to an
  // item count.
  if (allWeights == 0) return spaceCount > 0 ? 1.0f / static_cast<float>(spaceCount) : 0.0f;
  return static_cast<float>(weight) / static_cast<float>(allWeights);
}

std::vector<std::vector<MatchType>> ShareKinds(const std::vector<MatchType>& kinds,
                                               const std::vector<int>& weights) {
  if (weights.empty()) {
    Engine::Log::Error("[GameManager] The spawn layout has no spawn space; {} objects have nowhere to drop",
                       kinds.size());
    return {};
  }
  std::vector<std::vector<MatchType>> shares(weights.size());
  // A lone space needs no share, so its weight is not checked: even 0 or a negative one takes the
  // whole list without a warning.
  if (weights.size() == 1) {
    shares[0] = kinds;
    return shares;
  }

  std::vector<int> usable = weights;
  for (int& weight : usable) {
    if (weight < 0) {
      Engine::Log::Warning("[GameManager] A spawn space weight of {} is below 0; it counts as 0", weight);
      weight = 0;
    }
  }
  // Summed in 64 bits: layouts are data, and a huge weight must not wrap the sum.
  const long long sum = std::accumulate(usable.begin(), usable.end(), 0LL);
  // WeightShare takes an int, so the sum is capped at the largest one.
  const int allWeights = static_cast<int>(std::min<long long>(sum, 0x7fffffffLL));
  if (allWeights == 0) {
    Engine::Log::Warning("[GameManager] The spawn space weights sum to 0; the {} spaces share equally",
                         usable.size());
  }

  const int count = static_cast<int>(kinds.size());
  const int spaceCount = static_cast<int>(usable.size());
  int position = 0;
  for (int space = 0; space + 1 < spaceCount; ++space) {
    // Weights 1, 2, 2 over 10 kinds: shares 0.2 and 0.4 take 2 and 4, position ends at 6, and the
    // last space gets items 9 down to 6.
    const float share = WeightShare(usable[static_cast<std::size_t>(space)], allWeights, spaceCount);
    // Float rounding may push a share a hair above its exact value: never take more than is left.
    const int taken = std::clamp(static_cast<int>(share * static_cast<float>(count)), 0, count - position);
    auto& mine = shares[static_cast<std::size_t>(space)];
    mine.assign(kinds.begin() + position, kinds.begin() + position + taken);
    position += taken;
  }
  auto& last = shares.back();
  for (int index = count - 1; index >= position; --index)
    last.push_back(kinds[static_cast<std::size_t>(index)]);
  return shares;
}

}  // namespace Game
