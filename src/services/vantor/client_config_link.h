#pragma once
// Feeds the client config from the game-service client: its update-check and feedback addresses,
// and at every OnConfigInited the remote config into the config's server layer. The caller
// unlinks before the config goes.

#include "client/client_config.h"

namespace TavPlugin::VantorCenter {

// The listener id for Unlink.
int LinkClientConfig(GameClient::ClientConfig& config);
void UnlinkClientConfig(int id);

}  // namespace TavPlugin::VantorCenter
