#pragma once
// AdsModule: the adverts of the native side and, in TV mode, the publisher's house adverts. It
// saves nothing. The native adverts are still to come; the house-advert members are here:
// from Ready on, in TV mode only, the module owns the house-advert client and fetches the first
// record; the house-advert dialog shows it and calls CloseRuvoAd when it closes, which fetches
// the next one.
//
// The dialog is a screen, above this layer: it registers itself with SetHouseAdvertDialog. Main
// thread only.

#include <functional>
#include <memory>

#include "client/saved_section_module.h"
#include "services/ads/house_advert_host.h"
#include "services/ads/ruvo_ads.h"

namespace GameClient {

class AdsModule final : public SavedSectionModule {
 public:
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

  AdsModule() : SavedSectionModule("") {}

  void Ready() override;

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

  HouseAdvertLinks links_ = DefaultHouseAdvertLinks();
  std::unique_ptr<Services::RuvoAds> ruvoAds_;
};

}  // namespace GameClient
