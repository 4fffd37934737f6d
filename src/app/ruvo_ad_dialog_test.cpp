// The house-advert dialog on the real templates, its picture from the publisher stand-in: the
// QR code it shows reads back as the advert's link, the back button waits on unscaled time, a
// rewarded advert is not claimed again, and a picture after the close touches nothing.

#include "screens/services/ruvo_ad_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/menu_world.h"
#include "app/testing/screens_world.h"
#include "engine/mesh/texture_2d.h"
#include "engine/testing/temporary_folder.h"
#include "engine/time/time.h"
#include "engine/ui/png_texture.h"
#include "engine/ui/testing/qr_scan.h"
#include "screens/menu/mod_menu.h"
#include "services/ads/ads_module.h"
#include "services/ads/house_advert_host.h"
#include "services/ads/ruvo_ad_info.h"
#include "services/service_addresses.h"
#include "services/testing/stand_in.h"
#include "ui/tip/common_tip.h"

namespace App::Testing {
namespace {

using GameClient::Services::RuvoAdInfo;
using Screens::RuvoAdDialog;
namespace Json = TavPlugin::Data::Json;
namespace Services = GameClient::Services;

class RuvoAdDialogTest : public ScreensWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
    std::filesystem::create_directories(serverRoot_.Path() / "pic");
    // The width of 6 is what the picture test looks for, so it shows that this very file arrived.
    std::ofstream(serverRoot_.Path() / "pic" / "1.png", std::ios::binary)
        << Engine::PngTexture::Encode(Engine::Texture2D(6, 4, {10, 200, 30, 255}));
    ASSERT_TRUE(server_.Start()) << server_.Problem();
    // Must come after `Start`, since the redirect needs the address the running server answers on.
    Services::ServiceAddresses::SetForTests(Services::Service::HouseAdverts, server_.BaseUrl());
    host_->appId = [] { return "app-7"; };
    host_->deviceId = [] { return "device-7"; };
    host_->persistentDir = data_.Path();
  }
  void TearDown() override {
    // The time scale and the service address are static state that outlives the fixture. Left
    // alone, a scale of 0 or a link to a stopped server would reach the next test.
    Engine::Time::SetTimeScale(1.0f);
    Services::ServiceAddresses::ResetForTests();
  }

  std::shared_ptr<RuvoAdInfo> Ad(int type, bool rewarded) {
    auto record = Json::MakeToken<Json::JObject>();
    record->Set("id", 1);
    record->Set("type", type);
    record->Set("url", kLink);
    record->Set("img", server_.BaseUrl() + "/pic/1.png");
    record->Set("rewarded", rewarded);
    std::string problem;
    std::shared_ptr<RuvoAdInfo> ad = RuvoAdInfo::FromJson(record, host_, problem);
    EXPECT_NE(ad, nullptr) << problem;
    return ad;
  }
  static RuvoAdDialog* OpenDialog() { return MenuTop<RuvoAdDialog>(); }
  // Counts the logged requests for exactly this path. A missing log gives 0, so callers compare
  // with a count taken earlier or wait for one to appear.
  int Requests(std::string_view path) {
    int count = 0;
    const Json::JArrayPtr log = server_.Log();
    for (int i = 0; log && i < log->Count(); ++i)
      count += log->Item(i)->Item("path")->OptString() == path ? 1 : 0;
    return count;
  }
  // Looks at the object's own flag, not at its parents, because the dialog switches these parts
  // one by one.
  static bool Active(const Engine::SceneObject* object) { return object != nullptr && object->ActiveSelf(); }

  static constexpr const char* kLink = "https://example.com/app?from=tv";
  // Declared ahead of `server_`, whose initializer reads the path. Members are destroyed in
  // reverse order, so the server goes before its folder does.
  Engine::Testing::TemporaryFolder serverRoot_{"publisher_root"};
  Engine::Testing::TemporaryFolder data_{"advert_data"};
  Services::Testing::StandIn server_{Services::Testing::StandIn::Options{
      .program = Services::Testing::StandIn::PublisherProgram(), .script = {}, .root = serverRoot_.Path()}};
  std::shared_ptr<Services::HouseAdvertHost> host_ = std::make_shared<Services::HouseAdvertHost>();
};

