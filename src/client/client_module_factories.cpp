/*
 * Fills ten slots with the client's own modules and leaves the other five empty for the services
 * layer. Nine go through Plain, which makes the module, stores its address in the client's typed
 * pointer and passes on ownership; the game module does the same steps by hand.
 */
#include "client/client_module_factories.h"

#include "client/bag_module.h"
#include "client/daily_sign_module.h"
#include "client/event_module.h"
#include "client/game_module.h"
#include "client/item_module.h"
#include "client/lucky_turn_module.h"
#include "client/notification_module.h"
#include "client/player_module.h"
#include "client/wall_paper_module.h"
#include "client/word_filter_module.h"
#include "engine/object/scene_object.h"

namespace GameClient {

ClientModuleFactories ClientModuleFactories::Defaults() {
  ClientModuleFactories factories;
  factories.Set(ModuleSlot::Event, Plain<EventModule>(&Client::event_));
  factories.Set(ModuleSlot::Notification, Plain<NotificationModule>(&Client::notification_));
  factories.Set(ModuleSlot::WordFilter, Plain<WordFilterModule>(&Client::wordFilter_));
  // The only module that is a scene component: it lives on the client's own object.
  factories.Set(ModuleSlot::Game, [](Client& client) {
    GameModule* game = client.GetSceneObject().AddComponent<GameModule>();
    // Plain sets this pointer for the other modules; without this line the typed accessor would
    // stay null.
    client.game_ = game;
    return Made::Component(game);
  });
  factories.Set(ModuleSlot::Sign, Plain<DailySignModule>(&Client::sign_));
  factories.Set(ModuleSlot::LuckyTurn, Plain<LuckyTurnModule>(&Client::luckyTurn_));
  factories.Set(ModuleSlot::Item, Plain<ItemModule>(&Client::item_));
  factories.Set(ModuleSlot::Bag, Plain<BagModule>(&Client::bag_));
  factories.Set(ModuleSlot::WallPaper, Plain<WallPaperModule>(&Client::wallPaper_));
  factories.Set(ModuleSlot::Player, Plain<PlayerModule>(&Client::player_));
  return factories;
}

ClientModuleFactories& ClientModuleFactories::Installed() {
  // Built on the first call and shared from then on, so a changed slot stays changed for later
  // callers.
  static ClientModuleFactories installed = Defaults();
  return installed;
}

void ClientModuleFactories::Set(ModuleSlot slot, Factory factory) {
  // The slot's value is the array index, so it must be below kModuleSlotCount.
  factories_[static_cast<std::size_t>(slot)] = std::move(factory);
}

}  // namespace GameClient
