#pragma once
// RuvoAdInfo: one house advert as the publisher's advert service describes it, with its picture
// (kept on the device after the first download) and the QR code of its link, and the claim of
// its reward.
//
// Held through a shared pointer: answers that arrive after the record was let go touch nothing.
// Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "engine/mesh/texture_2d.h"
#include "foundation/json/json.h"
#include "services/ads/house_advert_host.h"

namespace GameClient::Services {

enum class RuvoAdType { Install = 1, View = 2 };

class RuvoAdInfo : public std::enable_shared_from_this<RuvoAdInfo>, public TavPlugin::Data::Json::IToJson {
 public:
  // The record of the service's "data" object; null, with the reason, when "id" or "type" is
  // missing or not a number.
  static std::shared_ptr<RuvoAdInfo> FromJson(const TavPlugin::Data::Json::JObjectPtr& data,
                                              std::shared_ptr<const HouseAdvertHost> host,
                                              std::string& problem);

  int ID = 0;
  RuvoAdType ADType = RuvoAdType::View;
  std::string ADUrl;
  std::string ImageUrl;
  bool IsRewarded = false;
  std::shared_ptr<Engine::Texture2D> ADTexture;
  std::shared_ptr<Engine::Texture2D> QRCodeTexture;

  // "<persistent>/ADImages/<ID>": the folder text the picture's kept copy is named after.
  std::string TexturePath() const;
  // {"id", "type", "url", "img", "rewarded"}.
  TavPlugin::Data::Json::JObjectPtr ToJson() const override;

  // Claims the reward: onDone gets the service's "reward", or false on a failure (after a toast).
  // A claim while one is in flight sends nothing and never answers.
  void GetReward(std::function<void(bool)> onDone);
  bool Claiming() const { return claiming_; }

  // Loads the picture (the kept copy first) and draws the QR code of the link; onDone runs once,
  // at once when a picture is held or there is no address. A kept copy that does not decode is
  // removed and downloaded once. The picture must follow the scheme rule of the service
  // addresses and stay within the host's size cap.
  void LoadADTextureAsync(std::function<void()> onDone);

 private:
  explicit RuvoAdInfo(std::shared_ptr<const HouseAdvertHost> host) : host_(std::move(host)) {}
  void LoadPicture(bool retried, std::function<void()> onDone);

  std::shared_ptr<const HouseAdvertHost> host_;
  bool claiming_ = false;
};

}  // namespace GameClient::Services
