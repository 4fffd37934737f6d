// The shop against the game-service stand-in and the desktop native side: products, prices,
// purchases and the paid goods that wait for the game across a restart.

#include "services/iap/iap_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "client/client_config.h"
#include "engine/log.h"
#include "engine/testing/temporary_folder.h"
#include "foundation/localization/localization.h"
#include "platform/desktop/desktop_native_side.h"
#include "platform/native_bridge_locator.h"
#include "services/vantor/pay_order_test_world.h"

namespace GameClient {
namespace {

using namespace TavPlugin::Data::Json;
using TavPlugin::Localization::LanguageEnum;
using TavPlugin::Localization::Localization;
using TavPlugin::VantorCenter::VantorPayOrder;
using TavPlugin::VantorCenter::Testing::PayOrderWorld;

// Backend products: coins (consumable, order 3), the ad-free pass (non-consumable, order 1) and a
// monthly subscription without a store id (order 2).
constexpr const char* kProducts = R"({"products": [
  {"id": 1, "name": "coins", "payload": [{"coin": 100}], "info": {"name": "Coins", "desc": "a pile", "img": "c"},
   "usPrice": 0.99, "cnPrice": 6, "order": 3, "googlePlayID": "coins_1"},
  {"id": 2, "name": "noads", "payload": [{"noads": 1}], "info": {"name": "No adverts", "type": 1},
   "usPrice": 2.99, "cnPrice": 18, "order": 1, "googlePlayID": "noads_1"},
  {"id": 3, "name": "month", "payload": [{"vip": 30}], "info": {"type": 2}, "usPrice": 4.99, "cnPrice": 30,
   "order": 2}]})";

// Keeps a null answer ("null") apart from an empty array ("[]"); the purchase tests below depend
// on that difference, as the first means nothing was bought and the second that no goods came with
// this answer.
std::string Text(const JArrayPtr& goods) {
  return goods ? goods->ToString() : "null";
}

// The desktop native side, with the text argument of each call kept.
class RecordingBridge final : public Platform::NativeBridge {
 public:
  void loadAll() override { side.loadAll(); }
  std::string getFunc(int id) const override { return side.getFunc(id); }
  // The call is recorded before it is passed on, so it counts even when the desktop side reacts
  // within it. A first argument that is missing or not a text is kept as an empty string.
  Platform::NativeResult Call(std::string_view method, const Platform::NativeArgs& args) override {
    const auto* text = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
    calls.emplace_back(std::string(method), text ? *text : std::string());
    return side.Call(method, args);
  }
  int Count(std::string_view method) const {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.first == method; }));
  }
  std::string LastText(std::string_view method) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
      if (it->first == method) return it->second;
    }
    return "<none>";
  }

  Platform::Desktop::DesktopNativeSide side;
  std::vector<std::pair<std::string, std::string>> calls;
};

// The stand-ins, a desktop native side reading the test's script, a native module on it with a
// config of the test's own, and the shop's files in a folder of their own.
class IAPModuleTest : public testing::Test {
 protected:
  // The bridge and an empty script are in place before the native module is made. Of the host's
  // callbacks just updateNativeConfig does something: it writes into the same config_ that the
  // shop is given, so both see one set of prices. The language is global, so it is remembered here
  // for the destructor.
  IAPModuleTest() {
    Platform::SetNativeBridge(bridge_);
    Script("{}");
    NativeModuleHost host;
    host.updateNativeConfig = [this](const JObjectPtr& layer) { config_.UpdateNativeConfig(layer); };
    host.updateThirdConfig = [](const JObjectPtr&) {};
    host.setLoginData = [](const JObjectPtr&) {};
    host.isTVMode = [] { return false; };
    host.showUrlAsQRCode = [](const std::string&) {};
    native_ = std::make_unique<NativeModule>(host);
    language_ = Localization::Language();
  }
  // The shop goes first because it holds a raw pointer to the native module and removes its
  // handlers there; the native module goes before the bridge is cleared.
  ~IAPModuleTest() override {
    if (iap_) iap_->Destroy();
    iap_.reset();
    native_.reset();
    Platform::SetNativeBridge(nullptr);
    Localization::SetLanguage(language_);
  }

