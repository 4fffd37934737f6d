/*
 * Turns a house-advert record into an object and back, claims its reward, and loads its picture
 * from a kept copy or the network. The claim and the picture load answer through callbacks that
 * hold the advert weakly, so an answer can arrive after the advert is gone. A kept copy that fails
 * to load or decode is removed and the load is tried once more. The objects must be owned by a
 * shared_ptr, since both paths start from weak_from_this.
 */
#include "services/ads/ruvo_ad_info.h"

#include <span>

#include "engine/log.h"
#include "engine/ui/png_texture.h"
#include "engine/ui/qr_code_texture.h"
#include "foundation/resources/url_content_cache.h"
#include "services/ads/ruvo_ads.h"
#include "services/service_addresses.h"

namespace GameClient::Services {

using namespace TavPlugin::Data::Json;
using TavPlugin::Res::UrlContentCache;

std::shared_ptr<RuvoAdInfo> RuvoAdInfo::FromJson(const JObjectPtr& data,
                                                 std::shared_ptr<const HouseAdvertHost> host,
                                                 std::string& problem) {
  if (data == nullptr) {
    problem = "no advert record";
    return nullptr;
  }
  const JToken* id = data->Find("id");
  const JToken* type = data->Find("type");
  const auto isNumber = [](const JToken* token) {
    return token != nullptr && token->Type() == JType::Number;
  };
  // Id and type must be JSON numbers, because the id names the picture folder and is sent with a
  // claim; a missing url, img or rewarded member does not refuse the record.
  if (!isNumber(id) || !isNumber(type)) {
    problem = "the advert record lacks its id or type";
    return nullptr;
  }
  std::shared_ptr<RuvoAdInfo> ad(new RuvoAdInfo(std::move(host)));
  ad->ID = id->OptInt();
  ad->ADType = static_cast<RuvoAdType>(type->OptInt());
  ad->ADUrl = data->Item("url")->OptString();
  ad->ImageUrl = data->Item("img")->OptString();
  ad->IsRewarded = data->Item("rewarded")->OptBool(false);
  return ad;
}

std::string RuvoAdInfo::TexturePath() const {
  return host_->persistentDir.string() + "/ADImages/" + std::to_string(ID);
}

// The keys match those FromJson reads; the loaded textures are left out.
JObjectPtr RuvoAdInfo::ToJson() const {
  auto json = MakeToken<JObject>();
  json->Set("id", ID);
  json->Set("type", static_cast<int>(ADType));
  json->Set("url", ADUrl);
  json->Set("img", ImageUrl);
  json->Set("rewarded", IsRewarded);
  return json;
}

void RuvoAdInfo::GetReward(std::function<void(bool)> onDone) {
  // A second tap must not pay twice nor answer twice: the first claim's answer is the only one.
  if (claiming_) return;
  claiming_ = true;
  Engine::WebForm form;
  form.AddField("app_id", host_->appId ? host_->appId() : std::string());
  form.AddField("udid", host_->deviceId ? host_->deviceId() : std::string());
  form.AddField("adv_id", std::int64_t{ID});
  // The advert is held weakly but the host strongly, so a caller still gets its answer, and a
  // failure its toast, when the advert is gone.
  std::weak_ptr<RuvoAdInfo> weak = weak_from_this();
  auto host = host_;
  RuvoAds::RequestAPI(
      form, "/api/Adv/get_adv_reward",
      [weak, host, onDone = std::move(onDone)](bool ok, const JTokenPtr& data, const std::string& error) {
        auto self = weak.lock();
        if (self) self->claiming_ = false;
        if (!ok) {
          if (host->toast) host->toast(error);
          if (onDone) onDone(false);
          return;
        }
        // An accepted claim marks the advert as rewarded even when the answer says no reward; the
        // caller is told the server's reward flag, which is false for missing data.
        if (self) self->IsRewarded = true;
        const bool reward = data != nullptr && data->Item("reward")->OptBool(false);
        if (onDone) onDone(reward);
      });
}

void RuvoAdInfo::LoadADTextureAsync(std::function<void()> onDone) {
  // With a texture already loaded or no address, onDone runs before this method returns.
  if (ADTexture != nullptr || ImageUrl.empty()) {
    if (onDone) onDone();
    return;
  }
  const ServiceAddress checked = ServiceAddresses::Check(ImageUrl);
  if (!checked.Usable()) {
    Engine::Log::Error("Download Texture Fail! Error:{}", checked.problem);
    if (onDone) onDone();
    return;
  }
  LoadPicture(false, std::move(onDone));
}

void RuvoAdInfo::LoadPicture(bool retried, std::function<void()> onDone) {
  const std::string dir = TexturePath();
  const std::string url = ImageUrl;
  std::weak_ptr<RuvoAdInfo> weak = weak_from_this();
  UrlContentCache::LoadAsync(
      dir, url, {.maxBytes = host_->maxPictureBytes, .timeOutSeconds = 0},
      [weak, dir, url, retried, onDone = std::move(onDone)](const UrlContentCache::Answer& answer) mutable {
        auto self = weak.lock();
        // Here a vanished advert ends the load without calling onDone, unlike GetReward.
        if (self == nullptr) return;
        if (!answer.error.empty()) {
          // A kept copy that cannot be read (or outgrew the cap) would fail the same way forever.
          if (answer.fromCache && !retried) {
            // The copy must go before the second load, and passing true stops that load from
            // starting a third.
            UrlContentCache::Remove(dir, url);
            self->LoadPicture(true, std::move(onDone));
            return;
          }
          Engine::Log::Error("Download Texture Fail! Error:{}", answer.error);
          // onDone carries no result, so a caller learns of a failure by finding ADTexture still
          // null.
          if (onDone) onDone();
          return;
        }
        const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(answer.bytes.data()),
                                               answer.bytes.size());
        auto picture = Engine::PngTexture::Decode(bytes, url);
        if (picture == nullptr) {
          // A kept copy that does not decode would otherwise be preferred forever.
          if (answer.fromCache && !retried) {
            UrlContentCache::Remove(dir, url);
            self->LoadPicture(true, std::move(onDone));
            return;
          }
          Engine::Log::Error("Download Texture Fail! Error:the picture does not decode");
          if (onDone) onDone();
          return;
        }
        self->ADTexture = picture;
        if (!self->ADUrl.empty()) self->QRCodeTexture = Engine::QRCodeTexture::Encode(self->ADUrl);
        // Saving comes after decoding, so bytes that do not decode are not kept.
        if (!answer.fromCache) UrlContentCache::Save(dir, url, answer.bytes);
        if (onDone) onDone();
      });
}

}  // namespace GameClient::Services
