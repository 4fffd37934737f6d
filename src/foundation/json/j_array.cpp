/*
 * Implements the array token over a vector of shared tokens. Access by position goes through one
 * range check, and access by name first turns the text into a position. Merge, Copy and Write
 * dereference the elements without a test, so no null pointer may enter the vector.
 */
#include "foundation/json/j_array.h"

#include "foundation/json/culture_number_parse.h"
#include "foundation/json/j_null.h"
#include "foundation/json/json_exception.h"
#include "foundation/json/json_writer.h"

namespace TavPlugin::Data::Json {

// The limit is separate from the count so that insertion can allow one position more: with two
// elements InsertToken accepts index 2, while index 3 throws and still reports a count of 2.
void JArray::CheckIndex(long long index, std::size_t limit) const {
  if (index < 0 || static_cast<std::size_t>(index) >= limit) {
    throw JIndexOutOfRangeException(index, static_cast<long long>(items_.size()), Name());
  }
}

JTokenPtr JArray::GetByIndex(int index) const {
  CheckIndex(index, items_.size());
  return items_[static_cast<std::size_t>(index)];
}

void JArray::SetByIndex(int index, JTokenPtr value) {
  CheckIndex(index, items_.size());
  items_[static_cast<std::size_t>(index)] = value ? std::move(value) : MakeToken<JNull>();
}

JTokenPtr JArray::GetByName(std::string_view name) const {
  const std::optional<std::int32_t> index = ParseCultureInt32(name, NumberCulture::Current());
  // Text that is no integer is reported as a wrong kind of access; an integer outside the array
  // gives the range error instead.
  if (!index) ThrowInvalidType("Get[string]");
  return GetByIndex(*index);
}

void JArray::SetByName(std::string_view name, JTokenPtr value) {
  const std::optional<std::int32_t> index = ParseCultureInt32(name, NumberCulture::Current());
  if (!index) ThrowInvalidType("Set[string]");
  SetByIndex(*index, std::move(value));
}

void JArray::InsertToken(int index, JTokenPtr item) {
  CheckIndex(index, items_.size() + 1);
  items_.insert(items_.begin() + index, std::move(item));
}

void JArray::RemoveAt(int index) {
  CheckIndex(index, items_.size());
  items_.erase(items_.begin() + index);
}

int JArray::IndexOf(const JTokenPtr& item) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (TokensEqual(items_[i], item)) return static_cast<int>(i);
  }
  return -1;
}

bool JArray::Remove(const JTokenPtr& item) {
  const int index = IndexOf(item);
  if (index < 0) return false;
  items_.erase(items_.begin() + index);
  return true;
}

JArray& JArray::Merge(const JArray& other) {
  // Merging an array into itself could only swap elements for equal copies.
  if (&other == this) return *this;
  for (std::size_t i = 0; i < other.items_.size(); ++i) {
    const JTokenPtr& theirs = other.items_[i];
    if (i >= items_.size()) {
      items_.push_back(theirs->Copy());
      continue;
    }
    // Nested objects and arrays are changed in place, so other holders of the same token see the
    // merged content.
    JToken& mine = *items_[i];
    if (mine.IsObject() && theirs->IsObject()) {
      static_cast<JObject&>(mine).Merge(static_cast<const JObject&>(*theirs));
    } else if (mine.IsArray() && theirs->IsArray()) {
      static_cast<JArray&>(mine).Merge(static_cast<const JArray&>(*theirs));
    } else {
      // This may release the token that mine refers to, so mine must not be used afterwards.
      items_[i] = theirs->Copy();
    }
  }
  return *this;
}

std::shared_ptr<JArray> JArray::Copy() const {
  auto copy = MakeToken<JArray>();
  copy->items_.reserve(items_.size());
  for (const JTokenPtr& item : items_)
    copy->items_.push_back(item->Copy());
  return copy;
}

void JArray::Write(JsonWriter& writer) const {
  writer.WriteArrayStart();
  for (const JTokenPtr& item : items_)
    item->Write(writer);
  writer.WriteArrayEnd();
}

std::string JArray::ToString() const {
  JsonWriter writer;
  Write(writer);
  return writer.TakeText();
}

std::shared_ptr<JArray> JArray::Parse(std::string_view text) {
  JTokenPtr token = JToken::Parse(text);
  return token ? token->GetArray() : nullptr;
}

std::shared_ptr<JArray> JArray::OptParse(std::string_view text) {
  return OptParse(text, MakeToken<JArray>());
}

std::shared_ptr<JArray> JArray::OptParse(std::string_view text, std::shared_ptr<JArray> def) {
  try {
    std::shared_ptr<JArray> array = Parse(text);
    // The default is handed back as the same object, not a copy, and a null default gives null.
    return array ? array : def;
  } catch (const JsonException&) {
    return def;
  }
}

}  // namespace TavPlugin::Data::Json