  void Script(const std::string& json) {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the side is pointed at the file.
    std::ofstream(folder_.Path() / "native.json") << json;
    bridge_->side.SetScriptPath(folder_.Path() / "native.json");
  }

  // Starts the backend with the products and the native module on the desktop side.
  void StartWorld(const std::string& orders = kProducts) {
    // A failed ASSERT leaves just this helper, which is why the tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(world_.Start()) << world_.Server().Problem();
    world_.WriteOrders(orders);
    bool inited = false;
    native_->Init(db_, MakeToken<JObject>(), [&inited] { inited = true; });
    ASSERT_TRUE(world_.RunUntil([&] { return inited; }));
    native_->Ready();
  }

  // A new shop (a new process, as far as its files go), inited; Ready too when asked.
  IAPModule& Shop(bool ready, std::string offline = {}) {
    // All shops of a test share one native module. The old shop removes its handlers before the
    // new one registers, or one payment event would be handled twice. The folder stays the same,
    // so pending goods carry over to the new shop.
    if (iap_) iap_->Destroy();
    iap_ = std::make_unique<IAPModule>(IAPModuleLinks{native_.get(), &config_, [offline] { return offline; }},
                                       folder_.Path().string() + "/");
    bool inited = false;
    iap_->Init(db_, MakeToken<JObject>(), [&inited] { inited = true; });
    // Checked without running a frame: Init has to call back before it returns.
    EXPECT_TRUE(inited);
    if (ready) iap_->Ready();
    return *iap_;
  }

  // Frames until the shop has products.
  bool Listed() {
    // Suits the first load of a list that is not empty. On a later refresh it is true at once, as
    // the old products stay until the answer comes.
    return world_.RunUntil([&] { return !iap_->Products().empty(); });
  }
  std::shared_ptr<IAPProduct> Product(int id) { return iap_->Products().at(id); }

  int Calls(const std::string& method) const { return bridge_->Count(method); }
  // Hands the event straight to the native module's delegate, so a test can push prices without a
  // purchase or a script.
  void Event(const std::string& evt, const std::string& content) {
    native_->Delegate()->OnEvent(evt, content);
  }

  PayOrderWorld world_;
  Engine::Testing::TemporaryFolder folder_{"iap"};
  std::shared_ptr<RecordingBridge> bridge_ = std::make_shared<RecordingBridge>();
  // Declared before iap_, which keeps its address, and so destroyed after it.
  ClientConfig config_;
  BaseModule::JsonLiteDB db_;
  std::unique_ptr<NativeModule> native_;
  std::unique_ptr<IAPModule> iap_;
  LanguageEnum language_ = LanguageEnum::en;
};

TEST_F(IAPModuleTest, AProductTakesItsFieldsFromTheOrder) {
  ASSERT_NO_FATAL_FAILURE(StartWorld());
  Shop(false);
  iap_->UpdateProducts(nullptr);
  ASSERT_TRUE(Listed());
  const auto coins = Product(1);
  EXPECT_EQ(coins->Name, "Coins");
  EXPECT_EQ(coins->Desc, "a pile");
  EXPECT_EQ(coins->ImgName, "c");
  // The coins carry no "type" in their info, which reads as consumable; types 1 and 2 below give
  // the other two kinds.
  EXPECT_EQ(coins->Type, IAPProductType::Consumable);
  EXPECT_EQ(Text(coins->Goods), R"([{"coin":100}])");
  EXPECT_EQ(coins->StoreID, "coins_1");
  EXPECT_EQ(coins->OtherInfo->ToString(), R"({"productType":0,"desc":"a pile","payType":"test"})");
  EXPECT_EQ(Product(2)->Type, IAPProductType::NonConsumable);
  EXPECT_EQ(Product(3)->Type, IAPProductType::Subscription);
  EXPECT_EQ(Product(3)->StoreID, "");

  // Without an order the fields keep their defaults, and the product can still be made and read.
  const IAPProduct empty(std::nullopt, {});
  EXPECT_EQ(empty.ID, 0);
  EXPECT_EQ(empty.Goods, nullptr);
  EXPECT_FALSE(empty.PayOrder);
}

