/*
 * Keeps one row of items in slot order and works out what each insertion, landing and take-back
 * does to it. An item goes in flying through Insert and must be landed by the same id before it
 * can count towards a triple. Land removes triples first and judges the level on what is left.
 */
#include "game/table_model.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log.h"

namespace Game {

TableModel::TableModel(int capacity) : capacity_(capacity) {
  if (capacity_ < 1) {
    Engine::Log::Error("[Table] A table of {} slots cannot hold anything; {} slots are used", capacity,
                       GameClient::GameModule::MaxTableCount);
    capacity_ = GameClient::GameModule::MaxTableCount;
  }
}

std::optional<int> TableModel::Insert(ItemId id, MatchType type) {
  // Checked before the full test, so a repeated id throws even when the table is full.
  if (Contains(id)) throw std::logic_error("Add Same MatchObject!!!");
  if (IsFull()) {
    Engine::Log::Info("Table Full. Max Table MatchObject Count Is {}.", capacity_);
    return std::nullopt;
  }
  auto position = items_.end();
  // With fewer than two items there is nothing to sort in behind: the new one goes to the end.
  if (items_.size() >= 2) {
    const auto lastOfKind =
        std::find_if(items_.rbegin(), items_.rend(), [type](const Item& item) { return item.type == type; });
    // The base of a reverse iterator is the place just after the item it found. Adding B to A B B
    // C finds the B at index 2 and inserts at index 3.
    if (lastOfKind != items_.rend()) position = lastOfKind.base();
  }
  const auto inserted = items_.insert(position, Item{id, type, false});
  return static_cast<int>(inserted - items_.begin());
}

std::optional<TableModel::Arrival> TableModel::Land(ItemId id, int spawnedCount) {
  const std::optional<int> index = IndexOf(id);
  if (!index) return std::nullopt;
  Item& landed = items_[static_cast<std::size_t>(*index)];
  landed.landed = true;
  const MatchType kind = landed.type;

  Arrival arrival;
  std::vector<ItemId> same;
  for (const Item& item : items_) {
    // Flying items are passed over, so a triple may have gaps: with four of a kind at ids 1 to 4
    // and only 3 in the air, 1, 2 and 4 vanish.
    if (!item.landed || item.type != kind) continue;
    same.push_back(item.id);
    if (static_cast<int>(same.size()) == kTriple) break;
  }
  if (static_cast<int>(same.size()) == kTriple) {
    std::erase_if(items_,
                  [&same](const Item& item) { return std::ranges::find(same, item.id) != same.end(); });
    vanishedCount_ += kTriple;
    arrival.vanished = std::move(same);
  }

  if (AnyFlying()) return arrival;
  if (IsFull()) {
    arrival.outcome = Outcome::Lose;
  } else if (vanishedCount_ == spawnedCount) {
    arrival.outcome = Outcome::Win;
  }
  return arrival;
}

std::optional<TableModel::ItemId> TableModel::TakeLastLanded() {
  // Only the rightmost item counts: while it flies nothing is taken, even with landed items to its
  // left.
  if (items_.empty() || !items_.back().landed) return std::nullopt;
  const ItemId id = items_.back().id;
  items_.pop_back();
  return id;
}

void TableModel::Clear() {
  items_.clear();
  vanishedCount_ = 0;
}

bool TableModel::AnyFlying() const {
  return std::ranges::any_of(items_, [](const Item& item) { return !item.landed; });
}

std::optional<int> TableModel::IndexOf(ItemId id) const {
  const auto found = std::ranges::find(items_, id, &Item::id);
  if (found == items_.end()) return std::nullopt;
  return static_cast<int>(found - items_.begin());
}

}  // namespace Game
