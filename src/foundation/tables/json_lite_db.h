#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/json/j_object.h"
#include "foundation/tables/table.h"

namespace TavPlugin::Data::JsonLiteDB {

// The game's design data: named read-only tables loaded once from the resource "Data", a JSON
// object whose members are tables (see Table for their form). Modules look tables up by name
// and read rows by column name.
//
// Lookups answer only after a complete load: before it, after Reset, and after a load that
// failed part-way, every table reads as absent.
class JsonLiteDB {
 public:
  JsonLiteDB() = default;
  JsonLiteDB(const JsonLiteDB&) = delete;
  JsonLiteDB& operator=(const JsonLiteDB&) = delete;
  JsonLiteDB(JsonLiteDB&&) = default;
  JsonLiteDB& operator=(JsonLiteDB&&) = default;

  // --- loading; each starts with Reset()
  // Parses the text and loads its object. Throws Json::JsonException (or a subclass) when the
  // text is not valid JSON or holds no object, and whatever Load(JObject) throws.
  void Load(std::string_view json);
  // Adds one Table per member, in order, then marks the store loaded. Throws
  // Json::JInvalidTypeException for a member that is not a well-formed table and
  // std::invalid_argument for a duplicate table or column name; the store then stays unloaded.
  void Load(const Json::JObject& json);
  // Drops every table; lookups answer null until the next successful load.
  void Reset();

  // --- queries
  bool Inited() const { return inited_; }
  // The table, or null when the store is not loaded or has no such table. The pointer stays
  // valid until the next Load or Reset.
  const Table* operator[](std::string_view name) const;

 private:
  std::map<std::string, Table, std::less<>> tables_;
  bool inited_ = false;
};

}  // namespace TavPlugin::Data::JsonLiteDB