TEST_F(IAPModuleTest, TheProductListIsSortedByOrderIndex) {
  ASSERT_NO_FATAL_FAILURE(StartWorld());
  Shop(false);
  iap_->UpdateProducts(nullptr);
  ASSERT_TRUE(Listed());
  std::vector<int> ids;
  for (const auto& product : iap_->GetProductList())
    ids.push_back(product->ID);
  // The order values of ids 1, 2 and 3 are 3, 1 and 2, so sorting gives 2, 3, 1, which differs
  // from the map's own order by id.
  EXPECT_EQ(ids, (std::vector<int>{2, 3, 1}));
}

TEST_F(IAPModuleTest, AnOfflineListReplacesTheBackend) {
  ASSERT_NO_FATAL_FAILURE(StartWorld());
  Shop(false, R"([{"id": 7, "name": "o", "payload": [{"coin": 5}], "info": {}, "usPrice": 1, "cnPrice": 7,
                  "order": 1, "googlePlayID": "offline_7"}])");
  bool done = false;
  iap_->UpdateProducts([&] { done = true; });
  // No frame has run since the call: with an offline text the callback comes from within
  // UpdateProducts, without a request.
  EXPECT_TRUE(done) << "at once";
  ASSERT_EQ(iap_->Products().size(), 1u);
  ASSERT_TRUE(Product(7)->PayOrder->isOffine);
  Script(R"({"Purchases": {"*": "finished"}})");
  std::vector<std::string> answers;
  Product(7)->Consumable([&](const JArrayPtr& goods) { answers.push_back(Text(goods)); }, false);
  ASSERT_TRUE(world_.RunUntil([&] { return !answers.empty(); }));
  // The goods are the product's own payload. No order was created on the backend, as the request
  // count below shows, so there is nothing to collect there.
  EXPECT_EQ(answers, (std::vector<std::string>{R"([{"coin":5}])"}));
  EXPECT_EQ(world_.Requests("/api/order/createorder"), 0);
}

// A store price counts if it is a text filed under this product's store id. A number, a null,
// another product's price or an "IAPPrice" that is no object falls back to the order's price:
// cnPrice 6 gives "￥6" in Chinese, usPrice 0.99 gives "$0.99" in English.
TEST_F(IAPModuleTest, LocalPriceFollowsTheLanguageUntilTheStoreNamesOne) {
  ASSERT_NO_FATAL_FAILURE(StartWorld());
  Shop(false);
  iap_->UpdateProducts(nullptr);
  ASSERT_TRUE(Listed());
  struct Case {
    std::string prices;  // the "IAPPrice" of the native layer; empty: none
    LanguageEnum language;
    std::string price;
  };
  const std::vector<Case> cases = {
      {"", LanguageEnum::zh, "￥6"},
      {"", LanguageEnum::en, "$0.99"},
      {R"({"coins_1": "HK$7.80"})", LanguageEnum::zh, "HK$7.80"},
      {R"({"coins_1": "HK$7.80"})", LanguageEnum::en, "HK$7.80"},
      {R"({"coins_1": 3})", LanguageEnum::en, "$0.99"},
      {R"({"coins_1": null})", LanguageEnum::zh, "￥6"},
      {R"({"gems_1": "€1"})", LanguageEnum::en, "$0.99"},
      {R"("not an object")", LanguageEnum::en, "$0.99"},
  };
  for (const auto& c : cases) {
    // A new config for each case, because price layers would otherwise carry over from one case to
    // the next.
    ClientConfig config;
    // The prices text is pasted in as raw JSON, so the case with its own quotes becomes a valid
    // JSON string where an object is expected.
    if (!c.prices.empty()) config.UpdateNativeConfig(JObject::Parse(R"({"IAPPrice": )" + c.prices + "}"));
    Localization::SetLanguage(c.language);
    // Built from a copy of the listed order, so the product reads this case's config and not the
    // shop's; LocalPrice needs neither the native module nor the refresh callback.
    const IAPProduct coins(*Product(1)->PayOrder, IAPLinks{nullptr, &config, nullptr});
    EXPECT_EQ(coins.LocalPrice(), c.price) << c.prices;
  }
}

