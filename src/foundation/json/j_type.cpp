/*
 * Maps each token kind to the fixed word quoted in error messages; a number outside the enum falls
 * past the switch and also gives "None".
 */
#include "foundation/json/j_type.h"

namespace TavPlugin::Data::Json {

std::string_view JTypeName(JType type) {
  switch (type) {
    case JType::None:
      return "None";
    case JType::Null:
      return "Null";
    case JType::Bool:
      return "Bool";
    case JType::Number:
      return "Number";
    case JType::String:
      return "String";
    case JType::Object:
      return "Object";
    case JType::Array:
      return "Array";
  }
  return "None";
}

}  // namespace TavPlugin::Data::Json