TEST_F(RuvoAdDialogTest, ShowsThePictureTheLinksCodeAndTheMarkOfItsKind) {
  for (const int type : {1, 2}) {
    SCOPED_TRACE(type);
    ASSERT_TRUE(RuvoAdDialog::Open(Ad(type, false), {}));
    runtime_.Step(kFrame);
    RuvoAdDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Active(dialog->goInstall.Get()), type == 1);
    EXPECT_EQ(Active(dialog->goView.Get()), type == 2);
    // The picture arrives over HTTP some frames after the dialog opens, so the test has to wait
    // for it.
    ASSERT_TRUE(WaitFor([&] { return dialog->img->GetTexture() != nullptr; }));
    EXPECT_EQ(dialog->img->GetTexture()->Width(), 6);
    ASSERT_NE(dialog->QRCode->GetTexture(), nullptr);
    EXPECT_EQ(Engine::Testing::ScanQRCodes(*dialog->QRCode->GetTexture()), std::vector<std::string>{kLink});
    // Closes this round's dialog, so that `OpenDialog` finds the next type's one and not a
    // leftover.
    Screens::ModMenu::Ins()->Back(true);
    runtime_.Step(kFrame);
  }
}

TEST_F(RuvoAdDialogTest, TheBackButtonAppearsAfterThreeSecondsEvenWhenTheGameIsPaused) {
  // Stops game time before the dialog opens, so a delay counted in scaled time would never end.
  Engine::Time::SetTimeScale(0.0f);
  ASSERT_TRUE(RuvoAdDialog::Open(Ad(2, false), {}));
  runtime_.Step(kFrame);
  RuvoAdDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->btnBack.Get(), nullptr);
  EXPECT_FALSE(Active(&dialog->btnBack->GetSceneObject()));
  StepSeconds(2.5f);
  EXPECT_FALSE(Active(&dialog->btnBack->GetSceneObject())) << "too early";
  // Brings the total to about 3.5 s, so the two checks enclose the 3 s mark from both sides.
  StepSeconds(1.0f);
  EXPECT_TRUE(Active(&dialog->btnBack->GetSceneObject()));
}

TEST_F(RuvoAdDialogTest, ARewardedAdvertIsNotClaimedAgain) {
  ASSERT_TRUE(RuvoAdDialog::Open(Ad(1, true), {}));
  runtime_.Step(kFrame);
  RuvoAdDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  const int before = Requests("/api/Adv/get_adv_reward");
  dialog->GetReward();
  StepSeconds(0.5f);
  const TavUI::CommonTip* tip = TavUI::CommonTip::Ins();
  ASSERT_NE(tip, nullptr);
  // The tip says that the reward has already been claimed. With no new request, the answer must
  // come from the advert's own `rewarded` flag.
  EXPECT_EQ(tip->content->GetText(), "奖励已经领取过啦");
  EXPECT_EQ(Requests("/api/Adv/get_adv_reward"), before);
  EXPECT_EQ(OpenDialog(), dialog);
}

TEST_F(RuvoAdDialogTest, APaidClaimClosesARefusedOneStaysAndADoubleTapAsksOnce) {
  constexpr const char* kClaim = "/api/Adv/get_adv_reward";
  // The stand-in pays once per device and advert: the first claim is paid, the next refused.
  for (const bool paid : {true, false}) {
    SCOPED_TRACE(paid);
    std::vector<bool> answers;
    // Each round makes a new advert object that is not marked as rewarded, so the dialog does ask
    // the server. The id 1 and the device id stay the same, which is why the second round is
    // refused.
    ASSERT_TRUE(RuvoAdDialog::Open(Ad(2, false), [&](bool rewarded) { answers.push_back(rewarded); }));
    runtime_.Step(kFrame);
    RuvoAdDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    const int before = Requests(kClaim);
    dialog->GetReward();
    dialog->GetReward();
    ASSERT_TRUE(WaitFor([&] { return !answers.empty(); }));
    // Gives a second request or a second answer the time to turn up before they are counted.
    StepSeconds(0.5f);
    EXPECT_EQ(Requests(kClaim), before + 1) << "the second tap came while the first was in flight";
    // The list holds one entry per call of the handler, so equality also proves that it was called
    // once.
    EXPECT_EQ(answers, std::vector<bool>{paid});
    if (paid) {
      EXPECT_EQ(OpenDialog(), nullptr);
    } else {
      EXPECT_EQ(OpenDialog(), dialog) << "a refused claim leaves the dialog open";
      Screens::ModMenu::Ins()->Back(true);
      runtime_.Step(kFrame);
    }
  }
}

