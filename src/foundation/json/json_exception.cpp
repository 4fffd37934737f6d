/*
 * Composes the texts of the two specific JSON errors in local helpers, since std::runtime_error
 * must receive its finished message in the initializer list.
 */
#include "foundation/json/json_exception.h"

namespace TavPlugin::Data::Json {

namespace {

// The operation comes without parentheses, as they are added here: "AsInt" on a string held as
// "count" gives: Try to do AsInt() on String token! (name="count").
std::string InvalidTypeMessage(std::string_view operation, JType type, std::string_view name) {
  std::string message = "Try to do ";
  message.append(operation).append("() on ").append(JTypeName(type)).append(" token! (name=\"");
  message.append(name).append("\")");
  return message;
}

std::string IndexMessage(long long index, long long count, std::string_view name) {
  std::string message =
      "Index " + std::to_string(index) + " out of array range! (count=" + std::to_string(count);
  message.append(",name=\"").append(name).append("\")");
  return message;
}

}  // namespace

JInvalidTypeException::JInvalidTypeException(std::string_view operation, JType type, std::string_view name)
    : JsonException(InvalidTypeMessage(operation, type, name)) {}

JIndexOutOfRangeException::JIndexOutOfRangeException(long long index, long long count, std::string_view name)
    : JsonException(IndexMessage(index, count, name)) {}

}  // namespace TavPlugin::Data::Json
