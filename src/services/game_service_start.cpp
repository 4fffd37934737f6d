/*
 * Fills the link with three callbacks that pass the statistics module's calls on to VantorCenter.
 * Nothing starts here: the work happens when init is called, which first links the client config
 * as a listener, then copies the identity into a plain config and runs Init. The client is held
 * through a handle, so a lookup after its end yields null.
 */
#include "services/game_service_start.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/object/handle.h"
#include "services/analytics/game_service_link.h"
#include "services/analytics/vantor_config.h"
#include "services/vantor/client_config_link.h"
#include "services/vantor/vantor_center.h"

namespace GameClient::Services {

using TavPlugin::VantorCenter::VantorCenter;

void LinkGameService(Client& client) {
  GameServiceLink link;
  link.init = [owner = Engine::Handle<Client>(&client)](std::shared_ptr<const VantorConfig> identity) {
    // Before Init: Init hands the stored remote config to the listeners at once.
    static int listener = 0;
    // The id is static and so outlives one link: init for a rebuilt client first drops the earlier
    // listener. 0 means none was linked yet.
    if (listener != 0) TavPlugin::VantorCenter::UnlinkClientConfig(listener);
    listener = TavPlugin::VantorCenter::LinkClientConfig([owner]() -> ClientConfig* {
      Client* alive = owner.Get();
      return alive != nullptr ? &alive->Config() : nullptr;
    });
    TavPlugin::VantorCenter::VantorConfig config;
    config.AppID = identity->AppID();
    config.UDID = identity->UDID();
    config.PkgType = identity->PkgType();
    config.PkgVersion = identity->PkgVersion();
    config.DeviceInfo = identity->DeviceInfo();
    VantorCenter::Init(std::move(config));
  };
  link.setAccount = [](const std::string& id, const std::string& name) {
    VantorCenter::SetAccount(id, name);
  };
  link.setValid = [] { VantorCenter::SetValid(); };
  GameServiceLink::Set(std::move(link));
}

}  // namespace GameClient::Services
