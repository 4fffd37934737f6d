#pragma once
// UpdateManager: asks the update server whether this build is current, and either points the
// player to a new package or brings the resource patches in the download folder up to date; the
// loader (res_manager.h) then prefers them. Everything it finds goes to one IUpdateListener.
//
//   UpdateManager* update = UpdateManager::Ins();
//   update->Init(versionCode);                        // before the client starts
//   update->CheckUpdate(checkUrl, custom, listener);  // the menu, later
//   // listener->OnFindPatchUpdate(...) -> update->GotoPatchUpdate();
//
// How files are placed:
// - A chain downloads into the staging folder and checks each file's MD5 there before it counts;
//   a wrong or short file ends the chain with OnPatchDownloadFail and nothing is placed. Only
//   once every patch is staged are they committed with the new index as one step
//   (patch_commit.h), so a run stopped at any point leaves the old set or the new one. Staged
//   files whose digest still checks out are not fetched again by the next chain.
// - An answer naming a patch that is no patch name (leaves the folder, absolute, "..", empty,
//   the index's own name) is refused whole with OnError: nothing is written or deleted.
// - Without a local index of this build (none, another build's, or one that does not read)
//   every downloaded file is deleted at Init: nothing vouches for them.
// - A check asked for while a chain runs is ignored (the chain's own closing check verifies
//   what it fetched). A repair answer without "PatchVersion" keeps the local level.
// - The check ends after UpdateSettings::checkTimeOutSeconds ("TimeOut"); a download once no
//   byte has come for downloadStallSeconds (update_settings.h). A new package's page is opened only for an
//   http or https address, through Engine::Application::OpenURL.
//
// A component on "UpdateManager(AUTO)", made on first use and kept across scene loads. Main
// thread only; requests go through the HttpManager.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "foundation/json/json.h"
#include "services/update/i_update_listener.h"
#include "services/update/main_pak_index.h"
#include "services/update/patch_index.h"
#include "services/update/update_settings.h"
#include "services/update/update_type.h"

namespace TavPlugin::Update {

class UpdateManager final : public Engine::Behaviour {
 public:
  // The manager, made when there is none; null without a current runtime.
  static UpdateManager* Ins();

  // The time-outs of the requests sent from now on: those given (tests shorten them), or with
  // nothing given those of the settings resource, read when next needed.
  static void SetSettings(std::optional<UpdateSettings> settings);
  static UpdateSettings Settings();

  // Stores the build's version code and loads the local index (wiping the folder without one).
  void Init(int versionCode);
  // Stores the three and sends the check; ignored while a chain runs. custom's members are sent
  // beside "version" and "patchVersion", replacing them by name. A null listener hears nothing.
  void CheckUpdate(std::string checkUrl, Data::Json::JObjectPtr customData,
                   std::shared_ptr<IUpdateListener> listener);
  // Fetches what the last answer found; nothing without one, or while a chain runs.
  void GotoPatchUpdate();
  // Opens the new package's page of the last answer; nothing without such an answer.
  void GoToMainUpdate();
  // The local level; -1 before Init and while the local index is a new empty one (the check
  // still sends 0 then).
  int PatchVersionCode() const;

  // --- Queries ---
  int VersionCode() const { return versionCode_; }
  const PatchIndex& LocalIndex() const { return local_; }
  bool ChainRunning() const { return chain_ != nullptr; }

  UpdateManager() = default;
  UpdateManager(const UpdateManager&) = delete;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Chain;

  void SendCheck();
  void OnCheckAnswer(const std::optional<std::string>& error, const std::string& text);
  // The entries of the local index that are not as it says.
  PatchIndex::Entries Verify() const;
  void NextPatch();
  void Download(const std::string& name, const Patch& patch, int number, int total);
  void OnDownloaded(const std::string& name, const Patch& patch, const std::optional<std::string>& error,
                    const std::vector<std::uint8_t>& bytes);
  void FinishChain();
  void FailChain(const std::string& error);
  template <typename F>
  void Tell(const char* what, F&& call);

  bool inited_ = false;
  int versionCode_ = 0;
  std::string checkUpdateUrl_;
  Data::Json::JObjectPtr customData_;
  std::shared_ptr<IUpdateListener> listener_;
  std::optional<MainPakIndex> mainPak_;
  std::optional<PatchIndex> server_;
  PatchIndex local_;
  std::optional<UpdateType> updateType_;
  std::unique_ptr<Chain> chain_;
};

}  // namespace TavPlugin::Update
