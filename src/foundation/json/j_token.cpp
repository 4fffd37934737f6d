/*
 * Implements the accessor families shared by the kinds of JSON token, plus path lookup, parsing
 * and creation. For plain values, an As, Opt or Get call asks a virtual conversion, which a token
 * class overrides where it has something to give, and then throws, falls back to the default or
 * passes on the empty result. Member access is virtual too: the functions here throw, and
 * container classes override them. Create leads from C++ values into the tree and turns null
 * pointers into JNull tokens.
 */
#include "foundation/json/j_token.h"

#include <functional>

#include "foundation/json/document_parser.h"
#include "foundation/json/j_array.h"
#include "foundation/json/j_bool.h"
#include "foundation/json/j_double.h"
#include "foundation/json/j_float.h"
#include "foundation/json/j_int.h"
#include "foundation/json/j_long.h"
#include "foundation/json/j_none.h"
#include "foundation/json/j_null.h"
#include "foundation/json/j_object.h"
#include "foundation/json/j_string.h"
#include "foundation/json/json_exception.h"
#include "foundation/json/json_writer.h"

namespace TavPlugin::Data::Json {

namespace {

template <typename T>
T ValueOrThrow(const std::optional<T>& value, const JToken& token, std::string_view operation) {
  // The token is passed along only for the message: its kind and name tell which value was at
  // fault.
  if (!value) throw JInvalidTypeException(operation, token.Type(), token.Name());
  return *value;
}

}  // namespace

void JToken::ThrowInvalidType(std::string_view operation) const {
  throw JInvalidTypeException(operation, type_, name_);
}

// --- As

bool JToken::AsBool() const {
  return ValueOrThrow(StrictBool(), *this, "AsBool");
}
std::int32_t JToken::AsInt() const {
  return ValueOrThrow(StrictInt(), *this, "AsInt");
}
std::int64_t JToken::AsLong() const {
  return ValueOrThrow(StrictLong(), *this, "AsLong");
}
float JToken::AsFloat() const {
  return ValueOrThrow(StrictFloat(), *this, "AsFloat");
}
double JToken::AsDouble() const {
  return ValueOrThrow(StrictDouble(), *this, "AsDouble");
}

// Refers to the text inside the token, so the reference is good only while the token lives and its
// text isn't changed.
const std::string& JToken::AsString() const {
  const std::string* text = StrictString();
  if (text == nullptr) ThrowInvalidType("AsString");
  return *text;
}

JObjectPtr JToken::AsObject() const {
  JObjectPtr object = GetObject();
  if (!object) ThrowInvalidType("AsObject");
  return object;
}

JArrayPtr JToken::AsArray() const {
  JArrayPtr array = GetArray();
  if (!array) ThrowInvalidType("AsArray");
  return array;
}

JCollectionPtr JToken::AsCollection() const {
  JCollectionPtr collection = GetCollection();
  if (!collection) ThrowInvalidType("AsCollection");
  return collection;
}

JValueData JToken::AsValue() const {
  return ValueOrThrow(HeldValue(), *this, "AsValue");
}

// --- Opt

bool JToken::OptBool(bool def) const {
  return LenientBool().value_or(def);
}
std::int32_t JToken::OptInt(std::int32_t def) const {
  return LenientInt().value_or(def);
}
std::int64_t JToken::OptLong(std::int64_t def) const {
  return LenientLong().value_or(def);
}
float JToken::OptFloat(float def) const {
  return LenientFloat().value_or(def);
}
double JToken::OptDouble(double def) const {
  return LenientDouble().value_or(def);
}

std::string JToken::OptString(std::string_view def) const {
  std::optional<std::string> text = LenientString();
  return text ? std::move(*text) : std::string(def);
}

// Covers strings; numbers override it with their text form. JNull does not, so OptString gives the
// default there and not "null".
std::optional<std::string> JToken::LenientString() const {
  const std::string* text = StrictString();
  if (text == nullptr) return std::nullopt;
  return *text;
}

// The new object isn't linked to the tree: members added to it don't show up under this token.
JObjectPtr JToken::OptObject() const {
  JObjectPtr object = GetObject();
  return object ? object : MakeToken<JObject>();
}

JObjectPtr JToken::OptObject(JObjectPtr def) const {
  JObjectPtr object = GetObject();
  // A null def is handed back as it is, so the result can be null here.
  return object ? object : def;
}

JArrayPtr JToken::OptArray() const {
  JArrayPtr array = GetArray();
  return array ? array : MakeToken<JArray>();
}

JArrayPtr JToken::OptArray(JArrayPtr def) const {
  JArrayPtr array = GetArray();
  return array ? array : def;
}

JCollectionPtr JToken::OptCollection() const {
  JCollectionPtr collection = GetCollection();
  return collection ? collection : MakeToken<JArray>();
}

JCollectionPtr JToken::OptCollection(JCollectionPtr def) const {
  JCollectionPtr collection = GetCollection();
  return collection ? collection : def;
}

JValueData JToken::OptValue(JValueData def) const {
  std::optional<JValueData> value = HeldValue();
  return value ? std::move(*value) : std::move(def);
}

// --- Get

std::optional<bool> JToken::GetBool() const {
  return StrictBool();
}
std::optional<std::int32_t> JToken::GetInt() const {
  return StrictInt();
}
std::optional<std::int64_t> JToken::GetLong() const {
  return StrictLong();
}
std::optional<float> JToken::GetFloat() const {
  return StrictFloat();
}
std::optional<double> JToken::GetDouble() const {
  return StrictDouble();
}

std::optional<std::string> JToken::GetString() const {
  const std::string* text = StrictString();
  if (text == nullptr) return std::nullopt;
  return *text;
}

// Containers are handed out as shared pointers to themselves; the model holds no const tokens.
JObjectPtr JToken::GetObject() const {
  // The kind test guards the casts below, which check nothing themselves. shared_from_this needs a
  // shared_ptr that already owns the token; for a container on the stack it throws
  // std::bad_weak_ptr.
  if (!IsObject()) return nullptr;
  return std::static_pointer_cast<JObject>(
      std::const_pointer_cast<JCollection>(static_cast<const JCollection*>(this)->shared_from_this()));
}

JArrayPtr JToken::GetArray() const {
  if (!IsArray()) return nullptr;
  return std::static_pointer_cast<JArray>(
      std::const_pointer_cast<JCollection>(static_cast<const JCollection*>(this)->shared_from_this()));
}

JCollectionPtr JToken::GetCollection() const {
  if (!IsCollection()) return nullptr;
  return std::const_pointer_cast<JCollection>(static_cast<const JCollection*>(this)->shared_from_this());
}

std::optional<JValueData> JToken::GetValue() const {
  return HeldValue();
}

// --- members and elements

JTokenPtr JToken::GetByName(std::string_view) const {
  // Reached by kinds that don't override it. ThrowInvalidType is [[noreturn]], so no return
  // statement has to follow.
  ThrowInvalidType("Get[string]");
}
JTokenPtr JToken::GetByIndex(int) const {
  ThrowInvalidType("Get[int]");
}
void JToken::SetByName(std::string_view, JTokenPtr) {
  ThrowInvalidType("Set[string]");
}
void JToken::SetByIndex(int, JTokenPtr) {
  ThrowInvalidType("Set[int]");
}
int JToken::Count() const {
  ThrowInvalidType("Count");
}

// For "a.0.b" this token is asked for "a", the result for "0" and that one for "b". If the object
// at "a" has no "x", then "a.x.y" meets a JNone for "x", which is no container, and ends with a
// JNone named "y". Keys that contain a dot can't be reached this way.
JTokenPtr JToken::Get(std::string_view path) const {
  if (!IsCollection()) return MakeToken<JNone>(path);
  JTokenPtr current;
  const JToken* at = this;
  std::size_t start = 0;
  for (;;) {
    // A path ending in a dot leaves an empty last segment, looked up like the others; start then
    // equals the length, which substr still accepts.
    const std::size_t dot = path.find('.', start);
    const std::string_view segment =
        path.substr(start, dot == std::string_view::npos ? path.npos : dot - start);
    if (!at->IsCollection()) return MakeToken<JNone>(segment);
    // current owns the token that at points to; without it a JNone just made would be gone before
    // the next step.
    current = at->GetByName(segment);
    at = current.get();
    if (dot == std::string_view::npos) return current;
    start = dot + 1;
  }
}

// --- copies, text, comparison

std::string JToken::ToFormatString() const {
  JsonWriter writer;
  writer.SetPrettyPrint(true);
  Write(writer);
  return writer.TakeText();
}

std::size_t JToken::HashCode() const {
  // Fits the default Equals, by which a token equals only itself; a class that overrides Equals
  // has to override this too.
  return std::hash<const JToken*>{}(this);
}

bool TokensEqual(const JTokenPtr& a, const JTokenPtr& b) {
  // The pointer test comes first, so a token holding NaN equals itself here, though its Equals
  // says no.
  if (a == b) return true;
  if (!a || !b) return false;
  return a->Equals(*b);
}

// --- parsing

JTokenPtr JToken::Parse(std::string_view text) {
  return ParseDocument(text);
}

JTokenPtr JToken::OptParse(std::string_view text, JTokenPtr def) {
  try {
    JTokenPtr token = Parse(text);
    // Text without a token gives null and no exception, so the default has to be chosen here too.
    return token ? token : def;
  } catch (const JsonException&) {
    return def;
  }
}

// --- creation

JTokenPtr JToken::Create(std::nullptr_t) {
  return MakeToken<JNull>();
}
JTokenPtr JToken::Create(JTokenPtr token) {
  // Shares the given token: stored in two containers it is one node, and a change to it shows in
  // both.
  if (token) return token;
  return MakeToken<JNull>();
}
JTokenPtr JToken::Create(bool value) {
  return MakeToken<JBool>(value);
}
JTokenPtr JToken::Create(std::int32_t value) {
  return MakeToken<JInt>(value);
}
JTokenPtr JToken::Create(std::int64_t value) {
  return MakeToken<JLong>(value);
}
JTokenPtr JToken::Create(float value) {
  return MakeToken<JFloat>(value);
}
JTokenPtr JToken::Create(double value) {
  return MakeToken<JDouble>(value);
}
JTokenPtr JToken::Create(std::string value) {
  return MakeToken<JString>(std::move(value));
}
JTokenPtr JToken::Create(std::string_view value) {
  return MakeToken<JString>(std::string(value));
}

// Without this overload a literal such as "x" would pick the bool one, as the built-in conversion
// from pointer to bool wins over one to std::string. The null test has to come first, since a
// std::string must not be built from a null pointer.
JTokenPtr JToken::Create(const char* value) {
  if (value == nullptr) return MakeToken<JNull>();
  return MakeToken<JString>(std::string(value));
}

// Defined here because the header only declares JArray; the Create templates there build the item
// list and pass it on.
JTokenPtr JToken::MakeArray(std::vector<JTokenPtr> items) {
  auto array = MakeToken<JArray>();
  for (JTokenPtr& item : items)
    array->Add(std::move(item));
  return array;
}

}  // namespace TavPlugin::Data::Json
