#include "foundation/resources/res_manager.h"

#include <system_error>
#include <utility>

#include "engine/log.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_file.h"
#include "engine/resources/resource_path.h"
#include "engine/runtime.h"
#include "engine/safe_invoke.h"
#include "foundation/resources/download_names.h"
#include "foundation/resources/patch_commit.h"

namespace TavPlugin::Res {

namespace {

constexpr const char* kObjectName = "ResManager(AUTO)";

Engine::Handle<ResManager> g_instance;

}  // namespace

ResManager* ResManager::Ins() {
  if (ResManager* existing = Existing()) return existing;
  if (Engine::Runtime::Current() == nullptr) return nullptr;
  Engine::SceneObject* object = Engine::SceneObject::Create(kObjectName);
  if (object == nullptr) return nullptr;
  Engine::DontDestroyOnLoad(object);
  return object->AddComponent<ResManager>();
}

ResManager* ResManager::Existing() {
  ResManager* existing = g_instance.Get();
  // One on its way out keeps nothing a new load could rely on.
  return existing != nullptr && !existing->IsMarkedForDestroy() ? existing : nullptr;
}

std::filesystem::path ResManager::FullDownloadDir() {
  // Joined as text: DOWNLOAD_DIR_NAME starts with "/", which operator/ would read as absolute.
  return std::filesystem::path(Engine::Application::PersistentDataPath().string() +
                               std::string(DOWNLOAD_DIR_NAME));
}

std::optional<std::filesystem::path> ResManager::DownloadFilePath(std::string_view name) {
  if (!IsSafeDownloadName(name)) {
    Engine::Log::Error("[ResManager] The downloaded file name '{}' would leave the download folder; refused",
                       name);
    return std::nullopt;
  }
  return FullDownloadDir() / std::string(name);
}

void ResManager::Awake() {
  g_instance = Engine::Handle<ResManager>(this);
  ReadDownloadDir();
  const Engine::Handle<ResManager> self(this);
  Engine::Runtime& runtime = GetSceneObject().GetRuntime();
  sceneLoadedListener_ = runtime.AddSceneLoadedListener([self](Engine::Scene&) {
    if (ResManager* manager = self.Get()) manager->AfterSceneLoad();
  });
  // A scene whose copy was read is built from it, ahead of the built-in scene of that name.
  sceneSource_ = runtime.AddSceneSource([self](std::string_view name) -> Engine::SceneBuilder {
    const ResManager* manager = self.Get();
    if (manager == nullptr) return {};
    const auto cached = manager->cachedSceneBundles_.find(std::string(name));
    if (cached == manager->cachedSceneBundles_.end()) return {};
    return [scene = cached->second](Engine::Scene&) { scene->Build(); };
  });
}

void ResManager::OnDestroy() {
  GetSceneObject().GetRuntime().RemoveSceneLoadedListener(sceneLoadedListener_);
  GetSceneObject().GetRuntime().RemoveSceneSource(sceneSource_);
  if (g_instance == Engine::Handle<ResManager>(this)) g_instance = Engine::Handle<ResManager>();
  for (const Engine::Handle<Engine::SceneObject>& kept : keptTemplates_) {
    if (Engine::SceneObject* object = kept.Get()) GetSceneObject().GetRuntime().DestroyImmediate(object);
  }
  keptTemplates_.clear();
}

void ResManager::ReadDownloadDir() {
  // Loads in flight read the folder as it was; their waiting callers still get their one answer,
  // after the new listing, so that one that asks again finds the new files.
  auto waitingLoads = std::exchange(asyncLoadingQueue_, {});
  auto waitingScenes = std::exchange(asyncLoadingSceneQueue_, {});
  downloadedFiles_.clear();
  cachedObjects_.clear();
  cachedSceneBundles_.clear();
  ++generation_;
  ListDownloadDir();
  for (const auto& [path, answers] : waitingLoads) {
    for (const Answer& answer : answers)
      Engine::SafeInvoke("ResManager load callback", [&] { answer(LoadedAsset{}); });
  }
  for (const auto& [name, answers] : waitingScenes) {
    const bool canLoad = CanLoadScene(name);
    for (const auto& answer : answers) {
      if (answer) Engine::SafeInvoke("ResManager scene callback", [&] { answer(canLoad); });
    }
  }
}

void ResManager::ListDownloadDir() {
  const std::filesystem::path folder = FullDownloadDir();
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    std::filesystem::create_directories(folder, error);
    if (error)
      Engine::Log::Error("[ResManager] The download folder {} cannot be made: {}", folder.string(),
                         error.message());
    return;
  }
  // A patch commit a killed run left half done is finished first, so that nothing ever lists a
  // mix of two patch sets.
  RecoverPatchCommit(folder);
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // A link could point anywhere; hot update only ever writes plain files.
    if (!it->is_regular_file(error) || it->is_symlink(error)) continue;
    // A file being written (or left half-written by a killed run) is no downloaded copy.
    if (Engine::IsReservedTempName(it->path().filename().string())) continue;
    downloadedFiles_.emplace(it->path().filename().string(), it->path());
  }
  if (error)
    Engine::Log::Error("[ResManager] The download folder {} cannot be listed: {}", folder.string(),
                       error.message());
}

