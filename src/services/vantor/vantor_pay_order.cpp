#include "services/vantor/vantor_pay_order.h"

#include <exception>
#include <memory>
#include <utility>

#include "engine/log.h"
#include "engine/safe_invoke.h"
#include "foundation/json/json.h"
#include "services/vantor/vantor_center.h"

namespace TavPlugin::VantorCenter {

using namespace Data::Json;

namespace {

bool& Paying() {
  static bool paying = false;
  return paying;
}

std::string CurUidText() {
  return VantorCenter::CurUid().value_or("");
}

// appId, pkgType, udid and uid, in that order: every order exchange starts with them.
JObjectPtr Identity() {
  const auto& config = VantorCenter::AppConfig();
  auto p = MakeToken<JObject>();
  p->Set("appId", config ? config->AppID : std::string());
  p->Set("pkgType", config ? config->PkgType : std::string());
  p->Set("udid", config ? config->UDID : std::string());
  p->Set("uid", CurUidText());
  return p;
}

std::vector<VantorPayOrder> ReadOrders(const JArray& records, bool offline) {
  std::vector<VantorPayOrder> orders;
  for (const JTokenPtr& record : records.Items()) {
    std::optional<VantorPayOrder> order = VantorPayOrder::FromRecord(*record);
    if (!order) continue;
    order->isOffine = offline;
    orders.push_back(std::move(*order));
  }
  return orders;
}

// The goods of one pay result element; nothing (logged) when it is garbled or over the cap.
std::optional<std::vector<JTokenPtr>> GoodsOf(const JToken& element, int index) {
  // A value token refuses a member lookup, so the kind comes first.
  const JArrayPtr payload = element.IsObject() ? element["payload"]->GetArray() : nullptr;
  const std::optional<std::int32_t> count = element.IsObject() ? element["count"]->GetInt() : std::nullopt;
  if (!payload || !count) {
    Engine::Log::Warning("[PayOrder] pay result {} is not a payload with a count; skipped: {}", index,
                         element.ToString());
    return std::nullopt;
  }
  if (*count > VantorPayOrder::Tuning().maxPayResultCount) {
    Engine::Log::Warning("[PayOrder] pay result {} asks for {} copies, above the cap of {}; skipped", index,
                         *count, VantorPayOrder::Tuning().maxPayResultCount);
    return std::nullopt;
  }
  std::vector<JTokenPtr> goods;
  for (int copy = 0; copy < *count; ++copy) {
    for (const JTokenPtr& item : payload->Items())
      goods.push_back(item);
  }
  return goods;
}

}  // namespace

VantorPayOrder::Settings& VantorPayOrder::Tuning() {
  static Settings settings = PayOrderSettings::Load();
  return settings;
}

VantorPayOrder::VantorPayOrder(const JToken& record)
    : ID(record["id"]->AsInt()),
      Name(record["name"]->AsString()),
      Payload(record["payload"]->AsArray()),
      Info(record["info"]->AsObject()),
      UsPrice(record["usPrice"]->AsFloat()),
      CnPrice(record["cnPrice"]->AsFloat()),
      OrderIndex(record["order"]->AsInt()),
      StoreID(record["googlePlayID"]->GetString()) {}

std::optional<VantorPayOrder> VantorPayOrder::FromRecord(const JToken& record) {
  try {
    return VantorPayOrder(record);
  } catch (const std::exception& error) {
    Engine::Log::Warning("[PayOrder] a product record is unreadable and left out ({}): {}", error.what(),
                         record.ToString());
    return std::nullopt;
  }
}

JObjectPtr VantorPayOrder::ToJson() const {
  auto json = MakeToken<JObject>();
  json->Set("id", ID);
  json->Set("name", Name);
  json->Set("storeID", StoreID);
  json->Set("uid", CurUidText());
  json->Set("usPrice", UsPrice);
  json->Set("cnPrice", CnPrice);
  return json;
}

void VantorPayOrder::GetOrderList(std::function<void(std::vector<VantorPayOrder>)> callback,
                                  std::string_view offineIAP) {
  if (!offineIAP.empty()) {
    JArrayPtr records = JArray::OptParse(offineIAP, nullptr);
    if (!records) {
      Engine::Log::Warning("[PayOrder] the offline product list is no JSON array; no products");
      records = MakeToken<JArray>();
    }
    std::vector<VantorPayOrder> orders = ReadOrders(*records, true);
    if (callback) callback(std::move(orders));
    return;
  }
  VantorCenter::RequestAPI(
      "Order.GetList", Identity(),
      [callback = std::move(callback)](const auto& netErr, const auto& err, const JTokenPtr& ret) {
        std::vector<VantorPayOrder> orders;
        if (JArrayPtr records = ret ? ret->GetArray() : nullptr) {
          orders = ReadOrders(*records, false);
        } else if (netErr || err) {
          Engine::Log::Warning("[PayOrder] no product list: {}", netErr ? *netErr : *err);
        }
        if (callback) callback(std::move(orders));
      });
}

bool VantorPayOrder::IsPaying() {
  return Paying();
}

void VantorPayOrder::StartPay(int count, const JObjectPtr& otherInfo, NativePayFunc nativePayFunc,
                              PayCallback callback) const {
  if (Paying()) {
    Engine::Log::Warning("[PayOrder] a payment is already under way; product {} is not bought", ID);
    if (callback) callback(nullptr);
    return;
  }
  Paying() = true;
  // Whatever path the payment takes, its end (and only its end) lets the next one start. The
  // flag is shared so that an answer that somehow comes twice cannot end a later payment.
  auto finished = std::make_shared<bool>(false);
  PayCallback done = [callback = std::move(callback), finished](const JObjectPtr& answer) {
    if (*finished) return;
    *finished = true;
    Paying() = false;
    if (callback) callback(answer);
  };
  const JObjectPtr other = otherInfo ? otherInfo : MakeToken<JObject>();
  auto pay = [nativePayFunc = std::move(nativePayFunc), done, id = ID](const JObjectPtr& info) {
    if (!nativePayFunc) {
      done(nullptr);
      return;
    }
    try {
      nativePayFunc(info, done);
    } catch (...) {
      Engine::Log::Error("[PayOrder] the payment of product {} could not start: {}", id,
                         Engine::ExceptionText(std::current_exception()));
      done(nullptr);
    }
  };

  auto info = MakeToken<JObject>();
  info->Set("id", ID);
  info->Set("name", Name);
  info->Set("storeID", StoreID);
  info->Set("uid", CurUidText());
  if (isOffine) {
    info->Set("usPrice", UsPrice);
    info->Set("cnPrice", CnPrice);
    info->Set("count", count);
    info->Set("desc", (*other)["desc"]->GetString());
    info->Set("type", (*other)["productType"]->OptInt(0));
    pay(info);
    return;
  }

  JObjectPtr p = Identity();
  p->Set("id", ID);
  p->Set("count", count);
  p->Set("payType", (*other)["payType"]->GetString());
  VantorCenter::RequestAPI(
      "Order.CreateOrder", p,
      [info, other, count, pay, done](const auto& netErr, const auto& err, const JTokenPtr& ret) {
        const JObjectPtr created = ret ? ret->GetObject() : nullptr;
        if (!created) {
          Engine::Log::Warning("[PayOrder] no order was created: {}",
                               netErr ? *netErr
                               : err  ? *err
                                      : std::string("the answer holds no order"));
          done(nullptr);
          return;
        }
        // The backend's prices, not the record's: the backend may have changed them since.
        info->Set("usPrice", (*created)["usPrice"]->OptFloat());
        info->Set("cnPrice", (*created)["cnPrice"]->OptFloat());
        info->Set("orderId", (*created)["orderId"]->OptString());
        info->Set("count", count);
        info->Set("desc", (*other)["desc"]->GetString());
        info->Set("type", (*other)["productType"]->OptInt(0));
        info->Set("ext", (*created)["ext"]->GetObject());
        pay(info);
      });
}

void VantorPayOrder::GetPayResult(std::function<void(const JArrayPtr& goods)> callback) {
  VantorCenter::RequestAPI("Order.GetPayResult", Identity(),
                           [callback = std::move(callback)](const auto&, const auto&, const JTokenPtr& ret) {
                             const JArrayPtr results = ret ? ret->GetArray() : nullptr;
                             if (!results) {
                               if (callback) callback(nullptr);
                               return;
                             }
                             auto goods = MakeToken<JArray>();
                             for (int i = 0; i < results->Count(); ++i) {
                               if (auto some = GoodsOf(*(*results)[i], i)) {
                                 for (JTokenPtr& item : *some)
                                   goods->Add(std::move(item));
                               }
                             }
                             if (callback) callback(goods);
                           });
}

void VantorPayOrder::ResetForTests() {
  Paying() = false;
}

}  // namespace TavPlugin::VantorCenter
