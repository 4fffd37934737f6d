/*
 * Holds a double as a JSON value and answers typed reads through overridden hooks, converting from
 * the stored value on each call.
 */
#pragma once

#include "foundation/json/j_value.h"

namespace TavPlugin::Data::Json {

// A 64-bit double; its text has 15 significant digits ("0.333333333333333").
class JDouble final : public JValue {
 public:
  explicit JDouble(double value = 0) : JValue(JType::Number), value_(value) {}

  double Value() const { return value_; }
  void SetValue(double value) { value_ = value; }

  void Write(JsonWriter& writer) const override;
  std::string ToString() const override;
  bool Equals(const JToken& other) const override;
  std::size_t HashCode() const override;

 protected:
  std::optional<std::int32_t> StrictInt() const override;
  std::optional<std::int64_t> StrictLong() const override;
  std::optional<float> StrictFloat() const override;
  std::optional<double> StrictDouble() const override { return value_; }
  // Text can lose digits: 0.30000000000000004 becomes "0.3", so StrictDouble is the way to the
  // exact value.
  std::optional<std::string> LenientString() const override { return ToString(); }
  std::optional<JValueData> HeldValue() const override { return JValueData(value_); }
  // Copies the double itself rather than its text, so no digits are lost.
  JTokenPtr CopyToken() const override { return MakeToken<JDouble>(value_); }

 private:
  double value_;
};

}  // namespace TavPlugin::Data::Json
