#pragma once

#include <cstddef>
#include <iterator>
#include <memory>

#include "foundation/json/j_token.h"

namespace TavPlugin::Data::Json {

// The base of JObject and JArray: a sequence of tokens that can be walked in order
// (an object yields its member values; each value's key is in the object, see JObject).
class JCollection : public JToken, public std::enable_shared_from_this<JCollection> {
 public:
  // The value at a position of the order, 0 <= position < Count().
  virtual JTokenPtr ValueAt(int position) const = 0;

  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = JTokenPtr;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const JCollection* collection, int position) : collection_(collection), position_(position) {}
    JTokenPtr operator*() const { return collection_->ValueAt(position_); }
    Iterator& operator++() {
      ++position_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++position_;
      return before;
    }
    bool operator==(const Iterator& other) const { return position_ == other.position_; }

   private:
    const JCollection* collection_ = nullptr;
    int position_ = 0;
  };

  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, Count()); }

 protected:
  explicit JCollection(JType type) : JToken(type) {}
};

}  // namespace TavPlugin::Data::Json
