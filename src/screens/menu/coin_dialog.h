#pragma once
// CoinDialog: coins for rewarded videos, VideoCoin a video. It stays open after a video, so the
// player may watch another; its close button is the template's back control. Opened by a tap on
// the coin counter and whenever coins do not suffice.
//
// Bound parts: 0 TxtTitle, 1 BtnClose, 2 TxtAmount, 3 BtnWatchVideo.

#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/stack/ui_behaviour.h"

namespace Screens {

class CoinDialog final : public TavUI::UIBehaviour {
  ENGINE_COMPONENT(CoinDialog)

 public:
  static void Describe(Engine::ComponentDescriptor<CoinDialog>& d) { d.Method("Watch", &CoinDialog::Watch); }

  // Over the top page of the menu's stack, with the closing dimmer; nothing without the stack.
  static void Show();

  void OnUIShow(const TavUI::UIArgs& args) override;
  // Statistics, then a video; its end grants the coins, also once the dialog has closed.
  void Watch();

  Engine::Handle<Engine::Text> TxtTitle;
  Engine::Handle<Engine::Button> BtnClose;
  Engine::Handle<Engine::Text> TxtAmount;
  Engine::Handle<Engine::Button> BtnWatchVideo;

 protected:
  void Awake() override;
};

// Grants a video's coins through the live client's bag, with the coin toast; the statistics of
// the finish name the place the video was asked from.
void GrantVideoCoins(const char* local);

}  // namespace Screens
