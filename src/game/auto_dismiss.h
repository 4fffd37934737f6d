#pragma once
// The auto-dismiss prop's choice, on the table model: which board objects to force onto the
// table so that a triple completes.
//
// From the table's last item backward, for each item N: N needs one more of its kind when the
// item before it is of the same kind, else two. When the table has room for that many, the board
// objects of N's kind are forced onto the table in spawn order until the need is met (true).
// When the board runs out first, the objects forced so far stay on the table and the item before
// N is tried next. An empty or full table, or no item whose need can be met, gives false.

#include <functional>
#include <vector>

#include "game/table_model.h"

namespace Game {

// An object lying on the board (state Normal), in spawn order.
struct BoardObject {
  TableModel::ItemId id = 0;
  MatchType type = MatchType::Apple;
};

// force puts one board object on the table (inserting it into table, which this reads again
// after every call) and answers whether it went.
bool AutoDismiss(const TableModel& table, const std::vector<BoardObject>& board,
                 const std::function<bool(TableModel::ItemId)>& force);

}  // namespace Game
