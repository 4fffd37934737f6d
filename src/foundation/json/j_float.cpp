/*
 * Gives a float token its JSON and culture text, equality, hash and whole-number conversions, all
 * worked out from the one held value.
 */
#include "foundation/json/j_float.h"

#include <functional>

#include "foundation/json/general_number_format.h"
#include "foundation/json/json_writer.h"
#include "foundation/json/number_culture.h"
#include "foundation/json/numeric_conversion.h"

namespace TavPlugin::Data::Json {

void JFloat::Write(JsonWriter& writer) const {
  writer.Write(value_);
}

std::string JFloat::ToString() const {
  return FormatGeneralNumber(value_, NumberCulture::Current().DecimalSeparator());
}

bool JFloat::Equals(const JToken& other) const {
  const auto* same = dynamic_cast<const JFloat*>(&other);
  // Compares as floats do: NaN differs from itself, while 0 and -0 are equal and also hash alike.
  return same != nullptr && same->value_ == value_;
}

std::size_t JFloat::HashCode() const {
  return std::hash<float>{}(value_);
}

std::optional<std::int32_t> JFloat::StrictInt() const {
  // A value past the range stops at its end: 3e9 gives 2147483647.
  return SaturateToInt32(value_);
}
std::optional<std::int64_t> JFloat::StrictLong() const {
  return SaturateToInt64(value_);
}

}  // namespace TavPlugin::Data::Json
