/*
 * Stands for null in the tree: it overrides no conversion, so As accessors throw, Get ones give
 * empty results and Opt ones their default.
 */
#pragma once

#include "foundation/json/j_token.h"

namespace TavPlugin::Data::Json {

// A JSON null. Every JNull equals every other.
class JNull final : public JToken {
 public:
  JNull() : JToken(JType::Null) {}

  void Write(JsonWriter& writer) const override;
  std::string ToString() const override { return "null"; }
  bool Equals(const JToken& other) const override { return other.IsNull(); }
  // All are equal, so all must share one hash.
  std::size_t HashCode() const override { return 0; }

 protected:
  JTokenPtr CopyToken() const override { return MakeToken<JNull>(); }
};

}  // namespace TavPlugin::Data::Json
