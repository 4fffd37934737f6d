#pragma once
// For the hot update's tests: an update server on 127.0.0.1 (the check and the patch files,
// with the faults a real one can have), a recording listener, and a fixture with its own data
// and resources folders whose runtime can be made again, as the next start of the app.

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/runtime.h"
#include "engine/testing/local_http_server.h"
#include "engine/testing/raw_file.h"
#include "engine/testing/temporary_folder.h"
#include "engine/web/web_request_pump.h"
#include "foundation/http/http_manager.h"
#include "foundation/json/json.h"
#include "foundation/resources/res_manager.h"
#include "foundation/security/cipher_keys.h"
#include "foundation/security/md5_util.h"
#include "services/update/i_update_listener.h"
#include "services/update/patch_index_file.h"
#include "services/update/update_manager.h"

namespace TavPlugin::Update::Testing {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

inline constexpr int kVersionCode = 7;

// How the server serves one patch file.
enum class Serve { Whole, Truncated, Stalled };

// The update server. Every member is guarded by mutex: handlers run on the server's thread.
struct UpdateServerState {
  std::mutex mutex;
  // Answers to the check in turn; the last one repeats.
  std::deque<std::string> checkAnswers;
  int checkStatus = 200;
  bool hangCheck = false;
  // The "P" field of every check, in order.
  std::vector<std::string> checks;
  std::map<std::string, std::string> files;
  std::map<std::string, Serve> serve;
  // Requests per patch name, as "name?v=version".
  std::vector<std::string> fetches;
  // Handlers holding an answer back go on once this is set.
  std::atomic<bool> released{false};

  void WaitUntilReleased() const {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!released && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(5ms);
  }
};

class UpdateServer : public Engine::Testing::LocalHttpServer {
 public:
  explicit UpdateServer(UpdateServerState& state)
      : LocalHttpServer([&state](httplib::Server& server, LocalHttpServer&) { AddRoutes(server, state); }) {}

 private:
  static void AddRoutes(httplib::Server& server, UpdateServerState& state) {
    server.Post("/check", [&state](const httplib::Request& request, httplib::Response& response) {
      std::string answer;
      bool hang = false;
      {
        std::lock_guard lock(state.mutex);
        state.checks.push_back(request.get_param_value("P"));
        if (!state.checkAnswers.empty()) answer = state.checkAnswers.front();
        if (state.checkAnswers.size() > 1) state.checkAnswers.pop_front();
        response.status = state.checkStatus;
        hang = state.hangCheck;
      }
      if (hang) state.WaitUntilReleased();
      response.set_content(answer, "application/json");
    });
    server.Get(R"(/patch/(.+))", [&state](const httplib::Request& request, httplib::Response& response) {
      const std::string name = request.matches[1];
      std::string body;
      Serve serve = Serve::Whole;
      {
        std::lock_guard lock(state.mutex);
        state.fetches.push_back(name + "?v=" + request.get_param_value("v"));
        const auto file = state.files.find(name);
        if (file == state.files.end()) {
          response.status = 404;
          return;
        }
        body = file->second;
        if (const auto how = state.serve.find(name); how != state.serve.end()) serve = how->second;
      }
      if (serve == Serve::Whole) {
        response.set_content(body, "application/octet-stream");
        return;
      }
      // Announces more than it sends: the first half, then a close or a silence.
      response.set_content_provider(
          body.size() + 64, "application/octet-stream",
          [&state, body, serve](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset == 0) return sink.write(body.data(), body.size() / 2);
            if (serve == Serve::Stalled) state.WaitUntilReleased();
            return false;
          });
    });
  }
};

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

struct AnswerPatch {
  std::string name;
  int version;
  std::string md5;
  float size = 1;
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
    StartApp();
  }
  ~UpdateTest() override {
    state_.released = true;
    app_.reset();
    UpdateManager::SetSettings({});
    Security::CipherKeys::ClearDefaultKeys();
    Engine::Application::SetPersistentDataPath({});
  }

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

  // An answer to the check; patchVersion -1 leaves "PatchVersion" out.
  std::string Answer(int type, int patchVersion, const std::vector<AnswerPatch>& patches,
                     std::string info = "news") const {
    using namespace Data::Json;
    auto p = MakeToken<JObject>();
    p->Set("Type", type);
    p->Set("Version", kVersionCode);
    if (patchVersion >= 0) p->Set("PatchVersion", patchVersion);
    p->Set("Info", info);
    p->Set("URL", server_.Url("/patch/{0}?v={1}"));
    auto list = MakeToken<JObject>();
    for (const AnswerPatch& patch : patches) {
      auto entry = MakeToken<JObject>();
      entry->Set("Version", patch.version);
      entry->Set("Size", patch.size);
      entry->Set("MD5", patch.md5);
      list->Set(patch.name, entry);
    }
    p->Set("Patches", list);
    auto answer = MakeToken<JObject>();
    answer->Set("P", p);
    return answer->ToString();
  }
  void ScriptChecks(std::vector<std::string> answers) {
    std::lock_guard lock(state_.mutex);
    state_.checkAnswers.assign(answers.begin(), answers.end());
  }
  // Serves the file and answers for it with its digest.
  AnswerPatch Offer(const std::string& name, int version, const std::string& contents,
                    Serve serve = Serve::Whole) {
    std::lock_guard lock(state_.mutex);
    state_.files[name] = contents;
    state_.serve[name] = serve;
    return {name, version, Security::MD5Util::GetMD5(contents), static_cast<float>(contents.size())};
  }
  std::vector<std::string> Fetches() {
    std::lock_guard lock(state_.mutex);
    return state_.fetches;
  }
  std::vector<std::string> Checks() {
    std::lock_guard lock(state_.mutex);
    return state_.checks;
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
    Manager().CheckUpdate(server_.Url("/check"), std::move(custom), listener_);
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
  UpdateServerState state_;
  UpdateServer server_{state_};
  std::unique_ptr<App> app_;
  std::shared_ptr<RecordingListener> listener_;
};

}  // namespace TavPlugin::Update::Testing
