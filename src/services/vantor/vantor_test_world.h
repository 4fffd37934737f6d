#pragma once
// What the game-service client's tests share: a runtime whose frames pump the web requests, a
// fake clock that moves one second a frame, a data folder and preferences of their own, and
// optionally the game-service stand-in the client is pointed at.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/engine_services.h"
#include "engine/platform/preferences.h"
#include "engine/runtime.h"
#include "engine/testing/real_time_wait.h"
#include "engine/testing/temporary_folder.h"
#include "engine/time/wall_clock.h"
#include "foundation/storage/file_store.h"
#include "services/service_addresses.h"
#include "services/testing/stand_in.h"
#include "services/vantor/vantor_center.h"
#include "services/vantor/vantor_files.h"

namespace TavPlugin::VantorCenter::Testing {

inline constexpr std::int64_t kStartSeconds = 1'700'000'000;

inline VantorConfig TestConfig() {
  auto info = Data::Json::MakeToken<Data::Json::JObject>();
  info->Set("model", "desktop");
  return {"app-1", "device-1", "test", "3.-1", info};
}

class VantorWorld {
 public:
  VantorWorld() : store_(folder_.Path().string() + "/"), prefs_(folder_.Path()) {
    VantorCenter::ResetForTests(store_.RootDir(), &prefs_);
    GameClient::Services::ServiceAddresses::SetForTests(GameClient::Services::Service::GameService,
                                                        std::nullopt);
  }
  ~VantorWorld() {
    services_.reset();
    runtime_.reset();
    VantorCenter::ResetForTests();
    GameClient::Services::ServiceAddresses::ResetForTests();
  }

  // Starts the stand-in and points the client at it.
  bool StartServer(std::string script = {}) {
    server_ = std::make_unique<GameClient::Services::Testing::StandIn>(
        GameClient::Services::Testing::StandIn::Options{
            .program = {}, .script = std::move(script), .root = {}});
    if (!server_->Start()) return false;
    GameClient::Services::ServiceAddresses::SetForTests(GameClient::Services::Service::GameService,
                                                        server_->BaseUrl());
    return true;
  }
  GameClient::Services::Testing::StandIn& Server() { return *server_; }

  // The process ends and starts again: state forgotten, files and preferences kept.
  void RestartClient() {
    services_.reset();
    runtime_.reset();
    VantorCenter::ResetForTests(store_.RootDir(), &prefs_);
    runtime_ = std::make_unique<Engine::Runtime>();
    services_ = std::make_unique<Engine::EngineServices>(*runtime_);
  }

  // One frame: one second of unscaled time and of the clock.
  void Frame() {
    clock_.AdvanceSeconds(1);
    runtime_->Step(1.0f);
  }
  // Frames until done, with a generous real-time deadline (requests need real time to finish).
  bool RunUntil(const std::function<bool()>& done, std::chrono::seconds deadline = std::chrono::seconds(60)) {
    return Engine::Testing::RealTimeUntil(done, deadline, [this] { Frame(); });
  }

  int ServerCount(std::string_view counter) { return server_->State()->Item(counter)->OptInt(); }
  std::vector<std::int64_t> EventFiles() const { return Files::EventIds(store_); }

  Engine::FakeClock& Clock() { return clock_; }
  Engine::Runtime& Runtime() { return *runtime_; }
  const FileStore& Store() const { return store_; }
  Engine::Preferences& Prefs() { return prefs_; }

 private:
  Engine::Testing::TemporaryFolder folder_{"vantor"};
  FileStore store_;
  Engine::Preferences prefs_;
  Engine::FakeClock clock_{kStartSeconds * 1000};
  Engine::ScopedClockSource scopedClock_{clock_};
  std::unique_ptr<Engine::Runtime> runtime_ = std::make_unique<Engine::Runtime>();
  std::unique_ptr<Engine::EngineServices> services_ = std::make_unique<Engine::EngineServices>(*runtime_);
  std::unique_ptr<GameClient::Services::Testing::StandIn> server_;
};

}  // namespace TavPlugin::VantorCenter::Testing
