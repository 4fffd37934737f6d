#pragma once

#include <string_view>

#include "foundation/json/j_token.h"

namespace TavPlugin::Data::Json {

// What a lookup of a missing member (or path segment) gives: a token of kind None whose Name is
// the name that was missing. Lookups never store it; stored explicitly, it writes as null.
// Every JNone equals every other, names ignored.
class JNone final : public JToken {
 public:
  explicit JNone(std::string_view name = {}) : JToken(JType::None) { SetName(name); }

  void Write(JsonWriter& writer) const override;
  std::string ToString() const override { return "null"; }
  bool Equals(const JToken& other) const override { return other.IsNone(); }
  std::size_t HashCode() const override { return 0; }

 protected:
  JTokenPtr CopyToken() const override { return MakeToken<JNone>(); }
};

}  // namespace TavPlugin::Data::Json
