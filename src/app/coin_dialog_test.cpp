// The coin dialog and the coin counter on the real client and templates, driven by taps.

#include "screens/menu/coin_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/testing/menu_world.h"
#include "app/testing/screens_world.h"
#include "client/bag_module.h"
#include "client/client.h"
#include "client/client_ui.h"
#include "client/item_types.h"
#include "engine/object/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/menu/coin.h"
#include "screens/menu/mod_menu.h"

namespace App::Testing {
namespace {

using Screens::CoinDialog;
using Stat = ScriptedMenuServices::Stat;

// Runs each test against the started menu and client, with coin amounts read live through Coins(),
// so a test compares differences and needs no known starting balance.
class CoinDialogTest : public ScreensWorld {
 protected:
  // A fatal failure here makes gtest skip the test body, so the tests can use client_ and the menu
  // without checking that the start worked.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartMenuAndClient()); }

  int Coins() const { return Screens::CurrentCoins(); }

  // The dialog on top of the menu's stack, or null.
  static CoinDialog* OpenDialog() { return MenuTop<CoinDialog>(); }

  // The scripted side of the menu: a test queues video outcomes in videos, then reads videosAsked
  // and stats. A Pending outcome leaves its entry in pending until FinishPending.
  ScriptedMenuServices services_;
};

TEST_F(CoinDialogTest, TheClientOpensItAndEachFinishedVideoGivesAHundredCoins) {
  GameClient::ClientUi::OpenCoinDialog();
  CoinDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr) << "the client's call opens the coin dialog";
  ASSERT_NE(dialog->TxtAmount.Get(), nullptr);
  EXPECT_EQ(dialog->TxtAmount->GetText(), "X100");
  runtime_.Step(kFrame);

  struct Case {
    VideoOutcome outcome;
    int gained;
  };
  // The four rounds share one open dialog and pay 100, 0, 0 and 100. The second Finished shows
  // that a cancelled or unready video does not block the next reward.
  for (const Case& c : {Case{VideoOutcome::Finished, 100}, Case{VideoOutcome::Cancelled, 0},
                        Case{VideoOutcome::NotReady, 0}, Case{VideoOutcome::Finished, 100}}) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    services_.videos.push_back(c.outcome);
    // The comparison below is of the whole list, so the events of earlier rounds have to go first.
    services_.stats.clear();
    const int before = Coins();
    const int asked = services_.videosAsked;
    ASSERT_TRUE(Tap(dialog->BtnWatchVideo));
    ASSERT_TRUE(StepUntil([&] { return services_.videosAsked == asked + 1; }));
    EXPECT_EQ(Coins(), before + c.gained);
    // Both click events are due whatever the outcome, even when no video is ready. Order counts in
    // the comparison, so the finish events must come after them.
    std::vector<Stat> expected = {{"Ad_Reward_Any_Click", {{"scenes", "addCoin"}, {"local", "CoinDialog"}}},
                                  {"Ad_Reward_GetCoin_Click", {{"local", "CoinDialog"}}}};
    if (c.gained > 0) {
      expected.push_back({"Ad_Reward_Any_Finish", {{"scenes", "addCoin"}, {"local", "CoinDialog"}}});
      expected.push_back({"Ad_Reward_GetCoin_Finish", {{"local", "CoinDialog"}}});
    }
    EXPECT_EQ(services_.stats, expected);
    EXPECT_EQ(OpenDialog(), dialog) << "the dialog stays for another video";
  }

  ASSERT_TRUE(Tap(dialog->BtnClose));
  EXPECT_TRUE(StepUntil([&] { return OpenDialog() == nullptr; })) << "the close button closes it";
}

