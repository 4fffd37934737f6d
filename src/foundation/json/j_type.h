#pragma once
// The kinds of JSON tokens. The numbers are part of the stored vocabulary of the game.

#include <cstdint>
#include <string_view>

namespace TavPlugin::Data::Json {

enum class JType : std::int32_t {
  None = 0,
  Null = 1,
  Bool = 2,
  Number = 3,
  String = 4,
  Object = 5,
  Array = 6
};

// "None", "Null", "Bool", "Number", "String", "Object" or "Array"; used in error messages.
std::string_view JTypeName(JType type);

}  // namespace TavPlugin::Data::Json