TEST_F(IAPModuleTest, ReadyCollectsPaidGoodsAndAsksPricesForProductsWithAStoreId) {
  Script(R"({"Prices": {"coins_1": "HK$7.80", "noads_1": "HK$23"}})");
  ASSERT_NO_FATAL_FAILURE(StartWorld());
  Shop(true);
  // The price request is made in the answer to the product list, so once it has been seen the
  // products are there as well.
  ASSERT_TRUE(world_.RunUntil([&] { return Calls("updatePrice") == 1; }));
  EXPECT_EQ(bridge_->LastText("updatePrice"), R"({"coins_1":0,"noads_1":1})")
      << "the subscription has no store id and is not asked";
  Localization::SetLanguage(LanguageEnum::zh);
  // The store's prices win although the language is Chinese. The subscription was not asked for
  // and shows its cnPrice of 30.
  EXPECT_EQ(Product(1)->LocalPrice(), "HK$7.80");
  EXPECT_EQ(Product(2)->LocalPrice(), "HK$23");
  EXPECT_EQ(Product(3)->LocalPrice(), "￥30");
  // The pay-result request goes out beside the product list: its arrival is not ordered with the
  // prices' update.
  ASSERT_TRUE(world_.RunUntil([&] { return world_.Requests("/api/order/getpayresult") >= 1; }));
  // The wait above accepts one or more requests; this line pins the number to the single
  // collection that Ready makes.
  EXPECT_EQ(world_.Requests("/api/order/getpayresult"), 1);
}

TEST_F(IAPModuleTest, TwoPriceUpdatesMerge) {
  ASSERT_NO_FATAL_FAILURE(StartWorld());
  Shop(false);
  iap_->UpdateProducts(nullptr);
  ASSERT_TRUE(Listed());
  Event("IAP.Update", R"({"coins_1": "HK$7.80"})");
  Event("IAP.Update", R"({"noads_1": "HK$23"})");
  // Text that does not parse must neither clear nor change the prices merged so far.
  Event("IAP.Update", "not json");
  EXPECT_EQ(config_["IAPPrice"]->ToString(), R"({"coins_1":"HK$7.80","noads_1":"HK$23"})");
  // A price for a known id replaces the old one, and the other product's price stays.
  Event("IAP.Update", R"({"coins_1": "HK$8"})");
  EXPECT_EQ(Product(1)->LocalPrice(), "HK$8");
  EXPECT_EQ(Product(2)->LocalPrice(), "HK$23");
}

// Products on their own, without the module's "IAP.Result" handler, so that only the purchase
// itself collects pay results.
TEST_F(IAPModuleTest, APurchaseGrantsOnlyWhatTheStoreCompleted) {
  ASSERT_NO_FATAL_FAILURE(StartWorld(R"({"products": [
    {"id": 1, "name": "coins", "payload": [{"coin": 100}], "info": {}, "usPrice": 0.99, "cnPrice": 6, "order": 1,
     "googlePlayID": "coins_1"}],
    "payResults": [{"payload": [{"coin": 100}], "count": 1}]})"));
  // The orders are fetched without a shop, and the empty offline text makes the request go to the
  // backend.
  std::vector<VantorPayOrder> orders;
  VantorPayOrder::GetOrderList([&](std::vector<VantorPayOrder> list) { orders = std::move(list); }, "");
  ASSERT_TRUE(world_.RunUntil([&] { return !orders.empty(); }));
  int refreshes = 0;
  // Stands in for the module's refresh. It counts the calls and has to run done, as the module's
  // own refresh does, so that a purchase waiting for it can answer.
  IAPLinks links{native_.get(), &config_, [&refreshes](std::function<void()> done) {
                   ++refreshes;
                   done();
                 }};
  struct Case {
    // The store's scripted outcome and the isOnline flag go in. goods is the expected answer as
    // Text writes it, and collections is the expected number of pay-result requests, which is also
    // the expected number of refreshes.
    std::string outcome;
    bool isOnline;
    std::string goods;
    int collections;
  };
  // The collecting case comes last but one: the backend hands its goods out once.
  const std::vector<Case> cases = {
      {"cancelled", false, "null", 0},
      {"cancelled", true, "null", 0},
      {"failed", false, "null", 0},
      {"finished", true, "[]", 0},
      {"finished", false, R"([{"coin":100}])", 1},
      {"finished", false, "[]", 1},
  };
  for (const auto& c : cases) {
    const std::string name = c.outcome + (c.isOnline ? " online" : " not online");
    Script(R"({"Purchases": {"*": ")" + c.outcome + R"("}})");
    // The counters run on over all cases, so each case compares against its own starting values.
    const int collectionsBefore = world_.Requests("/api/order/getpayresult");
    const int refreshesBefore = refreshes;
    // A new product for each case, so no purchase state is left from the one before.
    auto coins = std::make_shared<IAPProduct>(orders[0], links);
    std::vector<std::string> answers;
    coins->Consumable([&](const JArrayPtr& goods) { answers.push_back(Text(goods)); }, c.isOnline);
    ASSERT_TRUE(world_.RunUntil([&] { return !answers.empty(); })) << name;
    // Extra frames after the answer give a second answer or a late request the time to show up
    // before the checks.
    for (int i = 0; i < 3; ++i)
      world_.World().Frame();
    EXPECT_EQ(answers, (std::vector<std::string>{c.goods})) << name;
    EXPECT_EQ(world_.Requests("/api/order/getpayresult") - collectionsBefore, c.collections) << name;
    EXPECT_EQ(refreshes - refreshesBefore, c.collections) << name << ": products refreshed before the answer";
  }
  // Each of the six cases creates one order, the cancelled and failed ones too, since the order
  // comes before the store's outcome is known.
  EXPECT_EQ(world_.Requests("/api/order/createorder"), static_cast<int>(cases.size()));

  IAPProduct empty(std::nullopt, links);
  std::vector<std::string> answers;
  empty.Consumable([&](const JArrayPtr& goods) { answers.push_back(Text(goods)); }, true);
  // A product without an order answers null within the call; no frame is run for it.
  EXPECT_EQ(answers, (std::vector<std::string>{"null"}));
}

