#include "foundation/json/token_builder.h"

#include <string>
#include <vector>

#include "foundation/json/j_array.h"
#include "foundation/json/j_bool.h"
#include "foundation/json/j_null.h"
#include "foundation/json/j_object.h"
#include "foundation/json/json_reader.h"
#include "foundation/json/parsed_tree.h"

namespace TavPlugin::Data::Json {

namespace {

// The token of the reader's current position; containers come back empty.
JTokenPtr TokenAt(const JsonReader& reader) {
  switch (reader.Token()) {
    case JsonToken::ObjectStart:
      return MakeToken<JObject>();
    case JsonToken::ArrayStart:
      return MakeToken<JArray>();
    case JsonToken::String:
      return Detail::ParsedTree::String(reader.StringValue());
    case JsonToken::Int:
    case JsonToken::Long:
    case JsonToken::Float:
    case JsonToken::Double:
      return Detail::ParsedTree::Number(reader.Number());
    case JsonToken::Boolean:
      return MakeToken<JBool>(reader.BoolValue());
    case JsonToken::Null:
      return MakeToken<JNull>();
    default:
      return nullptr;
  }
}

}  // namespace

JTokenPtr BuildToken(JsonReader& reader) {
  if (!reader.Read()) return nullptr;
  JTokenPtr root = TokenAt(reader);
  if (!root || !root->IsCollection()) return root;

  // An explicit stack instead of recursion (the reader bounds the depth anyway). The members
  // and items of every open container wait in `names` and `values` and move in when it closes,
  // so it is sized once. The raw pointers observe containers owned by root's tree.
  struct Open {
    JToken* container;
    std::size_t firstValue;
  };
  std::vector<Open> open{{root.get(), 0}};
  std::vector<std::string> names;  // one per value of an open object
  std::vector<JTokenPtr> values;
  std::vector<ParsedMember> members;
  while (reader.Read()) {
    const JsonToken token = reader.Token();
    if (token == JsonToken::PropertyName) {
      // Copied now: the next Read may reuse the reader's text.
      names.emplace_back(reader.StringValue());
      continue;
    }
    if (token == JsonToken::ObjectEnd || token == JsonToken::ArrayEnd) {
      const Open closing = open.back();
      open.pop_back();
      const auto first = values.begin() + static_cast<std::ptrdiff_t>(closing.firstValue);
      if (closing.container->IsObject()) {
        const auto firstName = names.end() - (values.end() - first);
        members.clear();
        auto name = firstName;
        for (auto value = first; value != values.end(); ++name, ++value)
          members.push_back(ParsedMember{*name, std::move(*value)});
        Detail::ParsedTree::FillObject(*static_cast<JObject*>(closing.container), members);
        names.erase(firstName, names.end());
      } else {
        Detail::ParsedTree::FillArray(*static_cast<JArray*>(closing.container),
                                      std::span<JTokenPtr>(first, values.end()));
      }
      values.erase(first, values.end());
      if (open.empty()) return root;
      continue;
    }
    JTokenPtr value = TokenAt(reader);
    if (!value) break;
    JToken* opened = value->IsCollection() ? value.get() : nullptr;
    values.push_back(std::move(value));
    if (opened != nullptr) open.push_back(Open{opened, values.size()});
  }
  return root;
}

}  // namespace TavPlugin::Data::Json
