#include "services/link_client.h"

#include <string>
#include <utility>
#include <variant>

#include "client/client.h"
#include "client/game_module.h"
#include "client/stat_event.h"
#include "engine/object/handle.h"
#include "services/ads/ads_module.h"
#include "services/analytics/analytcs_module.h"
#include "services/game_service_start.h"
#include "services/native/native_module.h"

namespace GameClient::Services {
namespace {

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
  StatEvent::SetSink([owner](const std::string& id, const StatMap* params) {
    const Client* alive = owner.Get();
    AnalytcsModule* analytcs = alive != nullptr ? alive->Analytcs() : nullptr;
    if (analytcs != nullptr) analytcs->Event(id, "", params);
  });

  // The statistics module starts the game-service client from its Init, which runs after this.
  LinkGameService(client);

  GameModule* game = client.Game();
  if (game == nullptr) return;
  GameModule::Links links = game->GetLinks();
  links.sendStat = [](std::string_view eventId, const GameModule::StatParams& params) {
    StatEvent(std::string(eventId)).Trigger(ToStatMap(params));
  };
  links.levelPassInter = [owner](int playNum, const std::string& pageName) {
    const Client* alive = owner.Get();
    AdsModule* ads = alive != nullptr ? alive->Ads() : nullptr;
    if (ads != nullptr) ads->LevelPassInter(playNum, pageName);
  };
  // The module honours the vibration setting before it calls this.
  links.vibrate = [owner](int duration, int amplitude) {
    const Client* alive = owner.Get();
    NativeModule* native = alive != nullptr ? alive->Native() : nullptr;
    if (native != nullptr) native->Vibrator(duration, amplitude);
  };
  game->SetLinks(std::move(links));
}

}  // namespace GameClient::Services
