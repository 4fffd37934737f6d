#pragma once
// VantorConfig: this game's identity on the game-service platform, every member worked out anew
// when it is read (the device id, package and patch level may change while the game runs).

#include <functional>
#include <string>

#include "foundation/json/j_object.h"

namespace GameClient {

class NativeModule;

// "<version code>.<patch level>": 105 with patch 3 gives "105.3", without a patch "105.-1".
std::string PkgVersionText(int versionCode, int patchVersion);

class VantorConfig {
 public:
  using JObjectPtr = TavPlugin::Data::Json::JObjectPtr;

  struct Sources {
    // The native module; null answers empty texts and a null device info.
    std::function<NativeModule*()> native;
    // The client config's VersionCode.
    std::function<int()> versionCode;
    // The hot update's patch level; -1 while no patch index exists.
    std::function<int()> patchVersion;
  };

  explicit VantorConfig(Sources sources);
  // The running client's native module and config, and the hot update's patch level.
  static Sources ClientSources();

  std::string AppID() const;
  std::string UDID() const;
  std::string PkgType() const;
  std::string PkgVersion() const;
  // Null when the native side's text is no JSON object.
  JObjectPtr DeviceInfo() const;

 private:
  Sources sources_;
};

}  // namespace GameClient
