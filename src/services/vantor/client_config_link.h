#pragma once
// Feeds the client config from the game-service client: its update-check and feedback addresses,
// and at every OnConfigInited the remote config into the config's server layer.

#include <functional>

#include "client/client_config.h"

namespace TavPlugin::VantorCenter {

// `config` finds the config at each firing; null (its client is gone) skips it. The listener id
// for Unlink.
int LinkClientConfig(std::function<GameClient::ClientConfig*()> config);
void UnlinkClientConfig(int id);

}  // namespace TavPlugin::VantorCenter
