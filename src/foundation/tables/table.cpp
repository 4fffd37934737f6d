/*
 * Builds a table from its JSON form once, then answers reads by position. Names become ordinals
 * through a map, and rows are kept as the JSON arrays they came in. GetValue goes through GetRow,
 * so the row bounds are checked in one place.
 */
#include "foundation/tables/table.h"

#include <cstddef>
#include <stdexcept>

#include "foundation/json/j_null.h"

namespace TavPlugin::Data::JsonLiteDB {

Table::Table(const Json::JObject& table) {
  const Json::JArrayPtr names = table["Columes"]->AsArray();
  int ordinal = 0;
  for (const Json::JTokenPtr& name : names->Items()) {
    const std::string& text = name->AsString();
    if (!columes_.emplace(text, ordinal).second) {
      throw std::invalid_argument("An item with the same key has already been added. Key: " + text);
    }
    ++ordinal;
  }

  const Json::JArrayPtr rows = table["Values"]->AsArray();
  values_.reserve(rows->Items().size());
  // Row lengths are not compared with the column count; GetValue deals with short rows at read
  // time.
  for (const Json::JTokenPtr& row : rows->Items())
    values_.push_back(row->AsArray());
}

int Table::GetColumeOrdinal(std::string_view name) const {
  const auto found = columes_.find(name);
  return found == columes_.end() ? -1 : found->second;
}

Json::JTokenPtr Table::GetValue(int row, int colume) const {
  const Json::JArrayPtr cells = GetRow(row);
  // The limit is this row's own length, so column 1 of the row [2] gives a JNull. The -1 of an
  // unknown column name ends here too, which lets callers pass GetColumeOrdinal's result straight
  // in.
  if (!cells || colume < 0 || colume >= cells->Count()) return Json::MakeToken<Json::JNull>();
  return cells->Items()[static_cast<std::size_t>(colume)];
}

Json::JArrayPtr Table::GetRow(int row) const {
  if (row < 0 || row >= RowsCount()) return nullptr;
  return values_[static_cast<std::size_t>(row)];
}

}  // namespace TavPlugin::Data::JsonLiteDB
