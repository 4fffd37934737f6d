#include "foundation/tables/json_lite_db.h"

#include <stdexcept>

#include "foundation/json/json_exception.h"

namespace TavPlugin::Data::JsonLiteDB {

void JsonLiteDB::Load(std::string_view json) {
  Reset();
  const Json::JObjectPtr object = Json::JObject::Parse(json);
  if (!object) throw Json::JsonException("[JsonLiteDB] the config tables text holds no JSON object");
  Load(*object);
}

void JsonLiteDB::Load(const Json::JObject& json) {
  Reset();
  for (const Json::JObject::Member& member : json.Members()) {
    Table table(*member.value->AsObject());
    // An object cannot hold a name twice today; the check keeps a silent overwrite from ever
    // hiding a table should the model change.
    if (!tables_.emplace(member.key, std::move(table)).second) {
      throw std::invalid_argument("An item with the same key has already been added. Key: " + member.key);
    }
  }
  inited_ = true;
}

void JsonLiteDB::Reset() {
  tables_.clear();
  inited_ = false;
}

const Table* JsonLiteDB::operator[](std::string_view name) const {
  if (!inited_) return nullptr;
  const auto found = tables_.find(name);
  return found == tables_.end() ? nullptr : &found->second;
}

}  // namespace TavPlugin::Data::JsonLiteDB
