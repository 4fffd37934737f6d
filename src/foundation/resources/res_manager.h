#pragma once
// ResManager: the resource loader behind UResources. A file that hot update has placed in the
// download folder (the persistent data folder followed by "/Update/") shadows the built-in
// resource of the same path; without one the engine's built-in resource is used.
//
// - A resource path's copy is the downloaded file named by the path with "/" written as "_!_"
//   (download_names.h); its contents are the same format as the built-in file, read as the kind
//   the caller asks for (downloaded_asset.h). A copy that does not hold a usable asset of that
//   kind answers null: it still shadows the built-in resource, as a broken patch must not
//   silently fall back to old data.
// - Assets made from downloaded copies are cached by path until one frame after the next scene
//   load, so repeated loads neither re-read nor re-parse the file. Built-in resources are left
//   to the engine's own cache.
// - The download folder is listed when the manager is created and when ReadDownloadDir is
//   called (hot update calls it after changing the folder); files added meanwhile are not seen.
//   Only regular files lying directly in the folder count; links and folders are skipped. A
//   patch commit left half done by a killed run is finished before the folder is listed
//   (patch_commit.h).
// - A scene's copy is the downloaded file named as the scene, holding a scene file. ReqScene
//   reads it and the engine then builds the scene from it, in place of the built-in one, until
//   a frame after the next scene load (a copy read in the frame between a load and that
//   clearing is kept for the load after).
//
// The manager is a component on "ResManager(AUTO)", made on first use and kept across scene
// loads. Asynchronous loads run on its delayed calls and are dropped if it is destroyed first;
// ReadDownloadDir answers every load still waiting, once (resources with null).
// Pointers it handed out stay valid while it lives. Main thread only.

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object/component.h"
#include "engine/resources/resource_source.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_file.h"
#include "foundation/resources/downloaded_asset.h"
#include "foundation/resources/loaded_asset.h"

namespace TavPlugin::Res {

class ResManager final : public Engine::Behaviour {
 public:
  // --- The instance ---
  // The manager, made when there is none; null without a current runtime.
  static ResManager* Ins();
  // The manager if one exists; never makes one.
  static ResManager* Existing();

  // --- The download folder ---
  // The persistent data folder followed by "/Update/".
  static std::filesystem::path FullDownloadDir();
  // Where a downloaded file of this name lies (for the hot update, which writes and deletes
  // them); nothing, with an error line, for a name that would leave the folder.
  static std::optional<std::filesystem::path> DownloadFilePath(std::string_view name);
  // Lists the folder again, creating it when missing, and forgets every cached asset and scene.
  // Loads still in flight read the old folder: their callbacks are answered now, once (null
  // for resources; for scenes whether the engine can load the scene without its old copy).
  void ReadDownloadDir();
  // File name (no folder) to full path, as last listed; ".patchIndex" included.
  const std::map<std::string, std::filesystem::path>& DownloadedFiles() const { return downloadedFiles_; }
  // The downloaded file of exactly that name, as last listed.
  std::optional<std::filesystem::path> ReqFile(std::string_view name) const;

  // --- Scenes ---
  // Reads the scene's downloaded copy (the file named as the scene) unless it is read already,
  // and answers whether the engine can load the scene by that name now (a copy or a built-in).
  bool ReqScene(std::string_view name);
  // The same, the copy read in a later frame; done(whether the scene can load) once, inside the
  // call when there is nothing to read. Requests of one name in flight share one read and
  // answer in call order. Null done is allowed.
  void ReqSceneAsync(std::string_view name, std::function<void(bool)> done);

  // --- Resources by path (T: SceneObject for templates, or a Resource class) ---
  // Null when there is none, or when the path's cached copy is of another type (logged).
  template <typename T>
  T* Load(std::string_view path);
  // done(resource or null) once, in a later frame; at once, inside the call, for a copy already
  // cached. Loads of one path in flight share one load and answer in call order. Null done is
  // allowed.
  template <typename T>
  void LoadAsync(std::string_view path, std::function<void(T*)> done);
  // Load<T> for a class named only by its kind (engine/resources/resource_source.h).
  Engine::Resource* LoadKind(std::string_view path, const Engine::ResourceKind& kind);
  // Whether a downloaded copy or a built-in file answers the path, without loading or logging.
  bool Exists(std::string_view path) const;

