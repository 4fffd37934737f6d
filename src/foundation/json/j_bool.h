/*
 * Holds a boolean as a JSON value and answers typed reads by overriding the hooks of its base, as
 * a boolean or as text.
 */
#pragma once

#include "foundation/json/j_value.h"

namespace TavPlugin::Data::Json {

// A boolean. Its text form is "True" or "False", which OptString gives too.
class JBool final : public JValue {
 public:
  explicit JBool(bool value = false) : JValue(JType::Bool), value_(value) {}

  bool Value() const { return value_; }
  void SetValue(bool value) { value_ = value; }

  void Write(JsonWriter& writer) const override;
  // Differs from the lowercase form that Write puts into JSON.
  std::string ToString() const override { return value_ ? "True" : "False"; }
  bool Equals(const JToken& other) const override;
  std::size_t HashCode() const override;

 protected:
  std::optional<bool> StrictBool() const override { return value_; }
  std::optional<std::string> LenientString() const override { return ToString(); }
  std::optional<JValueData> HeldValue() const override { return JValueData(value_); }
  // The copy is a separate token, so SetValue on one leaves the other unchanged.
  JTokenPtr CopyToken() const override { return MakeToken<JBool>(value_); }

 private:
  bool value_;
};

}  // namespace TavPlugin::Data::Json
