// The adverts as a person on the desktop sees them: the real client's rewarded video reaches the
// desktop native side, which shows the overlay; Finish pays, Cancel does not, and a video that is
// not ready shows nothing but the toast. The banner is a strip while a screen asks for it.
#include "app/desktop_advert_overlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/desktop_phone.h"
#include "app/testing/reward_dialog_world.h"
#include "client/bag_item_info.h"
#include "client/bag_module.h"
#include "client/daily_sign_module.h"
#include "engine/log.h"
#include "engine/resources/resources.h"
#include "engine/testing/temporary_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/localization/localized_util.h"
#include "platform/desktop/desktop_native_side.h"
#include "screens/rewards/daily_sign_dialog.h"
#include "screens/rewards/lucky_turn_dialog.h"
#include "services/ads/ad_shortcuts.h"

namespace App::Testing {
namespace {

// Joins the real client to a desktop phone whose adverts go to overlay_. Each test calls Start
// with its own native script before it touches the scene, because that script decides whether a
// video is ready.
class DesktopAdvertOverlayTest : public RewardDialogWorld {
 protected:
  // The constructor body runs after all members are built, so overlay_ already exists although it
  // is declared after phone_.
  DesktopAdvertOverlayTest() { phone_->SetAdvertPresenter(overlay_); }

  void Start(const std::string& script) {
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the phone is given its path.
    std::ofstream(scriptFile_) << script;
    phone_->SetScriptPath(scriptFile_);
    ASSERT_NO_FATAL_FAILURE(StartScene());
    // The real rewarded video, through the advert module, instead of the scripted one.
    Screens::Rewards::RewardLinks links = Screens::Rewards::Links();
    // Only playVideo goes back to its default; the links are read, changed in this one place and
    // set again, so the others keep their values.
    links.playVideo = Screens::Rewards::DefaultRewardLinks().playVideo;
    Screens::Rewards::SetLinks(std::move(links));
  }

  // Asks for a video as every screen does; true once its finish was paid.
  void AskForVideo() {
    GameClient::AdShortcuts::Ads_ShowVideo([this] { ++paid_; });
    runtime_.Step(kFrame);
  }

