#pragma once
// For the hot update's tests: the game-service stand-in as the update server (the check and the
// patch files, with the faults a real one can have), a recording listener, and a fixture with
// its own data and resources folders whose runtime can be made again, as the next start of the
// app.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/runtime.h"
#include "engine/testing/raw_file.h"
#include "engine/testing/temporary_folder.h"
#include "engine/web/web_request_pump.h"
#include "engine/web/web_url.h"
#include "foundation/http/http_manager.h"
#include "foundation/json/json.h"
#include "foundation/resources/res_manager.h"
#include "foundation/security/cipher_keys.h"
#include "foundation/security/md5_util.h"
#include "services/testing/stand_in.h"
#include "services/update/i_update_listener.h"
#include "services/update/patch_index_file.h"
#include "services/update/update_manager.h"

namespace TavPlugin::Update::Testing {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

inline constexpr int kVersionCode = 7;

// How the stand-in serves one patch file: whole, with other bytes than the check announced, cut
// short under its full length, or not at all (held until the stand-in stops).
enum class Serve { Whole, WrongDigest, Truncated, Stalled };

// What the listener heard, progress apart; each entry as "Name arguments".
class RecordingListener final : public IUpdateListener {
 public:
  struct Progress {
    std::string name;
    float progress;
    int current;
    int total;
  };

  void OnPassUpdate() override { events.push_back("PassUpdate"); }
  void OnFindMainUpdate(const std::string& info) override { events.push_back("FindMainUpdate " + info); }
  void OnFindPatchUpdate(const std::string& info, float size) override {
    events.push_back("FindPatchUpdate " + info + " " + std::to_string(static_cast<int>(size)));
    if (onFindPatch) onFindPatch();
  }
  void OnPatchDownloadProgress(const std::string& name, float progress, int current, int total) override {
    progress_.push_back({name, progress, current, total});
    if (onProgress) onProgress();
  }
  void OnPatchDownloadFail(const std::string& error) override { events.push_back("DownloadFail " + error); }
  void OnPatchDownloadFinish() override { events.push_back("DownloadFinish"); }
  void OnVerifyStart() override { events.push_back("VerifyStart"); }
  void OnVerifyFail() override { events.push_back("VerifyFail"); }
  void OnVerifySuccess() override { events.push_back("VerifySuccess"); }
  void OnError(const std::string& error) override { events.push_back("Error " + error); }

  bool Heard(const std::string& event) const {
    for (const std::string& heard : events) {
      if (heard.rfind(event, 0) == 0) return true;
    }
    return false;
  }
  const std::vector<Progress>& ProgressReports() const { return progress_; }

  std::vector<std::string> events;
  std::function<void()> onFindPatch;
  std::function<void()> onProgress;

 private:
  std::vector<Progress> progress_;
};

// A patch the check announces; without md5 the stand-in states its file's digest and size.
struct AnswerPatch {
  std::string name;
  int version;
  std::optional<std::string> md5;
};

// Every file below the folder, by its path relative to it, with its bytes.
inline std::map<std::string, std::string> ReadTree(const fs::path& folder) {
  std::map<std::string, std::string> tree;
  std::error_code error;
  if (!fs::exists(folder, error)) return tree;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file())
      tree[fs::relative(entry.path(), folder).string()] = Engine::Testing::RawFile(entry.path());
  }
  return tree;
}

class UpdateTest : public testing::Test {
 public:
  UpdateTest() {
    Engine::Application::SetPersistentDataPath(data_.Path());
    Security::CipherKeys::SetDefaultKeys("DESKey", {"tstKey#8", "tstIv-08"});
    UpdateManager::SetSettings({});
    fs::create_directories(root_ / "patch");
    script_ = Data::Json::MakeToken<Data::Json::JObject>();
    StartApp();
  }
  ~UpdateTest() override {
    app_.reset();
    server_.Stop();
    UpdateManager::SetSettings({});
    Security::CipherKeys::ClearDefaultKeys();
    Engine::Application::SetPersistentDataPath({});
  }
  void SetUp() override { ASSERT_TRUE(server_.Start()) << server_.Problem(); }

  // A new runtime on the same folders: what the next start of the app finds.
  void StartApp() {
    app_.reset();
    app_ = std::make_unique<App>();
    listener_ = std::make_shared<RecordingListener>();
  }

  UpdateManager& Manager() { return *UpdateManager::Ins(); }
  Res::ResManager& Loader() { return *Res::ResManager::Ins(); }
  fs::path DownloadDir() const { return Res::ResManager::FullDownloadDir(); }
  std::map<std::string, std::string> DataTree() const { return ReadTree(data_.Path()); }

