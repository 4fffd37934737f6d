#include "foundation/resources/res_manager.h"

#include <fstream>
#include <sstream>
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

namespace TavPlugin::Res {

namespace {

constexpr const char* kObjectName = "ResManager(AUTO)";

Engine::Handle<ResManager> g_instance;

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream contents;
  contents << stream.rdbuf();
  if (stream.bad()) return std::nullopt;
  return std::move(contents).str();
}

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
  sceneLoadedListener_ = GetSceneObject().GetRuntime().AddSceneLoadedListener([self](Engine::Scene&) {
    if (ResManager* manager = self.Get()) manager->AfterSceneLoad();
  });
}

void ResManager::OnDestroy() {
  GetSceneObject().GetRuntime().RemoveSceneLoadedListener(sceneLoadedListener_);
  if (g_instance == Engine::Handle<ResManager>(this)) g_instance = Engine::Handle<ResManager>();
  for (const Engine::Handle<Engine::SceneObject>& kept : keptTemplates_) {
    if (Engine::SceneObject* object = kept.Get()) GetSceneObject().GetRuntime().DestroyImmediate(object);
  }
  keptTemplates_.clear();
}

void ResManager::ReadDownloadDir() {
  downloadedFiles_.clear();
  cachedObjects_.clear();
  asyncLoadingQueue_.clear();
  ++generation_;
  const std::filesystem::path folder = FullDownloadDir();
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    std::filesystem::create_directories(folder, error);
    if (error)
      Engine::Log::Error("[ResManager] The download folder {} cannot be made: {}", folder.string(),
                         error.message());
    return;
  }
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

bool ResManager::Exists(std::string_view path) const {
  const std::optional<std::string> name = DownloadedFileName(path);
  if (!name) return false;
  return cachedObjects_.contains(*Engine::NormalizeResourcePath(path)) || downloadedFiles_.contains(*name) ||
         Engine::Resources::Exists(path);
}

std::optional<LoadedAsset> ResManager::LoadDownloaded(std::string_view path) {
  const std::optional<std::string> normalized = Engine::NormalizeResourcePath(path);
  // A refused path gets no downloaded copy; the engine refuses it with its own log line.
  if (!normalized) return std::nullopt;
  if (const auto cached = cachedObjects_.find(*normalized); cached != cachedObjects_.end())
    return cached->second;
  const std::optional<std::filesystem::path> file = ReqFile(*DownloadedFileName(*normalized));
  if (!file) return std::nullopt;
  std::optional<std::string> contents = ReadFile(*file);
  if (!contents) {
    Engine::Log::Error("[ResManager] The downloaded copy {} of '{}' cannot be read", file->string(),
                       *normalized);
    return LoadedAsset{};
  }
  return Keep(*normalized, MakeDownloadedAsset(*normalized, std::move(*contents)));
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

void ResManager::LoadAsyncWith(std::string_view path, Answer answer, BuiltInLoad builtIn) {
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

  const Engine::Handle<ResManager> self(this);
  const int generation = generation_;
  Answer finish = [self, generation, key](const LoadedAsset& asset) {
    ResManager* manager = self.Get();
    if (manager != nullptr && manager->generation_ == generation) manager->Finish(key, asset);
  };
  const std::optional<std::filesystem::path> file = ReqFile(*DownloadedFileName(key));
  if (!file) {
    builtIn(key, std::move(finish));
    return;
  }
  // The bytes are read now, as the copy stood when asked for; making the asset waits a frame.
  std::optional<std::string> contents = ReadFile(*file);
  if (!contents)
    Engine::Log::Error("[ResManager] The downloaded copy {} of '{}' cannot be read", file->string(), key);
  GetSceneObject().GetRuntime().Delayed().NextFrame(
      [this, finish = std::move(finish), contents = std::move(contents), key]() mutable {
        LoadedAsset asset;
        if (contents) {
          DownloadedAsset made = MakeDownloadedAsset(key, std::move(*contents));
          // A synchronous load of the path may have cached it meanwhile; that one stays.
          const auto cached = cachedObjects_.find(key);
          asset = cached != cachedObjects_.end() ? cached->second : Keep(key, std::move(made));
        }
        finish(asset);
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
      if (std::optional<std::string> contents = ReadFile(*file))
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

void ResManager::AfterSceneLoad() {
  // One frame later, so that whatever the new scene's Awake and Start loaded is still served
  // from the cache in the frame of the load.
  GetSceneObject().GetRuntime().Delayed().NextFrame([this] { cachedObjects_.clear(); }, this);
}

}  // namespace TavPlugin::Res