std::optional<std::filesystem::path> ResManager::ReqFile(std::string_view name) const {
  // Only names listed from the folder are in the map, so no name can reach outside it.
  const auto found = downloadedFiles_.find(std::string(name));
  if (found == downloadedFiles_.end()) return std::nullopt;
  return found->second;
}

Engine::Resource* ResManager::LoadKind(std::string_view path, const Engine::ResourceKind& kind) {
  const auto make = [&kind](const std::string& copyPath, const std::filesystem::path& file) {
    return DownloadedAsset{kind.fromFile(copyPath, file), {}};
  };
  const std::optional<LoadedAsset> downloaded = LoadDownloaded(path, make);
  if (!downloaded) return kind.builtIn(path);
  if (downloaded->Empty()) return nullptr;
  if (downloaded->resource != nullptr && kind.accepts(downloaded->resource)) return downloaded->resource;
  Engine::Log::Error(
      "[ResManager] '{}' was loaded as {}, not as {}", path,
      downloaded->sceneObject != nullptr ? "a template" : Engine::TypeName(typeid(*downloaded->resource)),
      Engine::TypeName(*kind.type));
  return nullptr;
}

bool ResManager::Exists(std::string_view path) const {
  const std::optional<std::string> name = DownloadedFileName(path);
  if (!name) return false;
  return cachedObjects_.contains(*Engine::NormalizeResourcePath(path)) || downloadedFiles_.contains(*name) ||
         Engine::Resources::Exists(path);
}

std::optional<LoadedAsset> ResManager::LoadDownloaded(std::string_view path, DownloadedAssetMaker make) {
  const std::optional<std::string> normalized = Engine::NormalizeResourcePath(path);
  // A refused path gets no downloaded copy; the engine refuses it with its own log line.
  if (!normalized) return std::nullopt;
  if (const auto cached = cachedObjects_.find(*normalized); cached != cachedObjects_.end())
    return cached->second;
  const std::optional<std::filesystem::path> file = ReqFile(*DownloadedFileName(*normalized));
  if (!file) return std::nullopt;
  return Keep(*normalized, make(*normalized, *file));
}

LoadedAsset ResManager::Keep(const std::string& path, DownloadedAsset asset) {
  if (asset.Empty()) return LoadedAsset{};
  LoadedAsset loaded;
  if (asset.resource) {
    loaded.resource = asset.resource.get();
    keptResources_.push_back(std::move(asset.resource));
  } else {
    loaded.sceneObject = asset.templateObject.Get();
    keptTemplates_.push_back(asset.templateObject);
  }
  cachedObjects_.emplace(path, loaded);
  return cachedObjects_.at(path);
}

void ResManager::LoadAsyncWith(std::string_view path, Answer answer, DownloadedAssetMaker make,
                               BuiltInLoad builtIn) {
  const std::optional<std::string> normalized = Engine::NormalizeResourcePath(path);
  if (!normalized) {
    Engine::Log::Error("[ResManager] '{}' is not a valid resource path; answered with null", path);
    Engine::SafeInvoke("ResManager load callback", [&] { answer(LoadedAsset{}); });
    return;
  }
  const std::string& key = *normalized;
  if (const auto cached = cachedObjects_.find(key); cached != cachedObjects_.end()) {
    // A copy: the callback may load other paths and so move the cache's entries.
    const LoadedAsset hit = cached->second;
    Engine::SafeInvoke("ResManager load callback", [&] { answer(hit); });
    return;
  }
  if (const auto inFlight = asyncLoadingQueue_.find(key); inFlight != asyncLoadingQueue_.end()) {
    inFlight->second.push_back(std::move(answer));
    return;
  }
  asyncLoadingQueue_[key].push_back(std::move(answer));

  // A load started before ReadDownloadDir neither caches nor answers: its callers were answered.
  const int generation = generation_;
  const std::optional<std::filesystem::path> file = ReqFile(*DownloadedFileName(key));
  if (!file) {
    const Engine::Handle<ResManager> self(this);
    builtIn(key, [self, generation, key](const LoadedAsset& asset) {
      ResManager* manager = self.Get();
      if (manager != nullptr && manager->generation_ == generation) manager->Finish(key, asset);
    });
    return;
  }
  GetSceneObject().GetRuntime().Delayed().NextFrame(
      [this, generation, key, file = *file, make] {
        if (generation_ != generation) return;
        // A synchronous load of the path may have cached it meanwhile; that one stays.
        const auto cached = cachedObjects_.find(key);
        const LoadedAsset asset =
            cached != cachedObjects_.end() ? cached->second : Keep(key, make(key, file));
        Finish(key, asset);
      },
      this);
}

