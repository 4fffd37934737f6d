#pragma once
// RuvoAds: the client of the publisher's house-advert service (base "HouseAdverts" of the
// service addresses). Every answer is a JSON object whose "code" 1 means success (the account
// service uses 0), with the result in "data" and the reason in "msg".
//
//   RuvoAds ads(host);
//   ads.GetAd([](bool ok, std::shared_ptr<RuvoAdInfo> ad, const std::string& error) { ... });
//
// Main thread only. Nothing is retried.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/web/web_form.h"
#include "services/ads/ruvo_ad_info.h"

namespace GameClient::Services {

class RuvoAds {
 public:
  using OnAd = std::function<void(bool ok, std::shared_ptr<RuvoAdInfo> ad, const std::string& error)>;
  using OnAnswer =
      std::function<void(bool ok, const TavPlugin::Data::Json::JTokenPtr& data, const std::string& error)>;

  explicit RuvoAds(std::shared_ptr<const HouseAdvertHost> host);
  ~RuvoAds();
  RuvoAds(const RuvoAds&) = delete;
  RuvoAds& operator=(const RuvoAds&) = delete;

  // The first fetch.
  void Init() { GetAd(nullptr); }
  // Fetches a record; on success it becomes AdInfo, a failure keeps the one held. onDone may be
  // null; it never runs after this client is gone.
  void GetAd(OnAd onDone);
  // Whether house adverts may show now: always without a hiding window.
  bool IsShow() const;
  const std::shared_ptr<RuvoAdInfo>& AdInfo() const { return adInfo_; }

  // A POST of the form to the service's base and path; onDone gets (true, "data", "") for code 1
  // and (false, null, why) for anything else: no address, a transport error, no JSON object
  // ("返回值为空"), another code (its "msg"). Runs once: at once when there is no usable
  // address, else when the request manager answers.
  static void RequestAPI(const Engine::WebForm& form, std::string_view path, OnAnswer onDone);

 private:
  std::shared_ptr<const HouseAdvertHost> host_;
  std::shared_ptr<RuvoAdInfo> adInfo_;
  // Cleared when the client goes, so late answers find nobody.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameClient::Services
