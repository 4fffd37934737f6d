#pragma once
// UResources: how the game loads every resource by path (templates, text resources, the config
// tables, ...): a downloaded copy from hot update first, else the built-in resource. A static
// facade over ResManager (res_manager.h has the rules), which it makes on first use.
//
//   const Engine::TextAsset* data = UResources::Load<Engine::TextAsset>("Data");
//   UResources::LoadAsync<Engine::SceneObject>("UI/Coin", [](Engine::SceneObject* coin) { ... });
//
// Without a current runtime there is no manager: the built-in resource is answered, and the
// asynchronous forms answer as the engine's Resources do without one (null at once, logged).

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/resources/resources.h"
#include "foundation/resources/res_manager.h"

namespace TavPlugin::Res {

class UResources {
 public:
  // T: SceneObject for templates, or a Resource class. Null when there is none.
  template <typename T>
  static T* Load(std::string_view path) {
    if (ResManager* manager = ResManager::Ins()) return manager->Load<T>(path);
    return Engine::Resources::Load<T>(path);
  }
  // done(resource or null) exactly once (see ResManager::LoadAsync).
  template <typename T>
  static void LoadAsync(std::string_view path, std::function<void(T*)> done) {
    if (ResManager* manager = ResManager::Ins()) {
      manager->LoadAsync<T>(path, std::move(done));
    } else {
      Engine::Resources::LoadAsync<T>(path, std::move(done));
    }
  }
  // Load<T> for a class named only by its kind.
  static Engine::Resource* LoadKind(std::string_view path, const Engine::ResourceKind& kind) {
    if (ResManager* manager = ResManager::Ins()) return manager->LoadKind(path, kind);
    return kind.builtIn(path);
  }
  // Whether some file answers the path, without loading it or logging.
  static bool Exists(std::string_view path);

  // A streaming asset by its path with extension ("language.txt"), a downloaded copy first;
  // the answer's error tells why it could not be read.
  static Engine::StreamingAsset LoadStreamingAsset(std::string_view path);
  // The same, answered in the next frame; a null done is allowed.
  static void LoadStreamingAssetAsync(std::string_view path,
                                      std::function<void(const Engine::StreamingAsset&)> done);

  // The downloaded file of exactly that name.
  static std::optional<std::filesystem::path> ReqFile(std::string_view name);

  // Prepares the scene's downloaded copy; whether the engine can load the scene now (see
  // ResManager::ReqScene). False without a runtime.
  static bool ReqScene(std::string_view name);
  // The same, answered once; a null done is allowed.
  static void ReqSceneAsync(std::string_view name, std::function<void(bool)> done);
};

}  // namespace TavPlugin::Res