// With the whole shop in place a cancelled purchase must cause no collection, neither by the
// purchase itself nor through the "IAP.Result" handler. The one request counted at the end is the
// one Ready made.
TEST_F(IAPModuleTest, ACancelledPurchaseThroughTheShopLeavesNothingPending) {
  Script(R"({"Purchases": {"coins_1": "cancelled"}})");
  ASSERT_NO_FATAL_FAILURE(StartWorld());
  Shop(true);
  ASSERT_TRUE(world_.RunUntil([&] { return Calls("updatePrice") == 1; }));
  std::vector<std::string> answers;
  Product(1)->Consumable([&](const JArrayPtr& goods) { answers.push_back(Text(goods)); }, false);
  ASSERT_TRUE(world_.RunUntil([&] { return !answers.empty(); }));
  EXPECT_EQ(answers, (std::vector<std::string>{"null"}));
  EXPECT_EQ(iap_->PendingGoodsCount(), 0);
  // Taking from an empty store gives an empty array, not null.
  EXPECT_EQ(Text(iap_->TakePendingGoods()), "[]");
  EXPECT_EQ(world_.Requests("/api/order/getpayresult"), 1) << "Ready's collection only";
}

// Follows paid goods through two collections and two restarts. The first entry has count 2 and
// waits as two items; the second adds one, so three items are pending before the restart.
TEST_F(IAPModuleTest, PaidGoodsWaitAcrossARestartAndAreHandedOutOnce) {
  const std::string first = R"({"payload": [{"coin": 100}], "count": 2})";
  const std::string second = R"({"payload": [{"noads": 1}], "count": 1})";
  std::string orders = kProducts;
  // Drops the closing brace of the product text, so that a "payResults" member can be appended
  // before it is closed again.
  orders.pop_back();
  ASSERT_NO_FATAL_FAILURE(StartWorld(orders + R"(, "payResults": [)" + first + "]}"));
  Shop(true);
  // Waits for both, as the pay results and the product list arrive in no fixed order and
  // Product(2) below throws when its id is not listed.
  ASSERT_TRUE(world_.RunUntil([&] { return iap_->PendingGoodsCount() == 2 && !iap_->Products().empty(); }));

  // A payment the native side finishes: its goods come with the collection "IAP.Result" makes.
  world_.WriteOrders(orders + R"(, "payResults": [)" + first + "," + second + "]}");
  Script(R"({"Purchases": {"*": "finished"}})");
  std::vector<std::string> answers;
  Product(2)->Consumable([&](const JArrayPtr& goods) { answers.push_back(Text(goods)); }, true);
  // The first entry is still in the backend's list but was handed out already, so the count goes
  // from 2 to 3; given out again it would reach 5.
  ASSERT_TRUE(world_.RunUntil([&] { return iap_->PendingGoodsCount() == 3 && !answers.empty(); }));
  // Bought with isOnline true, the purchase itself answers with an empty array; the goods arrive
  // through the event's collection instead.
  EXPECT_EQ(answers, (std::vector<std::string>{"[]"}));

  Shop(false);  // the next start
  // This shop was not made Ready, so it has collected nothing: the three items come from the file
  // the earlier shop wrote.
  EXPECT_EQ(iap_->PendingGoodsCount(), 3);
  // Items keep the order of their arrival, and count 2 is written out as two equal items.
  EXPECT_EQ(Text(iap_->TakePendingGoods()), R"([{"coin":100},{"coin":100},{"noads":1}])");
  EXPECT_EQ(Text(iap_->TakePendingGoods()), "[]");
  // Another restart shows that taking the goods also changed the file, not just the list in
  // memory.
  Shop(false);
  EXPECT_EQ(iap_->PendingGoodsCount(), 0) << "taken goods stay taken";
  // Counts entries, not items: two entries were handed out although they made three items.
  EXPECT_EQ(world_.Server().State()->Item("payResultsHanded")->OptInt(), 2);
}

