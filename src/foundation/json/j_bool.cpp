/*
 * Writes a boolean token and compares and hashes it by its value.
 */
#include "foundation/json/j_bool.h"

#include <functional>

#include "foundation/json/json_writer.h"

namespace TavPlugin::Data::Json {

void JBool::Write(JsonWriter& writer) const {
  writer.Write(value_);
}

bool JBool::Equals(const JToken& other) const {
  // A token of another class gives null here and counts as unequal.
  const auto* same = dynamic_cast<const JBool*>(&other);
  return same != nullptr && same->value_ == value_;
}

std::size_t JBool::HashCode() const {
  return std::hash<bool>{}(value_);
}

}  // namespace TavPlugin::Data::Json