void ResManager::Finish(const std::string& path, const LoadedAsset& asset) {
  const auto queued = asyncLoadingQueue_.find(path);
  if (queued == asyncLoadingQueue_.end()) return;
  const std::deque<Answer> waiting = std::move(queued->second);
  asyncLoadingQueue_.erase(queued);
  for (const Answer& answer : waiting) {
    Engine::SafeInvoke("ResManager load callback", [&] { answer(asset); });
  }
}

Engine::StreamingAsset ResManager::LoadStreamingAsset(std::string_view path) const {
  if (const std::optional<std::string> name = StreamingAssetDownloadName(path)) {
    if (const std::optional<std::filesystem::path> file = ReqFile(*name)) {
      if (std::optional<std::string> contents = Engine::ReadWholeFile(*file, "[ResManager]"))
        return Engine::StreamingAsset{std::move(*contents), {}};
      return Engine::StreamingAsset{{}, fmt::format("the downloaded copy {} cannot be read", file->string())};
    }
  }
  return Engine::Resources::ReadStreamingAsset(path);
}

void ResManager::LoadStreamingAssetAsync(std::string_view path,
                                         std::function<void(const Engine::StreamingAsset&)> done) {
  GetSceneObject().GetRuntime().Delayed().NextFrame(
      [this, path = std::string(path), done = std::move(done)] {
        const Engine::StreamingAsset asset = LoadStreamingAsset(path);
        if (done) done(asset);
      },
      this);
}

std::string ResManager::GetUpdatedStreamingAssetPath(std::string_view path) const {
  const std::optional<std::string> normalized = Engine::NormalizeResourcePath(path);
  if (!normalized) {
    Engine::Log::Error("[ResManager] '{}' is not a valid streaming asset path", path);
    return {};
  }
  if (const std::optional<std::string> name = StreamingAssetDownloadName(*normalized)) {
    if (const std::optional<std::filesystem::path> file = ReqFile(*name)) return "file://" + file->string();
  }
  std::string joined = (Engine::Resources::Folder() / "StreamingAssets" / *normalized).string();
  // A packed app's streaming assets already are an address ("jar:file://...").
  if (joined.find("://") != std::string::npos) return joined;
  return "file://" + joined;
}

// --- Scenes ---

bool ResManager::CanLoadScene(std::string_view name) const {
  return GetSceneObject().GetRuntime().CanLoadScene(name);
}

void ResManager::CacheScene(const std::string& name) {
  if (cachedSceneBundles_.contains(name)) return;
  const std::optional<std::filesystem::path> file = ReqFile(name);
  if (!file) return;
  // A copy that is no scene is dropped at once; the engine keeps its built-in scene.
  if (std::unique_ptr<Engine::SceneFile> scene =
          Engine::Resources::LoadFileAs<Engine::SceneFile>(name, *file))
    cachedSceneBundles_.emplace(name, std::move(scene));
}

bool ResManager::ReqScene(std::string_view name) {
  CacheScene(std::string(name));
  return CanLoadScene(name);
}

void ResManager::ReqSceneAsync(std::string_view name, std::function<void(bool)> done) {
  const std::string key(name);
  if (cachedSceneBundles_.contains(key) || !ReqFile(key)) {
    const bool canLoad = CanLoadScene(key);
    if (done) Engine::SafeInvoke("ResManager scene callback", [&] { done(canLoad); });
    return;
  }
  if (const auto inFlight = asyncLoadingSceneQueue_.find(key); inFlight != asyncLoadingSceneQueue_.end()) {
    inFlight->second.push_back(std::move(done));
    return;
  }
  asyncLoadingSceneQueue_[key].push_back(std::move(done));
  const int generation = generation_;
  GetSceneObject().GetRuntime().Delayed().NextFrame(
      [this, generation, key] {
        if (generation_ != generation) return;  // ReadDownloadDir answered the callers
        CacheScene(key);
        FinishScene(key);
      },
      this);
}

void ResManager::FinishScene(const std::string& name) {
  const auto queued = asyncLoadingSceneQueue_.find(name);
  if (queued == asyncLoadingSceneQueue_.end()) return;
  const auto waiting = std::move(queued->second);
  asyncLoadingSceneQueue_.erase(queued);
  const bool canLoad = CanLoadScene(name);
  for (const auto& answer : waiting) {
    if (answer) Engine::SafeInvoke("ResManager scene callback", [&] { answer(canLoad); });
  }
}

void ResManager::AfterSceneLoad() {
  // One frame later, so that whatever the new scene's Awake and Start loaded is still served
  // from the cache in the frame of the load. Objects already taken from the copies stay valid.
  // Scene copies read after this load are for a later one and stay until it.
  std::vector<std::string> readScenes;
  for (const auto& [name, scene] : cachedSceneBundles_)
    readScenes.push_back(name);
  GetSceneObject().GetRuntime().Delayed().NextFrame(
      [this, readScenes = std::move(readScenes), generation = generation_] {
        cachedObjects_.clear();
        if (generation != generation_) return;  // ReadDownloadDir has dropped them all
        for (const std::string& name : readScenes)
          cachedSceneBundles_.erase(name);
      },
      this);
}

}  // namespace TavPlugin::Res
