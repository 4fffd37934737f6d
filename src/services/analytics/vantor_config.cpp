/*
 * Answers identity questions by calling three source callbacks at the time of the query, so two
 * reads may differ. ClientSources supplies callbacks for the running client and update manager;
 * tests or other callers may pass their own. A missing callback or a null target leads to a
 * default instead of a failure: empty text, version 0, patch -1 or null device info.
 */
#include "services/analytics/vantor_config.h"

#include <utility>

#include "client/client.h"
#include "client/defines.h"
#include "services/native/native_module.h"
#include "services/update/update_manager.h"

namespace GameClient {

std::string PkgVersionText(int versionCode, int patchVersion) {
  return std::to_string(versionCode) + "." + std::to_string(patchVersion);
}

VantorConfig::VantorConfig(Sources sources) : sources_(std::move(sources)) {}

VantorConfig::Sources VantorConfig::ClientSources() {
  Sources sources;
  // The client is looked up inside the callback, not captured, so sources made before the client
  // exists start answering once it does.
  sources.native = [] {
    const Client* client = Client::Ins();
    return client != nullptr ? client->Native() : nullptr;
  };
  sources.versionCode = [] {
    const Client* client = Client::Ins();
    return client != nullptr ? client->Config().VersionCode : 0;
  };
  // -1 until the hot update keeps a patch index of this build (also before its Init).
  sources.patchVersion = [] {
    const TavPlugin::Update::UpdateManager* update = TavPlugin::Update::UpdateManager::Ins();
    return update != nullptr ? update->PatchVersionCode() : -1;
  };
  return sources;
}

std::string VantorConfig::AppID() const {
  return std::string(Defines::VANTOR_CENTER_APPID);
}

std::string VantorConfig::UDID() const {
  NativeModule* native = sources_.native ? sources_.native() : nullptr;
  return native != nullptr ? native->GetDeviceID() : std::string();
}

std::string VantorConfig::PkgType() const {
  NativeModule* native = sources_.native ? sources_.native() : nullptr;
  return native != nullptr ? native->GetPkgType() : std::string();
}

std::string VantorConfig::PkgVersion() const {
  const int versionCode = sources_.versionCode ? sources_.versionCode() : 0;
  // An empty std::function throws when called, hence the test first; with both number sources
  // unset the text is "0.-1".
  const int patch = sources_.patchVersion ? sources_.patchVersion() : -1;
  return PkgVersionText(versionCode, patch);
}

VantorConfig::JObjectPtr VantorConfig::DeviceInfo() const {
  NativeModule* native = sources_.native ? sources_.native() : nullptr;
  return native != nullptr ? native->GetDeviceInfo() : nullptr;
}

}  // namespace GameClient
