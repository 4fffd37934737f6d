#pragma once
// RewardDialog: what the sign-in, wheel and wheel-upgrade dialogs share. Each opens over the dimmer
// on the rewards' stack, reads its bound parts in binding order and, for the two big ones, bounces
// its content in as it opens.
//
//   class DailySignDialog final : public RewardDialog<DailySignDialog> {
//     ENGINE_COMPONENT(DailySignDialog)
//     static constexpr const char* kTemplate = "UI/DailySignDialog";
//   };
//
// Base is the stack behaviour underneath: one live instance (Ins) unless the dialog names
// another.

#include <string_view>

#include "engine/object/component.h"
#include "ui/stack/ui_behaviour.h"

namespace TavUI {
class ComponentAutoBindTool;
class UIGroup;
}  // namespace TavUI

namespace Screens::Rewards {

// Opens the template over the dimmer on the rewards' stack; null when there is none.
TavUI::UIGroup* ShowOverDimmer(const char* templateName);
// The bound parts on the dialog's object; null, with a line naming the dialog, when it has none.
const TavUI::ComponentAutoBindTool* BoundPartsOf(const Engine::Component& dialog,
                                                 std::string_view dialogName);
// Bounces the dialog's content (its first child) in, for as long as the dialog lives.
void BounceContentIn(Engine::Component& dialog);

template <typename Dialog, typename Base = TavUI::SingleUiBehaviour<Dialog>>
class RewardDialog : public Base {
 public:
  // Opens the dialog over the dimmer on the rewards' stack; null when there is none.
  static TavUI::UIGroup* Show() { return ShowOverDimmer(Dialog::kTemplate); }

 protected:
  const TavUI::ComponentAutoBindTool* BoundParts() const {
    return BoundPartsOf(*this, Dialog::kComponentName);
  }
  void BounceIn() { BounceContentIn(*this); }
};

}  // namespace Screens::Rewards
