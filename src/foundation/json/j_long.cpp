/*
 * Keeps a 64-bit integer as raw bits plus a flag that says whether they are read as unsigned. The
 * flag is set only for values above INT64_MAX, and writing, text and copying choose the signed or
 * unsigned view by it.
 */
#include "foundation/json/j_long.h"

#include <functional>
#include <limits>

#include "foundation/json/json_writer.h"
#include "foundation/json/numeric_conversion.h"

namespace TavPlugin::Data::Json {

std::shared_ptr<JLong> JLong::FromUnsigned(std::uint64_t value) {
  auto token = MakeToken<JLong>(0);
  token->bits_ = value;
  // INT64_MAX itself still fits and stays signed; 9223372036854775808 is the first value to set
  // the flag.
  token->unsigned_ = value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  return token;
}

std::int64_t JLong::Value() const {
  if (unsigned_) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(bits_);  // modular in C++20: the signed value back
}

void JLong::SetValue(std::int64_t value) {
  bits_ = static_cast<std::uint64_t>(value);
  // Without this, a token that once held a large unsigned value would read as INT64_MAX whatever
  // is stored.
  unsigned_ = false;
}

void JLong::Write(JsonWriter& writer) const {
  if (unsigned_) {
    writer.Write(bits_);
  } else {
    writer.Write(Value());
  }
}

std::string JLong::ToString() const {
  return unsigned_ ? std::to_string(bits_) : std::to_string(Value());
}

bool JLong::Equals(const JToken& other) const {
  const auto* same = dynamic_cast<const JLong*>(&other);
  // The bits alone don't decide: -1 and 18446744073709551615 share them and differ only by the
  // flag.
  return same != nullptr && same->bits_ == bits_ && same->unsigned_ == unsigned_;
}

std::size_t JLong::HashCode() const {
  return std::hash<std::uint64_t>{}(bits_);
}

std::optional<std::int32_t> JLong::StrictInt() const {
  // Bits above the low 32 are dropped: 4294967297 gives 1.
  return WrapToInt32(bits_);
}

std::optional<float> JLong::StrictFloat() const {
  return unsigned_ ? static_cast<float>(bits_) : static_cast<float>(Value());
}

std::optional<double> JLong::StrictDouble() const {
  return unsigned_ ? static_cast<double>(bits_) : static_cast<double>(Value());
}

std::optional<JValueData> JLong::HeldValue() const {
  if (unsigned_) return JValueData(bits_);
  return JValueData(Value());
}

JTokenPtr JLong::CopyToken() const {
  // Going through Value() here would cut the copy down to INT64_MAX.
  if (unsigned_) return FromUnsigned(bits_);
  return MakeToken<JLong>(Value());
}

}  // namespace TavPlugin::Data::Json
