#pragma once
// The answer that a whole new package is out: where to get it and what to tell the player.

#include <string>

#include "foundation/json/json.h"

namespace TavPlugin::Update {

struct MainPakIndex {
  int Version = 0;
  std::string URL;
  std::string Info;

  // "Version" (default: versionCode), "URL" and "Info" (empty when missing).
  static MainPakIndex FromJson(const Data::Json::JObject& json, int versionCode) {
    return {json["Version"]->OptInt(versionCode), json["URL"]->OptString(), json["Info"]->OptString()};
  }
};

}  // namespace TavPlugin::Update
