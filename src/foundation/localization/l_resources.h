#pragma once
// LResources: loads a resource through the current language. Every operation tries the path in
// the language's folder first (Localization::ConvertAssetPath: "en/Data") and the plain path
// second ("Data"), both through UResources, so a downloaded copy of either wins over the built-in
// one. Under `unkonwn` both tries are the plain path. Nothing is logged for a missing localized
// copy: most resources have none.
//
//   const Engine::TextAsset* data = LResources::Load<Engine::TextAsset>("Data");

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/localization/localization.h"
#include "foundation/resources/u_resources.h"

namespace TavPlugin::Localization {

class LResources {
 public:
  // T: SceneObject for templates, or a Resource class. Null when neither path has one.
  template <typename T>
  static T* Load(std::string_view path) {
    const std::string localized = Localization::ConvertAssetPath(path);
    // Asking only when a file is there keeps the engine's "not found" line for real misses.
    if (Res::UResources::Exists(localized)) {
      if (T* found = Res::UResources::Load<T>(localized)) return found;
    }
    return Res::UResources::Load<T>(path);
  }
  // Load<T> for a class named only by its kind.
  static Engine::Resource* LoadKind(std::string_view path, const Engine::ResourceKind& kind);
  // done(resource or null) exactly once; null done is allowed.
  template <typename T>
  static void LoadAsync(std::string_view path, std::function<void(T*)> done) {
    const std::string localized = Localization::ConvertAssetPath(path);
    if (!Res::UResources::Exists(localized)) {
      Res::UResources::LoadAsync<T>(path, std::move(done));
      return;
    }
    Res::UResources::LoadAsync<T>(localized, [plain = std::string(path), done = std::move(done)](T* found) {
      if (found != nullptr) {
        if (done) done(found);
        return;
      }
      Res::UResources::LoadAsync<T>(plain, done);
    });
  }

  // The localized streaming asset when it reads, else the plain one.
  static Engine::StreamingAsset LoadStreamingAsset(std::string_view path);
  static void LoadStreamingAssetAsync(std::string_view path,
                                      std::function<void(const Engine::StreamingAsset&)> done);
  // The downloaded file of the localized name, else of the plain name.
  static std::optional<std::filesystem::path> ReqFile(std::string_view path);
};

// Makes the engine's game-resource loads (atlases: engine/resources/resource_source.h) go
// through LResources. Once at start, beside the other loaders.
void InstallLocalizedResourceSource();

}  // namespace TavPlugin::Localization
