#pragma once
// What the account tests share.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine_services.h"
#include "engine/platform/preferences.h"
#include "engine/runtime.h"
#include "engine/testing/real_time_wait.h"
#include "engine/testing/temporary_folder.h"
#include "foundation/security/cipher_keys.h"
#include "services/account/ruvo_pass_login.h"
#include "services/service_addresses.h"
#include "services/testing/stand_in.h"

namespace GameClient::Services::Testing {

using namespace TavPlugin::Data::Json;

// The account client against the publisher stand-in, with its preferences in a scratch folder,
// logging on, and the toasts and pages it shows recorded.
class AccountWorld : public testing::Test {
 protected:
  AccountWorld() {
    Engine::Preferences::Default().Load(prefs_.Path());
    TavPlugin::Security::CipherKeys::SetDefaultKeys("AESKey", {"test-key-16bytes", "test-iv-16-bytes"});
    RuvoPassLogin::ResetForTests();
    RuvoPassLogin::SetLinks(
        {.deviceId = [] { return "device-9"; },
         .logOn = [] { return true; },
         .tvMode = [this] { return tvMode_; },
         .toast = [this](const std::string& text) { toasts_.push_back(text); },
         .hideWait = [this] { ++waitHidden_; },
         .showQRCode = [this](const std::string& url) { pages_.push_back("qr " + url); },
         .openBrowser = [this](const std::string& url) { pages_.push_back("browser " + url); }});
    RuvoPassLogin::AppID = "app-9";
  }
  ~AccountWorld() override {
    // The services were built on *runtime_, so they must go before it.
    services_.reset();
    runtime_.reset();
    RuvoPassLogin::ResetForTests();
    ServiceAddresses::ResetForTests();
    TavPlugin::Security::CipherKeys::ClearDefaultKeys();
  }
  void SetUp() override {
    // Started here and not in the constructor because ASSERT_TRUE needs a function that returns
    // void; a failure here also keeps the test body from running.
    ASSERT_TRUE(server_.Start()) << server_.Problem();
    ServiceAddresses::SetForTests(Service::AccountApi, server_.BaseUrl());
    ServiceAddresses::SetForTests(Service::AccountWeb, server_.BaseUrl());
  }

  bool RunUntil(const std::function<bool()>& done) {
    return Engine::Testing::RealTimeUntil(done, std::chrono::seconds(30), [this] { runtime_->Step(0.02f); });
  }

  struct Answer {
    // Kept apart from login because a failed login answers with null, which would otherwise look
    // like no answer yet.
    bool answered = false;
    JObjectPtr login;
  };
  // Runs a call that answers through an OnLogin and waits for the answer.
  Answer Await(const std::function<void(RuvoPassLogin::OnLogin)>& call) {
    Answer answer;
    call([&](const JObjectPtr& login) {
      EXPECT_FALSE(answer.answered) << "answered twice";
      answer = {true, login};
    });
    EXPECT_TRUE(RunUntil([&] { return answer.answered; }));
    return answer;
  }
  bool AwaitBindCard(std::string_view name, std::string_view id) {
    // Empty means no answer yet, while false is an answer; after a timeout value_or turns empty
    // into false.
    std::optional<bool> result;
    RuvoPassLogin::BindCard(name, id, [&](bool bound) { result = bound; });
    EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
    return result.value_or(false);
  }
  JArrayPtr Log() { return server_.Log(); }

  Engine::Testing::TemporaryFolder prefs_{"ruvo-prefs"};
  StandIn server_{StandIn::Options{.program = StandIn::PublisherProgram(), .script = {}, .root = {}}};
  std::unique_ptr<Engine::Runtime> runtime_ = std::make_unique<Engine::Runtime>();
  // Must stay declared after runtime_, which its initializer dereferences.
  std::unique_ptr<Engine::EngineServices> services_ = std::make_unique<Engine::EngineServices>(*runtime_);
  // Read by the tvMode link at each call, so a test can change it after construction.
  bool tvMode_ = false;
  std::vector<std::string> toasts_;
  std::vector<std::string> pages_;
  int waitHidden_ = 0;
};

}  // namespace GameClient::Services::Testing
