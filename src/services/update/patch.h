#pragma once
// One patch file as an update answer or the local index describes it. The file's name is the
// key it is listed under (a downloaded file name, download_names.h).

#include <string>

#include "foundation/json/json.h"

namespace TavPlugin::Update {

struct Patch {
  int Version = 0;
  // As the server states it; its unit is the server's.
  float Size = 0;
  // Hex digits; empty means the file is to be deleted.
  std::string MD5;

  bool NeedDelete() const { return MD5.empty(); }

  // {"Version": int, "Size": number, "MD5": text}; a missing member keeps its default.
  static Patch FromJson(const Data::Json::JToken& json);
  Data::Json::JObjectPtr ToJson() const;
};

}  // namespace TavPlugin::Update
