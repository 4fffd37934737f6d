/*
 * Fills the callback slots of the client layer with lambdas that reach the service modules. The
 * lambdas hold a handle to the client rather than a pointer, and look the module up on each call,
 * so a destroyed client or an absent module turns the call into nothing. Game statistics take two
 * steps: sendStat triggers a StatEvent, whose sink then passes it to the analytics module.
 */
#include "services/link_client.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "client/client.h"
#include "client/game_module.h"
#include "client/notification_module.h"
#include "client/player_module.h"
#include "client/stat_event.h"
#include "engine/object/handle.h"
#include "services/ads/ads_module.h"
#include "services/analytics/analytcs_module.h"
#include "services/game_service_start.h"
#include "services/native/native_module.h"

namespace GameClient::Services {
namespace {

// Each value is a variant; visit builds the StatValue from whichever type it holds, and the order
// of the entries is kept.
StatMap ToStatMap(const GameModule::StatParams& params) {
  StatMap map;
  map.reserve(params.size());
  for (const auto& [key, value] : params)
    map.emplace_back(key, std::visit([](const auto& item) { return StatValue(item); }, value));
  return map;
}

}  // namespace

void LinkClient(Client& client) {
  const Engine::Handle<Client> owner(&client);
  // The sink belongs to StatEvent as a whole, not to one client, so setting it here redirects the
  // events of any client linked before.
  StatEvent::SetSink([owner](const std::string& id, const StatMap* params) {
    const Client* alive = owner.Get();
    AnalytcsModule* analytcs = alive != nullptr ? alive->Analytcs() : nullptr;
    if (analytcs != nullptr) analytcs->Event(id, "", params);
  });

  // The statistics module starts the game-service client from its Init, which runs after this.
  LinkGameService(client);

  // The native module of this client while it lives: the links outlive neither safely.
  const auto native = [owner]() -> NativeModule* {
    const Client* alive = owner.Get();
    return alive != nullptr ? alive->Native() : nullptr;
  };
  // The modules honour the vibration setting before they call this.
  const auto vibrate = [native](int duration, int amplitude) {
    if (NativeModule* module = native()) module->Vibrator(duration, amplitude);
  };

  if (GameModule* game = client.Game()) {
    // The current links are read, changed and set back, so slots not assigned here keep what they
    // had. The same goes for the player and notification modules below.
    GameModule::Links links = game->GetLinks();
    links.sendStat = [](std::string_view eventId, const GameModule::StatParams& params) {
      // Captures no client: the event finds its way through the sink set above.
      StatEvent(std::string(eventId)).Trigger(ToStatMap(params));
    };
    links.levelPassInter = [owner](int playNum, const std::string& pageName) {
      const Client* alive = owner.Get();
      AdsModule* ads = alive != nullptr ? alive->Ads() : nullptr;
      if (ads != nullptr) ads->LevelPassInter(playNum, pageName);
    };
    links.vibrate = vibrate;
    game->SetLinks(std::move(links));
  }
  if (PlayerModule* player = client.Player()) {
    PlayerModule::Links links = player->GetLinks();
    links.vibrate = vibrate;
    player->SetLinks(std::move(links));
  }
  if (NotificationModule* notification = client.Notification()) {
    NotificationModule::Links links = notification->GetLinks();
    links.localNotification = [native](const std::string& title, const std::string& message,
                                       std::int64_t timeMillis, bool isRepeatDay) {
      if (NativeModule* module = native()) module->LocalNotification(title, message, timeMillis, isRepeatDay);
    };
    // Shares the native lookup with the other links, so it too does nothing once the client is
    // gone.
    links.cleanNotification = [native] {
      if (NativeModule* module = native()) module->CleanNotification();
    };
    notification->SetLinks(std::move(links));
  }
}

}  // namespace GameClient::Services
