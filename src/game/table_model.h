#pragma once
// TableModel: the rules of the table of slots, without scene objects, physics or tweens. The
// game manager keeps one and mirrors it on the board; tests drive it directly.
//
// The table holds items left to right. An item is flying from the moment it is inserted until
// it lands; only landed items make a triple, take part in the slot layout's renumbering and can
// be taken back by a revert. The verdict of a landing is decided only when nothing flies any
// more, so with several objects in the air the last landing decides:
//   - three landed items of the landed kind vanish first (a full table that just made a triple
//     does not lose);
//   - then a full table loses;
//   - then a board emptied of every spawned object wins.

#include <optional>
#include <vector>

#include "client/game_module.h"
#include "client/match_types.h"

namespace Game {

class TableModel {
 public:
  // Names one object of the level (the game manager uses its spawn index).
  using ItemId = int;
  static constexpr int kTriple = 3;

  struct Item {
    ItemId id = 0;
    MatchType type = MatchType::Apple;
    bool landed = false;
  };

  enum class Outcome { None, Lose, Win };

  // What a landing did.
  struct Arrival {
    // The triple that vanished, in table order; empty when none did.
    std::vector<ItemId> vanished;
    // None while something still flies, or when the level goes on.
    Outcome outcome = Outcome::None;
  };

  // capacity below 1 is logged and read as GameModule::MaxTableCount.
  explicit TableModel(int capacity = GameClient::GameModule::MaxTableCount);

  // --- Changes ---
  // Puts a flying item right behind the last item of its kind (at the end when there is none, or
  // while the table holds fewer than two items) and answers its index. Nothing, with the log line
  // "Table Full. Max Table MatchObject Count Is 7.", when the table is full. Throws
  // std::logic_error("Add Same MatchObject!!!") for an item already on the table.
  std::optional<int> Insert(ItemId id, MatchType type);
  // The item has landed. Collects the landed items of its kind from the left; three vanish
  // (removed and counted in VanishedCount), then the verdict above is taken against
  // spawnedCount, the number of objects of the level. Nothing for an item not on the table.
  std::optional<Arrival> Land(ItemId id, int spawnedCount);
  // Removes and answers the last item when it has landed (the revert prop); nothing otherwise.
  std::optional<ItemId> TakeLastLanded();
  // Empties the table and the vanished count.
  void Clear();

  // --- Queries ---
  const std::vector<Item>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  int Capacity() const { return capacity_; }
  bool IsEmpty() const { return items_.empty(); }
  bool IsFull() const { return Count() >= capacity_; }
  bool AnyFlying() const;
  bool Contains(ItemId id) const { return IndexOf(id).has_value(); }
  std::optional<int> IndexOf(ItemId id) const;
  // Items vanished since the last Clear.
  int VanishedCount() const { return vanishedCount_; }

 private:
  int capacity_;
  std::vector<Item> items_;
  int vanishedCount_ = 0;
};

}  // namespace Game
