#pragma once
// How a level's list of object kinds is shared among the spawn spaces of its layout, by the
// spaces' weights.
//
// One space takes the whole list in list order. With several, each space but the last takes the
// next n items in list order, n being the integer part of (its weight share x the list's count),
// and the last takes every remaining item, walking from the end of the list back. The weight
// share is weight / sum of weights in single-precision float, so the floors match what the
// layouts were tuned with (weights 1 and 1 over 9 items: 4, then the other 5).
//
// Weights that cannot share (negative ones, or a sum of 0) are logged: a negative weight counts
// as 0, and when the weights sum to 0 every space has the same share.

#include <vector>

#include "client/match_types.h"

namespace Game {

// The share of one weight: weight / allWeights as a float; 1 / spaceCount when allWeights is 0
// (0 when there are no spaces).
float WeightShare(int weight, int allWeights, int spaceCount);

// The kinds of each space, in the order of weights (one entry per space). No spaces: nothing,
// with an error line.
std::vector<std::vector<MatchType>> ShareKinds(const std::vector<MatchType>& kinds,
                                               const std::vector<int>& weights);

}  // namespace Game
