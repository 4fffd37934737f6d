#include "foundation/tables/table_reader.h"

#include <limits>

#include "foundation/json/j_array.h"
#include "foundation/tables/table.h"

namespace TavPlugin::Data::JsonLiteDB {

bool TableReader::Read() {
  // Counting on past the end is harmless, but must not run into signed overflow.
  if (index_ < std::numeric_limits<int>::max()) ++index_;
  return index_ < table_->RowsCount();
}

Json::JTokenPtr TableReader::operator[](std::string_view colume) const {
  return table_->GetValue(index_, table_->GetColumeOrdinal(colume));
}

std::string TableReader::ToString() const {
  const Json::JArrayPtr row = table_->GetRow(index_);
  return row ? row->ToString() : "null";
}

}  // namespace TavPlugin::Data::JsonLiteDB
