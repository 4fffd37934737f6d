#include "client/player_module.h"

#include "client/client_event.h"

namespace GameClient {

ClientEvent& PlayerModule::CoinChanged() {
  static ClientEvent event;
  return event;
}

}  // namespace GameClient
