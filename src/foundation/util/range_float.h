#pragma once
// RangeFloat: a span of floats from min (included) to max (excluded), with a random pick.

namespace DovelUtility {

class RangeFloat {
 public:
  RangeFloat(float minValue, float maxValue) : min(minValue), max(maxValue) {}

  // Uniform between min and max, from the engine's global random source.
  float Random() const;
  // min <= value < max.
  bool InsideRange(float value) const { return value >= min && value < max; }

  float min;
  float max;
};

}  // namespace DovelUtility
