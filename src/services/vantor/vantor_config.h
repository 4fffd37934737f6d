#pragma once
// What the game tells its game-service client about itself (the statistics module fills it).

#include <string>

#include "foundation/json/j_object.h"

namespace TavPlugin::VantorCenter {

struct VantorConfig {
  // The game's application id on the backend.
  std::string AppID;
  std::string UDID;
  // The package type (distribution channel) of this build.
  std::string PkgType;
  // Version code and patch version joined by ".".
  std::string PkgVersion;
  // The device description from the native side; null sends an empty object.
  Data::Json::JObjectPtr DeviceInfo;
};

}  // namespace TavPlugin::VantorCenter
