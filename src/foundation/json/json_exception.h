#pragma once
// The errors of the JSON layer. Callers that must not fail use the Opt accessors and OptParse;
// everything else reports a wrong kind, a bad index or bad text with one of these.

#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/json/j_type.h"

namespace TavPlugin::Data::Json {

class JsonException : public std::runtime_error {
 public:
  explicit JsonException(const std::string& message) : std::runtime_error(message) {}
};

// An accessor or operation that the token's kind does not support.
class JInvalidTypeException : public JsonException {
 public:
  explicit JInvalidTypeException(const std::string& message) : JsonException(message) {}
  // "Try to do {operation}() on {type} token! (name=\"{name}\")".
  JInvalidTypeException(std::string_view operation, JType type, std::string_view name);
};

// An array index outside the array.
class JIndexOutOfRangeException : public JsonException {
 public:
  // "Index {index} out of array range! (count={count},name=\"{name}\")".
  JIndexOutOfRangeException(long long index, long long count, std::string_view name);
};

}  // namespace TavPlugin::Data::Json
