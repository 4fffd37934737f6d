#pragma once
// VantorPayOrder: one product the game-service backend sells, and the three exchanges around a
// payment: the product list ("Order.GetList"), the order made before the native payment
// ("Order.CreateOrder") and the collection of paid goods ("Order.GetPayResult"). Requests go
// through VantorCenter::RequestAPI with the identity of VantorCenter::AppConfig and CurUid. A
// product list shipped with the app (offline products) stands in for the backend; its orders go
// straight to the payment function.
//
// Every answer reaches its callback exactly once: a record or a pay result the backend garbles is
// skipped with a log line, never allowed to swallow the callback. Only one payment runs at a time:
// a StartPay while another has not called back answers null at once and sends nothing, so a
// double tap cannot charge twice. Main thread only.
//
//   VantorPayOrder::GetOrderList([](std::vector<VantorPayOrder> orders) { ... }, offlineText);
//   orders[0].StartPay(1, otherInfo, nativeOrder, [](const JObjectPtr& answer) { ... });

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/j_array.h"
#include "foundation/json/j_object.h"
#include "services/vantor/pay_order_settings.h"

namespace TavPlugin::VantorCenter {

class VantorPayOrder {
 public:
  using JObjectPtr = Data::Json::JObjectPtr;
  using JArrayPtr = Data::Json::JArrayPtr;
  using PayCallback = std::function<void(const JObjectPtr& answer)>;
  // Starts the native payment of the order described by info; answers later through the callback.
  using NativePayFunc = std::function<void(const JObjectPtr& info, PayCallback callback)>;

  using Settings = PayOrderSettings;
  // Read from the settings resource at the first use; tests change it.
  static Settings& Tuning();

  // Reads the record with the strict accessors: a member missing or of the wrong kind throws
  // JInvalidTypeException; "googlePlayID" alone may be absent.
  explicit VantorPayOrder(const Data::Json::JToken& record);
  // The order, or nothing (logged with the reason) when the record is not a readable order.
  static std::optional<VantorPayOrder> FromRecord(const Data::Json::JToken& record);

  int ID = 0;
  std::string Name;
  JArrayPtr Payload;
  JObjectPtr Info;
  float UsPrice = 0;
  float CnPrice = 0;
  int OrderIndex = 0;
  // The store's product id; empty when the record has none.
  std::optional<std::string> StoreID;
  bool isOffine = false;

  // {"id", "name", "storeID", "uid", "usPrice", "cnPrice"}: what restore and the subscription
  // check send to the native side.
  JObjectPtr ToJson() const;

  // The products: from offineIAP (JSON text of an array of records, offline orders, answered
  // before this returns) when it is not empty, else from the backend. Always called back once;
  // an empty list on any failure, without the records that are not readable orders.
  static void GetOrderList(std::function<void(std::vector<VantorPayOrder>)> callback,
                           std::string_view offineIAP);

  // Buys count units. otherInfo gives "payType", "desc" and "productType". A backend order is
  // created first; its failure answers null without any payment. The callback gets the native
  // answer. While an earlier payment has not called back, answers null at once.
  void StartPay(int count, const JObjectPtr& otherInfo, NativePayFunc nativePayFunc,
                PayCallback callback) const;
  // Whether a payment has started and not yet called back.
  static bool IsPaying();

  // The goods paid for and not yet collected: every element's "payload" items, "count" times
  // each. Null when the answer holds no array; elements that are garbled, or whose count is above
  // the cap, are skipped with a log line.
  static void GetPayResult(std::function<void(const JArrayPtr& goods)> callback);

  // Forgets a payment in flight (tests; the game-service client's reset drops its answer).
  static void ResetForTests();
};

}  // namespace TavPlugin::VantorCenter
