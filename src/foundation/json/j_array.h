#pragma once

#include <concepts>
#include <functional>
#include <ranges>
#include <type_traits>
#include <vector>

#include "foundation/json/i_to_json.h"
#include "foundation/json/j_collection.h"
#include "foundation/json/j_object.h"

namespace TavPlugin::Data::Json {

// An ordered list of tokens. Adding or storing null stores a JNull; the int indexer reads and
// replaces within [0, Count) and throws JIndexOutOfRangeException outside it, as Insert (0 to
// Count) and RemoveAt (below Count) do. IndexOf, Contains and Remove compare by token equality.
class JArray final : public JCollection {
 public:
  // Element storage comes from the token pool, as the tokens do.
  using ItemList = std::vector<JTokenPtr, Detail::TokenAllocator<JTokenPtr>>;

  JArray() : JCollection(JType::Array) {}
  // An array of the sequence's elements, each through JToken::Create.
  template <Detail::TokenSequence R>
  explicit JArray(const R& sequence) : JArray() {
    AddRange(sequence);
  }

  int Count() const override { return static_cast<int>(items_.size()); }
  const ItemList& Items() const { return items_; }

  template <typename T>
  void Add(T&& item) {
    items_.push_back(Create(std::forward<T>(item)));
  }
  template <Detail::TokenSequence R>
  void AddRange(const R& sequence) {
    for (const auto& item : sequence)
      Add(item);
  }
  template <typename T>
  void Insert(int index, T&& item) {
    InsertToken(index, Create(std::forward<T>(item)));
  }
  void RemoveAt(int index);
  // Removes the first element equal to the item; false when there is none.
  bool Remove(const JTokenPtr& item);
  int IndexOf(const JTokenPtr& item) const;
  bool Contains(const JTokenPtr& item) const { return IndexOf(item) >= 0; }
  void Clear() { items_.clear(); }
  void Reserve(std::size_t count) { items_.reserve(count); }

  // The first or last element; null when the array is empty.
  JTokenPtr First() const { return items_.empty() ? nullptr : items_.front(); }
  JTokenPtr Last() const { return items_.empty() ? nullptr : items_.back(); }

  // Merges by position, in place: objects into objects and arrays into arrays at the same
  // index, anything else replaced by a copy; elements of other beyond this array's end are
  // appended as copies, elements of this array beyond other's end stay.
  JArray& Merge(const JArray& other);
  std::shared_ptr<JArray> Copy() const;

  // func(element) for each element, in order.
  template <typename F>
  auto ToList(F func) const {
    std::vector<std::invoke_result_t<F&, const JTokenPtr&>> list;
    list.reserve(items_.size());
    for (const JTokenPtr& item : items_)
      list.push_back(func(item));
    return list;
  }
  // An array of each record's ToJson() (records by value or through pointers).
  template <std::ranges::input_range R>
  static std::shared_ptr<JArray> From(const R& records) {
    auto array = MakeToken<JArray>();
    for (const auto& record : records) {
      if constexpr (std::is_base_of_v<IToJson, std::remove_cvref_t<decltype(record)>>) {
        array->Add(record.ToJson());
      } else {
        array->Add(record->ToJson());
      }
    }
    return array;
  }
  // An array of func(item) for each item (anything Create takes).
  template <std::ranges::input_range R, typename F>
  static std::shared_ptr<JArray> From(const R& items, F func) {
    auto array = MakeToken<JArray>();
    for (const auto& item : items)
      array->Add(func(item));
    return array;
  }

  JTokenPtr ValueAt(int position) const override { return items_.at(static_cast<std::size_t>(position)); }
  void Write(JsonWriter& writer) const override;
  std::string ToString() const override;

  // The array of the text; null when the text holds no token or another kind. Reader errors pass.
  static std::shared_ptr<JArray> Parse(std::string_view text);
  // As Parse, but a failure or another kind gives a new empty array, or def.
  static std::shared_ptr<JArray> OptParse(std::string_view text);
  static std::shared_ptr<JArray> OptParse(std::string_view text, std::shared_ptr<JArray> def);

 protected:
  JTokenPtr GetByName(std::string_view name) const override;
  JTokenPtr GetByIndex(int index) const override;
  void SetByName(std::string_view name, JTokenPtr value) override;
  void SetByIndex(int index, JTokenPtr value) override;
  JTokenPtr CopyToken() const override { return Copy(); }

 private:
  // The parsers fill a new array in one step.
  friend class Detail::ParsedTree;

  void CheckIndex(long long index, std::size_t limit) const;
  void InsertToken(int index, JTokenPtr item);

  ItemList items_;
};

}  // namespace TavPlugin::Data::Json
