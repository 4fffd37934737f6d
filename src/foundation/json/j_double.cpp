/*
 * Writes, compares and converts a double token, leaving number text and narrowing to shared
 * helpers.
 */
#include "foundation/json/j_double.h"

#include <functional>

#include "foundation/json/general_number_format.h"
#include "foundation/json/json_writer.h"
#include "foundation/json/number_culture.h"
#include "foundation/json/numeric_conversion.h"

namespace TavPlugin::Data::Json {

void JDouble::Write(JsonWriter& writer) const {
  writer.Write(value_);
}

std::string JDouble::ToString() const {
  // The separator follows the current culture, so the same value can give "0.5" or "0,5".
  return FormatGeneralNumber(value_, NumberCulture::Current().DecimalSeparator());
}

bool JDouble::Equals(const JToken& other) const {
  const auto* same = dynamic_cast<const JDouble*>(&other);
  // Compares exactly, without a tolerance: NaN differs even from itself, while 0.0 and -0.0 are
  // equal and share a hash.
  return same != nullptr && same->value_ == value_;
}

std::size_t JDouble::HashCode() const {
  return std::hash<double>{}(value_);
}

std::optional<std::int32_t> JDouble::StrictInt() const {
  return SaturateToInt32(value_);
}
std::optional<std::int64_t> JDouble::StrictLong() const {
  return SaturateToInt64(value_);
}
std::optional<float> JDouble::StrictFloat() const {
  return NarrowToFloat(value_);
}

}  // namespace TavPlugin::Data::Json
