#include "foundation/json/member_table.h"

#include <functional>

namespace TavPlugin::Data::Json {

namespace {

// Keys are mostly short and differ early; the first byte settles most comparisons without a call.
bool SameKey(const std::string& key, std::string_view other) {
  return key.size() == other.size() && (other.empty() || (key[0] == other[0] && key.compare(other) == 0));
}

std::size_t SlotCountFor(std::size_t members) {
  std::size_t slots = 32;
  while (slots < members * 2)
    slots *= 2;
  return slots;
}

// One of 64 bits from a key's length and outer bytes: keys of one object nearly always differ
// there, so a clear bit proves a key new without comparing it against the others.
std::uint64_t KeyBit(std::string_view key) {
  std::uint64_t mix = key.size();
  if (!key.empty()) {
    mix = mix * 0x100 + static_cast<unsigned char>(key.front());
    mix = mix * 0x100 + static_cast<unsigned char>(key.back());
  }
  return std::uint64_t{1} << ((mix * 0x9E3779B97F4A7C15u) >> 58);
}

}  // namespace

std::size_t MemberTable::SlotOf(std::string_view key) const {
  return std::hash<std::string_view>{}(key) & (slots_.size() - 1);
}

int MemberTable::LinearPositionOf(std::string_view key) const {
  for (std::size_t i = 0; i < members_.size(); ++i) {
    if (SameKey(members_[i].key, key)) return static_cast<int>(i);
  }
  return -1;
}

int MemberTable::PositionOf(std::string_view key) const {
  if (members_.size() <= kLinearLimit) return LinearPositionOf(key);
  if (slots_.empty()) Rebuild(SlotCountFor(members_.size()));
  for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & (slots_.size() - 1)) {
    const std::uint32_t entry = slots_[slot];
    if (entry == 0) return -1;
    if (SameKey(members_[entry - 1].key, key)) return static_cast<int>(entry - 1);
  }
}

void MemberTable::Insert(std::size_t position) const {
  std::size_t slot = SlotOf(members_[position].key);
  while (slots_[slot] != 0)
    slot = (slot + 1) & (slots_.size() - 1);
  slots_[slot] = static_cast<std::uint32_t>(position + 1);
}

void MemberTable::Rebuild(std::size_t slotCount) const {
  slots_.assign(slotCount, 0);
  for (std::size_t i = 0; i < members_.size(); ++i)
    Insert(i);
}

const JObjectMember* MemberTable::Find(std::string_view key) const {
  const int position = PositionOf(key);
  return position < 0 ? nullptr : &members_[static_cast<std::size_t>(position)];
}

JObjectMember& MemberTable::Put(std::string_view key, JTokenPtr value) {
  const int position = PositionOf(key);
  if (position >= 0) {
    JObjectMember& member = members_[static_cast<std::size_t>(position)];
    member.value = std::move(value);
    return member;
  }
  members_.push_back(JObjectMember{std::string(key), std::move(value)});
  IndexAppended();
  return members_.back();
}

// Builds the key in its place: a short key moved into the vector would be copied twice.
void MemberTable::Append(ParsedMember& member) {
  JObjectMember& added = members_.emplace_back();
  added.key.assign(member.key);
  added.value = std::move(member.value);
}

void MemberTable::PutAll(std::span<ParsedMember> members) {
  members_.reserve(members_.size() + members.size());
  // Parsed objects rarely repeat a key, and most are looked up later if at all: while the bits
  // tell the keys apart none is compared or hashed and no index is built. A big object fills
  // the bits; from then on it goes through the index like any other.
  bool bitsDecide = members_.empty();
  std::uint64_t seen = 0;
  for (ParsedMember& member : members) {
    if (bitsDecide) {
      const std::uint64_t bit = KeyBit(member.key);
      const bool unseen = (seen & bit) == 0;
      seen |= bit;
      if (unseen) {
        Append(member);
        continue;
      }
      if (members_.size() <= kBitsLimit) {
        const int position = LinearPositionOf(member.key);
        if (position >= 0) {
          members_[static_cast<std::size_t>(position)].value = std::move(member.value);
        } else {
          Append(member);
        }
        continue;
      }
      bitsDecide = false;
    }
    Put(member.key, std::move(member.value));
  }
}

void MemberTable::IndexAppended() {
  if (slots_.empty()) return;  // built when a lookup needs it
  // Keep the load at or below one half so that probes stay short.
  if (members_.size() * 2 > slots_.size()) {
    Rebuild(slots_.size() * 2);
  } else {
    Insert(members_.size() - 1);
  }
}

bool MemberTable::Erase(std::string_view key) {
  const int position = PositionOf(key);
  if (position < 0) return false;
  members_.erase(members_.begin() + position);
  slots_.clear();  // positions behind the removed member moved
  return true;
}

void MemberTable::Clear() {
  members_.clear();
  slots_.clear();
}

}  // namespace TavPlugin::Data::Json
