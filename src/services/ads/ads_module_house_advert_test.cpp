/*
 * Drives the house-advert calls of the module against a scripted server and records what reaches
 * the user interface. The fixture registers a dialog that stores the record and the reward handler
 * instead of drawing anything, so a test can give the reward answer itself. Fetches finish only
 * while the world is run, hence the RunUntil calls between a request and its checks. The dialog
 * and the UI links are static, so the fixture sets them up and clears them around each test.
 */
#include <gtest/gtest.h>

#include <optional>

#include "client/client_ui.h"
#include "services/ads/ads_module.h"
#include "services/ads/house_advert_test_world.h"

namespace GameClient {
namespace {

using Services::RuvoAdInfo;

// The module in or out of TV mode against the stand-in, with the dialog and the UI links recorded.
class AdsModuleHouseAdvertTest : public Services::Testing::HouseAdvertWorld {
 protected:
  AdsModuleHouseAdvertTest() {
    ClientUi::SetLinks({.tip = [this](const std::string& text) { tips_.push_back(text); },
                        .showWait = [this] { ui_.push_back("show wait"); },
                        .hideWait = [this] { ui_.push_back("hide wait"); },
                        .openCoinDialog = {}});
    RegisterDialog();
  }
  // Both registrations captured this, so they are emptied before the fixture's members are
  // destroyed.
  ~AdsModuleHouseAdvertTest() override {
    AdsModule::SetHouseAdvertDialog({});
    ClientUi::SetLinks({});
  }

  void RegisterDialog() {
    AdsModule::SetHouseAdvertDialog(
        [this](const std::shared_ptr<RuvoAdInfo>& ad, AdsModule::OnReward onReward) {
          // A refusal returns before touching onReward, as the dialog's contract asks; the module
          // then gives the false answer itself.
          if (!dialogOpens_) return false;
          opened_.push_back(ad);
          onReward_ = std::move(onReward);
          return true;
        });
  }

  AdsModule& Module(bool tvMode) {
    // The links must be in place before Ready, which calls makeHost once and keeps the client
    // built from it.
    module_.SetHouseAdvertLinks(
        {.isTVMode = [tvMode] { return tvMode; }, .makeHost = [this] { return host_; }});
    return module_;
  }
  // Ready in TV mode and its first fetch answered.
  AdsModule& ReadyModule() {
    AdsModule& module = Module(true);
    module.Ready();
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns void.
    EXPECT_TRUE(RunUntil([&] { return module.RuvoAdInfo() != nullptr; }));
    return module;
  }

  std::vector<std::string> tips_;
  std::vector<std::string> ui_;
  std::vector<std::shared_ptr<RuvoAdInfo>> opened_;
  AdsModule::OnReward onReward_;
  bool dialogOpens_ = true;
  // Declared last and so destroyed first, while the lists above and the base fixture still exist.
  AdsModule module_;
};

TEST_F(AdsModuleHouseAdvertTest, OutsideTVModeNothingIsFetchedNorShown) {
  AdsModule& module = Module(false);
  module.Ready();
  int answers = 0;
  // Outside TV mode the handler is dropped uncalled, so the count stays 0 rather than receiving a
  // false.
  module.ShowRuvoAd([&](bool) { ++answers; });
  module.CloseRuvoAd();
  // Lets the world run once, so that a fetch started by mistake has a chance to reach the server
  // before the requests are counted.
  runtime_->Step(0.02f);
  EXPECT_EQ(module.HouseAdverts(), nullptr);
  EXPECT_FALSE(module.IsRuvoAdReady());
  EXPECT_EQ(module.RuvoAdInfo(), nullptr);
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(Requests("/api/Adv/get_adv"), 0);
}

TEST_F(AdsModuleHouseAdvertTest, AHeldRecordOpensTheDialogAtOnceAndItsAnswerReachesTheCaller) {
  AdsModule& module = ReadyModule();
  EXPECT_TRUE(module.IsRuvoAdReady());
  // The one request is Ready's own; showing the held record adds none, and the second comes only
  // after CloseRuvoAd.
  EXPECT_EQ(Requests("/api/Adv/get_adv"), 1);
  std::vector<bool> answers;
  module.ShowRuvoAd([&](bool rewarded) { answers.push_back(rewarded); });
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], module.RuvoAdInfo());
  EXPECT_TRUE(ui_.empty()) << "no waiting for a held record";
  // Plays the dialog's part: the stored handler leads back through OpenDialog to the caller's
  // lambda.
  onReward_(true);
  EXPECT_EQ(answers, std::vector<bool>{true});

  module.CloseRuvoAd();
  ASSERT_TRUE(RunUntil([&] { return Requests("/api/Adv/get_adv") == 2; }));
}

TEST_F(AdsModuleHouseAdvertTest, ARewardedRecordIsReplacedBehindTheWaitingIndicator) {
  AdsModule& module = ReadyModule();
  auto first = module.RuvoAdInfo();
  // The module hands out a shared pointer to the record it holds, so setting the flag here changes
  // what ShowRuvoAd sees.
  first->IsRewarded = true;
  module.ShowRuvoAd([](bool) {});
  ASSERT_TRUE(RunUntil([&] { return !opened_.empty(); }));
  EXPECT_NE(opened_[0], first);
  EXPECT_EQ(ui_, (std::vector<std::string>{"show wait", "hide wait"}));
}

TEST_F(AdsModuleHouseAdvertTest, WhenNoDialogOpensTheCallerHearsFalse) {
  // Three ways to end without a dialog: ShowRuvoAd's failed fetch, OpenDialog with nothing
  // registered, and a registered dialog that returns false.
  struct Case {
    const char* name;
    const char* script;  // for the fetch behind ShowRuvoAd
    bool dialogRegistered;
    bool dialogOpens;
    const char* tip;  // nullptr: none
  };
  const Case cases[] = {
      {"the fetch fails", R"({"/api/Adv/get_adv": {"reply": {"code": 0, "msg": "no advert"}}})", true, true,
       "no advert"},
      {"no dialog yet", "{}", false, true, nullptr},
      {"the dialog finds no record", "{}", true, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tips_.clear();
    opened_.clear();
    // A new module for each case, hiding none of the earlier case's state behind a held record;
    // the fixture's module_ is not used here.
    AdsModule module;
    module.SetHouseAdvertLinks({.isTVMode = [] { return true; }, .makeHost = [this] { return host_; }});
    // The script must be set before Ready, whose first fetch already uses it.
    ASSERT_TRUE(server_.Script(c.script));
    if (c.dialogRegistered) {
      RegisterDialog();
    } else {
      AdsModule::SetHouseAdvertDialog({});
    }
    dialogOpens_ = c.dialogOpens;
    module.Ready();  // its first fetch fails the same way, so nothing is held
    std::vector<bool> answers;
    module.ShowRuvoAd([&](bool rewarded) { answers.push_back(rewarded); });
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    // In the first case the dialog would open, but a failed fetch never gets as far as asking it.
    EXPECT_TRUE(opened_.empty());
    if (c.tip != nullptr) {
      // Exactly one entry is expected: the toast comes from ShowRuvoAd, and the fetch begun by
      // Ready adds none.
      EXPECT_EQ(tips_, std::vector<std::string>{c.tip});
    }
  }
}

}  // namespace
}  // namespace GameClient
