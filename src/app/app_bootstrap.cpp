#include "app/app_bootstrap.h"

#include "client/client.h"
#include "engine/audio/audio_components.h"
#include "engine/component_registry.h"
#include "engine/engine_components.h"
#include "engine/log.h"
#include "engine/physics/physics_components.h"
#include "engine/scene_object.h"
#include "foundation/localization/localization_components.h"
#include "foundation/util/utility.h"
#include "services/client_modules.h"

namespace App {

void RegisterComponents() {
  Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Global();
  Engine::RegisterCoreComponents(registry);
  Engine::RegisterPhysicsComponents(registry);
  Engine::RegisterAudioComponents(registry);
  TavPlugin::Localization::RegisterLocalizationComponents(registry);
}

GameClient::Client* StartClient(std::function<void(std::exception_ptr)> onDone) {
  // The first scene's timer utility, which the game module's day check runs on.
  Engine::SceneObject::Create("Utility")->AddComponent<Utility>();
  GameClient::Services::InstallClientModules();
  GameClient::Client* client = GameClient::Client::Create();
  if (client == nullptr) {
    Engine::Log::Error("[App] the client could not be created");
    return nullptr;
  }
  client->Init(std::move(onDone));
  return client;
}

}  // namespace App
