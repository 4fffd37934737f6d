#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/i_to_json.h"
#include "foundation/json/j_collection.h"
#include "foundation/json/member_table.h"

namespace TavPlugin::Data::Json {

namespace Detail {
class ParsedTree;
}  // namespace Detail

// Members by name, in the order their names were first stored; storing under an existing name
// replaces the value in its place. The object keeps each member's key itself: a token shared
// between containers may carry another container's Name, so copying, merging and writing go by
// the object's keys.
//
//   auto save = MakeToken<JObject>();
//   save->Set("Level", 3);
//   int level = save->Get("Level")->OptInt();          // 3
//   int coins = (*save)["Coins"]->OptInt(100);         // 100: a JNone named "Coins"
class JObject final : public JCollection, public IToJson {
 public:
  using Member = JObjectMember;
  using MemberList = JObjectMemberList;

  JObject() : JCollection(JType::Object) {}

  int Count() const override { return static_cast<int>(members_.Size()); }
  // Member names in order.
  std::vector<std::string> Keys() const;
  // Key and value pairs in order, for range-for.
  const MemberList& Members() const { return members_.Members(); }
  bool Contains(std::string_view name) const { return members_.Find(name) != nullptr; }
  // The member's value, or nullptr (no JNone is made).
  JToken* Find(std::string_view name) const;

  // Same as Set(name, value).
  template <typename T>
  void Add(std::string_view name, T&& value) {
    Set(name, std::forward<T>(value));
  }
  bool Remove(std::string_view name) { return members_.Erase(name); }
  void Clear() { members_.Clear(); }
  // Room for this many members without reallocating.
  void Reserve(std::size_t count) { members_.Reserve(count); }

  // Merges other into this object, in place: for each member of other, an object into an object
  // and an array into an array under the same key merge recursively; anything else replaces
  // (or appends) a copy. Merging an object into itself does nothing.
  JObject& Merge(const JObject& other);
  std::shared_ptr<JObject> Copy() const;
  // The object itself.
  std::shared_ptr<JObject> ToJson() const override { return GetObject(); }

  JTokenPtr ValueAt(int position) const override;
  void Write(JsonWriter& writer) const override;
  std::string ToString() const override;

  // The object of the text; null when the text holds no token or another kind. Reader errors pass.
  static std::shared_ptr<JObject> Parse(std::string_view text);
  // As Parse, but a failure or another kind gives a new empty object, or def.
  static std::shared_ptr<JObject> OptParse(std::string_view text);
  static std::shared_ptr<JObject> OptParse(std::string_view text, std::shared_ptr<JObject> def);

 protected:
  JTokenPtr GetByName(std::string_view name) const override;
  JTokenPtr GetByIndex(int index) const override;
  void SetByName(std::string_view name, JTokenPtr value) override;
  void SetByIndex(int index, JTokenPtr value) override;
  JTokenPtr CopyToken() const override { return Copy(); }

 private:
  // The parsers fill a new object in one step.
  friend class Detail::ParsedTree;

  MemberTable members_;
};

}  // namespace TavPlugin::Data::Json
