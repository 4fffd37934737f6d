/*
 * Writes, compares and hashes a text token, and reads numbers and bools out of its text for the
 * Opt accessors. Nothing parsed is kept: each call parses the text again, and an empty result
 * makes the base class use the caller's default.
 */
#include "foundation/json/j_string.h"

#include <functional>

#include "foundation/json/culture_number_parse.h"
#include "foundation/json/json_writer.h"

namespace TavPlugin::Data::Json {

void JString::Write(JsonWriter& writer) const {
  writer.Write(std::string_view(value_));
}

bool JString::Equals(const JToken& other) const {
  const auto* same = dynamic_cast<const JString*>(&other);
  // Compares byte for byte, so "a" and "A" are unequal.
  return same != nullptr && same->value_ == value_;
}

std::size_t JString::HashCode() const {
  return std::hash<std::string>{}(value_);
}

std::optional<bool> JString::LenientBool() const {
  return ParseBoolText(value_);
}

std::optional<std::int32_t> JString::LenientInt() const {
  // The culture is looked up at each call, so the same text can read differently once the current
  // culture changes.
  return ParseCultureInt32(value_, NumberCulture::Current());
}

std::optional<std::int64_t> JString::LenientLong() const {
  return ParseCultureInt64(value_, NumberCulture::Current());
}

std::optional<float> JString::LenientFloat() const {
  return ParseCultureFloat(value_, NumberCulture::Current());
}

std::optional<double> JString::LenientDouble() const {
  return ParseCultureDouble(value_, NumberCulture::Current());
}

}  // namespace TavPlugin::Data::Json