TEST_F(CoinDialogTest, AVideoEndingAfterTheDialogClosedStillGivesItsCoinsOnce) {
  CoinDialog::Show();
  CoinDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  runtime_.Step(kFrame);
  // Pending keeps the video open past the tap, which leaves time to close the dialog before the
  // outcome arrives.
  services_.videos.push_back(VideoOutcome::Pending);
  ASSERT_TRUE(Tap(dialog->BtnWatchVideo));
  ASSERT_TRUE(StepUntil([&] { return !services_.pending.empty(); }));
  Screens::ModMenu::Ins()->Back(true);
  ASSERT_TRUE(StepUntil([&] { return OpenDialog() == nullptr; }));
  // Read only after the dialog has gone, so the difference below belongs to the late finish and
  // not to the closing.
  const int before = Coins();
  services_.FinishPending();
  EXPECT_EQ(Coins(), before + 100);
  // A second finish must find nothing left to pay: the total stays at 100 above the earlier
  // amount, not 200.
  services_.FinishPending();
  EXPECT_EQ(Coins(), before + 100);
}

// A counter made as a page would carry it, under the menu's canvas.
Screens::Coin* MakeCounter() {
  // Builds the counter by hand as a Rect object with a text child. No template fills txtCoin here,
  // so the label is linked before Refresh is called.
  Engine::SceneObject* object = Engine::SceneObject::Create("Coin", Engine::TransformKind::Rect);
  object->SetParent(&Screens::ModMenu::Ins()->GetSceneObject(), false);
  Engine::SceneObject* label = Engine::SceneObject::Create("Txt", Engine::TransformKind::Rect);
  label->SetParent(object, false);
  auto* text = label->AddComponent<Engine::Text>();
  auto* coin = object->AddComponent<Screens::Coin>();
  coin->txtCoin = Engine::Handle<Engine::Text>(text);
  coin->Refresh(false);
  return coin;
}

TEST_F(CoinDialogTest, TheCounterFollowsEveryItemChangeWhileEnabledAndPulses) {
  Screens::Coin* coin = MakeCounter();
  runtime_.Step(kFrame);
  GameClient::BagModule* bag = client_->Bag();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(coin->txtCoin->GetText(), std::to_string(Coins()));

  // A prop changes: no coins moved, but the counter pulses.
  ASSERT_TRUE(bag->AddItem(GameClient::ItemType::PropRevoke, 1));
  // Checked with no frame in between: the bag's change reaches the counter within the AddItem call
  // itself.
  EXPECT_TRUE(coin->Pulsing());
  // The peak lies somewhere inside the pulse, so the wait's condition also samples the scale each
  // time it is evaluated and keeps the largest value seen.
  float largest = 1.0f;
  ASSERT_TRUE(StepUntil([&] {
    largest = std::max(largest, coin->GetTransform().LocalScale().x);
    return !coin->Pulsing();
  }));
  EXPECT_NEAR(largest, Screens::Coin::kPulseScale, 1e-4f);
  EXPECT_FLOAT_EQ(coin->GetTransform().LocalScale().x, 1.0f) << "back to its size";

  bag->AddCoin(50, false);
  EXPECT_EQ(coin->txtCoin->GetText(), std::to_string(Coins()));

  coin->GetSceneObject().SetActive(false);
  // A copy of the text from before the change. The 25 coins added next make the bag run ahead of
  // the label by 25 until the counter is enabled again.
  const std::string shown = coin->txtCoin->GetText();
  bag->AddCoin(25, false);
  EXPECT_EQ(coin->txtCoin->GetText(), shown) << "a disabled counter does not follow";
  coin->GetSceneObject().SetActive(true);
  EXPECT_EQ(coin->txtCoin->GetText(), std::to_string(Coins())) << "re-enabled, it shows the amount now";
  // Catching up on being enabled only rewrites the text; it does not start a pulse.
  EXPECT_FALSE(coin->Pulsing());
}

TEST_F(CoinDialogTest, ATapOnTheCounterOpensTheCoinDialog) {
  Screens::Coin* coin = MakeCounter();
  // The image gives the counter a 200 by 100 area for the tap to land on.
  auto* image = coin->GetSceneObject().AddComponent<Engine::Image>();
  image->GetSceneObject().GetRectTransform()->SetSizeDelta({200, 100});
  runtime_.Step(kFrame);
  ASSERT_TRUE(Tap(&coin->GetSceneObject()));
  EXPECT_TRUE(StepUntil([&] { return OpenDialog() != nullptr; }));
}

}  // namespace
}  // namespace App::Testing
