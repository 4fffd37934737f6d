#pragma once
// The storage of a JObject: members in the order their keys were first stored, found by a linear
// scan while the object is small and through a hash index of positions once it grows. The index
// is built on the first lookup that needs it, so objects that are parsed and only walked in
// order (or written back) never pay for hashing their keys. That makes a lookup on a const table
// a write to the table: tokens are used on one thread at a time.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/j_token.h"

namespace TavPlugin::Data::Json {

struct JObjectMember {
  std::string key;
  JTokenPtr value;
};

// Object storage comes from the token pool, as the tokens do.
using JObjectMemberList = std::vector<JObjectMember, Detail::TokenAllocator<JObjectMember>>;

// A member as a parser holds it until its object closes; the key is a view into text that
// outlives the parse.
struct ParsedMember {
  std::string_view key;
  JTokenPtr value;
};

class MemberTable {
 public:
  const JObjectMemberList& Members() const { return members_; }
  std::size_t Size() const { return members_.size(); }

  // The member under the key, or nullptr.
  const JObjectMember* Find(std::string_view key) const;
  // Replaces the value under the key in its place, or appends a new member; returns the member.
  JObjectMember& Put(std::string_view key, JTokenPtr value);
  // Puts each member in turn (so a key that occurs twice keeps the place of its first
  // occurrence and the value of its last), with one allocation for the whole object.
  void PutAll(std::span<ParsedMember> members);
  bool Erase(std::string_view key);
  void Clear();
  // Room for this many members without reallocating.
  void Reserve(std::size_t count) { members_.reserve(count); }

 private:
  static constexpr std::size_t kLinearLimit = 8;
  // PutAll compares a repeated-looking key with every member only up to this size.
  static constexpr std::size_t kBitsLimit = 32;

  std::size_t SlotOf(std::string_view key) const;
  void Rebuild(std::size_t slotCount) const;
  void Insert(std::size_t position) const;
  void IndexAppended();
  void Append(ParsedMember& member);
  int LinearPositionOf(std::string_view key) const;
  int PositionOf(std::string_view key) const;

  JObjectMemberList members_;
  // Open addressing: position + 1, 0 for an empty slot. Empty while the object is small or no
  // lookup has needed it since the last change that moved positions.
  mutable std::vector<std::uint32_t> slots_;
};

}  // namespace TavPlugin::Data::Json
