#pragma once
// What the payment tests share: the game-service client's test world, pointed at a stand-in
// whose products and paid goods come from an orders.json the test writes (see the stand-in's
// order routes), and a look at which order actions reached it.

#include <fstream>
#include <memory>
#include <string>

#include "engine/testing/temporary_folder.h"
#include "services/testing/stand_in.h"
#include "services/vantor/vantor_pay_order.h"
#include "services/vantor/vantor_test_world.h"

namespace TavPlugin::VantorCenter::Testing {

class PayOrderWorld {
 public:
  PayOrderWorld() { VantorPayOrder::ResetForTests(); }
  ~PayOrderWorld() {
    VantorPayOrder::ResetForTests();
    VantorPayOrder::Tuning() = {};
    VantorCenter::Tuning() = {};
  }

  // Starts the stand-in on the orders folder and the client with the test identity.
  bool Start(std::string script = {}) {
    server_ = std::make_unique<GameClient::Services::Testing::StandIn>(
        GameClient::Services::Testing::StandIn::Options{
            .program = {}, .script = std::move(script), .root = root_.Path()});
    if (!server_->Start()) return false;
    GameClient::Services::ServiceAddresses::SetForTests(GameClient::Services::Service::GameService,
                                                        server_->BaseUrl());
    VantorCenter::Init(TestConfig());
    VantorCenter::SetAccount("player-1", "none");
    return true;
  }

  // {"products": [...], "payResults": [...]}, as the stand-in reads it at every request.
  void WriteOrders(const std::string& json) { std::ofstream(root_.Path() / "orders.json") << json; }

  // How many requests reached the path ("/api/order/createorder").
  int Requests(std::string_view path) const {
    int count = 0;
    auto log = server_->Log();
    for (int i = 0; log && i < log->Count(); ++i)
      count += (*log)[i]->Item("path")->OptString() == path ? 1 : 0;
    return count;
  }
  // The "P" of the last request to the path; null when none came.
  Data::Json::JObjectPtr LastP(std::string_view path) const {
    auto log = server_->Log();
    for (int i = log ? log->Count() - 1 : -1; i >= 0; --i) {
      if ((*log)[i]->Item("path")->OptString() != path) continue;
      auto body = Data::Json::JObject::OptParse((*log)[i]->Item("body")->OptString(), nullptr);
      return body ? (*body)["P"]->GetObject() : nullptr;
    }
    return nullptr;
  }

  bool RunUntil(const std::function<bool()>& done) { return world_.RunUntil(done); }
  VantorWorld& World() { return world_; }
  GameClient::Services::Testing::StandIn& Server() { return *server_; }

 private:
  VantorWorld world_;
  Engine::Testing::TemporaryFolder root_{"orders"};
  std::unique_ptr<GameClient::Services::Testing::StandIn> server_;
};

}  // namespace TavPlugin::VantorCenter::Testing
