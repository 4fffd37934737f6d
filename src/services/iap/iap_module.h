#pragma once
// IAPModule: the shop's catalogue and its purchases (the client's IAP module). At Ready it
// collects the goods paid for and not yet collected, loads the products from the backend (or
// the offline list "OfflineIAP" shipped with the app) and asks the native side for the local
// price of each product that has a store id. The native side pushes prices ("IAP.Update",
// merged into the config's "IAPPrice") and finished payments ("IAP.Result", whose goods are
// collected).
//
// Goods collected without a caller waiting (at Ready and after "IAP.Result") are kept in
// "iap/pending_goods" in the persistent data folder until TakePendingGoods hands them out once:
// the backend gives them out only once, so dropping them would lose what the player paid for.
// No save section.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/base_module.h"
#include "services/iap/iap_product.h"
#include "services/iap/pending_goods.h"
#include "services/native/native_module.h"

namespace GameClient {

struct IAPModuleLinks {
  // Null: taken from the running client at Init.
  NativeModule* native = nullptr;
  ClientConfig* config = nullptr;
  // The offline product list's text; null: the text resource "OfflineIAP" (empty when missing).
  std::function<std::string()> offlineProducts;
};

class IAPModule final : public BaseModule {
 public:
  using JArrayPtr = TavPlugin::Data::Json::JArrayPtr;

  // The running client's links; pending goods in the persistent data folder.
  IAPModule();
  // rootDir: where "iap/pending_goods" lives (ending in "/"); empty: the persistent data folder,
  // looked up at Init.
  IAPModule(IAPModuleLinks links, std::string rootDir);
  ~IAPModule() override;
  IAPModule(const IAPModule&) = delete;
  IAPModule& operator=(const IAPModule&) = delete;

  // --- BaseModule ---
  // Reads the pending goods, registers "IAP.Update" and "IAP.Result", then calls cb.
  void Init(const JsonLiteDB& db, const JObjectPtr& json, std::function<void()> cb) override;
  void Ready() override;
  // Removes the event handlers; answers arriving later touch nothing.
  void Destroy() override;
  std::string ToJsonKey() const override { return {}; }
  JObjectPtr ToJsonValue() const override { return nullptr; }

  // --- Products ---
  // Replaces the products with the current list (cleared first; a failed list leaves none), then
  // cb when not null.
  void UpdateProducts(std::function<void()> cb);
  // Sorted by OrderIndex, smallest first.
  std::vector<std::shared_ptr<IAPProduct>> GetProductList() const;
  const std::map<std::int32_t, std::shared_ptr<IAPProduct>>& Products() const { return products_; }

  // --- Paid goods ---
  // The backend's pay results, straight to the callback (null on failure).
  void QueryResults(std::function<void(const JArrayPtr&)> callback);
  // Every pending item, once: from then on they are the caller's.
  JArrayPtr TakePendingGoods();
  int PendingGoodsCount() const { return pending_ ? pending_->Count() : 0; }
  void UpdateResults(const JObjectPtr& /*result*/, bool /*isRestore*/) {}

 private:
  using EventHandler = NativeModule::EventHandler;

  void ResolveLinks();
  IAPLinks ProductLinks();
  void CollectPayResults();
  void OnPriceUpdate(const JObjectPtr& prices);
  void OnPayResult(const JObjectPtr& result);

  IAPModuleLinks links_;
  std::string rootDir_;
  // Made at Init. Shared with the collections in flight, which keep their goods even when the
  // module is gone.
  std::shared_ptr<PendingGoods> pending_;
  std::map<std::int32_t, std::shared_ptr<IAPProduct>> products_;
  EventHandler priceHandler_;
  EventHandler resultHandler_;
  // Answers check it: one arriving after Destroy or destruction touches nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameClient
