// Pay orders against the game-service stand-in: the product list, one payment at a time, and
// the collection of paid goods, with the backend failing in each way it can.

#include "services/vantor/vantor_pay_order.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "services/vantor/pay_order_test_world.h"

namespace TavPlugin::VantorCenter {
namespace {

using namespace Data::Json;
using Testing::PayOrderWorld;

// Its "order" of 2 is higher than the 1 of kGems, so a test that expects coins before gems shows
// that the list keeps the order of the text and is not sorted by that field.
constexpr const char* kCoins =
    R"({"id": 1, "name": "coins", "payload": [{"coin": 100}], "info": {"name": "Coins"}, "usPrice": 0.99,
        "cnPrice": 6, "order": 2, "googlePlayID": "coins_1"})";
// Without a googlePlayID the StoreID stays empty, which ToJson then writes as a null storeID.
constexpr const char* kGems =
    R"({"id": 2, "name": "gems", "payload": [{"gem": 5}], "info": {}, "usPrice": 4.99, "cnPrice": 30,
        "order": 1})";

// The records are joined as plain text without parsing, so a test can mix in broken ones: {"3",
// kGems} becomes {"products": [3,{...}]}.
std::string Products(const std::vector<std::string>& records) {
  std::string text = R"({"products": [)";
  for (std::size_t i = 0; i < records.size(); ++i)
    text += (i ? "," : "") + records[i];
  return text + "]}";
}

// The list order is kept, so comparing names checks the sequence as well as the content.
std::vector<std::string> Names(const std::vector<VantorPayOrder>& orders) {
  std::vector<std::string> names;
  for (const auto& order : orders)
    names.push_back(order.Name);
  return names;
}

// The products the backend lists, and how many times the callback ran.
struct Listed {
  // A counter, not a flag, so that a callback that runs twice shows up as 2.
  int calls = 0;
  std::vector<VantorPayOrder> orders;
};

// The callback holds a reference, so listed must outlive the answer. With offline text the answer
// is there on return; without it the caller has to run frames until calls rises.
void List(Listed& listed, std::string_view offline = {}) {
  VantorPayOrder::GetOrderList(
      [&listed](std::vector<VantorPayOrder> orders) {
        ++listed.calls;
        listed.orders = std::move(orders);
      },
      offline);
}

// Throws when the record can't be read, which the strictness test relies on.
VantorPayOrder Order(const char* record) {
  return VantorPayOrder(*JToken::Parse(record));
}

// A payment function that notes what it was asked and answers as told (or keeps the callback).
struct FakePayment {
  // One entry for each start of the payment, so an empty vector proves that the native side was
  // never asked.
  std::vector<JObjectPtr> infos;
  // While this is set, the callback runs inside the payment call. After reset() the callback is
  // kept in pending, and the test decides when, and how often, the native side answers.
  std::optional<std::string> answer = R"({"Status":true})";
  VantorPayOrder::PayCallback pending;

  VantorPayOrder::NativePayFunc Func() {
    // The function captures this, so the FakePayment must live until the payment has been started.
    return [this](const JObjectPtr& info, VantorPayOrder::PayCallback callback) {
      infos.push_back(info);
      if (answer) {
        callback(JObject::OptParse(*answer, nullptr));
      } else {
        pending = std::move(callback);
      }
    };
  }
};

// The answer is null before the first call and also after a null answer, so a test has to look at
// calls to tell the two apart.
struct Paid {
  int calls = 0;
  JObjectPtr answer;
  VantorPayOrder::PayCallback Callback() {
    return [this](const JObjectPtr& a) {
      ++calls;
      answer = a;
    };
  }
};

