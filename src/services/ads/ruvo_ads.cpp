/*
 * Posts forms to the house-advert service and keeps the latest advert record that could be built
 * from an answer. GetAd sends the app and device ids through RequestAPI, which reduces transport
 * errors, unreadable bodies and service codes to a single ok/data/error answer, and then builds
 * the record from the data. IsShow relies on the host's hooks alone, so it needs no fetched
 * record.
 */
#include "services/ads/ruvo_ads.h"

#include "engine/log.h"
#include "engine/safe_invoke.h"
#include "foundation/http/http_manager.h"
#include "services/service_addresses.h"

namespace GameClient::Services {

using namespace TavPlugin::Data::Json;

RuvoAds::RuvoAds(std::shared_ptr<const HouseAdvertHost> host) : host_(std::move(host)) {}

// Pending GetAd callbacks share this flag and keep it allocated, so they can still read it once
// the client is gone.
RuvoAds::~RuvoAds() {
  *alive_ = false;
}

void RuvoAds::RequestAPI(const Engine::WebForm& form, std::string_view path, OnAnswer onDone) {
  const ServiceAddress& address = ServiceAddresses::Of(Service::HouseAdverts);
  if (!address.Usable()) {
    Engine::Log::Error("[RuvoAds] {}: no house-advert service ({})", path, address.problem);
    if (onDone) onDone(false, nullptr, address.problem);
    return;
  }
  // The answer can come after this call has returned, so the callback owns a string copy of path
  // instead of the caller's view.
  TavPlugin::Http::HttpManager::SimplePost(
      address.base + std::string(path), form,
      [path = std::string(path), onDone = std::move(onDone)](const std::optional<std::string>& error,
                                                             Engine::WebRequest& www) {
        if (!onDone) return;
        if (error) {
          Engine::Log::Error("[RuvoAds] {}: {}", path, *error);
          onDone(false, nullptr, *error);
          return;
        }
        bool ok = false;
        JTokenPtr data;
        std::string why;
        try {
          // A missing "code" reads as -1 and so fails: {"msg": "odd"} answers false with "odd".
          JObjectPtr reply = JObject::OptParse(www.Text(), nullptr);
          if (reply == nullptr) {
            why = "返回值为空";
          } else if (reply->Item("code")->OptInt(-1) == 1) {
            ok = true;
            data = reply->Item("data");
          } else {
            why = reply->Item("msg")->OptString();
          }
        } catch (...) {
          why = Engine::CurrentExceptionText();
          Engine::Log::Error("[RuvoAds] {}: the answer could not be read: {}", path, why);
        }
        // Runs outside the try, so an exception thrown by onDone is not taken for an unreadable
        // answer.
        onDone(ok, ok ? data : nullptr, why);
      });
}

void RuvoAds::GetAd(OnAd onDone) {
  Engine::WebForm form;
  // An unset hook sends the field empty; it is not left out.
  form.AddField("app_id", host_->appId ? host_->appId() : std::string());
  form.AddField("udid", host_->deviceId ? host_->deviceId() : std::string());
  RequestAPI(form, "/api/Adv/get_adv",
             [this, alive = alive_, onDone = std::move(onDone)](bool ok, const JTokenPtr& data,
                                                                const std::string& error) {
               // Must come before any use of a member, because this may already be dangling.
               if (!*alive) return;
               std::shared_ptr<RuvoAdInfo> ad;
               std::string why = error;
               if (ok) {
                 ad = RuvoAdInfo::FromJson(data ? data->OptObject() : nullptr, host_, why);
               }
               if (ad == nullptr) {
                 if (ok) Engine::Log::Error("[RuvoAds] the advert record is unusable: {}", why);
                 if (onDone) onDone(false, nullptr, why);
                 return;
               }
               // Stored before onDone runs, so AdInfo() already gives the new record inside the
               // callback.
               adInfo_ = ad;
               if (onDone) onDone(true, ad, "");
             });
}

bool RuvoAds::IsShow() const {
  JArrayPtr window = host_->adHideTime ? host_->adHideTime() : nullptr;
  if (window == nullptr) return true;
  return host_->showTimeAllows ? host_->showTimeAllows(window) : true;
}

}  // namespace GameClient::Services
