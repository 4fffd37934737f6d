#include "services/ws/rpc_router.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace TavPlugin::RPC {
namespace {

OnRPCReq Recorder(std::vector<std::string>& calls, std::string name) {
  return [&calls, name](const RPCReqPtr&) { calls.push_back(name); };
}

TEST(RPCRouterTest, RegisterTakesOnlyModuleDotMethod) {
  struct Case {
    const char* action;
    bool accepted;
  };
  const Case cases[] = {
      {"Room.Join", true}, {".Join", true},  {"Room.", true},       {"Room", false},
      {"", false},         {"A.B.C", false}, {"Room..Join", false},
  };
  for (const Case& c : cases) {
    RPCRouter router;
    if (c.accepted) {
      EXPECT_NO_THROW(router.Register(c.action, [](const RPCReqPtr&) {})) << c.action;
      EXPECT_TRUE(router.Get(c.action)) << c.action;
    } else {
      try {
        router.Register(c.action, [](const RPCReqPtr&) {});
        ADD_FAILURE() << c.action << " was accepted";
      } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "RPC action should be Module.Method") << c.action;
      }
    }
  }
}

TEST(RPCRouterTest, GetFindsOnlyWhatIsRegisteredUnderBothParts) {
  std::vector<std::string> calls;
  RPCRouter router;
  router.Register("Room", "Join", Recorder(calls, "join"));
  struct Case {
    const char* action;
    bool found;
  };
  const Case cases[] = {
      {"Room.Join", true}, {"Room.Leave", false},  {"Hall.Join", false},
      {"Room", false},     {"Room.Join.X", false}, {"room.join", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<bool>(router.Get(c.action)), c.found) << c.action;
}

TEST(RPCRouterTest, RegisteringAgainReplacesTheHandler) {
  std::vector<std::string> calls;
  RPCRouter router;
  router.Register("Room.Join", Recorder(calls, "first"));
  router.Register("Room", "Join", Recorder(calls, "second"));
  router.Get("Room.Join")(nullptr);
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST(RPCRouterTest, RemoveTakesAMethodAModuleOrEverything) {
  auto filled = [] {
    RPCRouter router;
    for (const char* action : {"Room.Join", "Room.Leave", "Hall.Enter"})
      router.Register(action, [](const RPCReqPtr&) {});
    return router;
  };
  RPCRouter one = filled();
  one.Remove("Room", "Join");
  EXPECT_FALSE(one.Get("Room.Join"));
  EXPECT_TRUE(one.Get("Room.Leave"));

  RPCRouter module = filled();
  module.Remove("Room");
  EXPECT_FALSE(module.Get("Room.Leave"));
  EXPECT_TRUE(module.Get("Hall.Enter"));

  RPCRouter all = filled();
  all.RemoveAll();
  EXPECT_FALSE(all.Get("Hall.Enter"));
  // Removing what is not there is harmless.
  all.Remove("Room", "Join");
  all.Remove("Nothing");
}

class Shop {
 public:
  void Buy(const RPCReqPtr& req) { bought.push_back(req->Action); }
  void Refresh(const RPCReqPtr&) { ++refreshed; }
  std::vector<std::string> bought;
  int refreshed = 0;
};

TEST(RPCRouterTest, MemberFunctionsAreBoundToTheirObject) {
  Shop shop;
  RPCRouter router;
  router.Register("Shop", &shop, {{"Buy", &Shop::Buy}, {"Refresh", &Shop::Refresh}});
  router.Get("Shop.Buy")(RPCReq::Make(1, "Shop.Buy", nullptr, nullptr));
  router.Get("Shop.Refresh")(RPCReq::Make(2, "Shop.Refresh", nullptr, nullptr));
  EXPECT_EQ(shop.bought, std::vector<std::string>{"Shop.Buy"});
  EXPECT_EQ(shop.refreshed, 1);
  EXPECT_FALSE(router.Get("Shop.Sell"));
}

}  // namespace
}  // namespace TavPlugin::RPC
