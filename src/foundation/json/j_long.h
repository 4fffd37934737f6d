#pragma once

#include <cstdint>
#include <memory>

#include "foundation/json/j_value.h"

namespace TavPlugin::Data::Json {

// A signed 64-bit integer, or an unsigned one above the signed range (read from text such as
// 18446744073709551615, which is kept exactly and written back with the same digits).
// Conversions of an unsigned value: AsLong/OptLong/GetLong saturate at INT64_MAX, AsInt gives the
// low 32 bits as for any long, float and double the nearest value; Value() gives INT64_MAX too,
// the JValueData form (AsValue) the exact uint64_t.
class JLong final : public JValue {
 public:
  explicit JLong(std::int64_t value = 0) : JValue(JType::Number), bits_(static_cast<std::uint64_t>(value)) {}
  // Values within the signed range give an ordinary (signed) JLong.
  static std::shared_ptr<JLong> FromUnsigned(std::uint64_t value);

  std::int64_t Value() const;
  bool IsUnsigned() const { return unsigned_; }
  // The exact value of an unsigned JLong (the two's complement bits of a signed one).
  std::uint64_t UnsignedValue() const { return bits_; }
  void SetValue(std::int64_t value);

  void Write(JsonWriter& writer) const override;
  std::string ToString() const override;
  bool Equals(const JToken& other) const override;
  std::size_t HashCode() const override;

 protected:
  std::optional<std::int32_t> StrictInt() const override;
  std::optional<std::int64_t> StrictLong() const override { return Value(); }
  std::optional<float> StrictFloat() const override;
  std::optional<double> StrictDouble() const override;
  std::optional<std::string> LenientString() const override { return ToString(); }
  std::optional<JValueData> HeldValue() const override;
  JTokenPtr CopyToken() const override;

 private:
  std::uint64_t bits_;
  bool unsigned_ = false;
};

}  // namespace TavPlugin::Data::Json
