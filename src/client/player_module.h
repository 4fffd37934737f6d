#pragma once
// PlayerModule: the older home of the player's coins and props and the tap vibration. It saves
// nothing; for now it only takes its place as the last module of the order.

#include "client/saved_section_module.h"

namespace GameClient {

class ClientEvent;

class PlayerModule final : public SavedSectionModule {
 public:
  PlayerModule() : SavedSectionModule("") {}

  // Nothing registers or fires it.
  static ClientEvent& CoinChanged();
};

}  // namespace GameClient
