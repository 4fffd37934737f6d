#pragma once
// AdsModule: the game's advert service. The native side shows every kind of advert (rewarded
// videos, interstitials, the banner, and native, float and box adverts placed over a rectangle
// of the screen); this module decides when an interstitial is due: after is_level plays or
// is_time seconds since the last one, at the end of a play (LevelPassInter), and when the app
// comes back after at least is_sleep_time seconds away (OnGamePauseInterAds). New players get
// none. The counters (plays since the last interstitial, its time stamp) live in the game
// module; every interstitial resets them, and so does a watched video when Reward_IS_Switch is 1.
// It keeps no save section.
//
// In TV mode it also owns, from Ready on, the publisher's house-advert client and fetches the
// first record; the house-advert dialog (a screen, above this layer, registered with
// SetHouseAdvertDialog) shows it and calls CloseRuvoAd when it closes, which fetches the next.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/base_module.h"
#include "foundation/json/j_object.h"
#include "services/ads/house_advert_host.h"
#include "services/ads/ruvo_ads.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace GameClient {

class ClientConfig;
class GameModule;
class NativeModule;

class AdsModule final : public BaseModule {
 public:
  // What the module asks of the rest of the client; each answers null when it has none (the
  // call is then logged and skipped, a rule reads the player as new and shows nothing).
  struct Host {
    std::function<NativeModule*()> native;
    std::function<GameModule*()> game;
    std::function<const ClientConfig*()> config;
  };
  // The native side's answer to a start or finish; null when it was no JSON object.
  using Answer = std::function<void(const JObjectPtr& answer)>;
  using OnReward = std::function<void(bool rewarded)>;
  // Opens the house-advert dialog on the record this module holds, with the caller's reward
  // handler; answers false when it opened nothing (no record), and then leaves onReward alone.
  using HouseAdvertDialog =
      std::function<bool(const std::shared_ptr<Services::RuvoAdInfo>& ad, OnReward onReward)>;
  struct HouseAdvertLinks {
    std::function<bool()> isTVMode;
    // Made at Ready; by default from the client config, the native side and the shipped settings.
    std::function<std::shared_ptr<const Services::HouseAdvertHost>()> makeHost;
  };

  // The running client's modules and config.
  AdsModule();
  explicit AdsModule(Host host);

  // --- BaseModule ---
  // Calls cb first, then the native advert set-up; takes the timer utility's resume handler for
  // the return-from-pause rule.
  void Init(const JsonLiteDB& db, const JObjectPtr& json, std::function<void()> cb) override;
  // In TV mode the house-advert client starts here and fetches its first record.
  void Ready() override;
  // Gives the resume handler back.
  void Destroy() override;
  std::string ToJsonKey() const override { return {}; }
  JObjectPtr ToJsonValue() const override { return nullptr; }

  // --- Native calls (placement texts go as they are; the game passes "") ---
  void ShowBanner(const std::string& placement);
  void HideBanner();
  // A null rect logs "[AdModule]:ShowNative Rect is NULL" (Float, Box) and calls nothing; else
  // the native side gets the placement and the rect's corner text (see advert_corners.h).
  void ShowNative(const Engine::RectTransform* rect, const Engine::Camera* mainCamera,
                  const std::string& placement);
  void ShowFloat(const Engine::RectTransform* rect, const Engine::Camera* mainCamera,
                 const std::string& placement);
  void ShowBox(const Engine::RectTransform* rect, const Engine::Camera* mainCamera,
               const std::string& placement);
  void HideNative();
  void HideFloat();
  void HideBox();
  // The answers are handed on unexamined.
  void ShowInter(const std::string& placement, Answer start, Answer finish);
  void ShowVideo(const std::string& placement, Answer start, Answer finish);
  bool IsVideoReady(const std::string& placement);

  // --- The game's advert calls ---
  // The rewarded video: without a ready video the toast "UTILITY_ADSSHOWVIDEO_2" and nothing
  // else; else the video, startCb on its start, and on a finish answer whose "Status" is true
  // finishCb (the caller pays) and, with Reward_IS_Switch 1, the interstitial counters reset.
  // Any other finish (false, missing, not JSON) shows the toast "UTILITY_ADSSHOWVIDEO_1" and
  // pays nothing; a repeated finish answer pays nothing more.
  void PlayVideo(std::function<void()> finishCb, const std::string& placement, std::function<void()> startCb);
  // The interstitial: resets the counters (even when the native side shows nothing), then shows
  // it; startCb and finishCb run on the native answers, whatever they hold.
  void PlayInter(const std::string& placement, std::function<void()> startCb, std::function<void()> finishCb);

  // --- Rules ---
  // A play ended with pageName ("MainBoard", "RestartLevel", "NextLevel", "RePlay"): none for a
  // new player; none while playNum < is_level and fewer than is_time seconds passed since the
  // last; else the interstitial and the events "Ad_Is_Level_Play" and "Ad_Is_Play" {pageName: 1}.
  void LevelPassInter(int playNum, const std::string& pageName);
  // The app came back; exitTime is the stamp of the pause (0: none, nothing happens). After at
  // least is_sleep_time seconds, for a player who is not new: the events "Ad_Is_Resume_Play" and
  // "Ad_Is_Play" {"OnApplicationPause": 1}, then the interstitial. exitTime is 0 afterwards.
  void OnGamePauseInterAds(std::int64_t& exitTime);

  // --- House adverts (TV mode only: elsewhere they answer false / null and do nothing) ---
  // Whether house adverts may show now (the weekly hiding window).
  bool IsRuvoAdReady() const;
  std::shared_ptr<Services::RuvoAdInfo> RuvoAdInfo() const;
  // Opens the dialog on a record that is held and not yet rewarded; else fetches one behind the
  // waiting indicator and opens the dialog on it, or toasts the failure. onReward gets false
  // whenever no dialog opens.
  void ShowRuvoAd(OnReward onReward);
  // The dialog closed: the next record is fetched.
  void CloseRuvoAd();
  Services::RuvoAds* HouseAdverts() const { return ruvoAds_.get(); }

  // For tests: links in place of the client's.
  void SetHouseAdvertLinks(HouseAdvertLinks links) { links_ = std::move(links); }
  static void SetHouseAdvertDialog(HouseAdvertDialog dialog);
  static HouseAdvertLinks DefaultHouseAdvertLinks();

 private:
  bool TVMode() const;
  void OpenDialog(const std::shared_ptr<Services::RuvoAdInfo>& ad, OnReward onReward);
  NativeModule* Native(const char* operation) const;
  void ShowPlaced(const char* kind, const Engine::RectTransform* rect, const Engine::Camera* camera,
                  const std::string& placement);

  Host host_;
  bool resumeHandlerSet_ = false;
  HouseAdvertLinks links_ = DefaultHouseAdvertLinks();
  std::unique_ptr<Services::RuvoAds> ruvoAds_;
};

}  // namespace GameClient
