#pragma once
// IAPProduct: one product of the shop, made from one order record of the backend (or of the
// offline list), sold through the native side. A purchase, restore or check answers through its
// callback once; a native answer whose "Status" is false (the player cancelled) counts as no
// purchase, as a null one does.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/json/j_array.h"
#include "foundation/json/j_object.h"
#include "services/vantor/vantor_pay_order.h"

namespace GameClient {

class ClientConfig;
class NativeModule;

enum class IAPProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// What products reach outside themselves; any of them may be missing (null) in a client without
// a native side.
struct IAPLinks {
  NativeModule* native = nullptr;
  ClientConfig* config = nullptr;
  // Refreshes the module's products, then calls its argument (a purchase collected online does).
  std::function<void(std::function<void()>)> updateProducts;
};

class IAPProduct : public std::enable_shared_from_this<IAPProduct> {
 public:
  using JArrayPtr = TavPlugin::Data::Json::JArrayPtr;
  using JObjectPtr = TavPlugin::Data::Json::JObjectPtr;
  using GoodsCallback = std::function<void(const JArrayPtr& goods)>;
  using VantorPayOrder = TavPlugin::VantorCenter::VantorPayOrder;

  // Without an order every field keeps its default.
  IAPProduct(std::optional<VantorPayOrder> order, IAPLinks links);

  std::int32_t ID = 0;
  std::string Name;
  std::string Desc;
  std::string ImgName;
  IAPProductType Type = IAPProductType::Consumable;
  JArrayPtr Goods;
  float CNPrice = 0;
  float USPrice = 0;
  std::int32_t OrderIndex = 0;
  // Empty when the record names no store product.
  std::string StoreID;
  bool IsAvailable = false;
  std::optional<VantorPayOrder> PayOrder;
  // {"productType", "desc", "payType"}: what the order creation and the payment read.
  JObjectPtr OtherInfo;

  // The store's price text from the config's "IAPPrice" when it holds one for StoreID, else
  // "￥" and CNPrice under Chinese, "$" and USPrice otherwise.
  std::string LocalPrice() const;

  // Buys one unit. callback: null for no purchase; an offline product's goods; an empty array
  // when isOnline (the goods arrive with the backend's pay results); else the pay results
  // collected at once, after the products were refreshed.
  void Consumable(GoodsCallback callback, bool isOnline);
  // The goods of a non-consumable or subscription the store says was bought; null otherwise.
  void Restore(GoodsCallback callback);
  // Subscriptions only: IsAvailable from the store's answer; callback(whether an answer came).
  void CheckSubscription(std::function<void(bool)> callback);

 private:
  IAPLinks links_;
};

}  // namespace GameClient
