/*
 * Runs the lucky wheel: a finished video starts a spin, the wheel turns to a sector drawn
 * beforehand, and the reward is paid when it stops. BtnAds leads through the video callback to
 * StartSpin, Update moves the wheel, and EndSpin pays and refreshes the texts. The flag isStarted
 * ties these together: it blocks the close button and a second video while the wheel turns, and
 * marks a spin that is still owed. A spin whose dialog is gone or closes early is paid without the
 * animation.
 */
#include "screens/rewards/lucky_turn_dialog.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "client/bag_item_info.h"
#include "client/bag_module.h"
#include "client/client.h"
#include "client/client_ui.h"
#include "client/lucky_turn_module.h"
#include "client/stat_event.h"
#include "engine/log.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "engine/time/waits.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/localization/localized_util.h"
#include "screens/rewards/lucky_turn_upgrade_dialog.h"
#include "screens/rewards/reward_links.h"
#include "ui/back/back_target.h"
#include "ui/binding/component_auto_bind_tool.h"

namespace Screens::Rewards {
namespace {

GameClient::LuckyTurnModule* Module() {
  GameClient::Client* client = GameClient::Client::Ins();
  GameClient::LuckyTurnModule* wheel = client != nullptr ? client->LuckyTurn() : nullptr;
  if (wheel == nullptr) Engine::Log::Error("[LuckyTurnDialog] no lucky wheel module");
  return wheel;
}

// Gives 0 when the client, the bag or the coin entry is missing, so the label then reads 0.
int CoinAmount() {
  GameClient::Client* client = GameClient::Client::Ins();
  GameClient::BagModule* bag = client != nullptr ? client->Bag() : nullptr;
  GameClient::BagItemInfo* coin = bag != nullptr ? bag->Coin() : nullptr;
  return coin != nullptr ? coin->Amount : 0;
}

// Keeps one digit after the point even for whole numbers: 2 gives 2.0 and 1.5 gives 1.5.
std::string OneDecimal(float value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.1f", static_cast<double>(value));
  return text.data();
}

// Counts the finished spin's video and pays the sector it draws, as the stopping wheel would.
void Pay(int sector) {
  GameClient::LuckyTurnModule* wheel = Module();
  if (wheel == nullptr) return;
  const GameClient::LuckyTurnItemData* paid = wheel->GetReward(sector);
  // GetReward has already been called for the sector by now; this test only decides whether the
  // coin animation plays, which Item_3 goes without even when its currency is coins.
  if (paid != nullptr && paid->CurrencyType == GameClient::CurrencyType::Coin &&
      paid->ItemType != GameClient::LuckyTurnItemType::Item_3)
    CoinEffect();
}

}  // namespace

// Chances are relative: the number is drawn below the sum of the weights, so they need not add up
// to a fixed total. The table must not have more rows than kSectorCount, since its row numbers
// index the weights.
int DrawSector() {
  std::array<int, GameClient::LuckyTurnModule::kSectorCount> weights{};
  const auto& sectors = GameClient::LuckyTurnModule::arrTurnData();
  for (std::size_t i = 0; i < sectors.size(); ++i)
    weights[i] = sectors[i].Probability;
  return SectorForDraw(weights, DrawBelow(TotalWeight(weights)));
}

void PaySpinWithoutDialog() {
  GameClient::LuckyTurnModule* wheel = Module();
  if (wheel == nullptr) return;
  // The turn is counted before the reward is paid, the same order as in a spin that is shown.
  wheel->Turn();
  Pay(DrawSector());
}

void LuckyTurnDialog::Describe(Engine::ComponentDescriptor<LuckyTurnDialog>& d) {
  d.Field("goCircle", &LuckyTurnDialog::goCircle)
      .Field("goLight", &LuckyTurnDialog::goLight)
      .Field("TurnItems", &LuckyTurnDialog::TurnItems);
}

void LuckyTurnDialog::Awake() {
  if (const TavUI::ComponentAutoBindTool* bind = BoundParts()) {
    TxtCoinText = bind->GetBindComponent<Engine::Text>(0);
    BtnClose = bind->GetBindComponent<Engine::Button>(1);
    TxtTimes = bind->GetBindComponent<Engine::Text>(2);
    TxtFreeTimes = bind->GetBindComponent<Engine::Text>(3);
    BtnAdsButton = bind->GetBindComponent<Engine::Button>(4);
    TxtADText = bind->GetBindComponent<Engine::Text>(5);
    BtnUpgradeButton = bind->GetBindComponent<Engine::Button>(6);
    TxtUpgradeText = bind->GetBindComponent<Engine::Text>(7);
  }
  if (BtnClose != nullptr) BtnClose->OnClick().AddListener([this] { BtnCloseClick(); });
  if (BtnAdsButton != nullptr) BtnAdsButton->OnClick().AddListener([this] { BtnAds(); });
  if (BtnUpgradeButton != nullptr) BtnUpgradeButton->OnClick().AddListener([this] { BtnUpgradeLevel(); });
  BounceIn();
}

void LuckyTurnDialog::OnUIShow(const TavUI::UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  const auto& sectors = GameClient::LuckyTurnModule::arrTurnData();
  // Stops at the shorter of the two lists, so a template with fewer cells than sectors is filled
  // as far as it goes.
  for (std::size_t i = 0; i < TurnItems.size() && i < sectors.size(); ++i) {
    if (TurnItem* cell = TurnItems[i].Get()) cell->SetData(sectors[i]);
  }
  // A show without a close in between would otherwise leave two lamp loops switching the same
  // lamps.
  if (lamps_) StopRoutine(lamps_);
  lamps_ = StartRoutine(Lamps());
  // Puts the wheel where the last spin was due to end, also when that spin was cut short by a
  // close.
  SetWheelAngle(startAngle);
  RefreshInfo();
}

void LuckyTurnDialog::OnUIClose() {
  if (lamps_) StopRoutine(lamps_);
  lamps_ = {};
  // Closed by someone else while turning (the close button waits): the spin was paid for.
  if (isStarted) EndSpin();
  SingleUiBehaviour::OnUIClose();
}

void LuckyTurnDialog::OnDestroy() {
  // Covers a dialog destroyed in mid-spin without a close. EndSpin clears the flag, so a spin
  // already ended in OnUIClose is not paid again here.
  if (isStarted) EndSpin();
  SingleUiBehaviour::OnDestroy();
}

void LuckyTurnDialog::RefreshInfo() {
  const GameClient::LuckyTurnModule* wheel = Module();
  if (wheel == nullptr) return;
  if (TxtFreeTimes != nullptr) {
    // The text takes the turns left and then the limit: with a limit of 5 and 2 turns taken it
    // would get 3 and 5.
    TxtFreeTimes->SetText(TavLocalization::LocalizedUtil::T(
        "UI_LUCKYTURNDIALOG_REFRESHINFO", {GameClient::LuckyTurnModule::MAX_TURNTIMES - wheel->TodayTurnTimes,
                                           GameClient::LuckyTurnModule::MAX_TURNTIMES}));
  }
  if (TxtTimes != nullptr) TxtTimes->SetText("x" + OneDecimal(wheel->UpgradeTimes));
  if (TxtCoinText != nullptr) TxtCoinText->SetText(std::to_string(CoinAmount()));
}

void LuckyTurnDialog::BtnCloseClick() {
  if (isStarted) return;
  TavUI::BackFromClick(GetSceneObject(), true);
}

void LuckyTurnDialog::BtnUpgradeLevel() {
  LuckyTurnUpgradeDialog::Show();
}

void LuckyTurnDialog::BtnAds() {
  if (isStarted) return;
  const GameClient::LuckyTurnModule* wheel = Module();
  if (wheel == nullptr) return;
  // The daily limit is tested before the video, not after it, so the callback starts or pays a
  // spin without asking again.
  if (wheel->TodayTurnTimes >= GameClient::LuckyTurnModule::MAX_TURNTIMES) {
    GameClient::ClientUi::Tip(TavLocalization::LocalizedUtil::T("UI_LUCKYTURNDIALOG_BTNADS"));
    return;
  }
  GameClient::StatEvent::AdRewardAnyClick.Trigger({"scenes", "LuckTurn", "local", "LuckTurnDialog"});
  GameClient::StatEvent::AdRewardLuckyTurnClick.Trigger({"AdRewardLuckyTurnClick", 1});
  Engine::Handle<LuckyTurnDialog> self(this);
  PlayVideo([self] {
    GameClient::StatEvent::AdRewardAnyFinish.Trigger({"scenes", "addDiamond", "local", "LuckTurnDialog"});
    GameClient::StatEvent::AdRewardLuckyTurnFinish.Trigger({"AdRewardLuckyTurnFinish", 1});
    LuckyTurnDialog* dialog = self.Get();
    // A closed dialog may still exist but be inactive, and a wheel that nobody sees should not
    // hold back the reward, so the spin is paid at once in both cases.
    if (dialog == nullptr || !dialog->GetSceneObject().ActiveInHierarchy()) {
      PaySpinWithoutDialog();
      return;
    }
    if (dialog->isStarted) {
      // A second answer while this spin turns still paid for a spin: it pays at once.
      PaySpinWithoutDialog();
      dialog->RefreshInfo();
      return;
    }
    // The order matters for the texts: the turn is counted before the refresh, so the turns left
    // already include this spin.
    dialog->StartSpin();
    if (GameClient::LuckyTurnModule* turned = Module()) turned->Turn();
    dialog->RefreshInfo();
  });
}

// The result is settled here, before the wheel moves. currentIndex decides both the angle the
// wheel stops at and the reward EndSpin pays, so it must not change during the spin.
void LuckyTurnDialog::StartSpin() {
  currentIndex = DrawSector();
  finalAngle = FinalAngle(currentIndex);
  spin_.Start(startAngle, finalAngle);
  isStarted = true;
}

void LuckyTurnDialog::Update() {
  if (!isStarted) return;
  // Unscaled time keeps the wheel turning while the game is paused. The last step is shown before
  // the test below ends the spin, so the wheel is at its final angle when the reward comes.
  SetWheelAngle(spin_.Step(Engine::Time::UnscaledDeltaTime()));
  if (!spin_.Running()) EndSpin();
}

void LuckyTurnDialog::EndSpin() {
  // Cleared before the payment, so a close or a destruction that the payment sets off cannot end
  // the same spin twice.
  isStarted = false;
  // Drops the full turns and keeps the resting place, so the angle does not grow from spin to
  // spin: 1890 becomes 90. It uses the planned angle, which also holds when the spin was cut
  // short.
  startAngle = std::fmod(finalAngle, 360.0f);
  Pay(currentIndex);
  RefreshInfo();
}

// The angle is remembered even when the template has no circle to turn.
void LuckyTurnDialog::SetWheelAngle(float angle) {
  wheelAngle_ = angle;
  if (Engine::SceneObject* circle = goCircle.Get())
    circle->GetTransform().SetLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, angle));
}

// An index outside the list, or a lamp that is gone, reads as off.
bool LuckyTurnDialog::LampOn(int i) const {
  if (i < 0 || i >= static_cast<int>(goLight.size())) return false;
  const Engine::SceneObject* lamp = goLight[static_cast<std::size_t>(i)].Get();
  return lamp != nullptr && lamp->ActiveSelf();
}

// Has no end of its own and runs until OnUIClose stops it. Even lamps are lit on even steps and
// odd lamps on odd ones: step 0 lights lamps 0, 2 and 4, step 1 lights 1, 3 and 5.
Engine::Routine LuckyTurnDialog::Lamps() {
  for (int step = 0;; ++step) {
    for (std::size_t i = 0; i < goLight.size(); ++i) {
      if (Engine::SceneObject* lamp = goLight[i].Get()) lamp->SetActive(static_cast<int>(i) % 2 == step % 2);
    }
    // Real time, so the lamps still blink over a paused game (the pause dialog opens the wheel).
    co_await Engine::WaitForSecondsRealtime(isStarted ? 0.1f : 0.5f);
  }
}

}  // namespace Screens::Rewards