TEST(VantorPayOrder, ReadsARecordStrictlyExceptTheStoreId) {
  const VantorPayOrder coins = Order(kCoins);
  EXPECT_EQ(coins.ID, 1);
  EXPECT_EQ(coins.Name, "coins");
  EXPECT_EQ(coins.Payload->ToString(), R"([{"coin":100}])");
  EXPECT_EQ(coins.Info->ToString(), R"({"name":"Coins"})");
  // 0.99 has no exact binary form, hence the comparison with a tolerance.
  EXPECT_FLOAT_EQ(coins.UsPrice, 0.99f);
  EXPECT_FLOAT_EQ(coins.CnPrice, 6.0f);
  EXPECT_EQ(coins.OrderIndex, 2);
  EXPECT_EQ(coins.StoreID, "coins_1");
  EXPECT_FALSE(coins.isOffine);
  EXPECT_EQ(Order(kGems).StoreID, std::nullopt);

  // In turn: no id, an id that is text, a payload that is an object, no info, and an array in
  // place of the record. The first four have a single fault each, so that fault alone must be
  // enough to refuse them.
  const std::vector<std::string> unreadable = {
      R"({"name": "x", "payload": [], "info": {}, "usPrice": 1, "cnPrice": 1, "order": 1})",
      R"({"id": "1", "name": "x", "payload": [], "info": {}, "usPrice": 1, "cnPrice": 1, "order": 1})",
      R"({"id": 1, "name": "x", "payload": {}, "info": {}, "usPrice": 1, "cnPrice": 1, "order": 1})",
      R"({"id": 1, "name": "x", "payload": [], "usPrice": 1, "cnPrice": 1, "order": 1})",
      R"([1, 2])",
  };
  for (const auto& record : unreadable) {
    // The same record goes both ways: the constructor throws, while FromRecord turns the failure
    // into nullopt and a log line.
    EXPECT_THROW(Order(record.c_str()), JInvalidTypeException) << record;
    // A new capture for each record, so a message from an earlier one can't satisfy the check.
    Engine::LogCapture log;
    EXPECT_EQ(VantorPayOrder::FromRecord(*JToken::Parse(record)), std::nullopt) << record;
    EXPECT_TRUE(log.Contains("unreadable")) << record;
  }
}

TEST(VantorPayOrder, ToJsonNamesTheStoreIdAndTheAccount) {
  PayOrderWorld world;
  ASSERT_TRUE(world.Start()) << world.Server().Problem();
  // The text comparison also fixes the order of the keys. cnPrice was read as 6 and is written as
  // 6.0 because prices are held as floating-point numbers.
  EXPECT_EQ(Order(kCoins).ToJson()->ToString(),
            R"({"id":1,"name":"coins","storeID":"coins_1","uid":"player-1","usPrice":0.99,"cnPrice":6.0})");
  EXPECT_EQ(Order(kGems).ToJson()->Item("storeID")->IsNull(), true);
}

TEST(VantorPayOrder, AnOfflineListAnswersAtOnceWithoutARequest) {
  PayOrderWorld world;
  ASSERT_TRUE(world.Start()) << world.Server().Problem();
  struct Case {
    std::string text;
    std::vector<std::string> names;
  };
  // Text that is no array gives an empty list. Inside an array only the unreadable elements are
  // dropped: in the last case {"id": 9} and 7 vanish, and coins and gems keep their places.
  const std::vector<Case> cases = {
      {"[]", {}},
      {"not json", {}},
      {R"({"id": 1})", {}},
      {std::string("[") + kCoins + "," + kGems + "]", {"coins", "gems"}},
      {std::string("[") + kCoins + R"(, {"id": 9}, 7, )" + kGems + "]", {"coins", "gems"}},
  };
  for (const auto& c : cases) {
    Listed listed;
    List(listed, c.text);
    // No frame runs between the call and this check, so a count of 1 means the callback ran inside
    // GetOrderList.
    EXPECT_EQ(listed.calls, 1) << c.text << ": before GetOrderList returns";
    EXPECT_EQ(Names(listed.orders), c.names) << c.text;
    for (const auto& order : listed.orders)
      EXPECT_TRUE(order.isOffine) << c.text;
  }
  EXPECT_EQ(world.Requests("/api/order/getlist"), 0);
}

TEST(VantorPayOrder, AMalformedBackendRecordIsSkippedAndTheOthersStillArriveOnce) {
  PayOrderWorld world;
  ASSERT_TRUE(world.Start()) << world.Server().Problem();
  // Two good records surround one with wrong types and a bare number, so reading has to go on
  // after a failure to reach gems.
  world.WriteOrders(Products({kCoins, R"({"id": "two", "name": 5})", "3", kGems}));
  Engine::LogCapture log;
  Listed listed;
  List(listed);
  ASSERT_TRUE(world.RunUntil([&] { return listed.calls > 0; }));
  // The extra frames give a second, unwanted callback the chance to show before the count is
  // checked.
  for (int i = 0; i < 5; ++i)
    world.World().Frame();
  EXPECT_EQ(listed.calls, 1);
  EXPECT_EQ(Names(listed.orders), (std::vector<std::string>{"coins", "gems"}));
  EXPECT_FALSE(listed.orders[0].isOffine);
  EXPECT_TRUE(log.Contains("unreadable"));
  const JObjectPtr sent = world.LastP("/api/order/getlist");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->ToString(), R"({"appId":"app-1","pkgType":"test","udid":"device-1","uid":"player-1"})");
}

