/*
 * Runs the shop on two flows. UpdateProducts asks for the catalogue and its answer rebuilds the
 * product map; at Ready that answer also leads to the price request, and prices coming back pass
 * through OnPriceUpdate into the config. CollectPayResults asks for paid goods, at Ready and on a
 * payment event, and puts them into the pending store. Init must come first, as it resolves the
 * links and makes that store. Answers may outlive the module, so those that touch it check a
 * shared flag.
 */
#include "services/iap/iap_module.h"

#include <algorithm>
#include <utility>

#include "client/client.h"
#include "client/client_config.h"
#include "engine/log.h"
#include "engine/resources/text_asset.h"
#include "foundation/json/json.h"
#include "foundation/resources/u_resources.h"
#include "foundation/storage/cache_file.h"

namespace GameClient {

using namespace TavPlugin::Data::Json;
using TavPlugin::VantorCenter::VantorPayOrder;

namespace {

constexpr const char* kPendingGoodsFile = "iap/pending_goods";

// Most builds ship no offline list; its absence is no problem worth a warning.
std::string OfflineProductsResource() {
  if (!TavPlugin::Res::UResources::Exists("OfflineIAP")) return {};
  const auto* asset = TavPlugin::Res::UResources::Load<Engine::TextAsset>("OfflineIAP");
  return asset != nullptr ? std::string(asset->Text()) : std::string();
}

}  // namespace

// The data folder is looked up at Init, not here: CacheFile keeps the first folder it is asked
// for, and modules are made before a test or the app has chosen it.
IAPModule::IAPModule() : IAPModule({}, {}) {}

IAPModule::IAPModule(IAPModuleLinks links, std::string rootDir)
    : links_(std::move(links)),
      rootDir_(std::move(rootDir)),
      priceHandler_(EventHandler::Bind(this, &IAPModule::OnPriceUpdate)),
      resultHandler_(EventHandler::Bind(this, &IAPModule::OnPayResult)) {}

IAPModule::~IAPModule() {
  *alive_ = false;
}

// Fills in just the links left empty, so those passed to the constructor win over the running
// client's.
void IAPModule::ResolveLinks() {
  Client* client = Client::Ins();
  if (!links_.native && client) links_.native = client->Native();
  if (!links_.config && client) links_.config = &client->Config();
  if (!links_.offlineProducts) links_.offlineProducts = OfflineProductsResource;
}

// Each product gets a refresh callback that leads back to this module. When the module is gone,
// done still runs, so a purchase waiting for the refresh can go on.
IAPLinks IAPModule::ProductLinks() {
  std::weak_ptr<bool> alive = alive_;
  return {links_.native, links_.config, [this, alive](std::function<void()> done) {
            if (auto live = alive.lock(); live && *live) {
              UpdateProducts(std::move(done));
            } else if (done) {
              done();
            }
          }};
}

void IAPModule::Init(const JsonLiteDB&, const JObjectPtr&, std::function<void()> cb) {
  ResolveLinks();
  pending_ = std::make_shared<PendingGoods>(
      TavPlugin::FileStore(rootDir_.empty() ? TavPlugin::CacheFile::RootDir() : rootDir_), kPendingGoodsFile);
  // Loaded before the events are registered: OnPayResult collects into pending_ and would drop out
  // early while it is null.
  pending_->Load();
  if (links_.native) {
    links_.native->RegisterEvent("IAP.Update", priceHandler_);
    links_.native->RegisterEvent("IAP.Result", resultHandler_);
  }
  if (cb) cb();
}

void IAPModule::Ready() {
  CollectPayResults();
  std::weak_ptr<bool> alive = alive_;
  UpdateProducts([this, alive] {
    if (auto live = alive.lock(); !live || !*live || !links_.native) return;
    auto types = MakeToken<JObject>();
    for (const auto& [id, product] : products_) {
      // A store cannot price what it has no id for.
      if (!product->StoreID.empty()) types->Set(product->StoreID, static_cast<std::int32_t>(product->Type));
    }
    links_.native->UpdatePrice(types);
  });
}

void IAPModule::Destroy() {
  *alive_ = false;
  if (links_.native && links_.native->Delegate()) {
    links_.native->RemoveEvent("IAP.Update", priceHandler_);
    links_.native->RemoveEvent("IAP.Result", resultHandler_);
  }
}

void IAPModule::UpdateProducts(std::function<void()> cb) {
  const std::string offline = links_.offlineProducts ? links_.offlineProducts() : std::string();
  std::weak_ptr<bool> alive = alive_;
  VantorPayOrder::GetOrderList(
      [this, alive, cb = std::move(cb)](std::vector<VantorPayOrder> orders) {
        // A late answer ends here without calling cb, so callers must not count on cb after
        // Destroy.
        if (auto live = alive.lock(); !live || !*live) return;
        // Cleared in the answer, not at the request, so the old catalogue stays readable while the
        // new one is under way.
        products_.clear();
        for (auto& order : orders) {
          // Read before the order is moved from. A later order with the same ID replaces the
          // earlier one.
          const std::int32_t id = order.ID;
          products_[id] = std::make_shared<IAPProduct>(std::move(order), ProductLinks());
        }
        if (cb) cb();
      },
      offline);
}

std::vector<std::shared_ptr<IAPProduct>> IAPModule::GetProductList() const {
  std::vector<std::shared_ptr<IAPProduct>> list;
  for (const auto& [id, product] : products_)
    list.push_back(product);
  // Products with equal OrderIndex keep the map's order, ascending by id.
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a->OrderIndex < b->OrderIndex; });
  return list;
}

void IAPModule::QueryResults(std::function<void(const JArrayPtr&)> callback) {
  VantorPayOrder::GetPayResult(std::move(callback));
}

IAPModule::JArrayPtr IAPModule::TakePendingGoods() {
  // Before Init the answer is an empty array, not null, so callers can loop over it either way.
  return pending_ ? pending_->Take() : MakeToken<JArray>();
}

void IAPModule::CollectPayResults() {
  if (!pending_) return;
  // The goods are the player's: they reach the file even when the module is gone by then.
  VantorPayOrder::GetPayResult([pending = pending_](const JArrayPtr& goods) {
    // A failed request (null) and an empty answer both leave the pending store as it is.
    if (!goods || goods->Count() == 0) return;
    pending->Add(goods);
    Engine::Log::Info("[IAP] {} paid goods wait to be taken", pending->Count());
  });
}

void IAPModule::OnPriceUpdate(const JObjectPtr& prices) {
  if (!links_.config || !prices) return;
  JObjectPtr current = (*links_.config)["IAPPrice"]->GetObject();
  // Works on a copy, so the object read from the config is not changed in place. With coins_1
  // stored and noads_1 arriving, the new layer holds both; without the merge the second update
  // would push out the first.
  JObjectPtr merged = current ? current->Copy() : MakeToken<JObject>();
  merged->Merge(*prices);
  auto layer = MakeToken<JObject>();
  layer->Set("IAPPrice", merged);
  links_.config->UpdateNativeConfig(layer);
}

void IAPModule::OnPayResult(const JObjectPtr&) {
  CollectPayResults();
}

}  // namespace GameClient
