#include "services/update/update_manager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/log.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_file.h"
#include "engine/runtime.h"
#include "engine/safe_invoke.h"
#include "engine/web/web_form.h"
#include "engine/web/web_request.h"
#include "engine/web/web_url.h"
#include "foundation/http/http_manager.h"
#include "foundation/resources/patch_commit.h"
#include "foundation/resources/res_manager.h"
#include "foundation/security/bytes.h"
#include "foundation/security/md5_util.h"
#include "services/update/patch_index_file.h"

namespace TavPlugin::Update {

namespace {

namespace fs = std::filesystem;
using namespace Data::Json;

constexpr const char* kObjectName = "UpdateManager(AUTO)";

Engine::Handle<UpdateManager> g_instance;
std::optional<UpdateSettings> g_settings;

// Only web pages are opened or fetched: a file: or other address from a server must never make
// the game read or start something of the device's.
bool IsWebAddress(std::string_view url) {
  std::string scheme;
  const std::size_t colon = url.find("://");
  if (colon == std::string_view::npos) return false;
  for (char c : url.substr(0, colon))
    scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return (scheme == "http" || scheme == "https") && url.size() > colon + 3;
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

// The first name of the answer that may not become a file, if any.
std::optional<std::string> UnsafeName(const PatchIndex& index) {
  for (const auto& [name, patch] : index.Patches()) {
    if (!Res::IsPatchName(name)) return name;
  }
  return std::nullopt;
}

}  // namespace

struct UpdateManager::Chain {
  PatchIndex::Entries patches;
  std::size_t next = 0;
  // The local index as it will be once the chain is placed.
  PatchIndex result;
  Res::PatchCommit commit;
  std::optional<int> patchVersion;
};

UpdateManager* UpdateManager::Ins() {
  if (UpdateManager* existing = g_instance.Get(); existing != nullptr && !existing->IsMarkedForDestroy())
    return existing;
  if (Engine::Runtime::Current() == nullptr) return nullptr;
  Engine::SceneObject* object = Engine::SceneObject::Create(kObjectName);
  if (object == nullptr) return nullptr;
  Engine::DontDestroyOnLoad(object);
  return object->AddComponent<UpdateManager>();
}

void UpdateManager::SetSettings(std::optional<UpdateSettings> settings) {
  g_settings = settings;
}

UpdateSettings UpdateManager::Settings() {
  if (!g_settings) g_settings = UpdateSettings::Load();
  return *g_settings;
}

void UpdateManager::Awake() {
  g_instance = Engine::Handle<UpdateManager>(this);
}

void UpdateManager::OnDestroy() {
  if (g_instance == Engine::Handle<UpdateManager>(this)) g_instance = Engine::Handle<UpdateManager>();
}

template <typename F>
void UpdateManager::Tell(const char* what, F&& call) {
  // A copy: the listener may replace itself (a new check) while it is being told.
  const std::shared_ptr<IUpdateListener> listener = listener_;
  if (listener == nullptr) return;
  Engine::SafeInvoke(what, [&] { call(*listener); });
}

// --- Init ---

void UpdateManager::Init(int versionCode) {
  inited_ = true;
  versionCode_ = versionCode;
  local_ = PatchIndex();
  Res::ResManager* res = Res::ResManager::Ins();
  if (res == nullptr) return;
  const auto& files = res->DownloadedFiles();
  const auto indexFile = files.find(std::string(Res::PATCH_INDEX_NAME));
  if (indexFile != files.end()) {
    std::optional<PatchIndex> index = ReadPatchIndexFile(indexFile->second, versionCode);
    if (index && index->Version == versionCode) {
      local_ = std::move(*index);
      return;
    }
    if (index) {
      Engine::Log::Info("[UpdateManager] The patch index belongs to build {}, not {}; the patches go",
                        index->Version, versionCode);
    }
  }
  if (files.empty()) return;
  // Files that no index of this build vouches for were never checked: none may shadow a
  // built-in resource.
  Engine::Log::Warning(
      "[UpdateManager] {} downloaded file(s) without a patch index of this build; deleting them",
      files.size());
  for (const auto& [name, path] : files) {
    std::error_code error;
    fs::remove(path, error);
    if (error) Engine::Log::Error("[UpdateManager] '{}' cannot be deleted: {}", name, error.message());
  }
  res->ReadDownloadDir();
}

int UpdateManager::PatchVersionCode() const {
  if (!inited_ || local_.Version == -1) return -1;
  return local_.PatchVersion;
}

// --- The check ---

void UpdateManager::CheckUpdate(std::string checkUrl, JObjectPtr customData,
                                std::shared_ptr<IUpdateListener> listener) {
  if (chain_ != nullptr) {
    // Its Init could wipe what the chain is fetching; the chain checks again when it is done.
    Engine::Log::Warning("[UpdateManager] An update check while patches download is ignored");
    return;
  }
  checkUpdateUrl_ = std::move(checkUrl);
  customData_ = std::move(customData);
  listener_ = std::move(listener);
  SendCheck();
}

void UpdateManager::SendCheck() {
  Init(versionCode_);
  if (checkUpdateUrl_.empty()) {
    // A build without a game service has no address to ask: say so rather than let the web
    // layer fail on an empty URL.
    Engine::Log::Warning("[UpdateManager] no update address is configured: the check is skipped");
    Tell("OnError", [](IUpdateListener& listener) { listener.OnError("not configured"); });
    return;
  }
  auto body = MakeToken<JObject>();
  body->Set("version", versionCode_);
  body->Set("patchVersion", local_.PatchVersion);
  if (customData_ != nullptr) {
    for (const JObjectMember& member : customData_->Members())
      body->Set(member.key, member.value->Copy());
  }
  Engine::WebForm form;
  form.AddField("P", body->ToString());
  const Engine::Handle<UpdateManager> self(this);
  Http::HttpManager::Post(
      checkUpdateUrl_, form,
      [self](const std::optional<std::string>& error, Engine::WebRequest& www) {
        if (UpdateManager* manager = self.Get()) manager->OnCheckAnswer(error, www.Text());
      },
      {}, Settings().checkTimeOutSeconds);
}

void UpdateManager::OnCheckAnswer(const std::optional<std::string>& error, const std::string& text) {
  if (error) {
    Tell("OnError", [&](IUpdateListener& listener) { listener.OnError(*error); });
    return;
  }
  const JObjectPtr answer = JObject::OptParse(text, nullptr);
  if (answer == nullptr) {
    Engine::Log::Error("[UpdateManager] The update check's answer is no JSON object: {}",
                       text.substr(0, 200));
    return;
  }
  if (const JTokenPtr refusal = (*answer)["E"]; refusal->IsString()) {
    Tell("OnError", [&](IUpdateListener& listener) { listener.OnError(refusal->AsString()); });
    return;
  }
  const JObjectPtr p = (*answer)["P"]->OptObject(MakeToken<JObject>());
  const int type = (*p)["Type"]->OptInt();
  if (type == static_cast<int>(UpdateType::MainPak)) {
    updateType_ = UpdateType::MainPak;
    mainPak_ = MainPakIndex::FromJson(*p, versionCode_);
    Tell("OnFindMainUpdate", [&](IUpdateListener& listener) { listener.OnFindMainUpdate(mainPak_->Info); });
    return;
  }
  if (type != static_cast<int>(UpdateType::Patch) && type != static_cast<int>(UpdateType::NoUpdate)) {
    updateType_ = static_cast<UpdateType>(type);
    return;
  }
  PatchIndex server = PatchIndex::FromJson(*p, versionCode_);
  if (const std::optional<std::string> unsafe = UnsafeName(server)) {
    // Nothing of a hostile or broken answer is kept: a later GotoPatchUpdate finds nothing.
    Engine::Log::Error("[UpdateManager] The update answer names the unsafe file '{}'; refused", *unsafe);
    server_.reset();
    updateType_.reset();
    const std::string message = "Refused update answer: unsafe patch name '" + *unsafe + "'";
    Tell("OnError", [&](IUpdateListener& listener) { listener.OnError(message); });
    return;
  }
  updateType_ = static_cast<UpdateType>(type);
  server_ = std::move(server);
  if (*updateType_ == UpdateType::Patch) {
    Tell("OnFindPatchUpdate", [&](IUpdateListener& listener) {
      listener.OnFindPatchUpdate(server_->PatchInfo, server_->TotalPatchSize());
    });
    return;
  }
  Tell("OnVerifyStart", [](IUpdateListener& listener) { listener.OnVerifyStart(); });
  PatchIndex::Entries failing = Verify();
  if (failing.empty()) {
    Tell("OnVerifySuccess", [](IUpdateListener& listener) { listener.OnVerifySuccess(); });
    Tell("OnPassUpdate", [](IUpdateListener& listener) { listener.OnPassUpdate(); });
    return;
  }
  server_->SetPatches(std::move(failing));
  Tell("OnFindPatchUpdate", [&](IUpdateListener& listener) {
    listener.OnFindPatchUpdate(server_->PatchInfo, server_->TotalPatchSize());
  });
  Tell("OnVerifyFail", [](IUpdateListener& listener) { listener.OnVerifyFail(); });
}

PatchIndex::Entries UpdateManager::Verify() const {
  PatchIndex::Entries failing;
  const Res::ResManager* res = Res::ResManager::Ins();
  for (const auto& [name, patch] : local_.Patches()) {
    const std::optional<fs::path> file = res != nullptr ? res->ReqFile(name) : std::nullopt;
    bool sound = false;
    if (patch.NeedDelete()) {
      sound = !file.has_value();
    } else if (file) {
      const std::optional<std::string> digest = Security::MD5Util::GetMD5ForFile(*file);
      sound = digest && Security::MD5Util::EqualIgnoreCase(*digest, patch.MD5);
    }
    if (!sound) failing.emplace_back(name, patch);
  }
  return failing;
}

// --- The download chain ---

void UpdateManager::GotoPatchUpdate() {
  if (chain_ != nullptr) {
    Engine::Log::Warning("[UpdateManager] Patches are downloading already");
    return;
  }
  if (!server_ || !inited_) return;
  auto chain = std::make_unique<Chain>();
  if (updateType_ == UpdateType::NoUpdate) {
    chain->patches = server_->Patches();
  } else {
    for (const auto& [name, patch] : server_->Patches()) {
      const Patch* mine = local_.Find(name);
      if (mine == nullptr || patch.NeedDelete() || patch.Version > mine->Version)
        chain->patches.emplace_back(name, patch);
    }
  }
  chain->result = local_;
  if (server_->HasPatchVersion) chain->patchVersion = server_->PatchVersion;
  chain_ = std::move(chain);
  NextPatch();
}

void UpdateManager::NextPatch() {
  // Patches already settled (deletions, files staged before) follow each other at once; a
  // download goes on from its answer.
  while (chain_ != nullptr && chain_->next < chain_->patches.size()) {
    const auto& [name, patch] = chain_->patches[chain_->next];
    const int number = static_cast<int>(chain_->next) + 1;
    const int total = static_cast<int>(chain_->patches.size());
    const fs::path staged = Res::StagingFolder(Res::ResManager::FullDownloadDir()) / name;
    bool settled = patch.NeedDelete();
    if (!settled) {
      std::error_code error;
      if (fs::is_regular_file(staged, error)) {
        const std::optional<std::string> digest = Security::MD5Util::GetMD5ForFile(staged);
        settled = digest && Security::MD5Util::EqualIgnoreCase(*digest, patch.MD5);
      }
    }
    if (!settled) {
      Download(name, patch, number, total);
      return;
    }
    Tell("OnPatchDownloadProgress",
         [&](IUpdateListener& listener) { listener.OnPatchDownloadProgress(name, 1.0f, number, total); });
    if (chain_ == nullptr) return;
    chain_->result.Set(name, patch);
    (patch.NeedDelete() ? chain_->commit.remove : chain_->commit.place).push_back(name);
    ++chain_->next;
  }
  if (chain_ != nullptr) FinishChain();
}

void UpdateManager::Download(const std::string& name, const Patch& patch, int number, int total) {
  std::string url = ReplaceAll(server_->PatchBaseURL, "{0}", Engine::EscapeUrl(name));
  url = ReplaceAll(std::move(url), "{1}", std::to_string(patch.Version));
  if (!IsWebAddress(url)) {
    FailChain("Refused patch address: " + Engine::UrlForLog(url));
    return;
  }
  auto request = Engine::WebRequest::Get(url);
  request->SetStallTimeout(Settings().downloadStallSeconds);
  const Engine::Handle<UpdateManager> self(this);
  Http::HttpManager::Send(
      std::move(request),
      [self, name, patch](const std::optional<std::string>& error, Engine::WebRequest& www) {
        if (UpdateManager* manager = self.Get()) manager->OnDownloaded(name, patch, error, www.Bytes());
      },
      [self, name, number, total](float progress) {
        UpdateManager* manager = self.Get();
        // The manager's last report comes after the answer; the patch has had its 1 by then.
        if (manager == nullptr || manager->chain_ == nullptr ||
            manager->chain_->next + 1 != static_cast<std::size_t>(number))
          return;
        manager->Tell("OnPatchDownloadProgress", [&](IUpdateListener& listener) {
          listener.OnPatchDownloadProgress(name, progress, number, total);
        });
      },
      0.0f);
}

void UpdateManager::OnDownloaded(const std::string& name, const Patch& patch,
                                 const std::optional<std::string>& error,
                                 const std::vector<std::uint8_t>& bytes) {
  if (chain_ == nullptr) return;
  if (error) {
    FailChain(*error);
    return;
  }
  // Checked before it is kept anywhere the loader or a later chain could take it from.
  const std::string digest = Security::MD5Util::GetMD5(Security::ByteView(bytes.data(), bytes.size()));
  if (!Security::MD5Util::EqualIgnoreCase(digest, patch.MD5)) {
    FailChain("MD5 mismatch: " + name);
    return;
  }
  const fs::path staging = Res::StagingFolder(Res::ResManager::FullDownloadDir());
  std::error_code folderError;
  fs::create_directories(staging, folderError);
  const std::string_view contents(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!Engine::WriteFileAtomically(staging / name, contents, "[UpdateManager]")) {
    FailChain("Cannot store the patch " + name);
    return;
  }
  Res::NotifyPatchStep("staged " + name);
  const int number = static_cast<int>(chain_->next) + 1;
  const int total = static_cast<int>(chain_->patches.size());
  Tell("OnPatchDownloadProgress",
       [&](IUpdateListener& listener) { listener.OnPatchDownloadProgress(name, 1.0f, number, total); });
  if (chain_ == nullptr) return;
  chain_->result.Set(name, patch);
  chain_->commit.place.push_back(name);
  ++chain_->next;
  NextPatch();
}

void UpdateManager::FinishChain() {
  std::unique_ptr<Chain> chain = std::move(chain_);
  PatchIndex& result = chain->result;
  result.Version = versionCode_;
  result.PatchVersion = chain->patchVersion.value_or(local_.PatchVersion);
  const fs::path downloadDir = Res::ResManager::FullDownloadDir();
  const std::optional<std::string> indexText = EncodePatchIndex(result);
  bool placed = false;
  if (indexText) {
    std::error_code error;
    fs::create_directories(Res::StagingFolder(downloadDir), error);
    chain->commit.index = std::string(Res::PATCH_INDEX_NAME);
    placed = Engine::WriteFileAtomically(Res::StagingFolder(downloadDir) / std::string(Res::PATCH_INDEX_NAME),
                                         *indexText, "[UpdateManager]") &&
             Res::CommitStagedPatches(downloadDir, chain->commit);
  }
  if (Res::ResManager* res = Res::ResManager::Ins()) res->ReadDownloadDir();
  if (!placed) {
    Tell("OnPatchDownloadFail",
         [](IUpdateListener& listener) { listener.OnPatchDownloadFail("The patches cannot be placed"); });
    return;
  }
  local_ = std::move(result);
  Tell("OnPatchDownloadFinish", [](IUpdateListener& listener) { listener.OnPatchDownloadFinish(); });
  // The chain's own check: its NoUpdate answer verifies what was placed.
  SendCheck();
}

void UpdateManager::FailChain(const std::string& error) {
  // Files staged so far stay for the next chain, which reuses them once their digest checks out.
  chain_.reset();
  Tell("OnPatchDownloadFail", [&](IUpdateListener& listener) { listener.OnPatchDownloadFail(error); });
}

// --- The new package ---

void UpdateManager::GoToMainUpdate() {
  if (!mainPak_) return;
  const std::string& url = mainPak_->URL;
  if (!IsWebAddress(url)) {
    Engine::Log::Error("[UpdateManager] The new package's address {} is no web page; not opened",
                       Engine::UrlForLog(url));
    const std::string message = "Refused address: " + Engine::UrlForLog(url);
    Tell("OnError", [&](IUpdateListener& listener) { listener.OnError(message); });
    return;
  }
  if (!Engine::Application::OpenURL(url)) {
    const std::string message = "Cannot open " + Engine::UrlForLog(url);
    Tell("OnError", [&](IUpdateListener& listener) { listener.OnError(message); });
  }
}

}  // namespace TavPlugin::Update
