#pragma once
// The client's files under "vantor/": their names, the event files' ids and order, and reading
// a file of records so that a damaged one is told apart from one that cannot be read now.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/j_array.h"
#include "foundation/storage/file_store.h"

namespace TavPlugin::VantorCenter::Files {

inline constexpr std::string_view kParam = "vantor/param";
inline constexpr std::string_view kConfig = "vantor/config";
inline constexpr std::string_view kSession = "vantor/session";
inline constexpr std::string_view kEventDir = "vantor/event";
inline constexpr std::string_view kPending = "vantor/event/pending";

// "vantor/event/<id>".
std::string EventPath(std::int64_t id);
// The id of a name that reads as a 64-bit integer ("pending" and "<id>.bad" do not).
std::optional<std::int64_t> EventId(std::string_view name);
// The event files' ids, oldest (smallest) first.
std::vector<std::int64_t> EventIds(const FileStore& store);
// From now on, the first id without a file.
std::string NextEventPath(const FileStore& store, std::int64_t now);

struct Records {
  enum class Status { Read, Missing, Unreadable, Damaged };
  Status status = Status::Missing;
  // The array read (Read only); never null.
  Data::Json::JArrayPtr records;
  // The text that did not parse (Damaged only).
  std::string text;
};
Records ReadRecords(const FileStore& store, std::string_view file);

// Keeps a damaged file's text as "<file>.bad" (never read as records again) and removes the
// file; false, with the file left, when the copy could not be written.
bool MoveAside(const FileStore& store, std::string_view file, std::string_view text);

}  // namespace TavPlugin::VantorCenter::Files
