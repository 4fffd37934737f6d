#pragma once
// The base of the tokens that hold one value: JBool, JInt, JLong, JFloat, JDouble, JString.

#include "foundation/json/j_token.h"

namespace TavPlugin::Data::Json {

class JValue : public JToken {
 public:
  // The held value; each class also has a typed Value() of its own.
  JValueData Value() const { return *HeldValue(); }

 protected:
  explicit JValue(JType type) : JToken(type) {}
};

}  // namespace TavPlugin::Data::Json
