/*
 * Reads, stores, merges, copies and writes the members of a JSON object, which live in an ordered
 * member table. Stores here go through SetByName, which swaps a null pointer for a JNull and names
 * the token, so reading code can use a member's value without a null test. Copies and merges put
 * fresh tokens under the object's own keys.
 */
#include "foundation/json/j_object.h"

#include "foundation/json/j_array.h"
#include "foundation/json/j_none.h"
#include "foundation/json/j_null.h"
#include "foundation/json/json_exception.h"
#include "foundation/json/json_writer.h"

namespace TavPlugin::Data::Json {

std::vector<std::string> JObject::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(members_.Size());
  for (const Member& member : members_.Members())
    keys.push_back(member.key);
  return keys;
}

JToken* JObject::Find(std::string_view name) const {
  const Member* member = members_.Find(name);
  return member == nullptr ? nullptr : member->value.get();
}

JTokenPtr JObject::GetByName(std::string_view name) const {
  const Member* member = members_.Find(name);
  // Each miss makes a new JNone outside the table; changing it leaves the object as it was.
  if (member == nullptr) return MakeToken<JNone>(name);
  return member->value;
}

JTokenPtr JObject::GetByIndex(int index) const {
  return GetByName(std::to_string(index));
}

void JObject::SetByName(std::string_view name, JTokenPtr value) {
  // Must come before Put: the naming step below and later reads dereference the value.
  if (!value) value = MakeToken<JNull>();
  Member& member = members_.Put(name, std::move(value));
  member.value->SetName(member.key);
}

void JObject::SetByIndex(int index, JTokenPtr value) {
  SetByName(std::to_string(index), std::move(value));
}

JTokenPtr JObject::ValueAt(int position) const {
  return members_.Members().at(static_cast<std::size_t>(position)).value;
}

JObject& JObject::Merge(const JObject& other) {
  // Without this return the loop could replace members of the very list it walks.
  if (&other == this) return *this;
  for (const Member& member : other.Members()) {
    JToken* mine = Find(member.key);
    // Both sides must be the same kind of container. With "s" as 1 here and {"n":1} in other, the
    // last branch runs and the object takes the place of the number.
    if (mine != nullptr && mine->IsObject() && member.value->IsObject()) {
      static_cast<JObject*>(mine)->Merge(static_cast<const JObject&>(*member.value));
    } else if (mine != nullptr && mine->IsArray() && member.value->IsArray()) {
      static_cast<JArray*>(mine)->Merge(static_cast<const JArray&>(*member.value));
    } else {
      // The copy keeps the source's tokens out of this object, so later changes to either stay
      // apart.
      SetByName(member.key, member.value->Copy());
    }
  }
  return *this;
}

std::shared_ptr<JObject> JObject::Copy() const {
  auto copy = MakeToken<JObject>();
  copy->members_.Reserve(members_.Size());
  for (const Member& member : members_.Members())
    copy->SetByName(member.key, member.value->Copy());
  return copy;
}

void JObject::Write(JsonWriter& writer) const {
  writer.WriteObjectStart();
  for (const Member& member : members_.Members()) {
    writer.WritePropertyName(member.key);
    member.value->Write(writer);
  }
  writer.WriteObjectEnd();
}

std::string JObject::ToString() const {
  JsonWriter writer;
  Write(writer);
  return writer.TakeText();
}

std::shared_ptr<JObject> JObject::Parse(std::string_view text) {
  JTokenPtr token = JToken::Parse(text);
  return token ? token->GetObject() : nullptr;
}

std::shared_ptr<JObject> JObject::OptParse(std::string_view text) {
  return OptParse(text, MakeToken<JObject>());
}

std::shared_ptr<JObject> JObject::OptParse(std::string_view text, std::shared_ptr<JObject> def) {
  try {
    std::shared_ptr<JObject> object = Parse(text);
    // Empty text or a top level of another kind raises no exception but gives null, so the default
    // is chosen here as well as in the handler.
    return object ? object : def;
  } catch (const JsonException&) {
    return def;
  }
}

}  // namespace TavPlugin::Data::Json
