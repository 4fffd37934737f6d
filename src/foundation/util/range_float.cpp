/*
 * Draws the random value from the bounds as they stand at the call.
 */
#include "foundation/util/range_float.h"

#include "engine/math/random.h"

namespace DovelUtility {

float RangeFloat::Random() const {
  return Engine::Random::Global().Range(min, max);
}

}  // namespace DovelUtility
