#pragma once
// AdShortcuts: the advert calls screens and modules make, on the running client's advert module
// (see AdsModule::PlayVideo and PlayInter). Without a client or an advert module they log and do
// nothing (the banner ones silently: a screen may show before the client exists).

#include <functional>
#include <string>

namespace GameClient::AdShortcuts {

void Ads_ShowVideo(std::function<void()> finishCb, const std::string& placement = "",
                   std::function<void()> startCb = {});
void ShowInter(const std::string& placement = "", std::function<void()> startCb = {},
               std::function<void()> finishCb = {});
void Ads_ShowBanner();
void Ads_HideBanner();

}  // namespace GameClient::AdShortcuts
