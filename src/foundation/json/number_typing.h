#pragma once
// How the reader types a number of JSON text, which decides whether it comes back as JInt, JLong,
// JFloat or JDouble: text with '.', 'e' or 'E' is the nearest float when that is finite (a value
// too small for a float is 0), else a double when one holds it; otherwise an integer that fits
// 32 bits is Int, 64 bits Long, the unsigned 64-bit range Long marked unsigned (its exact value
// kept); anything else (1e400 for one) is Int 0.

#include <cstdint>
#include <string_view>

#include "foundation/json/json_token.h"

namespace TavPlugin::Data::Json {

struct TypedNumber {
  JsonToken token = JsonToken::Int;   // Int, Long, Float or Double
  std::int64_t integer = 0;           // Int and signed Long
  std::uint64_t unsignedInteger = 0;  // Long when isUnsigned
  bool isUnsigned = false;
  float floatValue = 0;
  double doubleValue = 0;
};

TypedNumber TypeNumber(std::string_view text);
// The same into `number`, when the caller already knows whether the text has '.', 'e' or 'E'.
void TypeNumber(std::string_view text, bool integerText, TypedNumber& number);

}  // namespace TavPlugin::Data::Json