TEST(VantorPayOrder, AFailedListAnswersAnEmptyListOnce) {
  // A server error, an HTTP failure, a page that is not JSON, a reply without products, a dropped
  // connection and a stopped server must all look the same to the caller.
  const std::vector<std::string> scripts = {
      R"({"Order.GetList": {"error": "closed"}})",
      R"({"Order.GetList": {"status": 500}})",
      R"({"Order.GetList": {"raw": "<html>proxy</html>"}})",
      R"({"Order.GetList": {"reply": {"list": []}}})",
      R"({"Order.GetList": {"drop": true}})",
      "down",
  };
  for (const auto& script : scripts) {
    PayOrderWorld world;
    ASSERT_TRUE(world.Start(script == "down" ? "" : script)) << world.Server().Problem();
    // There is a product to list, so an empty result comes from the failure and not from an empty
    // shop.
    world.WriteOrders(Products({kCoins}));
    if (script == "down") world.Server().Stop();
    Listed listed;
    List(listed);
    ASSERT_TRUE(world.RunUntil([&] { return listed.calls > 0; })) << script;
    EXPECT_EQ(listed.calls, 1) << script;
    EXPECT_TRUE(listed.orders.empty()) << script;
  }
}

TEST(VantorPayOrder, ABackendOrderIsCreatedThenPaidAtTheBackendsPrices) {
  PayOrderWorld world;
  // The reply's prices, 1.49 and 8, differ from the record's 0.99 and 6, so the payment info shows
  // which of them were used.
  ASSERT_TRUE(world.Start(R"({"Order.CreateOrder": {"reply": {"usPrice": 1.49, "cnPrice": 8, "orderId": "o-7",
                              "ext": {"sign": "s"}}}})"))
      << world.Server().Problem();
  world.WriteOrders(Products({kCoins}));
  FakePayment payment;
  Paid paid;
  auto other = JObject::Parse(R"({"payType": "test", "desc": "a pile", "productType": 0})");
  Order(kCoins).StartPay(3, other, payment.Func(), paid.Callback());
  ASSERT_TRUE(world.RunUntil([&] { return paid.calls > 0; }));
  EXPECT_EQ(paid.answer->ToString(), R"({"Status":true})");
  ASSERT_EQ(payment.infos.size(), 1u);
  // The info merges three sources: the record, the backend's reply (prices, orderId, ext) and the
  // caller's arguments (count, desc, and productType as type). payType is absent here; it goes to
  // the backend with the order request below.
  EXPECT_EQ(payment.infos[0]->ToString(),
            R"({"id":1,"name":"coins","storeID":"coins_1","uid":"player-1","usPrice":1.49,"cnPrice":8.0,)"
            R"("orderId":"o-7","count":3,"desc":"a pile","type":0,"ext":{"sign":"s"}})");
  const JObjectPtr sent = world.LastP("/api/order/createorder");
  ASSERT_TRUE(sent);
  EXPECT_EQ(
      sent->ToString(),
      R"({"appId":"app-1","pkgType":"test","udid":"device-1","uid":"player-1","id":1,"count":3,"payType":"test"})");
  EXPECT_FALSE(VantorPayOrder::IsPaying());
}

TEST(VantorPayOrder, AFailedOrderNeverStartsThePaymentAndLetsTheNextOneStart) {
  // The second script is a successful answer whose reply is an array, not an object, and it must
  // stop the payment just as an error does.
  const std::vector<std::string> scripts = {
      R"({"Order.CreateOrder": {"error": "sold out"}})",
      R"({"Order.CreateOrder": {"reply": [1]}})",
      R"({"Order.CreateOrder": {"status": 502}})",
      "down",
  };
  for (const auto& script : scripts) {
    PayOrderWorld world;
    ASSERT_TRUE(world.Start(script == "down" ? "" : script)) << world.Server().Problem();
    if (script == "down") world.Server().Stop();
    FakePayment payment;
    Paid paid;
    Order(kCoins).StartPay(1, nullptr, payment.Func(), paid.Callback());
    ASSERT_TRUE(world.RunUntil([&] { return paid.calls > 0; })) << script;
    EXPECT_EQ(paid.answer, nullptr) << script;
    EXPECT_TRUE(payment.infos.empty()) << script;
    // A payment refused because another is open also answers null, so the checks above would not
    // notice one left open by an earlier round. This one does.
    EXPECT_FALSE(VantorPayOrder::IsPaying()) << script;
  }
}

