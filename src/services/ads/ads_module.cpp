#include "services/ads/ads_module.h"

#include "client/client.h"
#include "client/client_ui.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "services/ads/house_advert_settings.h"
#include "services/native/native_module.h"

namespace GameClient {

namespace {

AdsModule::HouseAdvertDialog& Dialog() {
  static AdsModule::HouseAdvertDialog dialog;
  return dialog;
}

}  // namespace

void AdsModule::SetHouseAdvertDialog(HouseAdvertDialog dialog) {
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
      return client != nullptr ? client->Config().AdHideTime : nullptr;
    };
    host->persistentDir = Engine::Application::PersistentDataPath();
    host->maxPictureBytes = Services::HouseAdvertSettings::Load().maxPictureBytes;
    return std::shared_ptr<const Services::HouseAdvertHost>(std::move(host));
  };
  return links;
}

bool AdsModule::TVMode() const {
  return links_.isTVMode && links_.isTVMode();
}

void AdsModule::Ready() {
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
  if (auto held = ruvoAds_->AdInfo(); held != nullptr && !held->IsRewarded) {
    OpenDialog(held, std::move(onReward));
    return;
  }
  ClientUi::ShowWait();
  ruvoAds_->GetAd([this, onReward = std::move(onReward)](bool ok, std::shared_ptr<Services::RuvoAdInfo> ad,
                                                         const std::string& error) mutable {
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
  auto handler = std::make_shared<OnReward>(std::move(onReward));
  if (!Dialog()(ad, [handler](bool rewarded) {
        if (*handler) (*handler)(rewarded);
      })) {
    if (*handler) (*handler)(false);
  }
}

void AdsModule::CloseRuvoAd() {
  if (TVMode() && ruvoAds_ != nullptr) ruvoAds_->GetAd(nullptr);
}

}  // namespace GameClient
