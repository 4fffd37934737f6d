/*
 * Runs the house-advert client against a local server. The constructor writes the picture and
 * fills the host, SetUp starts the server and redirects the address, and the client is made when a
 * test first asks for it. GetAd and LoadPicture start a request and step the runtime until its
 * callback has run; Requests then counts from the server's log what reached a path.
 */
#pragma once
// What the house-advert tests share: the publisher stand-in serving a real PNG as /pic/1.png,
// the house-advert address pointed at it, a host with its own data folder, and frames that pump
// the web requests.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine_services.h"
#include "engine/runtime.h"
#include "engine/testing/real_time_wait.h"
#include "engine/testing/temporary_folder.h"
#include "engine/ui/png_texture.h"
#include "services/ads/ruvo_ads.h"
#include "services/service_addresses.h"
#include "services/testing/stand_in.h"

namespace GameClient::Services::Testing {

using namespace TavPlugin::Data::Json;

class HouseAdvertWorld : public testing::Test {
 protected:
  HouseAdvertWorld() {
    std::filesystem::create_directories(root_.Path() / "pic");
    Engine::Texture2D picture(3, 2, {10, 200, 30, 255});
    png_ = Engine::PngTexture::Encode(picture);
    WriteFile(root_.Path() / "pic" / "1.png", png_);
    host_->appId = [] { return "app-7"; };
    host_->deviceId = [] { return "device-7"; };
    host_->toast = [this](const std::string& text) { toasts_.push_back(text); };
    host_->persistentDir = data_.Path();
  }
  // The client goes first and the runtime last, because the services were built on the runtime and
  // the client is used on top of both. The address override is removed at the end so that later
  // tests do not use this server.
  ~HouseAdvertWorld() override {
    client_.reset();
    services_.reset();
    runtime_.reset();
    ServiceAddresses::ResetForTests();
  }

  // This is not done in the constructor because a failed ASSERT returns from a void function, and
  // a fatal failure in SetUp keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(server_.Start()) << server_.Problem();
    ServiceAddresses::SetForTests(Service::HouseAdverts, server_.BaseUrl());
  }

  static void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  }

  bool RunUntil(const std::function<bool()>& done) {
    // The limit of 30 s is real time, since the server answers over a real connection, while a
    // round steps the game by 0.02 s.
    return Engine::Testing::RealTimeUntil(done, std::chrono::seconds(30), [this] { runtime_->Step(0.02f); });
  }

  RuvoAds& Client() {
    if (!client_) client_ = std::make_unique<RuvoAds>(host_);
    return *client_;
  }

  struct Fetch {
    bool answered = false;
    bool ok = false;
    std::shared_ptr<RuvoAdInfo> ad;
    std::string error;
  };
  Fetch GetAd() {
    Fetch fetch;
    Client().GetAd([&](bool ok, std::shared_ptr<RuvoAdInfo> ad, const std::string& error) {
      EXPECT_FALSE(fetch.answered) << "answered twice";
      fetch = {true, ok, std::move(ad), error};
    });
    EXPECT_TRUE(RunUntil([&] { return fetch.answered; }));
    return fetch;
  }
  void LoadPicture(RuvoAdInfo& ad) {
    bool done = false;
    ad.LoadADTextureAsync([&] { done = true; });
    EXPECT_TRUE(RunUntil([&] { return done; }));
  }

  // The requests the stand-in saw on that path.
  int Requests(std::string_view path) {
    int count = 0;
    // The log may be null, which counts as no requests.
    JArrayPtr log = server_.Log();
    for (int i = 0; log && i < log->Count(); ++i) {
      if (log->Item(i)->Item("path")->OptString() == path) ++count;
    }
    return count;
  }
  std::shared_ptr<RuvoAdInfo> FetchedAd() {
    Fetch fetch = GetAd();
    EXPECT_TRUE(fetch.ok) << fetch.error;
    return fetch.ad;
  }

  Engine::Testing::TemporaryFolder root_{"publisher-root"};
  Engine::Testing::TemporaryFolder data_{"adverts-data"};
  std::string png_;
  std::vector<std::string> toasts_;
  std::shared_ptr<HouseAdvertHost> host_ = std::make_shared<HouseAdvertHost>();
  // root_ is declared above because its path is read here while the server is built.
  StandIn server_{
      StandIn::Options{.program = StandIn::PublisherProgram(), .script = {}, .root = root_.Path()}};
  std::unique_ptr<Engine::Runtime> runtime_ = std::make_unique<Engine::Runtime>();
  std::unique_ptr<Engine::EngineServices> services_ = std::make_unique<Engine::EngineServices>(*runtime_);
  std::unique_ptr<RuvoAds> client_;
};

}  // namespace GameClient::Services::Testing
