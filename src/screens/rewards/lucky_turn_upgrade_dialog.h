#pragma once
// LuckyTurnUpgradeDialog: raises the wheel's multiplier by a half for 150 coins, up to three. Too
// few coins, or the cap, only toast and keep the dialog; an upgrade refreshes the wheel, toasts
// the new bonus and closes this dialog.

#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "screens/rewards/reward_dialog.h"
#include "ui/stack/ui_behaviour.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Screens::Rewards {

// A plain stack behaviour: nothing reaches an open upgrade dialog through Ins.
class LuckyTurnUpgradeDialog final : public RewardDialog<LuckyTurnUpgradeDialog, TavUI::UIBehaviour> {
  ENGINE_COMPONENT(LuckyTurnUpgradeDialog)

 public:
  static constexpr const char* kTemplate = "UI/LuckyTurnUpgradeDialog";

  static void Describe(Engine::ComponentDescriptor<LuckyTurnUpgradeDialog>& d);

  void OnUIShow(const TavUI::UIArgs& args) override;
  void BtnOK();

  Engine::Text* TxtBefore = nullptr;
  Engine::Text* TxtAfter = nullptr;
  Engine::Button* BtnOKButton = nullptr;
  Engine::Text* TxtCostText = nullptr;

 protected:
  void Awake() override;
};

}  // namespace Screens::Rewards
