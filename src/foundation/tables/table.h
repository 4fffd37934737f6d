#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/j_array.h"
#include "foundation/json/j_object.h"
#include "foundation/json/j_token.h"
#include "foundation/tables/table_reader.h"

namespace TavPlugin::Data::JsonLiteDB {

// One read-only config table in the column-and-row form
//
//   {"Columes": ["ID", "Name"], "Values": [[1, "a"], [2, "b"]]}
//
// ("Columes" is the key as the data files spell it). Rows may be shorter than the column list;
// the missing cells read as JNull, so the Opt accessors give the caller's default.
class Table {
 public:
  // Throws Json::JInvalidTypeException when "Columes" or "Values" is missing or not an array, a
  // column name is not a string or a row is not an array, and std::invalid_argument when two
  // columns share a name.
  explicit Table(const Json::JObject& table);

  int RowsCount() const { return static_cast<int>(values_.size()); }
  // The column's 0-based position, or -1 when the table has no such column.
  int GetColumeOrdinal(std::string_view name) const;

  // The cell, or a new JNull when the row or the column lies outside the table or the row.
  Json::JTokenPtr GetValue(int row, int colume) const;
  // The row's array, or null when the row lies outside 0..RowsCount()-1.
  Json::JArrayPtr GetRow(int row) const;

  // A reader before the first row.
  TableReader GetReader() const { return TableReader(*this); }

 private:
  std::map<std::string, int, std::less<>> columes_;
  std::vector<Json::JArrayPtr> values_;
};

}  // namespace TavPlugin::Data::JsonLiteDB
