// The payment side: the product list, order creation and the collection of paid goods.
//
// <root>/orders.json holds {"products": [records], "payResults": [elements]} and is read at every
// request, so a test changes the backend between two requests by rewriting it:
//   - Order.GetList answers "products" as they stand (malformed records are sent as written);
//   - Order.CreateOrder answers the product's own prices, an order id "order-<n>" and an "ext"
//     {"n": n}; an id not among the products answers {"E": "no such product"};
//   - Order.GetPayResult hands out each element of "payResults" once, as a backend gives paid
//     goods to one collection only: elements appended to the file later come with the next one.
// Without the file the list is empty and nothing was paid. The counters "createOrders" (the
// request bodies' "P") and "payResultsHanded" show what came and went.

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

#include "router.h"

namespace TestServers {

using namespace TavPlugin::Data::Json;
namespace fs = std::filesystem;

namespace {

JObjectPtr ReadOrders(const fs::path& root) {
  if (root.empty()) return MakeToken<JObject>();
  std::ifstream in(root / "orders.json", std::ios::binary);
  if (!in) return MakeToken<JObject>();
  std::ostringstream text;
  text << in.rdbuf();
  return JObject::OptParse(text.str(), MakeToken<JObject>());
}

JArrayPtr ArrayIn(const JObject& orders, std::string_view name) {
  JArrayPtr array = orders[name]->GetArray();
  return array ? array : MakeToken<JArray>();
}

JObjectPtr RequestP(const Request& request) {
  JObjectPtr body = JObject::OptParse(request.body, nullptr);
  JObjectPtr p = body ? (*body)["P"]->GetObject() : nullptr;
  return p ? p : MakeToken<JObject>();
}

Reply Answer(const JTokenPtr& p) {
  auto body = MakeToken<JObject>();
  body->Set("P", p);
  return Reply::Json(body->ToString());
}

Reply ErrorAnswer(std::string_view text) {
  auto body = MakeToken<JObject>();
  body->Set("E", text);
  return Reply::Json(body->ToString());
}

struct Ledger {
  std::mutex mutex;
  int ordersMade = 0;
  int resultsHanded = 0;
};

}  // namespace

void RegisterOrderRoutes(Router& router, RouteContext& context) {
  ServerState& state = context.state;
  state.Update([](JObject& counters) {
    counters.Set("createOrders", MakeToken<JArray>());
    counters.Set("payResultsHanded", 0);
  });
  const fs::path root = context.root;
  auto ledger = std::make_shared<Ledger>();

  router.Add("/api/order/getlist",
             [root](const Request&) { return Answer(ArrayIn(*ReadOrders(root), "products")); });

  router.Add("/api/order/createorder", [root, &state, ledger](const Request& request) {
    const JObjectPtr p = RequestP(request);
    state.Update([&](JObject& counters) { counters["createOrders"]->AsArray()->Add(p); });
    const JArrayPtr products = ArrayIn(*ReadOrders(root), "products");
    for (const JTokenPtr& product : products->Items()) {
      if (!product->IsObject() || (*product)["id"]->OptInt(-1) != (*p)["id"]->OptInt(-2)) continue;
      int n = 0;
      {
        std::lock_guard lock(ledger->mutex);
        n = ++ledger->ordersMade;
      }
      auto order = MakeToken<JObject>();
      order->Set("usPrice", (*product)["usPrice"]->OptFloat());
      order->Set("cnPrice", (*product)["cnPrice"]->OptFloat());
      order->Set("orderId", "order-" + std::to_string(n));
      auto ext = MakeToken<JObject>();
      ext->Set("n", n);
      order->Set("ext", ext);
      return Answer(order);
    }
    return ErrorAnswer("no such product");
  });

  router.Add("/api/order/getpayresult", [root, &state, ledger](const Request&) {
    const JArrayPtr all = ArrayIn(*ReadOrders(root), "payResults");
    auto handed = MakeToken<JArray>();
    {
      std::lock_guard lock(ledger->mutex);
      for (int i = ledger->resultsHanded; i < all->Count(); ++i)
        handed->Add((*all)[i]);
      if (all->Count() > ledger->resultsHanded) ledger->resultsHanded = all->Count();
    }
    state.Update([&](JObject& counters) {
      counters.Set("payResultsHanded", counters["payResultsHanded"]->OptInt() + handed->Count());
    });
    return Answer(handed);
  });
}

}  // namespace TestServers
