#pragma once

#include <string>
#include <string_view>

#include "foundation/json/j_token.h"

namespace TavPlugin::Data::JsonLiteDB {

class Table;

// A forward cursor over a table's rows. It starts before the first row, so the usual loop is
//
//   auto reader = table->GetReader();
//   while (reader.Read()) {
//     int id = reader["ID"]->OptInt();      // 0 when the column is absent or the row short
//   }
//
// The reader refers to its table and must not outlive it (nor the JsonLiteDB holding it).
class TableReader {
 public:
  explicit TableReader(const Table& table) : table_(&table) {}

  // Moves to the next row; true while there is one. Past the last row it stays false.
  bool Read();

  // The current row: -1 before the first Read, RowsCount() once past the end.
  int Index() const { return index_; }
  const Table& GetTable() const { return *table_; }

  // The current row's value in the named column; a JNull for an absent column, a row too short
  // for it, or a reader that is not on a row.
  Json::JTokenPtr operator[](std::string_view colume) const;

  // The current row as compact JSON text; "null" when the reader is not on a row.
  std::string ToString() const;

 private:
  const Table* table_;
  int index_ = -1;
};

}  // namespace TavPlugin::Data::JsonLiteDB
