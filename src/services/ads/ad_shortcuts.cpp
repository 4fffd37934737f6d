#include "services/ads/ad_shortcuts.h"

#include <utility>

#include "client/client.h"
#include "engine/log.h"
#include "services/ads/ads_module.h"

namespace GameClient::AdShortcuts {
namespace {

AdsModule* ClientAds() {
  const Client* client = Client::Ins();
  return client != nullptr ? client->Ads() : nullptr;
}

}  // namespace

void Ads_ShowVideo(std::function<void()> finishCb, const std::string& placement,
                   std::function<void()> startCb) {
  AdsModule* ads = ClientAds();
  if (ads == nullptr) {
    Engine::Log::Warning("[AdModule] no advert module: no video");
    return;
  }
  ads->PlayVideo(std::move(finishCb), placement, std::move(startCb));
}

void ShowInter(const std::string& placement, std::function<void()> startCb, std::function<void()> finishCb) {
  AdsModule* ads = ClientAds();
  if (ads == nullptr) {
    Engine::Log::Warning("[AdModule] no advert module: no interstitial");
    return;
  }
  ads->PlayInter(placement, std::move(startCb), std::move(finishCb));
}

void Ads_ShowBanner() {
  if (AdsModule* ads = ClientAds()) ads->ShowBanner("");
}

void Ads_HideBanner() {
  if (AdsModule* ads = ClientAds()) ads->HideBanner();
}

}  // namespace GameClient::AdShortcuts
