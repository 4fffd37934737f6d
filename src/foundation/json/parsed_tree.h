#pragma once
// The last step of both ways of turning text into a tree, BuildToken over the pull reader and
// ParseDocument straight over the text: the tokens of numbers and strings, and filling a
// container once its closing bracket is read. Going through one place keeps the two trees alike.

#include <span>
#include <string_view>

#include "foundation/json/j_token.h"
#include "foundation/json/member_table.h"
#include "foundation/json/number_typing.h"

namespace TavPlugin::Data::Json::Detail {

class ParsedTree {
 public:
  // A JInt, JLong (unsigned above the signed range), JFloat or JDouble.
  static JTokenPtr Number(const TypedNumber& number);
  static JTokenPtr String(std::string_view text);
  // Stores the members of a new object under their keys and names the values: a key that
  // occurs twice keeps the place of its first occurrence and the value of its last. The values
  // are moved out.
  static void FillObject(JObject& object, std::span<ParsedMember> members);
  // The items of a new array, moved out; none is null.
  static void FillArray(JArray& array, std::span<JTokenPtr> items);
};

}  // namespace TavPlugin::Data::Json::Detail