TEST(VantorPayOrder, ASecondPaymentWhileOneIsPendingAnswersNullAtOnceWithoutARequest) {
  PayOrderWorld world;
  ASSERT_TRUE(world.Start(R"({"Order.CreateOrder": [{"hang": true}, {}]})")) << world.Server().Problem();
  world.WriteOrders(Products({kCoins, kGems}));
  FakePayment payment;
  // From here the native side stays silent, which keeps the payment open after its order has been
  // created.
  payment.answer.reset();
  Paid first, second, third;
  Order(kCoins).StartPay(1, nullptr, payment.Func(), first.Callback());
  // A different product is refused too: the limit is one payment at a time over all orders, not
  // one for each.
  Order(kGems).StartPay(1, nullptr, payment.Func(), second.Callback());
  EXPECT_EQ(second.calls, 1) << "at once";
  EXPECT_EQ(second.answer, nullptr);
  ASSERT_TRUE(world.RunUntil([&] { return world.Requests("/api/order/createorder") >= 1; }));
  ASSERT_TRUE(world.Server().Release());
  ASSERT_TRUE(world.RunUntil([&] { return payment.pending != nullptr; }));
  // Still pending while the native side has not answered.
  Order(kGems).StartPay(1, nullptr, payment.Func(), third.Callback());
  EXPECT_EQ(third.calls, 1);
  EXPECT_EQ(third.answer, nullptr);
  // Only the first payment's request was sent; both refused ones stopped before the backend.
  EXPECT_EQ(world.Requests("/api/order/createorder"), 1);

  payment.pending(JObject::Parse(R"({"Status":true})"));
  payment.pending(JObject::Parse(R"({"Status":true})"));
  EXPECT_EQ(first.calls, 1) << "a repeated native answer reaches the caller once";
  EXPECT_FALSE(VantorPayOrder::IsPaying());

  Paid fourth;
  // A false Status is still an answer from the native side, so it is passed on unchanged and not
  // turned into null.
  payment.answer = R"({"Status":false})";
  Order(kGems).StartPay(1, nullptr, payment.Func(), fourth.Callback());
  ASSERT_TRUE(world.RunUntil([&] { return fourth.calls > 0; }));
  EXPECT_EQ(fourth.answer->ToString(), R"({"Status":false})");
  EXPECT_EQ(world.Requests("/api/order/createorder"), 2);
}

TEST(VantorPayOrder, AnOfflineOrderPaysAtOnceWithCountAndType) {
  PayOrderWorld world;
  ASSERT_TRUE(world.Start()) << world.Server().Problem();
  Listed listed;
  List(listed, std::string("[") + kGems + "]");
  ASSERT_EQ(listed.orders.size(), 1u);
  FakePayment payment;
  Paid paid;
  listed.orders[0].StartPay(2, JObject::Parse(R"({"productType": 2, "payType": "x"})"), payment.Func(),
                            paid.Callback());
  // No frame has run since StartPay, so the whole payment took place inside the call.
  EXPECT_EQ(paid.calls, 1);
  ASSERT_EQ(payment.infos.size(), 1u);
  // With no backend order, the record's own prices are used and orderId and ext are left out. A
  // missing desc is written as null.
  EXPECT_EQ(
      payment.infos[0]->ToString(),
      R"({"id":2,"name":"gems","storeID":null,"uid":"player-1","usPrice":4.99,"cnPrice":30.0,"count":2,)"
      R"("desc":null,"type":2})");
  // Frames for a stray request to go out, so that the zero below means something.
  for (int i = 0; i < 3; ++i)
    world.World().Frame();
  EXPECT_EQ(world.Requests("/api/order/createorder"), 0);
}

TEST(VantorPayOrder, APaymentThatCannotStartAnswersNullAndEndsThePayment) {
  PayOrderWorld world;
  ASSERT_TRUE(world.Start()) << world.Server().Problem();
  Listed listed;
  List(listed, std::string("[") + kGems + "]");
  Paid thrown, empty;
  Engine::LogCapture log;
  // The exception must not leave StartPay: its text is logged and the caller gets null.
  listed.orders[0].StartPay(
      1, nullptr,
      [](const JObjectPtr&, VantorPayOrder::PayCallback) { throw std::runtime_error("no store"); },
      thrown.Callback());
  EXPECT_EQ(thrown.calls, 1);
  EXPECT_EQ(thrown.answer, nullptr);
  EXPECT_TRUE(log.Contains("no store"));
  // An empty payment function ends the same way as one that throws, with a single null answer.
  listed.orders[0].StartPay(1, nullptr, nullptr, empty.Callback());
  EXPECT_EQ(empty.calls, 1);
  EXPECT_FALSE(VantorPayOrder::IsPaying());
}

