/*
 * Shows the sign-in days and carries out the day's sign-in, plain or doubled by a video. Opening
 * the dialog asks the module to check its state, then fills the cells from the module's rows and
 * remembers today's cell. Both buttons end in the same private sign-in step, which changes the
 * screen only after the module has accepted. The module holds the sign-in state; the dialog keeps
 * today's cell and the running tweens, which it stops on close and on destruction.
 */
#include "screens/rewards/daily_sign_dialog.h"

#include <string_view>

#include "client/client.h"
#include "client/daily_sign_module.h"
#include "client/stat_event.h"
#include "engine/engine_services.h"
#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/rewards/reward_links.h"
#include "ui/back/back_target.h"
#include "ui/binding/component_auto_bind_tool.h"

namespace Screens::Rewards {
namespace {

// Logs and returns null when the client or its module is missing; callers then leave without
// changing anything.
GameClient::DailySignModule* Module() {
  GameClient::Client* client = GameClient::Client::Ins();
  GameClient::DailySignModule* sign = client != nullptr ? client->Sign() : nullptr;
  if (sign == nullptr) Engine::Log::Error("[DailySignDialog] no sign-in module");
  return sign;
}

// Switches the whole object the component sits on, not just the component. Null is ignored, so an
// unbound part needs no test at the call.
void SetActive(Engine::Component* part, bool active) {
  if (part != nullptr) part->GetSceneObject().SetActive(active);
}

Engine::SceneObject* FindHolder(Engine::SceneObject& root, std::string_view path) {
  Engine::SceneObject* found = root.Find(path);
  if (found == nullptr) Engine::Log::Error("[DailySignDialog] '{}' has no '{}'", root.Name(), path);
  return found;
}

void SetActive(Engine::SceneObject* part, bool active) {
  if (part != nullptr) part->SetActive(active);
}

}  // namespace

void DailySignDialog::Describe(Engine::ComponentDescriptor<DailySignDialog>& d) {
  d.Field("SignItems", &DailySignDialog::SignItems).Method("Close", &DailySignDialog::Close);
}

void DailySignDialog::Awake() {
  // Without a bind tool the parts stay null, and the code below tests each before using it.
  if (const TavUI::ComponentAutoBindTool* bind = BoundParts()) {
    TxtTip = bind->GetBindComponent<Engine::Text>(0);
    BtnAdsBtn = bind->GetBindComponent<Engine::Button>(1);
    TxtAdsBtn = bind->GetBindComponent<Engine::Text>(2);
    BtnSignBtn = bind->GetBindComponent<Engine::Button>(3);
    TxtSignInTip = bind->GetBindComponent<Engine::Text>(4);
  }
  // A transform is no component, so the two holders are found by their place in the template.
  TransClose = FindHolder(GetSceneObject(), "Content/Trans_Close");
  TransButtons = FindHolder(GetSceneObject(), "Content/Trans_Buttons");
  if (BtnSignBtn != nullptr) BtnSignBtn->OnClick().AddListener([this] { BtnSign(); });
  if (BtnAdsBtn != nullptr) BtnAdsBtn->OnClick().AddListener([this] { BtnAdsSign(); });
  BounceIn();
}

void DailySignDialog::OnUIShow(const TavUI::UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  GameClient::DailySignModule* sign = Module();
  if (sign == nullptr) return;
  // Comes before the status and DayNum are read, so the cells are drawn from the state this check
  // leaves.
  sign->CheckSign();

  // The buttons grow in late, so the player looks at the days first.
  KillTweens();
  Engine::EngineServices* services = Engine::EngineServices::Current();
  for (Engine::Transform* grown : {BtnSignBtn != nullptr ? &BtnSignBtn->GetTransform() : nullptr,
                                   TransClose != nullptr ? &TransClose->GetTransform() : nullptr}) {
    if (grown == nullptr || services == nullptr) continue;
    // The tween asks this handle whether the dialog still exists, rather than relying on a bare
    // pointer to it.
    Engine::Handle<DailySignDialog> alive(this);
    // With a delay of 3 seconds and a growth of 0.5, the parts reach full size 3.5 seconds after
    // the show.
    tweens_.push_back(Engine::Tweens::Scale(services->Tweens(), *grown, Engine::Vector3(1.0f), 0.5f,
                                            [alive] { return static_cast<bool>(alive); })
                          .SetDelay(3.0f)
                          .SetEase(Engine::Ease::OutBack)
                          .SetUpdate(true));
  }

  const GameClient::DailyStatus status = sign->DailyStatus();
  SetSignBtn(status != GameClient::DailyStatus::AlreadyGet);
  // Cleared first, because a dialog shown again after the sign-in finds no cell for today and must
  // not keep the old one.
  todayItem = nullptr;
  todayReward = 0;
  for (int i = 0; i < static_cast<int>(SignItems.size()); ++i) {
    SignItem* cell = SignItems[static_cast<std::size_t>(i)].Get();
    // Cells count from 0 and the module's days from 1, so cell 0 asks for day 1. A missing cell or
    // row is skipped and the rest are still filled.
    const GameClient::SignItemData* row = sign->GetDayReward(i + 1);
    if (cell == nullptr || row == nullptr) continue;
    cell->SetData(*row);
    // DayNum counts from 0 like the cells: a DayNum of 2 highlights the third cell, which holds
    // the row of day 3. Once today is signed no cell is highlighted.
    if (status != GameClient::DailyStatus::AlreadyGet && sign->DayNum == i) {
      todayItem = cell;
      todayReward = row->Count;
      cell->SetToday(true);
    }
  }
}

void DailySignDialog::OnUIClose() {
  KillTweens();
  SingleUiBehaviour::OnUIClose();
}

// Repeats the kill for a dialog destroyed without a close. After a close the list is already empty
// and nothing happens.
void DailySignDialog::OnDestroy() {
  KillTweens();
  SingleUiBehaviour::OnDestroy();
}

void DailySignDialog::KillTweens() {
  for (Engine::TweenHandle& tween : tweens_)
    tween.Kill();
  tweens_.clear();
}

// Buttons and tip are opposites: exactly one of the two is meant to show, so both are set
// together.
void DailySignDialog::SetSignBtn(bool show) {
  SetActive(TransButtons, show);
  SetActive(TxtSignInTip, !show);
}

void DailySignDialog::BtnSign() {
  Sign(false);
}

// The click is counted before the video starts and the finish only when the callback runs, so a
// video that is not completed counts as a click alone.
void DailySignDialog::BtnAdsSign() {
  GameClient::StatEvent::AdRewardAnyClick.Trigger({"scene", "DoubleSign", "local", "DailySignDialog"});
  GameClient::StatEvent::AdRewardDoubleSignClick.Trigger({"AdRewardDoubleSignClick", 1});
  Engine::Handle<DailySignDialog> self(this);
  PlayVideo([self] {
    GameClient::StatEvent::AdRewardAnyFinish.Trigger({"scene", "DoubleSign", "local", "DailySignDialog"});
    GameClient::StatEvent::AdRewardDoubleSignFinish.Trigger({"AdRewardDoubleSignFinish", 1});
    // A dialog that still exists signs through its own method, so its cells and buttons follow;
    // the direct call to the module has no screen to update.
    if (DailySignDialog* dialog = self.Get()) {
      dialog->Sign(true);
    } else if (GameClient::DailySignModule* sign = Module()) {
      // The dialog went while the video ran: the player still gets the doubled day.
      sign->Sign(true);
    }
  });
}

void DailySignDialog::Sign(bool isAds) {
  GameClient::DailySignModule* sign = Module();
  if (sign == nullptr) return;
  // Only a sign-in the module took changes the cells: a late video after a plain one pays nothing.
  if (sign->Sign(isAds) == nullptr) return;
  SetSignBtn(false);
  // Null when the show found no cell or row for today; the sign-in still counts, with no cell to
  // tick.
  if (todayItem != nullptr) {
    todayItem->SetToday(false);
    todayItem->SetTick();
  }
}

void DailySignDialog::Close() {
  TavUI::BackFromClick(GetSceneObject(), true);
}

}  // namespace Screens::Rewards
