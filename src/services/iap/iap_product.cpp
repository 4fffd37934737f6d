/*
 * Fills a shop product from an order record and runs its purchase, restore and subscription check.
 * Each operation tests its preconditions first and answers at once with null or false when they
 * fail; otherwise a lambda given to the payment or the native call delivers the answer. Consumable
 * goes through the order's StartPay, while Restore and CheckSubscription send the order as JSON
 * straight to the native module.
 */
#include "services/iap/iap_product.h"

#include <utility>

#include "client/client_config.h"
#include "engine/log.h"
#include "foundation/json/general_number_format.h"
#include "foundation/json/json.h"
#include "foundation/localization/localization.h"
#include "services/native/native_module.h"

namespace GameClient {

using namespace TavPlugin::Data::Json;

namespace {

// Whether the store completed it: a null answer is no purchase, and neither is one whose "Status"
// is false (the player cancelled).
bool Completed(const JObjectPtr& answer) {
  // An answer without "Status" counts as completed, since the default is true: {} gives true,
  // {"Status":false} gives false.
  return answer && (*answer)["Status"]->OptBool(true);
}

}  // namespace

IAPProduct::IAPProduct(std::optional<VantorPayOrder> order, IAPLinks links) : links_(std::move(links)) {
  if (order) {
    // A record without Info is read through an empty object, so the texts take their fallbacks and
    // the type becomes 0, Consumable.
    const JObjectPtr info = order->Info ? order->Info : MakeToken<JObject>();
    ID = order->ID;
    Name = (*info)["name"]->OptString();
    Desc = (*info)["desc"]->OptString();
    ImgName = (*info)["img"]->OptString();
    Type = static_cast<IAPProductType>((*info)["type"]->OptInt(0));
    Goods = order->Payload;
    CNPrice = order->CnPrice;
    USPrice = order->UsPrice;
    OrderIndex = order->OrderIndex;
    StoreID = order->StoreID.value_or("");
    // Moved last, because the lines above still read from order.
    PayOrder = std::move(order);
  }
  // Built after the branch, so it carries the final Type and Desc and exists even without an
  // order.
  OtherInfo = MakeToken<JObject>();
  OtherInfo->Set("productType", static_cast<std::int32_t>(Type));
  OtherInfo->Set("desc", Desc);
  OtherInfo->Set("payType", links_.config ? links_.config->TypeName : std::string());
}

std::string IAPProduct::LocalPrice() const {
  const bool chinese =
      TavPlugin::Localization::Localization::Language() == TavPlugin::Localization::LanguageEnum::zh;
  std::string price =
      chinese ? "￥" + FormatGeneralNumber(CNPrice, '.') : "$" + FormatGeneralNumber(USPrice, '.');
  if (!links_.config) return price;
  const JObjectPtr prices = (*links_.config)["IAPPrice"]->GetObject();
  if (!prices || !prices->Contains(StoreID)) return price;
  const JTokenPtr local = (*prices)[StoreID];
  if (!local->IsValid()) return price;
  // Only a string replaces the built price; a number stored under StoreID is ignored.
  return local->IsString() ? local->AsString() : price;
}

void IAPProduct::Consumable(GoodsCallback callback, bool isOnline) {
  if (!PayOrder) {
    if (callback) callback(nullptr);
    return;
  }
  VantorPayOrder::NativePayFunc pay;
  if (NativeModule* native = links_.native) {
    pay = [native](const JObjectPtr& info, VantorPayOrder::PayCallback answer) {
      native->Order(info, std::move(answer));
    };
  }
  // Everything the answer needs is copied: refreshing the products replaces this product.
  PayOrder->StartPay(
      1, OtherInfo, std::move(pay),
      [callback = std::move(callback), isOnline, offline = PayOrder->isOffine, payload = PayOrder->Payload,
       updateProducts = links_.updateProducts](const JObjectPtr& answer) {
        // Returning here also skips GetPayResult, so no pay results are fetched that nobody would
        // receive.
        if (!callback) return;
        if (!Completed(answer)) {
          callback(nullptr);
        } else if (offline) {
          callback(payload);
        } else if (isOnline) {
          // Empty but not null, so the caller can tell a completed purchase from none.
          callback(MakeToken<JArray>());
        } else {
          VantorPayOrder::GetPayResult([callback, updateProducts](const JArrayPtr& result) {
            if (!result) {
              callback(nullptr);
            } else if (updateProducts) {
              updateProducts([callback, result] { callback(result); });
            } else {
              callback(result);
            }
          });
        }
      });
}

void IAPProduct::Restore(GoodsCallback callback) {
  if (PayOrder && Type == IAPProductType::Consumable)
    Engine::Log::Info("This Product is Consumable, can not restore!");
  if (!PayOrder || Type == IAPProductType::Consumable || !links_.native) {
    if (callback) callback(nullptr);
    return;
  }
  links_.native->Restore(PayOrder->ToJson(),
                         [callback = std::move(callback), goods = Goods](const JObjectPtr& answer) {
                           if (callback) callback(Completed(answer) ? goods : nullptr);
                         });
}

void IAPProduct::CheckSubscription(std::function<void(bool)> callback) {
  if (!PayOrder || Type != IAPProductType::Subscription || !links_.native) {
    if (callback) callback(false);
    return;
  }
  // The captured self keeps the product alive until the answer comes, even if a refresh drops it
  // meanwhile; this needs the product to be owned by a shared_ptr.
  links_.native->CheckSubscription(
      PayOrder->ToJson(),
      [self = shared_from_this(), callback = std::move(callback)](const JObjectPtr& answer) {
        // A null answer leaves the earlier IsAvailable in place. The callback reports the answer,
        // not the subscription: {"IsAvailable":false} sets false here and still calls back with
        // true.
        if (answer) self->IsAvailable = (*answer)["IsAvailable"]->OptBool(false);
        if (callback) callback(answer != nullptr);
      });
}

}  // namespace GameClient
