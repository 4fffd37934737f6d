#pragma once

#include <string>

#include "foundation/json/j_value.h"

namespace TavPlugin::Data::Json {

namespace Detail {
class ParsedTree;
}  // namespace Detail

// A text (UTF-8). Its Opt number and bool accessors parse the text in the current culture;
// the As and Get number accessors do not (a string is no number).
class JString final : public JValue {
 public:
  explicit JString(std::string value = {}) : JValue(JType::String), value_(std::move(value)) {}

  const std::string& Value() const { return value_; }
  void SetValue(std::string value) { value_ = std::move(value); }

  void Write(JsonWriter& writer) const override;
  std::string ToString() const override { return value_; }
  bool Equals(const JToken& other) const override;
  std::size_t HashCode() const override;

 protected:
  const std::string* StrictString() const override { return &value_; }
  std::optional<bool> LenientBool() const override;
  std::optional<std::int32_t> LenientInt() const override;
  std::optional<std::int64_t> LenientLong() const override;
  std::optional<float> LenientFloat() const override;
  std::optional<double> LenientDouble() const override;
  std::optional<JValueData> HeldValue() const override { return JValueData(value_); }
  JTokenPtr CopyToken() const override { return MakeToken<JString>(value_); }

 private:
  // The parsers copy text straight into a new string.
  friend class Detail::ParsedTree;

  std::string value_;
};

}  // namespace TavPlugin::Data::Json
