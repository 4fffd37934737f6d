#include "services/game_service_start.h"

#include <string>

#include "engine/object/handle.h"
#include "services/native/native_module.h"
#include "services/vantor/client_config_link.h"
#include "services/vantor/vantor_center.h"

namespace GameClient::Services {

using TavPlugin::VantorCenter::VantorCenter;

void StartGameService(Client& client) {
  static int listener = 0;
  if (listener != 0) TavPlugin::VantorCenter::UnlinkClientConfig(listener);
  listener =
      TavPlugin::VantorCenter::LinkClientConfig([owner = Engine::Handle<Client>(&client)]() -> ClientConfig* {
        Client* alive = owner.Get();
        return alive != nullptr ? &alive->Config() : nullptr;
      });

  NativeModule* native = client.Native();
  std::string deviceId = native != nullptr ? native->GetDeviceID() : std::string();
  TavPlugin::VantorCenter::VantorConfig config;
  config.AppID = kGameServiceAppId;
  config.UDID = deviceId;
  config.PkgType = client.Config().TypeName;
  // No patch index exists yet: the patch level reads -1.
  config.PkgVersion = std::to_string(client.Config().VersionCode) + ".-1";
  config.DeviceInfo = native != nullptr ? native->GetDeviceInfo() : nullptr;
  VantorCenter::Init(std::move(config));
  VantorCenter::SetAccount(deviceId, "none");
}

}  // namespace GameClient::Services