TEST_F(RuvoAdDialogTest, APictureAfterTheCloseTouchesNothing) {
  ASSERT_TRUE(RuvoAdDialog::Open(Ad(1, false), {}));
  runtime_.Step(kFrame);
  Screens::ModMenu::Ins()->Back(true);
  runtime_.Step(kFrame);
  EXPECT_EQ(OpenDialog(), nullptr);
  // The download goes on and lands in the advert; nothing of the closed dialog is drawn on.
  ASSERT_TRUE(WaitFor([&] { return Requests("/pic/1.png") >= 1; }));
  StepSeconds(0.5f);
  EXPECT_EQ(OpenDialog(), nullptr);
}

TEST_F(RuvoAdDialogTest, ClosingBeforeThePictureArrivesStillFetchesTheNextRecord) {
  constexpr const char* kRecord = "/api/Adv/get_adv";
  // The advert module as the TV build has it, its record from the stand-in; the picture is held.
  ASSERT_TRUE(server_.Script(R"({"/pic/1.png": {"hang": true}})"));
  GameClient::AdsModule* ads = client_->Ads();
  ASSERT_NE(ads, nullptr);
  ads->SetHouseAdvertLinks({.isTVMode = [] { return true; }, .makeHost = [this] { return host_; }});
  ads->Ready();
  ASSERT_TRUE(WaitFor([&] { return ads->RuvoAdInfo() != nullptr; }));
  // Holding the first record keeps it alive after the module replaces it. Its address then cannot
  // be reused, so comparing pointers reliably tells the next record from this one.
  const std::shared_ptr<RuvoAdInfo> first = ads->RuvoAdInfo();
  ads->ShowRuvoAd({});
  runtime_.Step(kFrame);
  RuvoAdDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->info, first);
  // The request has reached the server and hangs there, so the close below surely comes before the
  // picture.
  ASSERT_TRUE(WaitFor([&] { return Requests("/pic/1.png") == 1; }));
  const int fetched = Requests(kRecord);

  Screens::ModMenu::Ins()->Back(true);
  ASSERT_TRUE(WaitFor([&] { return ads->RuvoAdInfo() != first; })) << "no next record";
  EXPECT_EQ(Requests(kRecord), fetched + 1);
  EXPECT_EQ(OpenDialog(), nullptr);

  // The held picture lands in the record it was for; no screen is drawn on.
  ASSERT_TRUE(server_.Release());
  ASSERT_TRUE(WaitFor([&] { return first->ADTexture != nullptr; }));
  StepSeconds(0.5f);
  EXPECT_EQ(OpenDialog(), nullptr);

  // The next show is of the new record.
  ASSERT_TRUE(server_.Script("{}"));
  ads->ShowRuvoAd({});
  runtime_.Step(kFrame);
  dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->info, ads->RuvoAdInfo());
  EXPECT_NE(dialog->info, first);
}

TEST_F(RuvoAdDialogTest, WithoutAnAdvertNothingOpens) {
  // Adds up the groups on every page, so a dialog opened on any of them would change the number.
  const auto groups = [] {
    std::size_t count = 0;
    for (const TavUI::UIPage& page : Screens::ModMenu::Ins()->Pages)
      count += page.size();
    return count;
  };
  const std::size_t before = groups();
  bool answered = false;
  // `Show` finds no advert here and `Open` is given null. Neither may add a group, and the handler
  // passed to `Show` must stay uncalled.
  RuvoAdDialog::Show([&](bool) { answered = true; });
  EXPECT_FALSE(RuvoAdDialog::Open(nullptr, {}));
  runtime_.Step(kFrame);
  EXPECT_EQ(OpenDialog(), nullptr);
  EXPECT_EQ(groups(), before);
  EXPECT_FALSE(answered) << "the caller's handler is the advert module's to answer";
}

}  // namespace
}  // namespace App::Testing
