/*
 * Shows what the wheel's multiplier is and what it would become, and buys the step when the button
 * is clicked. Awake fetches the parts and wires the click, OnUIShow writes the texts from the
 * wheel module, and BtnOK checks coins and cap before it asks the module to upgrade. The dialog
 * keeps no copy of the multiplier: both methods read it from the module each time.
 */
#include "screens/rewards/lucky_turn_upgrade_dialog.h"

#include <algorithm>
#include <string>

#include "client/bag_item_info.h"
#include "client/bag_module.h"
#include "client/client.h"
#include "client/client_ui.h"
#include "client/lucky_turn_module.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/localization/localized_util.h"
#include "screens/rewards/lucky_turn_dialog.h"
#include "ui/back/back_target.h"
#include "ui/binding/component_auto_bind_tool.h"

namespace Screens::Rewards {
namespace {

using Wheel = GameClient::LuckyTurnModule;

std::string Multiplier(float value) {
  // 1, 1.5, 2 ... as the player reads them.
  std::string text = std::to_string(value);
  // std::to_string writes six decimals, so 1.5 arrives as "1.500000" and is cut to "1.5". For 2
  // the cut leaves "2.", and the next line drops the point. The point also stops the search, so
  // zeros before it stay.
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

void LuckyTurnUpgradeDialog::Describe(Engine::ComponentDescriptor<LuckyTurnUpgradeDialog>& d) {
  d.Method("BtnOK", &LuckyTurnUpgradeDialog::BtnOK);
}

void LuckyTurnUpgradeDialog::Awake() {
  const TavUI::ComponentAutoBindTool* bind = BoundParts();
  if (bind == nullptr) return;
  // The indices are the binding order in the template, so moving a part there means changing its
  // number here. Without bound parts the pointers stay null and OnUIShow skips them.
  TxtBefore = bind->GetBindComponent<Engine::Text>(0);
  TxtAfter = bind->GetBindComponent<Engine::Text>(1);
  BtnOKButton = bind->GetBindComponent<Engine::Button>(2);
  TxtCostText = bind->GetBindComponent<Engine::Text>(3);
  if (BtnOKButton != nullptr) BtnOKButton->OnClick().AddListener([this] { BtnOK(); });
}

void LuckyTurnUpgradeDialog::OnUIShow(const TavUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  GameClient::Client* client = GameClient::Client::Ins();
  const Wheel* wheel = client != nullptr ? client->LuckyTurn() : nullptr;
  const float now = wheel != nullptr ? wheel->UpgradeTimes : 1.0f;
  if (TxtBefore != nullptr) TxtBefore->SetText(Multiplier(now));
  // The cap applies to the preview too: 2.5 shows 3 as its next value, and at 3 both texts read 3.
  if (TxtAfter != nullptr)
    TxtAfter->SetText(Multiplier(std::min(now + Wheel::UPGRADE_VALUE, Wheel::MAX_UPGRADE_VALUE)));
  if (TxtCostText != nullptr) TxtCostText->SetText("x" + std::to_string(Wheel::UPGRADE_COST));
}

void LuckyTurnUpgradeDialog::BtnOK() {
  GameClient::Client* client = GameClient::Client::Ins();
  Wheel* wheel = client != nullptr ? client->LuckyTurn() : nullptr;
  GameClient::BagItemInfo* coin =
      client != nullptr && client->Bag() != nullptr ? client->Bag()->Coin() : nullptr;
  if (wheel == nullptr || coin == nullptr) {
    Engine::Log::Error("[LuckyTurnUpgradeDialog] no wheel or no coins");
    return;
  }
  using TavLocalization::LocalizedUtil;
  // Coins are tested before the cap, so a player at the cap with too few coins gets the coin
  // toast.
  if (coin->Amount < Wheel::UPGRADE_COST) {
    GameClient::ClientUi::Tip(LocalizedUtil::T("UI_LUCKYTURNUPGRADEDIALOG_BTNOK"));
    return;
  }
  if (wheel->UpgradeTimes >= Wheel::MAX_UPGRADE_VALUE) {
    GameClient::ClientUi::Tip(LocalizedUtil::T("UI_LUCKYTURNUPGRADEDIALOG_BTNOK_1"));
    return;
  }
  // A refused upgrade ends here with no toast, and the dialog stays open.
  if (!wheel->Upgrade()) return;
  if (LuckyTurnDialog* shown = LuckyTurnDialog::Ins()) shown->RefreshInfo();
  // UpgradeTimes is read after the upgrade, so the toast names the new bonus over the plain
  // multiplier: 1.5 gives 0.5.
  GameClient::ClientUi::Tip(LocalizedUtil::T("UI_LUCKYTURNUPGRADEDIALOG_BTNOK_2",
                                             {static_cast<double>(wheel->UpgradeTimes - 1.0f)}));
  if (TavUI::StackWhoseTopGroupHolds(GetSceneObject()) != nullptr)
    TavUI::BackFromClick(GetSceneObject(), true);
}

}  // namespace Screens::Rewards
