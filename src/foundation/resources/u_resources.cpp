/*
 * Each call asks ResManager::Ins() afresh and forwards to the manager when there is one. Otherwise
 * built-in lookups and reads go to the engine's Resources, while requests for downloaded files or
 * scenes report that there is none.
 */
#include "foundation/resources/u_resources.h"

#include "engine/log.h"

namespace TavPlugin::Res {

bool UResources::Exists(std::string_view path) {
  if (ResManager* manager = ResManager::Ins()) return manager->Exists(path);
  return Engine::Resources::Exists(path);
}

Engine::StreamingAsset UResources::LoadStreamingAsset(std::string_view path) {
  if (ResManager* manager = ResManager::Ins()) return manager->LoadStreamingAsset(path);
  return Engine::Resources::ReadStreamingAsset(path);
}

void UResources::LoadStreamingAssetAsync(std::string_view path,
                                         std::function<void(const Engine::StreamingAsset&)> done) {
  if (ResManager* manager = ResManager::Ins()) {
    manager->LoadStreamingAssetAsync(path, std::move(done));
    return;
  }
  // Nothing can answer in a later frame here, so done runs inside this call, with no bytes and an
  // error text. Callers must be ready for that order.
  Engine::Log::Error("[ResManager] LoadStreamingAssetAsync of '{}' without a runtime: answered at once",
                     path);
  if (done) done(Engine::StreamingAsset{{}, "no engine runtime to read it"});
}

// Unlike the asynchronous fallbacks, this one logs nothing: an empty answer reads the same as a
// file that was not downloaded.
std::optional<std::filesystem::path> UResources::ReqFile(std::string_view name) {
  if (ResManager* manager = ResManager::Ins()) return manager->ReqFile(name);
  return std::nullopt;
}

bool UResources::ReqScene(std::string_view name) {
  ResManager* manager = ResManager::Ins();
  return manager != nullptr && manager->ReqScene(name);
}

void UResources::ReqSceneAsync(std::string_view name, std::function<void(bool)> done) {
  if (ResManager* manager = ResManager::Ins()) {
    manager->ReqSceneAsync(name, std::move(done));
    return;
  }
  Engine::Log::Error("[ResManager] ReqSceneAsync of '{}' without a runtime: answered at once", name);
  if (done) done(false);
}

}  // namespace TavPlugin::Res
