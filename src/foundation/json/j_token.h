#pragma once
// The JSON document model: every piece of structured data of the game (save file, client config,
// config tables, server replies) is a tree of tokens. Reading a value never needs a type test:
// every token answers every accessor, in three families:
//   As...()   the value, or JInvalidTypeException "Try to do AsInt() on String token! (name=\"x\")"
//   Opt...()  the value, or the caller's default; never throws
//   Get...()  the value, or an empty optional (a null pointer for Object, Array, Collection)
// A missing object member reads as a JNone that keeps the missing name, so a chain of lookups
// ending in an Opt accessor never fails on absent data, and lookups never insert anything.
//
// Tokens are shared nodes: containers hold JTokenPtr (std::shared_ptr), a token may sit in
// several containers at once, and no container ever holds a null pointer (storing null stores a
// JNull). Create containers with MakeToken<JObject>() (std::make_shared works too) or Parse:
// AsObject() and friends hand out shared pointers to the container itself.
//
// Numbers convert between kinds by truncation toward zero, saturating at the ends of the target
// range (NaN gives 0); a JLong gives its low 32 bits as an int. A JString's Opt number and bool
// accessors parse its text in the current culture (NumberCulture::Current()); its As and Get
// number accessors do not (AsInt() on "5" throws). The text form of a value (ToString()) uses the
// current culture too; the JSON text of containers is always en-US.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/json/j_type.h"
#include "foundation/json/token_pool.h"

namespace TavPlugin::Data::Json {

class JToken;
class JCollection;
class JObject;
class JArray;
class JsonWriter;

using JTokenPtr = std::shared_ptr<JToken>;
using JCollectionPtr = std::shared_ptr<JCollection>;
using JObjectPtr = std::shared_ptr<JObject>;
using JArrayPtr = std::shared_ptr<JArray>;

// The held value of a value token. uint64_t appears only for a JLong above the signed range.
using JValueData = std::variant<bool, std::int32_t, std::int64_t, std::uint64_t, float, double, std::string>;

namespace Detail {
template <typename R>
concept TokenSequence = std::ranges::input_range<R> && !std::is_convertible_v<const R&, std::string_view>;
}  // namespace Detail

class JToken {
 public:
  virtual ~JToken() = default;
  JToken(const JToken&) = delete;
  JToken& operator=(const JToken&) = delete;

  // --- identity
  JType Type() const { return type_; }
  // The key under which the token was last stored in an object (empty when never), or for a
  // JNone the name that was missing. Objects keep their own keys: this is for messages.
  const std::string& Name() const { return name_; }
  void SetName(std::string_view name) { name_.assign(name); }

  // --- kind tests
  bool Is(JType type) const { return type_ == type; }
  bool IsNone() const { return type_ == JType::None; }
  bool IsNull() const { return type_ == JType::Null; }
  // Neither None nor Null.
  bool IsValid() const { return type_ != JType::None && type_ != JType::Null; }
  bool IsBool() const { return type_ == JType::Bool; }
  bool IsNumber() const { return type_ == JType::Number; }
  bool IsString() const { return type_ == JType::String; }
  bool IsObject() const { return type_ == JType::Object; }
  bool IsArray() const { return type_ == JType::Array; }
  bool IsCollection() const { return IsObject() || IsArray(); }
  // A JBool, number or JString.
  bool IsValue() const { return type_ == JType::Bool || type_ == JType::Number || type_ == JType::String; }

  // --- As: the value or JInvalidTypeException
  bool AsBool() const;
  std::int32_t AsInt() const;
  std::int64_t AsLong() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;
  JObjectPtr AsObject() const;
  JArrayPtr AsArray() const;
  JCollectionPtr AsCollection() const;
  JValueData AsValue() const;
  // The enumeration value whose number is AsInt() (not checked against the enumeration).
  template <typename E>
  E AsEnum() const {
    return static_cast<E>(AsInt());
  }

  // --- Opt: the value or the default
  bool OptBool(bool def = false) const;
  std::int32_t OptInt(std::int32_t def = 0) const;
  std::int64_t OptLong(std::int64_t def = 0) const;
  float OptFloat(float def = 0) const;
  double OptDouble(double def = 0) const;
  // A JString's text; a JBool's "True"/"False" and a number's text form (both ignore def).
  std::string OptString(std::string_view def = {}) const;
  // Without a default: a new empty container.
  JObjectPtr OptObject() const;
  JObjectPtr OptObject(JObjectPtr def) const;
  JArrayPtr OptArray() const;
  JArrayPtr OptArray(JArrayPtr def) const;
  // Without a default: a new empty JArray.
  JCollectionPtr OptCollection() const;
  JCollectionPtr OptCollection(JCollectionPtr def) const;
  JValueData OptValue(JValueData def) const;
  template <typename E>
  E OptEnum(E def) const {
    return static_cast<E>(OptInt(static_cast<std::int32_t>(def)));
  }

  // --- Get: the value or empty
  std::optional<bool> GetBool() const;
  std::optional<std::int32_t> GetInt() const;
  std::optional<std::int64_t> GetLong() const;
  std::optional<float> GetFloat() const;
  std::optional<double> GetDouble() const;
  std::optional<std::string> GetString() const;
  JObjectPtr GetObject() const;
  JArrayPtr GetArray() const;
  JCollectionPtr GetCollection() const;
  std::optional<JValueData> GetValue() const;