  // What the check answers from now on (the stand-in's update.json): Type 2 turns into 0 for a
  // client at patchVersion already. patchVersion -1 leaves "PatchVersion" out; url empty means
  // the stand-in's own patch address.
  void Publish(int type, int patchVersion, const std::vector<AnswerPatch>& patches, std::string info = "news",
               std::optional<std::string> url = std::nullopt) const {
    using namespace Data::Json;
    auto p = MakeToken<JObject>();
    p->Set("Type", type);
    p->Set("Version", kVersionCode);
    if (patchVersion >= 0) p->Set("PatchVersion", patchVersion);
    p->Set("Info", info);
    if (url) p->Set("URL", *url);
    auto list = MakeToken<JObject>();
    for (const AnswerPatch& patch : patches) {
      auto entry = MakeToken<JObject>();
      entry->Set("Version", patch.version);
      if (patch.md5) {
        entry->Set("MD5", *patch.md5);
        entry->Set("Size", 1);
      }
      list->Set(patch.name, entry);
    }
    p->Set("Patches", list);
    Engine::Testing::WriteRawFile(root_ / "update.json", p->ToString());
  }
  // The check's scripted behaviour (behaviours.h), "{}" for the route's own answer.
  void ScriptCheck(std::string_view entry) {
    script_->Set("/api/update/check", Data::Json::JObject::Parse(entry));
    ASSERT_TRUE(server_.Script(script_->ToString()));
  }
  // Serves the file; the check announces it with its digest.
  AnswerPatch Offer(const std::string& name, int version, const std::string& contents,
                    Serve serve = Serve::Whole) {
    Engine::Testing::WriteRawFile(root_ / "patch" / name, contents);
    const char* behaviour = serve == Serve::WrongDigest ? R"({"wrongDigest": true})"
                            : serve == Serve::Truncated ? R"({"truncated": true})"
                            : serve == Serve::Stalled   ? R"({"hang": true})"
                                                        : "{}";
    script_->Set("/patch/" + Engine::EscapeUrl(name), Data::Json::JObject::Parse(behaviour));
    EXPECT_TRUE(server_.Script(script_->ToString()));
    return {name, version, std::nullopt};
  }
  // Every patch request so far, as "<name>?v=<version>".
  std::vector<std::string> Fetches() const {
    std::vector<std::string> fetches;
    const Data::Json::JArrayPtr list = server_.State()->Get("patchFetches")->OptArray();
    for (int i = 0; i < list->Count(); ++i)
      fetches.push_back((*list)[i]->OptString());
    return fetches;
  }
  // The "P" of every check so far.
  std::vector<Data::Json::JObjectPtr> Checks() const {
    std::vector<Data::Json::JObjectPtr> checks;
    const Data::Json::JArrayPtr list = server_.State()->Get("updateChecks")->OptArray();
    for (int i = 0; i < list->Count(); ++i)
      checks.push_back((*list)[i]->OptObject());
    return checks;
  }

  // Places files with an index of this build at the level given, as an earlier chain would.
  void Install(int patchVersion, const std::map<std::string, std::pair<int, std::string>>& files) {
    fs::create_directories(DownloadDir());
    PatchIndex index;
    index.Version = kVersionCode;
    index.PatchVersion = patchVersion;
    for (const auto& [name, file] : files) {
      Engine::Testing::WriteRawFile(DownloadDir() / name, file.second);
      index.Set(name,
                {file.first, static_cast<float>(file.second.size()), Security::MD5Util::GetMD5(file.second)});
    }
    Engine::Testing::WriteRawFile(DownloadDir() / ".patchIndex", *EncodePatchIndex(index));
    Loader().ReadDownloadDir();
  }

  void Check(Data::Json::JObjectPtr custom = nullptr) {
    Manager().CheckUpdate(server_.Url("/api/update/check"), std::move(custom), listener_);
  }
  // Runs frames until the condition holds, letting transfers move meanwhile.
  bool RunUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      app_->pump.Wait(2ms);
      app_->runtime.Step(0.02f);
    }
    return true;
  }
  bool RunUntilHeard(const std::string& event) {
    return RunUntil([&] { return listener_->Heard(event); });
  }
  // Until every request sent has been answered.
  bool RunUntilQuiet() {
    return RunUntil([] {
      const Http::HttpManager* http = Http::HttpManager::Instance();
      return http == nullptr || http->PendingCount() == 0;
    });
  }

  struct App {
    App() {
      Http::HttpManager::SetPump(&pump);
      runtime.AddSystem(Engine::FramePhase::Web, [this] { pump.Pump(); });
    }
    ~App() { Http::HttpManager::SetPump(nullptr); }
    Engine::WebRequestPump pump;  // outlives the runtime, which may answer requests on its way out
    Engine::Runtime runtime;
  };

  Engine::Testing::TemporaryFolder data_{"update-data"};
  Engine::TestResourceFolder resources_;
  // The stand-in's --root: update.json and the patch/ folder.
  Engine::Testing::TemporaryFolder root_{"update-server"};
  Data::Json::JObjectPtr script_;
  GameClient::Services::Testing::StandIn server_{{{}, {}, root_.Path()}};
  std::unique_ptr<App> app_;
  std::shared_ptr<RecordingListener> listener_;
};

}  // namespace TavPlugin::Update::Testing