  // --- Streaming assets ---
  // The downloaded file named by the path's last component without extension ("language.txt"
  // reads "language"), else the file below the streaming assets.
  Engine::StreamingAsset LoadStreamingAsset(std::string_view path) const;
  // The same, answered in the next frame.
  void LoadStreamingAssetAsync(std::string_view path,
                               std::function<void(const Engine::StreamingAsset&)> done);
  // Where the streaming asset is read from, as an address: "file://" and the downloaded copy's
  // full path, else the file below the streaming assets ("file://" added unless the folder
  // already is an address). Empty, with an error line, for a path the engine refuses.
  std::string GetUpdatedStreamingAssetPath(std::string_view path) const;

  ResManager() = default;
  // Its cache and queues belong to the one instance.
  ResManager(const ResManager&) = delete;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  using Answer = std::function<void(const LoadedAsset&)>;
  // Loads the built-in resource of the path and hands it to finish (in a later frame).
  using BuiltInLoad = std::function<void(const std::string& path, Answer finish)>;

  // Nothing when the path has no downloaded copy (use the built-in resource); else the copy's
  // asset, empty when it holds none.
  std::optional<LoadedAsset> LoadDownloaded(std::string_view path, DownloadedAssetMaker make);
  void LoadAsyncWith(std::string_view path, Answer answer, DownloadedAssetMaker make, BuiltInLoad builtIn);
  // Keeps the asset alive for the manager's lifetime and caches it under the path.
  LoadedAsset Keep(const std::string& path, DownloadedAsset asset);
  void Finish(const std::string& path, const LoadedAsset& asset);
  void ListDownloadDir();
  // Reads the scene's copy into the cache when there is one and it is not cached yet.
  void CacheScene(const std::string& name);
  void FinishScene(const std::string& name);
  bool CanLoadScene(std::string_view name) const;
  void AfterSceneLoad();

  std::map<std::string, std::filesystem::path> downloadedFiles_;
  std::unordered_map<std::string, LoadedAsset> cachedObjects_;
  std::unordered_map<std::string, std::deque<Answer>> asyncLoadingQueue_;
  // Shared with the builder the engine takes at the scene load.
  std::unordered_map<std::string, std::shared_ptr<const Engine::SceneFile>> cachedSceneBundles_;
  std::unordered_map<std::string, std::deque<std::function<void(bool)>>> asyncLoadingSceneQueue_;
  // Assets made from downloaded copies outlive their cache entries: callers may still hold them.
  std::vector<std::unique_ptr<Engine::Resource>> keptResources_;
  std::vector<Engine::Handle<Engine::SceneObject>> keptTemplates_;
  int sceneLoadedListener_ = 0;
  int sceneSource_ = 0;
  // Bumped by ReadDownloadDir, so loads started before it do not answer into the new state.
  int generation_ = 0;
};

template <typename T>
T* ResManager::Load(std::string_view path) {
  if (std::optional<LoadedAsset> downloaded = LoadDownloaded(path, &MakeDownloadedAs<T>))
    return downloaded->AsType<T>(path);
  return Engine::Resources::Load<T>(path);
}

template <typename T>
void ResManager::LoadAsync(std::string_view path, std::function<void(T*)> done) {
  Answer answer = [done = std::move(done), path = std::string(path)](const LoadedAsset& asset) {
    if (done) done(asset.AsType<T>(path));
  };
  BuiltInLoad builtIn = [](const std::string& builtInPath, Answer finish) {
    Engine::Resources::LoadAsync<T>(
        builtInPath, [finish = std::move(finish)](T* loaded) { finish(LoadedAsset::Of(loaded)); });
  };
  LoadAsyncWith(path, std::move(answer), &MakeDownloadedAs<T>, std::move(builtIn));
}

}  // namespace TavPlugin::Res