  // Declared before scriptFile_, whose initializer uses the folder's path; members are built in
  // the order of declaration.
  Engine::Testing::TemporaryFolder folder_{"desktop_advert"};
  std::filesystem::path scriptFile_ = folder_.Path() / "native_script.json";
  const DesktopPhone phone_;
  const std::shared_ptr<DesktopAdvertOverlay> overlay_ = std::make_shared<DesktopAdvertOverlay>();
  // A count and not a flag, so a video paid twice would show as 2.
  int paid_ = 0;
};

TEST_F(DesktopAdvertOverlayTest, TheOverlayTemplatesLoadClean) {
  ASSERT_NO_FATAL_FAILURE(Start("{}"));
  for (const char* path : {DesktopAdvertOverlay::kVideoTemplate, DesktopAdvertOverlay::kBannerTemplate}) {
    SCOPED_TRACE(path);
    Engine::LogCapture log;
    // Drops templates loaded while the scene started, so the Load below reads them afresh and its
    // messages fall into the capture.
    Engine::Resources::UnloadAll();
    EXPECT_NE(Engine::Resources::Load<Engine::SceneObject>(path), nullptr);
    for (const Engine::LogLine& line : log.Lines())
      EXPECT_EQ(line.text.find("[Templates]"), std::string::npos) << line.text;
  }
}

TEST_F(DesktopAdvertOverlayTest, FinishAfterTheCountdownPaysAndCancelDoesNot) {
  // The script says "cancelled" on purpose: a payment in the finish case can then only come from
  // the overlay's answer.
  ASSERT_NO_FATAL_FAILURE(Start(R"({"VideoReady": true, "Video": "cancelled"})"));
  struct Case {
    const char* name;
    bool finish;
    int paid;
  };
  // Cancel comes first, so the second round also shows that a closed overlay makes room for a new
  // video; ShowVideo refuses one while another is on show.
  for (const Case& c : {Case{"cancel", false, 0}, Case{"finish", true, 1}}) {
    SCOPED_TRACE(c.name);
    paid_ = 0;
    AskForVideo();
    DesktopVideoOverlay* video = overlay_->Video();
    ASSERT_NE(video, nullptr) << "the overlay shows";
    EXPECT_FALSE(video->finish->IsInteractable()) << "Finish waits for the countdown";
    // The label rounds up, so it still reads 3 after the frame stepped in AskForVideo.
    EXPECT_EQ(video->countdown->GetText(), "3");
    if (c.finish) {
      // The limit of 5 seconds leaves room around the 3 second countdown.
      ASSERT_TRUE(StepUntil([&] { return video->finish->IsInteractable(); }, 5.0f));
      EXPECT_EQ(video->countdown->GetText(), "0");
    }
    ASSERT_TRUE(Tap(c.finish ? video->finish.Get() : video->cancel.Get()));
    ASSERT_TRUE(StepUntil([&] { return overlay_->Video() == nullptr; }, 1.0f));
    // Some extra frames let a late or repeated payment arrive before it is counted.
    StepSeconds(0.2f);
    EXPECT_EQ(paid_, c.paid) << "the person's choice, not the script's";
  }
}

TEST_F(DesktopAdvertOverlayTest, AVideoThatIsNotReadyShowsOnlyTheToast) {
  ASSERT_NO_FATAL_FAILURE(Start(R"({"VideoReady": false})"));
  AskForVideo();
  // With no video ready the presenter is not asked at all, so there is no overlay to cancel and
  // the callback never runs.
  EXPECT_EQ(overlay_->Video(), nullptr);
  EXPECT_EQ(Toast(), TavLocalization::LocalizedUtil::T("UTILITY_ADSSHOWVIDEO_2"));
  EXPECT_EQ(paid_, 0);
}

TEST_F(DesktopAdvertOverlayTest, TheDoubledSignInPaysWhenThePersonFinishesTheVideo) {
  ASSERT_NO_FATAL_FAILURE(Start(R"({"VideoReady": true})"));
  ASSERT_NE(Screens::Rewards::DailySignDialog::Show(), nullptr);
  StepSeconds(0.5f);
  Screens::Rewards::DailySignDialog* dialog = Screens::Rewards::DailySignDialog::Ins();
  ASSERT_NE(dialog, nullptr);
  // The starting amount is kept because the test checks a difference: a day reward of 50, say,
  // must add 100.
  const int before = client_->Bag()->Coin()->Amount;
  ASSERT_TRUE(Tap(dialog->BtnAdsBtn));
  DesktopVideoOverlay* video = overlay_->Video();
  ASSERT_NE(video, nullptr);
  EXPECT_FALSE(HitsFirst(*dialog->BtnAdsBtn)) << "the overlay is modal";
  ASSERT_TRUE(StepUntil([&] { return video->finish->IsInteractable(); }, 5.0f));
  ASSERT_TRUE(Tap(video->finish.Get()));
  // The sign-in is recorded only after the answer has travelled back from the overlay, so the
  // amount is read once DayNum has moved to 1.
  ASSERT_TRUE(StepUntil([&] { return client_->Sign()->DayNum == 1; }, 1.0f));
  EXPECT_EQ(client_->Bag()->Coin()->Amount, before + 2 * client_->Sign()->GetDayReward(1)->Count);
}

// The phone's record of the video buttons' statistics: each click and finish pair with the
// dialog's "scene" or "scenes" and its "local", as the statistics consumers read them.
TEST_F(DesktopAdvertOverlayTest, TheRewardVideoButtonsReportTheirClickAndFinishToThePhone) {
  // Takes away the presenter set in the constructor, so the script's "finished" answers the video
  // and no countdown or tap is needed.
  phone_->SetAdvertPresenter(nullptr);
  ASSERT_NO_FATAL_FAILURE(Start(R"({"VideoReady": true, "Video": "finished"})"));
  using Platform::NativeMap;
  using Platform::Desktop::ReportedEvent;
  struct Case {
    const char* name;
    std::function<Engine::Button*()> open;
    std::vector<ReportedEvent> reported;
  };
  // Each list is compared exactly, in order and spelling. The two dialogs differ in their keys,
  // "scene" against "scenes", and the wheel's finish carries "addDiamond" where its click carries
  // "LuckTurn".
  const std::vector<Case> cases = {
      {"double sign-in",
       [] {
         Screens::Rewards::DailySignDialog::Show();
         return Screens::Rewards::DailySignDialog::Ins()->BtnAdsBtn;
       },
       {{"Ad_Reward_Any_Click",
         NativeMap{{"scene", std::string("DoubleSign")}, {"local", std::string("DailySignDialog")}}},
        {"Ad_Reward_DoubleSign_Click", NativeMap{{"AdRewardDoubleSignClick", 1.0}}},
        {"Ad_Reward_Any_Finish",
         NativeMap{{"scene", std::string("DoubleSign")}, {"local", std::string("DailySignDialog")}}},
        {"Ad_Reward_DoubleSign_Finish", NativeMap{{"AdRewardDoubleSignFinish", 1.0}}}}},
      {"lucky wheel spin",
       [] {
         Screens::Rewards::LuckyTurnDialog::Show();
         return Screens::Rewards::LuckyTurnDialog::Ins()->BtnAdsButton;
       },
       {{"Ad_Reward_Any_Click",
         NativeMap{{"scenes", std::string("LuckTurn")}, {"local", std::string("LuckTurnDialog")}}},
        {"Ad_Reward_LuckyTurn_Click", NativeMap{{"AdRewardLuckyTurnClick", 1.0}}},
        {"Ad_Reward_Any_Finish",
         NativeMap{{"scenes", std::string("addDiamond")}, {"local", std::string("LuckTurnDialog")}}},
        {"Ad_Reward_LuckyTurn_Finish", NativeMap{{"AdRewardLuckyTurnFinish", 1.0}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Button* button = c.open();
    StepSeconds(0.5f);
    // The phone's record grows through the whole test, so only entries from this index on belong
    // to the tap.
    const std::size_t before = phone_->ReportedEvents().size();
    ASSERT_TRUE(Tap(button));
    StepSeconds(0.5f);
    std::vector<ReportedEvent> reported;
    for (std::size_t i = before; i < phone_->ReportedEvents().size(); ++i) {
      const ReportedEvent& event = phone_->ReportedEvents()[i];
      // rfind with position 0 matches only at the start of the id, which leaves out whatever else
      // the client reports meanwhile.
      if (event.id.rfind("Ad_Reward", 0) == 0) reported.push_back(event);
    }
    EXPECT_EQ(reported, c.reported);
    StepSeconds(5.0f);
    // Closes whatever the reward left open, so the next case starts on an empty stack. Pages holds
    // lists, and the last one can be empty while Pages itself is not; both are checked before
    // back() is used.
    while (!stack_->Pages.empty() && !stack_->Pages.back().empty())
      stack_->Back(true);
    runtime_.Step(kFrame);
  }
}

TEST_F(DesktopAdvertOverlayTest, TheBannerIsAStripAlongTheBottomWhileAsked) {
  ASSERT_NO_FATAL_FAILURE(Start("{}"));
  EXPECT_EQ(overlay_->Banner(), nullptr);
  GameClient::AdShortcuts::Ads_ShowBanner();
  runtime_.Step(kFrame);
  ASSERT_NE(overlay_->Banner(), nullptr);
  // The phone's own flag is checked beside the object on screen, so the two must agree both after
  // showing and after hiding.
  EXPECT_TRUE(phone_->BannerShown());
  GameClient::AdShortcuts::Ads_HideBanner();
  runtime_.Step(kFrame);
  EXPECT_EQ(overlay_->Banner(), nullptr);
  EXPECT_FALSE(phone_->BannerShown());
}

}  // namespace
}  // namespace App::Testing
