/*
 * Holds one 32-bit integer from which the strict number conversions are answered; the Opt
 * accessors reach the same results through the base class defaults.
 */
#pragma once

#include <cstdint>

#include "foundation/json/j_value.h"

namespace TavPlugin::Data::Json {

// A signed 32-bit integer; widens exactly to long and double, to the nearest float.
class JInt final : public JValue {
 public:
  explicit JInt(std::int32_t value = 0) : JValue(JType::Number), value_(value) {}

  std::int32_t Value() const { return value_; }
  void SetValue(std::int32_t value) { value_ = value; }

  void Write(JsonWriter& writer) const override;
  std::string ToString() const override;
  bool Equals(const JToken& other) const override;
  std::size_t HashCode() const override;

 protected:
  std::optional<std::int32_t> StrictInt() const override { return value_; }
  std::optional<std::int64_t> StrictLong() const override { return value_; }
  // A float has 24 significant bits, so above 16777216 some integers are rounded: 16777217 gives
  // 16777216.
  std::optional<float> StrictFloat() const override { return static_cast<float>(value_); }
  std::optional<double> StrictDouble() const override { return value_; }
  // Overridden since the base class yields text only for strings; with it OptString gives "5" for
  // 5 and not the default.
  std::optional<std::string> LenientString() const override { return ToString(); }
  std::optional<JValueData> HeldValue() const override { return JValueData(value_); }
  JTokenPtr CopyToken() const override { return MakeToken<JInt>(value_); }

 private:
  std::int32_t value_;
};

}  // namespace TavPlugin::Data::Json
