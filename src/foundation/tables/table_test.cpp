/*
 * Covers a table and its reader together: column lookup, reads outside the data, rejection of
 * malformed input, and the cursor's walk from before the first row to past the last. Each test
 * builds its table from a JSON literal through TableOf. The common thread is that a bad position
 * yields a null value, while a bad shape throws during construction.
 */
#include "foundation/tables/table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/json/json_exception.h"
#include "foundation/tables/table_reader.h"

namespace TavPlugin::Data::JsonLiteDB {
namespace {

using Json::JObject;

// The parse result is dereferenced unchecked, so the text must hold a JSON object. Errors from the
// Table constructor pass through to the caller, which the refusal tests rely on.
Table TableOf(std::string_view json) {
  return Table(*JObject::Parse(json));
}

TEST(Table, MapsColumnsToTheirPositions) {
  const Table table = TableOf(R"({"Columes": ["ID", "Name", "Kind"], "Values": []})");
  EXPECT_EQ(table.GetColumeOrdinal("ID"), 0);
  EXPECT_EQ(table.GetColumeOrdinal("Kind"), 2);
  // Column names are matched with their case.
  EXPECT_EQ(table.GetColumeOrdinal("id"), -1);
  EXPECT_EQ(table.GetColumeOrdinal("Missing"), -1);
  EXPECT_EQ(table.RowsCount(), 0);
}

TEST(Table, CellsOutsideTheTableOrAShortRowReadAsNull) {
  const Table table = TableOf(R"({"Columes": ["ID", "Name"], "Values": [[1, "a"], [2]]})");
  struct Case {
    const char* what;
    int row;
    int colume;
  };
  // The second row has one cell, so column 1 exists in the table but not in that row. Column 2
  // lies past even the full row.
  const Case kCases[] = {
      {"short row", 1, 1},           {"absent column (-1)", 0, -1},
      {"column past the row", 0, 2}, {"row before the first", -1, 0},
      {"row past the last", 2, 0},
  };
  for (const Case& c : kCases) {
    const Json::JTokenPtr cell = table.GetValue(c.row, c.colume);
    // The cell must be a JNull object and not a null pointer, since callers use it without a
    // check.
    ASSERT_NE(cell, nullptr) << c.what;
    EXPECT_TRUE(cell->IsNull()) << c.what;
    // The default of 7 comes back because a JNull has no number to give.
    EXPECT_EQ(cell->OptInt(7), 7) << c.what;
  }
  EXPECT_EQ(table.GetValue(0, 1)->AsString(), "a");
  EXPECT_EQ(table.GetValue(1, 0)->AsInt(), 2);
}

// Unlike GetValue, GetRow answers with a null pointer, so its callers must check before use.
TEST(Table, GetRowGivesNullOutsideTheRows) {
  const Table table = TableOf(R"({"Columes": ["ID"], "Values": [[1], [2]]})");
  EXPECT_EQ(table.GetRow(1)->ToString(), "[2]");
  EXPECT_EQ(table.GetRow(-1), nullptr);
  EXPECT_EQ(table.GetRow(2), nullptr);
}

TEST(Table, RefusesMalformedTables) {
  struct Case {
    const char* json;
    const char* message;  // part of the error's text
  };
  // A missing key shows up as AsArray() on a None token, and the message then names the key. The
  // other cases have the key but a value, column name or row of the wrong type.
  const Case kCases[] = {
      {R"({"Values": []})", R"(Try to do AsArray() on None token! (name="Columes"))"},
      {R"({"Columes": "ID", "Values": []})", "AsArray()"},
      {R"({"Columes": ["ID", 2], "Values": []})", "AsString()"},
      {R"({"Columes": ["ID"]})", R"(Try to do AsArray() on None token! (name="Values"))"},
      {R"({"Columes": ["ID"], "Values": [[1], 2]})", "AsArray()"},
  };
  // Caught by hand and not with EXPECT_THROW, because the message is checked as well. ADD_FAILURE
  // does not stop the loop, so the remaining cases still run.
  for (const Case& c : kCases) {
    try {
      TableOf(c.json);
      ADD_FAILURE() << c.json << " loaded";
    } catch (const Json::JInvalidTypeException& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << c.json << ": " << error.what();
    }
  }
}

// The repeated names are not neighbours, so the check has to cover all earlier columns.
TEST(Table, RefusesTwoColumnsOfOneName) {
  EXPECT_THROW(TableOf(R"({"Columes": ["ID", "Name", "ID"], "Values": []})"), std::invalid_argument);
}

TEST(TableReader, VisitsEveryRowInOrderThenStops) {
  const Table table = TableOf(R"({"Columes": ["ID", "Name"], "Values": [[1, "a"], [2], [3, "c"]]})");
  TableReader reader = table.GetReader();
  EXPECT_EQ(reader.Index(), -1);
  // At index -1 the reader asks for a row outside the table and gets a JNull, not an error.
  EXPECT_TRUE(reader["ID"]->IsNull()) << "before the first Read";

  std::vector<std::string> seen;
  while (reader.Read())
    seen.push_back(std::to_string(reader["ID"]->OptInt()) + ":" + reader["Name"]->OptString("-") + ":" +
                   std::to_string(reader["Absent"]->OptInt(9)));
  // The second row is [2], so Name falls back to "-". Absent has no ordinal in any row and gives 9
  // each time.
  EXPECT_EQ(seen, (std::vector<std::string>{"1:a:9", "2:-:9", "3:c:9"}));

  // With three rows the loop ended at index 3; this further Read stays false and moves it to 4.
  EXPECT_FALSE(reader.Read());
  EXPECT_EQ(reader.Index(), 4) << "the index keeps counting past the end";
  EXPECT_TRUE(reader["ID"]->IsNull());
  EXPECT_EQ(reader.ToString(), "null");
}

// The first Read moves from -1 to 0, which is already the row count.
TEST(TableReader, OverAnEmptyTableFindsNoRow) {
  const Table table = TableOf(R"({"Columes": ["ID"], "Values": []})");
  TableReader reader(table);
  EXPECT_FALSE(reader.Read());
}

TEST(TableReader, ToStringIsTheCurrentRowAsCompactJson) {
  // The row has a third cell for which there is no column. It still appears in the text, because
  // the row is printed whole; spaces outside the strings are dropped.
  const Table table = TableOf(R"({"Columes": ["ID", "Name"], "Values": [[ 1 , "a b" , [true, null] ]]})");
  TableReader reader = table.GetReader();
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.ToString(), R"([1,"a b",[true,null]])");
}

}  // namespace
}  // namespace TavPlugin::Data::JsonLiteDB
