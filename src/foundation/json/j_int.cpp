/*
 * Writes, prints, compares and hashes a 32-bit integer token by its held value.
 */
#include "foundation/json/j_int.h"

#include <functional>

#include "foundation/json/json_writer.h"

namespace TavPlugin::Data::Json {

void JInt::Write(JsonWriter& writer) const {
  writer.Write(value_);
}

std::string JInt::ToString() const {
  return std::to_string(value_);
}

bool JInt::Equals(const JToken& other) const {
  // A token of another number class fails the cast, so equal numbers alone are not enough.
  const auto* same = dynamic_cast<const JInt*>(&other);
  return same != nullptr && same->value_ == value_;
}

std::size_t JInt::HashCode() const {
  return std::hash<std::int32_t>{}(value_);
}

}  // namespace TavPlugin::Data::Json
