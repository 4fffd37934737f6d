/*
 * Holds one float and answers the number accessors of the base class from it. As no lenient number
 * conversion is overridden, the Opt accessors give the same numbers as the As and Get ones.
 */
#pragma once

#include "foundation/json/j_value.h"

namespace TavPlugin::Data::Json {

// A 32-bit float; its text has 7 significant digits ("1.677722E+07").
class JFloat final : public JValue {
 public:
  explicit JFloat(float value = 0) : JValue(JType::Number), value_(value) {}

  float Value() const { return value_; }
  void SetValue(float value) { value_ = value; }

  void Write(JsonWriter& writer) const override;
  std::string ToString() const override;
  bool Equals(const JToken& other) const override;
  std::size_t HashCode() const override;

 protected:
  std::optional<std::int32_t> StrictInt() const override;
  std::optional<std::int64_t> StrictLong() const override;
  std::optional<float> StrictFloat() const override { return value_; }
  // Widening is exact, so the rounding of the float stays visible: 0.1f gives about 0.10000000149.
  std::optional<double> StrictDouble() const override { return value_; }
  std::optional<std::string> LenientString() const override { return ToString(); }
  std::optional<JValueData> HeldValue() const override { return JValueData(value_); }
  // Passes on the value alone; the copy starts without a name.
  JTokenPtr CopyToken() const override { return MakeToken<JFloat>(value_); }

 private:
  float value_;
};

}  // namespace TavPlugin::Data::Json
