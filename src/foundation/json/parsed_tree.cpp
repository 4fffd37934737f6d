/*
 * Turns typed numbers and text into tokens and moves collected children into their container. The
 * values arrive in spans that the caller still owns, and are left moved-from afterwards.
 */
#include "foundation/json/parsed_tree.h"

#include <iterator>
#include <string>

#include "foundation/json/j_array.h"
#include "foundation/json/j_double.h"
#include "foundation/json/j_float.h"
#include "foundation/json/j_int.h"
#include "foundation/json/j_long.h"
#include "foundation/json/j_object.h"
#include "foundation/json/j_string.h"

namespace TavPlugin::Data::Json::Detail {

JTokenPtr ParsedTree::Number(const TypedNumber& number) {
  switch (number.token) {
    case JsonToken::Long:
      // TypeNumber leaves `integer` at 0 for an unsigned Long, so the flag has to be tested first.
      if (number.isUnsigned) return JLong::FromUnsigned(number.unsignedInteger);
      return MakeToken<JLong>(number.integer);
    case JsonToken::Float:
      return MakeToken<JFloat>(number.floatValue);
    case JsonToken::Double:
      return MakeToken<JDouble>(number.doubleValue);
    default:
      // The cast loses nothing for numbers typed by TypeNumber, which gives Int only to values
      // that fit 32 bits.
      return MakeToken<JInt>(static_cast<std::int32_t>(number.integer));
  }
}

JTokenPtr ParsedTree::String(std::string_view text) {
  // Copied into its place: a short string handed to the constructor would be copied twice.
  auto token = MakeToken<JString>();
  token->value_.assign(text);
  return token;
}

void ParsedTree::FillObject(JObject& object, std::span<ParsedMember> members) {
  object.members_.PutAll(members);
  // Names come from the stored table, not from `members`, whose values are moved out by now.
  for (const JObjectMember& member : object.members_.Members())
    member.value->SetName(member.key);
}

void ParsedTree::FillArray(JArray& array, std::span<JTokenPtr> items) {
  array.items_.insert(array.items_.end(), std::make_move_iterator(items.begin()),
                      std::make_move_iterator(items.end()));
}

}  // namespace TavPlugin::Data::Json::Detail
