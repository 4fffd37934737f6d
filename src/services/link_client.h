#pragma once
// LinkClient: the client's seams that lead into the services layer, set once the client has made
// its modules (the client layer must not depend on services):
//   - every StatEvent goes to this client's statistics module, which starts the game-service
//     client (LinkGameService);
//   - the game module's statistics (sendStat), its level-pass interstitial (levelPassInter, to
//     the advert module) and its vibration (vibrate, to the native module);
//   - the player module's vibration and the notification module's local notifications, to the
//     native module.
// Each link finds its module when it is called, so a link outliving its client does nothing.

namespace GameClient {
class Client;
}  // namespace GameClient

namespace GameClient::Services {

void LinkClient(Client& client);

}  // namespace GameClient::Services
