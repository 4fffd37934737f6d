/*
 * Exercises the table store through its text Load: lookup by name, the empty states before a load
 * and after Reset, replacement by a second load, and failure part-way. The tests share one small
 * data text with two tables. A null from the lookup operator is the sign of absence throughout.
 */
#include "foundation/tables/json_lite_db.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/json/json_exception.h"

namespace TavPlugin::Data::JsonLiteDB {
namespace {

constexpr std::string_view kData = R"({
  "Level": {"Columes": ["ID", "Name"], "Values": [[1, "a"], [2, "b"]]},
  "Item": {"Columes": ["ID", "ItemType"], "Values": [[10, 1]]}
})";

TEST(JsonLiteDB, FindsLoadedTablesByName) {
  JsonLiteDB db;
  db.Load(kData);
  EXPECT_TRUE(db.Inited());
  // An ASSERT, because the next line dereferences the result and a null would crash the run.
  ASSERT_NE(db["Level"], nullptr);
  EXPECT_EQ(db["Level"]->RowsCount(), 2);
  // Goes from name to ordinal to cell: ItemType is column 1, and row 0 is [10, 1], so the cell
  // holds 1.
  EXPECT_EQ(db["Item"]->GetValue(0, db["Item"]->GetColumeOrdinal("ItemType"))->AsInt(), 1);
  EXPECT_EQ(db["Absent"], nullptr);
  // Table names are matched with their case.
  EXPECT_EQ(db["level"], nullptr);
}

TEST(JsonLiteDB, AnswersNothingBeforeALoadOrAfterAReset) {
  JsonLiteDB db;
  EXPECT_FALSE(db.Inited());
  EXPECT_EQ(db["Level"], nullptr);

  db.Load(kData);
  db.Reset();
  EXPECT_FALSE(db.Inited());
  EXPECT_EQ(db["Level"], nullptr);
}

// Loads do not merge: the second text names only WallPaper, so Level must be gone.
TEST(JsonLiteDB, ALoadReplacesEveryTable) {
  JsonLiteDB db;
  db.Load(kData);
  db.Load(R"({"WallPaper": {"Columes": [], "Values": []}})");
  EXPECT_EQ(db["Level"], nullptr);
  EXPECT_NE(db["WallPaper"], nullptr);
}

// Being loaded and having tables are separate things; an empty object is a successful load.
TEST(JsonLiteDB, AnEmptyObjectLoadsNoTables) {
  JsonLiteDB db;
  db.Load("{}");
  EXPECT_TRUE(db.Inited());
  EXPECT_EQ(db["Level"], nullptr);
}

// Whatever goes wrong, the store is left unloaded, so no half-read data reaches a module.
TEST(JsonLiteDB, AFailedLoadLeavesTheStoreUnloaded) {
  struct Case {
    const char* what;
    const char* json;
    bool invalidArgument;  // else a JsonException
  };
  // In the cases with a broken Level, a sound Item comes first, so the failure strikes after one
  // table has already been stored.
  const Case kCases[] = {
      {"not JSON", "{\"Level\": ", false},
      {"empty text", "", false},
      {"an array", "[1, 2]", false},
      {"a table that is no object", R"({"Item": {"Columes": [], "Values": []}, "Level": 3})", false},
      {"a table without rows", R"({"Item": {"Columes": []}})", false},
      {"a column named twice", R"({"Item": {"Columes": ["ID", "ID"], "Values": []}})", true},
  };
  for (const Case& c : kCases) {
    JsonLiteDB db;
    // A good load goes first, so that the checks below also prove that the failed load hid the
    // earlier tables.
    db.Load(kData);
    if (c.invalidArgument) {
      EXPECT_THROW(db.Load(c.json), std::invalid_argument) << c.what;
    } else {
      EXPECT_THROW(db.Load(c.json), Json::JsonException) << c.what;
    }
    EXPECT_FALSE(db.Inited()) << c.what;
    EXPECT_EQ(db["Level"], nullptr) << c.what;
    EXPECT_EQ(db["Item"], nullptr) << c.what << ": tables read before the failure stay hidden";
  }
}

}  // namespace
}  // namespace TavPlugin::Data::JsonLiteDB
