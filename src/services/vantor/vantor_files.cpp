#include "services/vantor/vantor_files.h"

#include <algorithm>
#include <charconv>

#include "engine/log.h"

namespace TavPlugin::VantorCenter::Files {

using namespace Data::Json;

std::string EventPath(std::int64_t id) {
  return std::string(kEventDir) + "/" + std::to_string(id);
}

std::optional<std::int64_t> EventId(std::string_view name) {
  std::int64_t id = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  if (error != std::errc() || end != name.data() + name.size() || name.empty()) return std::nullopt;
  return id;
}

std::vector<std::int64_t> EventIds(const FileStore& store) {
  std::vector<std::int64_t> ids;
  for (const std::string& name : store.ListFiles(kEventDir)) {
    if (auto id = EventId(name)) ids.push_back(*id);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::string NextEventPath(const FileStore& store, std::int64_t now) {
  std::int64_t id = now;
  while (store.IsFileExist(EventPath(id)))
    ++id;
  return EventPath(id);
}

Records ReadRecords(const FileStore& store, std::string_view file) {
  Records result;
  result.records = MakeToken<JArray>();
  if (!store.IsFileExist(file)) return result;
  std::optional<std::string> text = store.Read(file);
  if (!text) {
    result.status = Records::Status::Unreadable;
    return result;
  }
  JTokenPtr parsed = JToken::OptParse(*text);
  JArrayPtr array = parsed ? parsed->GetArray() : nullptr;
  if (!array) {
    result.status = Records::Status::Damaged;
    result.text = std::move(*text);
    return result;
  }
  result.status = Records::Status::Read;
  result.records = array;
  return result;
}

bool MoveAside(const FileStore& store, std::string_view file, std::string_view text) {
  std::string aside = std::string(file) + ".bad";
  if (!store.Save(aside, text)) return false;
  store.DeleteFile(file);
  Engine::Log::Error("[VantorCenter] {} holds no list of records; kept as {}", file, aside);
  return true;
}

}  // namespace TavPlugin::VantorCenter::Files
