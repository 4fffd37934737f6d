/*
 * Passes the game's advert requests to the native module and applies the rules for interstitials
 * and house adverts. Native calls and rules look up their modules through the Host functions at
 * the time of the call, so no pointer to them is held. LevelPassInter and OnGamePauseInterAds both
 * end in PlayInter, which resets the counters in the game module and goes on to ShowInter. The
 * house-advert calls need TV mode and a client made by Ready; ShowRuvoAd then leads, directly or
 * after a fetch, to OpenDialog. Init and Destroy pair up around the resume handler.
 */
#include "services/ads/ads_module.h"

#include <memory>
#include <utility>

#include "client/client.h"
#include "client/client_config.h"
#include "client/client_ui.h"
#include "client/game_module.h"
#include "client/stat_event.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "foundation/localization/localized_util.h"
#include "foundation/util/s_utility.h"
#include "foundation/util/utility.h"
#include "services/ads/ad_show_time.h"
#include "services/ads/advert_corners.h"
#include "services/ads/house_advert_settings.h"
#include "services/native/native_module.h"

namespace GameClient {
namespace {

using TavLocalization::LocalizedUtil;

// The functions capture nothing and ask for the client each time they run, so a copy of the host
// stays usable after the module is gone. PlayVideo's finish answer relies on this.
AdsModule::Host ClientHost() {
  AdsModule::Host host;
  host.native = []() -> NativeModule* {
    const Client* client = Client::Ins();
    return client != nullptr ? client->Native() : nullptr;
  };
  host.game = []() -> GameModule* {
    const Client* client = Client::Ins();
    return client != nullptr ? client->Game() : nullptr;
  };
  host.config = []() -> const ClientConfig* {
    const Client* client = Client::Ins();
    return client != nullptr ? &client->Config() : nullptr;
  };
  return host;
}

// Only a JSON true counts. A null answer, a missing "Status", or one of another type, such as the
// number 1, reads as false.
bool StatusIsTrue(const AdsModule::JObjectPtr& answer) {
  if (!answer) return false;
  const auto* status = answer->Find("Status");
  return status != nullptr && status->IsBool() && status->AsBool();
}

// PlayNum 0 and the last interstitial now.
void ResetInterCounters(const AdsModule::Host& host) {
  GameModule* game = host.game ? host.game() : nullptr;
  if (game == nullptr) return;
  game->SetPlayNum(0);
  game->SetLastShowInterAdsTime(SUtility::Stamp_NowDateTime());
}

// One dialog shared by every AdsModule, made at first use, so it can be registered before or after
// a module is built. It is empty until then.
AdsModule::HouseAdvertDialog& Dialog() {
  static AdsModule::HouseAdvertDialog dialog;
  return dialog;
}

}  // namespace

AdsModule::AdsModule() : AdsModule(ClientHost()) {}

// Any of the three functions may be empty: each use tests the function before calling it and
// treats an empty one like a null answer.
AdsModule::AdsModule(Host host) : host_(std::move(host)) {}

// --- BaseModule ---

void AdsModule::Init(const JsonLiteDB& /*db*/, const JObjectPtr& /*json*/, std::function<void()> cb) {
  if (Utility* utility = Utility::Ins()) {
    // The handler holds a bare this, so Destroy must run before the module goes away. exitTime is
    // a reference, so the zero written by OnGamePauseInterAds reaches the caller's stamp.
    utility->SetResumeHandler([this](std::int64_t& exitTime) { OnGamePauseInterAds(exitTime); });
    resumeHandlerSet_ = true;
  } else {
    Engine::Log::Warning("[AdModule] no timer utility: no interstitial on return from a pause");
  }
  // The advert set-up may take the native side a while; the start-up does not wait for it.
  if (cb) cb();
  if (NativeModule* native = Native("InitAds")) native->InitAds();
}

void AdsModule::Destroy() {
  // Only a module that set the handler clears it, so a Destroy without Init, or a second one,
  // leaves the utility's handler alone.
  if (!resumeHandlerSet_) return;
  resumeHandlerSet_ = false;
  if (Utility* utility = Utility::Ins()) utility->SetResumeHandler({});
}

// --- Native calls ---

NativeModule* AdsModule::Native(const char* operation) const {
  // The missing module is logged here, so callers only test for null. The operation name serves
  // the log line alone.
  NativeModule* native = host_.native ? host_.native() : nullptr;
  if (native == nullptr) Engine::Log::Warning("[AdModule] no native module: {} skipped", operation);
  return native;
}

void AdsModule::ShowBanner(const std::string& placement) {
  if (NativeModule* native = Native("ShowBanner")) native->ShowBannerAds(placement);
}

void AdsModule::HideBanner() {
  if (NativeModule* native = Native("HideBanner")) native->HideBannerAds();
}

void AdsModule::ShowPlaced(const char* kind, const Engine::RectTransform* rect, const Engine::Camera* camera,
                           const std::string& placement) {
  // The rect is tested before the native module, so a null one is reported even when there is no
  // native side.
  if (rect == nullptr) {
    Engine::Log::Error("[AdModule]:Show{} Rect is NULL", kind);
    return;
  }
  NativeModule* native = Native(kind);
  if (native == nullptr) return;
  const std::string corners = AdvertCornerText(*rect, camera);
  // A view compares the text; comparing the char pointers themselves would compare addresses.
  const std::string_view which(kind);
  if (which == "Native") {
    native->ShowNativeAds(placement, corners);
  } else if (which == "Float") {
    native->ShowFloatAds(placement, corners);
  } else {
    // Every kind other than "Native" and "Float" lands here, so a new kind needs a branch of its
    // own above.
    native->ShowBoxAds(placement, corners);
  }
}

void AdsModule::ShowNative(const Engine::RectTransform* rect, const Engine::Camera* mainCamera,
                           const std::string& placement) {
  ShowPlaced("Native", rect, mainCamera, placement);
}
void AdsModule::ShowFloat(const Engine::RectTransform* rect, const Engine::Camera* mainCamera,
                          const std::string& placement) {
  ShowPlaced("Float", rect, mainCamera, placement);
}
void AdsModule::ShowBox(const Engine::RectTransform* rect, const Engine::Camera* mainCamera,
                        const std::string& placement) {
  ShowPlaced("Box", rect, mainCamera, placement);
}

void AdsModule::HideNative() {
  if (NativeModule* native = Native("HideNative")) native->HideNativeAds();
}
void AdsModule::HideFloat() {
  if (NativeModule* native = Native("HideFloat")) native->HideFloatAds();
}
void AdsModule::HideBox() {
  if (NativeModule* native = Native("HideBox")) native->HideBoxAds();
}

void AdsModule::ShowInter(const std::string& placement, Answer start, Answer finish) {
  // Without a native module neither start nor finish runs, so a caller must not count on an
  // answer. ShowVideo behaves the same way.
  if (NativeModule* native = Native("ShowInter"))
    native->ShowInterAds(placement, std::move(start), std::move(finish));
}

void AdsModule::ShowVideo(const std::string& placement, Answer start, Answer finish) {
  if (NativeModule* native = Native("ShowVideo"))
    native->ShowVideoAds(placement, std::move(start), std::move(finish));
}

bool AdsModule::IsVideoReady(const std::string& placement) {
  NativeModule* native = Native("IsVideoReady");
  // No native module reads as not ready, so PlayVideo then stops at its first toast.
  return native != nullptr && native->IsVideoAdsReady(placement);
}

// --- The game's advert calls ---

void AdsModule::PlayVideo(std::function<void()> finishCb, const std::string& placement,
                          std::function<void()> startCb) {
  if (!IsVideoReady("")) {
    ClientUi::Tip(LocalizedUtil::T("UTILITY_ADSSHOWVIDEO_2"));
    return;
  }
  ShowVideo(
      placement,
      [startCb = std::move(startCb)](const JObjectPtr&) {
        if (startCb) startCb();
      },
      // The host, not this module: the answer may come after the client that made it is gone.
      // A repeated finish answer finds its id already answered (NativeDelegate) and pays
      // nothing more.
      [host = host_, finishCb = std::move(finishCb)](const JObjectPtr& answer) {
        if (!StatusIsTrue(answer)) {
          ClientUi::Tip(LocalizedUtil::T("UTILITY_ADSSHOWVIDEO_1"));
          return;
        }
        if (finishCb) finishCb();
        // The config is looked up when the answer arrives, after the caller has paid. If the
        // client is gone by then, only the counter reset is lost.
        const ClientConfig* config = host.config ? host.config() : nullptr;
        if (config != nullptr && config->Reward_IS_Switch == 1) ResetInterCounters(host);
      });
}

void AdsModule::PlayInter(const std::string& placement, std::function<void()> startCb,
                          std::function<void()> finishCb) {
  // The counters restart at the request, not at an answer, so the interval tested in
  // LevelPassInter runs from the moment of asking.
  ResetInterCounters(host_);
  ShowInter(
      placement,
      [startCb = std::move(startCb)](const JObjectPtr&) {
        if (startCb) startCb();
      },
      [finishCb = std::move(finishCb)](const JObjectPtr&) {
        if (finishCb) finishCb();
      });
}

// --- Rules ---

void AdsModule::LevelPassInter(int playNum, const std::string& pageName) {
  GameModule* game = host_.game ? host_.game() : nullptr;
  const ClientConfig* config = host_.config ? host_.config() : nullptr;
  if (game == nullptr || config == nullptr || game->IsNewPlayer()) return;
  const std::int64_t since = SUtility::Stamp_NowDateTime() - game->LastShowInterAdsTime();
  // Both counts must fall short to hold the advert back. With is_level 3 and is_time 60, 1 play
  // after 30 seconds returns, while 3 plays after 30 seconds or 1 play after 60 go on.
  if (playNum < config->is_level && since < config->is_time) return;
  PlayInter("", {}, {});
  // The events record that the rule fired: they are sent even when no native module was there to
  // show anything.
  StatEvent::AdIsLevelPlay.Trigger({"Ad_Is_Level_Play", 1});
  StatEvent::AdIsPlay.Trigger({pageName, 1});
}

void AdsModule::OnGamePauseInterAds(std::int64_t& exitTime) {
  if (exitTime == 0) return;
  GameModule* game = host_.game ? host_.game() : nullptr;
  const ClientConfig* config = host_.config ? host_.config() : nullptr;
  const std::int64_t away = SUtility::Stamp_NowDateTime() - exitTime;
  // The limit itself counts: with is_sleep_time 30, 30 seconds away shows the advert and 29 does
  // not.
  if (game != nullptr && config != nullptr && away >= config->is_sleep_time && !game->IsNewPlayer()) {
    StatEvent::AdIsResumePlay.Trigger({"AdIsResumePlay", 1});
    StatEvent::AdIsPlay.Trigger({"OnApplicationPause", 1});
    Engine::Log::Warning("弹出插屏广告");
    PlayInter("", {}, {});
  }
  // Cleared whether or not an advert was due, so one pause is judged once; a further call with the
  // same stamp returns at the test for 0.
  exitTime = 0;
}

// --- House adverts ---

void AdsModule::SetHouseAdvertDialog(HouseAdvertDialog dialog) {
  // An empty function unregisters the dialog, and OpenDialog then answers false.
  Dialog() = std::move(dialog);
}

AdsModule::HouseAdvertLinks AdsModule::DefaultHouseAdvertLinks() {
  HouseAdvertLinks links;
  links.isTVMode = [] {
    const Client* client = Client::Ins();
    return client != nullptr && client->Config().TVMode;
  };
  links.makeHost = [] {
    auto host = std::make_shared<Services::HouseAdvertHost>();
    host->appId = [] {
      const Client* client = Client::Ins();
      return client != nullptr ? client->Config().RuvoAppID : std::string();
    };
    host->deviceId = [] {
      const Client* client = Client::Ins();
      return client != nullptr && client->Native() != nullptr ? client->Native()->GetDeviceID()
                                                              : std::string();
    };
    host->toast = [](const std::string& text) { ClientUi::Tip(text); };
    host->adHideTime = []() -> TavPlugin::Data::Json::JArrayPtr {
      const Client* client = Client::Ins();
      // With no client the window is null, which MayShow reads as nothing hidden.
      return client != nullptr ? client->Config().AdHideTime : nullptr;
    };
    // The same weekly hiding window as the native adverts' (a malformed one means "may show").
    host->showTimeAllows = [](const TavPlugin::Data::Json::JArrayPtr& window) {
      return AdShowTime::MayShow(window);
    };
    // The directory and the picture limit are read once, when makeHost runs. The app id, device id
    // and hiding window are looked up again at each call.
    host->persistentDir = Engine::Application::PersistentDataPath();
    host->maxPictureBytes = Services::HouseAdvertSettings::Load().maxPictureBytes;
    return std::shared_ptr<const Services::HouseAdvertHost>(std::move(host));
  };
  return links;
}

bool AdsModule::TVMode() const {
  // An empty link counts as not being in TV mode, which switches the house-advert calls off.
  return links_.isTVMode && links_.isTVMode();
}

void AdsModule::Ready() {
  // A second Ready keeps the existing client and the record it holds.
  if (!TVMode() || ruvoAds_ != nullptr) return;
  ruvoAds_ = std::make_unique<Services::RuvoAds>(
      links_.makeHost ? links_.makeHost() : std::make_shared<Services::HouseAdvertHost>());
  ruvoAds_->Init();
}

bool AdsModule::IsRuvoAdReady() const {
  return TVMode() && ruvoAds_ != nullptr && ruvoAds_->IsShow();
}

std::shared_ptr<Services::RuvoAdInfo> AdsModule::RuvoAdInfo() const {
  return TVMode() && ruvoAds_ != nullptr ? ruvoAds_->AdInfo() : nullptr;
}

void AdsModule::ShowRuvoAd(OnReward onReward) {
  if (!TVMode() || ruvoAds_ == nullptr) return;
  // A record that has already been rewarded is not offered again; it falls through to the fetch
  // below.
  if (auto held = ruvoAds_->AdInfo(); held != nullptr && !held->IsRewarded) {
    OpenDialog(held, std::move(onReward));
    return;
  }
  ClientUi::ShowWait();
  // The lambda is mutable so that the handler can be moved on into OpenDialog; from a const
  // capture it would be copied.
  ruvoAds_->GetAd([this, onReward = std::move(onReward)](bool ok, std::shared_ptr<Services::RuvoAdInfo> ad,
                                                         const std::string& error) mutable {
    // Hidden before the outcome is looked at, so failure and success both end the wait started
    // above.
    ClientUi::HideWait();
    if (!ok) {
      ClientUi::Tip(error);
      if (onReward) onReward(false);
      return;
    }
    OpenDialog(ad, std::move(onReward));
  });
}

void AdsModule::OpenDialog(const std::shared_ptr<Services::RuvoAdInfo>& ad, OnReward onReward) {
  // The caller waits for its reward answer: a dialog that cannot open must still give one.
  if (!Dialog()) {
    Engine::Log::Warning("[AdsModule] no house-advert dialog to open");
    if (onReward) onReward(false);
    return;
  }
  // The handler is shared because the dialog receives a function that uses it, while this method
  // must still be able to answer false if the dialog refuses. A refusing dialog leaves its copy
  // uncalled, so the caller hears one answer.
  auto handler = std::make_shared<OnReward>(std::move(onReward));
  if (!Dialog()(ad, [handler](bool rewarded) {
        if (*handler) (*handler)(rewarded);
      })) {
    if (*handler) (*handler)(false);
  }
}

void AdsModule::CloseRuvoAd() {
  // No callback is given: nobody waits for this fetch, and its record is there for the next
  // ShowRuvoAd to find.
  if (TVMode() && ruvoAds_ != nullptr) ruvoAds_->GetAd(nullptr);
}

}  // namespace GameClient