TEST(VantorPayOrder, PayResultsRepeatEachPayloadCountTimesAndSkipWhatIsGarbled) {
  struct Case {
    std::string name;
    std::string results;
    std::string goods;
  };
  // A payload is repeated as a whole, so two goods with count 2 give a, b, a, b. A count of zero
  // or less gives nothing. Garbled elements, such as one with no count, are skipped, and the next
  // ones are still read.
  const std::vector<Case> cases = {
      {"counts", R"([{"payload": [{"a":1}], "count": 3}, {"payload": [{"b":2}], "count": 0}])",
       R"([{"a":1},{"a":1},{"a":1}])"},
      {"a payload of two", R"([{"payload": [{"a":1}, {"b":2}], "count": 2}])",
       R"([{"a":1},{"b":2},{"a":1},{"b":2}])"},
      {"negative count", R"([{"payload": [{"a":1}], "count": -4}])", "[]"},
      {"garbled elements",
       R"([7, {"payload": {"a":1}, "count": 1}, {"payload": [{"c":3}]}, {"payload": [{"b":2}], "count": 1}])",
       R"([{"b":2}])"},
      {"count at the cap", R"([{"payload": [1], "count": 1000}])", ""},
      {"count above the cap",
       R"([{"payload": [{"a":1}], "count": 1001}, {"payload": [{"b":2}], "count": 1}])", R"([{"b":2}])"},
      {"huge count", R"([{"payload": [{"a":1}], "count": 2147483647}])", "[]"},
  };
  for (const auto& c : cases) {
    // A new world for each case, since paid goods are handed out once and must not leak into the
    // next case.
    PayOrderWorld world;
    ASSERT_TRUE(world.Start()) << world.Server().Problem();
    world.WriteOrders(R"({"payResults": )" + c.results + "}");
    int calls = 0;
    JArrayPtr goods;
    VantorPayOrder::GetPayResult([&](const JArrayPtr& g) {
      ++calls;
      goods = g;
    });
    ASSERT_TRUE(world.RunUntil([&] { return calls > 0; })) << c.name;
    ASSERT_TRUE(goods) << c.name;
    // Empty goods text marks the case at the cap, where only the number is compared: a payload of
    // 1 times a count of 1000 gives 1000 entries. With 1001 the element is dropped whole, not cut
    // down to 1000.
    if (c.goods.empty()) {
      EXPECT_EQ(goods->Count(), 1000) << c.name;
    } else {
      EXPECT_EQ(goods->ToString(), c.goods) << c.name;
    }
  }
}

TEST(VantorPayOrder, PaidGoodsAreHandedOutOnceAndFailuresAnswerNull) {
  PayOrderWorld world;
  // One entry for each call, in order: two normal answers, an error, a reply without results, and
  // a request that is held.
  ASSERT_TRUE(
      world.Start(R"({"Order.GetPayResult": [{}, {}, {"error": "busy"}, {"reply": {}}, {"hang": true}]})"))
      << world.Server().Problem();
  world.WriteOrders(R"({"payResults": [{"payload": [{"a":1}], "count": 1}]})");
  std::vector<std::string> answers;
  auto ask = [&] {
    // Waiting for the list to grow, not for a flag, lets the same helper serve each of the calls.
    const std::size_t before = answers.size();
    VantorPayOrder::GetPayResult(
        [&](const JArrayPtr& goods) { answers.push_back(goods ? goods->ToString() : "null"); });
    return world.RunUntil([&] { return answers.size() > before; });
  };
  for (int i = 0; i < 4; ++i)
    ASSERT_TRUE(ask()) << i;
  // The second call gets "[]" because the first took the goods. An empty array means nothing to
  // collect, while null means the answer failed.
  EXPECT_EQ(answers, (std::vector<std::string>{R"([{"a":1}])", "[]", "null", "null"}));

  // Shortened so that the held fifth request ends quickly.
  VantorCenter::Tuning().requestTimeoutSeconds = 1;
  ASSERT_TRUE(ask()) << "a held request times out";
  // The tuning is shared state, so the defaults are put back for whatever runs next.
  VantorCenter::Tuning() = {};
  EXPECT_EQ(answers.back(), "null");
}

}  // namespace
}  // namespace TavPlugin::VantorCenter
