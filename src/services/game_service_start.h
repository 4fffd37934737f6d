#pragma once
// Starts the game-service client for a started client: the identity it reports (the device id,
// the package type and version), the account "none" on this device, and the remote config
// flowing into the client config's server layer for as long as that client lives.

#include "client/client.h"

namespace GameClient::Services {

// The game's application id on the backend.
inline constexpr const char* kGameServiceAppId = "match-puzzle";

// Once per client; a second call for the same client resumes the session.
void StartGameService(Client& client);

}  // namespace GameClient::Services
