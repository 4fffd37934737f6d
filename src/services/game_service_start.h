#pragma once
// Links the client's statistics module to the game-service client: when the module starts (its
// Init, during the client's start-up) it starts the game-service client with this game's
// identity (AnalytcsModule's VantorConfig) and the account "none" on this device; from then on
// the remote config flows into this client's config (its server layer) for as long as it lives.

#include "client/client.h"

namespace GameClient::Services {

// Fills GameServiceLink for this client; a later call (a rebuilt client) replaces it.
void LinkGameService(Client& client);

}  // namespace GameClient::Services