TEST_F(IAPModuleTest, RestoreAndSubscriptionAskTheStoreOnlyForTheirKinds) {
  ASSERT_NO_FATAL_FAILURE(StartWorld());
  Shop(false);
  iap_->UpdateProducts(nullptr);
  ASSERT_TRUE(Listed());

  Engine::LogCapture log;
  std::vector<std::string> answers;
  // A consumable is turned away before the native side is asked: the answer is null within the
  // call, one line is logged and the bridge sees no "restore".
  Product(1)->Restore([&](const JArrayPtr& goods) { answers.push_back(Text(goods)); });
  EXPECT_EQ(answers, (std::vector<std::string>{"null"})) << "at once";
  EXPECT_TRUE(log.Contains("This Product is Consumable, can not restore!"));
  EXPECT_EQ(Calls("restore"), 0);

  struct Case {
    std::string outcome;
    std::string goods;
  };
  // A finished restore answers with the product's own payload; a cancelled or failed one answers
  // null.
  for (const Case& c :
       {Case{"finished", R"([{"noads":1}])"}, Case{"cancelled", "null"}, Case{"failed", "null"}}) {
    Script(R"({"Restore": ")" + c.outcome + R"("})");
    answers.clear();
    Product(2)->Restore([&](const JArrayPtr& goods) { answers.push_back(Text(goods)); });
    ASSERT_TRUE(world_.RunUntil([&] { return !answers.empty(); })) << c.outcome;
    EXPECT_EQ(answers, (std::vector<std::string>{c.goods})) << c.outcome;
  }
  // The text of the last restore call shows what the native side is given: the order's id, name,
  // store id and both prices, along with the player's id. The whole number 18 from the order is
  // written as 18.0.
  EXPECT_EQ(bridge_->LastText("restore"),
            R"({"id":2,"name":"noads","storeID":"noads_1","uid":"player-1","usPrice":2.99,"cnPrice":18.0})");

  for (const bool available : {true, false}) {
    Script(std::string(R"({"SubscriptionAvailable": )") + (available ? "true}" : "false}"));
    std::vector<bool> checked;
    Product(3)->CheckSubscription([&](bool answered) { checked.push_back(answered); });
    ASSERT_TRUE(world_.RunUntil([&] { return !checked.empty(); }));
    // The callback's value tells that the check was answered, not that the subscription is active:
    // it is true in both rounds, while the state itself lands in IsAvailable.
    EXPECT_EQ(checked, (std::vector<bool>{true}));
    EXPECT_EQ(Product(3)->IsAvailable, available);
  }
  // Taken before the call, so the comparison at the end shows that a product that is no
  // subscription is answered false without asking the native side.
  const int checks = Calls("checkSubscription");
  std::vector<bool> checked;
  Product(2)->CheckSubscription([&](bool answered) { checked.push_back(answered); });
  EXPECT_EQ(checked, (std::vector<bool>{false}));
  EXPECT_EQ(Calls("checkSubscription"), checks);
}

}  // namespace
}  // namespace GameClient
