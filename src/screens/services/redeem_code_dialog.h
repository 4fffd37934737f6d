#pragma once
// RedeemCodeDialog: the player types a code, the game service answers what it grants, and the
// coins go into the bag. Opened from the settings dialog where the client config allows it.
//
// Every tap on OK with a code sends a request of its own. An answer is granted whenever it
// comes, but it closes the dialog only when the dialog that sent it is still open and on top:
// an answer to a dialog already closed (and perhaps opened again since) leaves the screen alone.
// A service error is shown as a toast; a transport failure or a malformed answer keeps the
// dialog open silently for another try.
//
// Bound parts: 0 TxtTip, 1 InputRedeemCodeField, 2 TxtPlaceholder, 3 BtnOK.

#include <cstdint>
#include <string>

#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "ui/stack/ui_behaviour.h"

namespace Screens {

class RedeemCodeDialog final : public TavUI::UIBehaviour {
  ENGINE_COMPONENT(RedeemCodeDialog)

 public:
  static void Describe(Engine::ComponentDescriptor<RedeemCodeDialog>& d) {
    d.Method("OnOKClick", &RedeemCodeDialog::OnOKClick);
  }

  // Over the menu's top page with a background that does not close it; nothing without the stack.
  static void Show();

  void OnUIShow(const TavUI::UIArgs& args) override;
  void OnUIClose() override;
  void OnOKClick();
  // The request for this code, exactly as typed.
  void GetRedeemReward(const std::string& redeemCode);

  Engine::Handle<Engine::Text> TxtTip;
  Engine::Handle<Engine::InputField> InputRedeemCodeField;
  Engine::Handle<Engine::Text> TxtPlaceholder;
  Engine::Handle<Engine::Button> BtnOK;

 protected:
  void Awake() override;

 private:
  void CloseIfShowing(std::uint64_t showing);

  bool open_ = false;
  // Told apart per opening, so an answer knows whether its own opening is still on screen.
  std::uint64_t showing_ = 0;
};

}  // namespace Screens