  // --- members and elements
  // Object: the member, or a new JNone named `name` (the object is not changed). Array: the
  // element at the index the text spells. Other kinds throw JInvalidTypeException "Get[string]".
  JTokenPtr operator[](std::string_view name) const { return GetByName(name); }
  // Array: the element, JIndexOutOfRangeException outside [0, Count). Object: member "3" for 3.
  JTokenPtr operator[](int index) const { return GetByIndex(index); }
  JTokenPtr Item(std::string_view name) const { return GetByName(name); }
  JTokenPtr Item(int index) const { return GetByIndex(index); }
  // Object: stores under the name (replacing in place or appending) and names the value. Array:
  // replaces the element (never appends). The value goes through Create; null stores a JNull.
  template <typename T>
  void Set(std::string_view name, T&& value) {
    SetByName(name, Create(std::forward<T>(value)));
  }
  template <typename T>
  void Set(int index, T&& value) {
    SetByIndex(index, Create(std::forward<T>(value)));
  }
  // Members or elements of a container; other kinds throw JInvalidTypeException "Count".
  virtual int Count() const;
  // Walks a dotted path ("a.0.b") through objects and arrays. A step on a token that is no
  // container ends the walk with a JNone named by that segment; on a token that is no container
  // the result is a JNone named by the whole path. Array steps throw as the array indexer does.
  JTokenPtr Get(std::string_view path) const;

  // --- copies, text and comparison
  // A deep copy without a name.
  JTokenPtr Copy() const { return CopyToken(); }
  // Writes the token through the writer: containers as JSON, JNull and JNone as null.
  virtual void Write(JsonWriter& writer) const = 0;
  // Containers: compact JSON text. Values: their plain text in the current culture ("True", "1,5"
  // under de-DE, a string without quotes). JNull and JNone: "null".
  virtual std::string ToString() const = 0;
  // Pretty (tab-indented) JSON text; a value token alone throws "Can't add a value here".
  std::string ToFormatString() const;
  // Values: same class and equal value (JInt 1 is not JLong 1; NaN is unequal to itself).
  // Every JNull equals every JNull, every JNone every JNone. Containers: only themselves.
  virtual bool Equals(const JToken& other) const { return this == &other; }
  virtual std::size_t HashCode() const;
  friend bool operator==(const JToken& a, const JToken& b) { return &a == &b || a.Equals(b); }

  // --- parsing
  // The tree of the text; null when the text holds no token (empty, white space, comments, or a
  // bare number running to the end). Reader errors (JsonException) pass through.
  static JTokenPtr Parse(std::string_view text);
  // As Parse, but any failure gives def.
  static JTokenPtr OptParse(std::string_view text, JTokenPtr def = nullptr);

  // --- creation from C++ values
  static JTokenPtr Create(std::nullptr_t);
  // The token itself; a null pointer becomes a new JNull.
  static JTokenPtr Create(JTokenPtr token);
  static JTokenPtr Create(bool value);
  static JTokenPtr Create(std::int32_t value);
  static JTokenPtr Create(std::int64_t value);
  static JTokenPtr Create(float value);
  static JTokenPtr Create(double value);
  static JTokenPtr Create(std::string value);
  static JTokenPtr Create(std::string_view value);
  // A null pointer gives a JNull.
  static JTokenPtr Create(const char* value);
  // Empty gives a JNull.
  template <typename T>
  static JTokenPtr Create(const std::optional<T>& value) {
    return value ? Create(*value) : Create(nullptr);
  }
  // A sequence gives a JArray of its elements, each through Create (nested sequences nest).
  template <Detail::TokenSequence R>
  static JTokenPtr Create(const R& sequence) {
    std::vector<JTokenPtr> items;
    if constexpr (std::ranges::sized_range<R>) items.reserve(std::ranges::size(sequence));
    for (const auto& item : sequence)
      items.push_back(Create(item));
    return MakeArray(std::move(items));
  }
  template <typename T>
  static JTokenPtr Create(std::initializer_list<T> items) {
    std::vector<JTokenPtr> tokens;
    tokens.reserve(items.size());
    for (const auto& item : items)
      tokens.push_back(Create(item));
    return MakeArray(std::move(tokens));
  }

 protected:
  explicit JToken(JType type) : type_(type) {}

  // The strict conversions, which the As and Get families give.
  virtual std::optional<bool> StrictBool() const { return std::nullopt; }
  virtual std::optional<std::int32_t> StrictInt() const { return std::nullopt; }
  virtual std::optional<std::int64_t> StrictLong() const { return std::nullopt; }
  virtual std::optional<float> StrictFloat() const { return std::nullopt; }
  virtual std::optional<double> StrictDouble() const { return std::nullopt; }
  virtual const std::string* StrictString() const { return nullptr; }
  virtual std::optional<JValueData> HeldValue() const { return std::nullopt; }
  // The lenient conversions of the Opt family: the strict ones unless the kind reads more.
  virtual std::optional<bool> LenientBool() const { return StrictBool(); }
  virtual std::optional<std::int32_t> LenientInt() const { return StrictInt(); }
  virtual std::optional<std::int64_t> LenientLong() const { return StrictLong(); }
  virtual std::optional<float> LenientFloat() const { return StrictFloat(); }
  virtual std::optional<double> LenientDouble() const { return StrictDouble(); }
  virtual std::optional<std::string> LenientString() const;

  virtual JTokenPtr GetByName(std::string_view name) const;
  virtual JTokenPtr GetByIndex(int index) const;
  virtual void SetByName(std::string_view name, JTokenPtr value);
  virtual void SetByIndex(int index, JTokenPtr value);
  virtual JTokenPtr CopyToken() const = 0;

  [[noreturn]] void ThrowInvalidType(std::string_view operation) const;

 private:
  static JTokenPtr MakeArray(std::vector<JTokenPtr> items);

  std::string name_;
  JType type_;
};

// Token equality on pointers: the same token, or both null, or equal by Equals.
bool TokensEqual(const JTokenPtr& a, const JTokenPtr& b);

}  // namespace TavPlugin::Data::Json
