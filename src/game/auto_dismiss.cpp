#include "game/auto_dismiss.h"

#include <optional>

namespace Game {

bool AutoDismiss(const TableModel& table, const std::vector<BoardObject>& board,
                 const std::function<bool(TableModel::ItemId)>& force) {
  if (table.IsEmpty() || table.IsFull()) return false;
  // A forced object leaves the board; it must not be counted twice when a later item is tried.
  std::vector<bool> taken(board.size(), false);

  // Walked by identity, not by index: forcing inserts behind the last of N's kind, which is N
  // itself or an item after it, so the item before N stays the same while indices move.
  std::optional<TableModel::ItemId> current = table.Items().back().id;
  while (current) {
    std::optional<int> index = table.IndexOf(*current);
    if (!index) return false;
    const TableModel::Item node = table.Items()[static_cast<std::size_t>(*index)];
    const bool pairedBefore =
        *index > 0 && table.Items()[static_cast<std::size_t>(*index - 1)].type == node.type;
    int need = pairedBefore ? 1 : 2;

    if (table.Count() + need <= table.Capacity()) {
      for (std::size_t candidate = 0; candidate < board.size(); ++candidate) {
        if (taken[candidate] || board[candidate].type != node.type) continue;
        if (!force(board[candidate].id)) continue;
        taken[candidate] = true;
        if (--need == 0) return true;
      }
    }

    index = table.IndexOf(*current);
    if (!index || *index == 0) return false;
    current = table.Items()[static_cast<std::size_t>(*index - 1)].id;
  }
  return false;
}

}  // namespace Game
