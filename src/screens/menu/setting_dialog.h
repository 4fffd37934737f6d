#pragma once
// SettingDialog: music, sound effects and vibration on and off, coins for a video, the lucky
// wheel and, where the client config allows it, the redeem-code dialog. Its close button is the
// template's back control.
//
// A volume toggle turns only exactly 1 off; anything else (a stored 0.5) counts as on for the
// mark but is set to 1 by the toggle. Vibration is the encrypted preference "SettingVibration"
// (default on), which the player module reads before each vibration.
//
// Bound parts: 0 TxtTitle, 1 BtnClose, 2 BtnReward, 3 TxtCoinText, 4 BtnLottery, 5 BtnMusic,
// 6 ImgMusicOff, 7 BtnSFX, 8 ImgSFXOff, 9 BtnVibration, 10 ImgVibrationOff, 11 BtnRedeemCode.

#include <functional>

#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/stack/ui_behaviour.h"

namespace Screens {

class SettingDialog final : public TavUI::UIBehaviour {
  ENGINE_COMPONENT(SettingDialog)

 public:
  static void Describe(Engine::ComponentDescriptor<SettingDialog>& d) {
    d.Method("ToggleMusic", &SettingDialog::ToggleMusic)
        .Method("ToggleSfx", &SettingDialog::ToggleSfx)
        .Method("ToggleVibration", &SettingDialog::ToggleVibration);
  }

  static void Show();
  // What the redeem button opens. The redeem dialog belongs to the online services' screens,
  // which sit above the menu's: they fill this when they register.
  static void SetRedeemCodeDialog(std::function<void()> show);

  void OnUIShow(const TavUI::UIArgs& args) override;
  void ToggleMusic();
  void ToggleSfx();
  void ToggleVibration();
  void WatchForCoins();
  void OpenLottery();
  void OpenRedeemCode();

  Engine::Handle<Engine::Text> TxtTitle;
  Engine::Handle<Engine::Button> BtnClose;
  Engine::Handle<Engine::Button> BtnReward;
  Engine::Handle<Engine::Text> TxtCoinText;
  Engine::Handle<Engine::Button> BtnLottery;
  Engine::Handle<Engine::Button> BtnMusic;
  Engine::Handle<Engine::Image> ImgMusicOff;
  Engine::Handle<Engine::Button> BtnSFX;
  Engine::Handle<Engine::Image> ImgSFXOff;
  Engine::Handle<Engine::Button> BtnVibration;
  Engine::Handle<Engine::Image> ImgVibrationOff;
  Engine::Handle<Engine::Button> BtnRedeemCode;

 protected:
  void Awake() override;

 private:
  void ShowMarks();
};

// The toggle's rule: exactly 1 turns off, anything else on.
inline float ToggledVolume(float volume) {
  return volume == 1.0f ? 0.0f : 1.0f;
}

}  // namespace Screens
