/*
 * Turns one patch entry into JSON and back under the same three member names, so a written entry
 * can be read again by FromJson.
 */
#include "services/update/patch.h"

namespace TavPlugin::Update {

using namespace Data::Json;

Patch Patch::FromJson(const JToken& json) {
  Patch patch;
  patch.Version = json["Version"]->OptInt();
  patch.Size = json["Size"]->OptFloat();
  patch.MD5 = json["MD5"]->OptString();
  return patch;
}

JObjectPtr Patch::ToJson() const {
  auto json = MakeToken<JObject>();
  json->Set("Version", Version);
  json->Set("Size", Size);
  json->Set("MD5", MD5);
  return json;
}

}  // namespace TavPlugin::Update
