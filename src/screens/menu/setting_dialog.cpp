/*
 * Runs the settings dialog: toggles for music, sound effects and vibration, and ways to the reward
 * video, the wheel and the redeem code. Awake fills the handles by index and connects the buttons;
 * OnUIShow then lays out the panel and sets the marks from the present state. Music and effects
 * count as off when their player's volume is 0, while vibration is a stored preference. A toggle
 * changes its setting first and then updates its own mark.
 */
#include "screens/menu/setting_dialog.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/client.h"
#include "client/defines.h"
#include "client/stat_event.h"
#include "engine/log.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "foundation/storage/player_prefs_aes.h"
#include "screens/menu/coin_dialog.h"
#include "screens/menu/menu_services.h"
#include "screens/menu/mod_menu.h"
#include "ui/audio/audio_manager.h"
#include "ui/binding/component_auto_bind_tool.h"

namespace Screens {
namespace {

constexpr std::string_view kVibrationKey = GameClient::Defines::SettingVibration;

// Null when the audio manager or the player is missing; the toggles then do nothing and ShowMarks
// shows no mark.
AudioPlayer* Player(bool music) {
  AudioManager* audio = AudioManager::Ins();
  if (audio == nullptr) return nullptr;
  return music ? audio->MusicPlayer.Get() : audio->SfxPlayer.Get();
}

void ShowMark(const Engine::Handle<Engine::Image>& mark, bool shown) {
  if (Engine::Image* image = mark.Get()) image->GetSceneObject().SetActive(shown);
}

template <typename T>
Engine::Handle<T> Bound(const TavUI::ComponentAutoBindTool& bind, int index) {
  return Engine::Handle<T>(bind.GetBindComponent<T>(index));
}

// The listener holds a handle to the dialog, so a click that arrives after the dialog is gone does
// nothing. A button that was not bound is skipped.
void OnClick(const Engine::Handle<Engine::Button>& button, const Engine::Handle<SettingDialog>& self,
             void (SettingDialog::*method)()) {
  if (Engine::Button* target = button.Get())
    target->OnClick().AddListener([self, method] {
      if (SettingDialog* dialog = self.Get()) (dialog->*method)();
    });
}

// Kept outside the dialog, so one registration serves each dialog opened later.
std::function<void()>& RedeemCodeDialog() {
  static std::function<void()> show;
  return show;
}

}  // namespace

void SettingDialog::SetRedeemCodeDialog(std::function<void()> show) {
  RedeemCodeDialog() = std::move(show);
}

void SettingDialog::Show() {
  if (ModMenu* menu = ModMenu::Ins()) {
    menu->Overlay(std::vector<std::string>{"UI/AlphaBG", "UI/SettingDialog"}, {});
  } else {
    Engine::Log::Warning("[Screens] no menu stack: the settings cannot open");
  }
}

void SettingDialog::Awake() {
  const auto* bind = GetSceneObject().GetComponent<TavUI::ComponentAutoBindTool>();
  // The handles then stay empty, which the other methods allow for by testing each one before use.
  if (bind == nullptr) {
    Engine::Log::Error("[SettingDialog] the template binds nothing");
    return;
  }
  // The indices must match the order of the template's bind list: 5 is the music button and 6 its
  // off mark, so an entry inserted there shifts those after it.
  TxtTitle = Bound<Engine::Text>(*bind, 0);
  BtnClose = Bound<Engine::Button>(*bind, 1);
  BtnReward = Bound<Engine::Button>(*bind, 2);
  TxtCoinText = Bound<Engine::Text>(*bind, 3);
  BtnLottery = Bound<Engine::Button>(*bind, 4);
  BtnMusic = Bound<Engine::Button>(*bind, 5);
  ImgMusicOff = Bound<Engine::Image>(*bind, 6);
  BtnSFX = Bound<Engine::Button>(*bind, 7);
  ImgSFXOff = Bound<Engine::Image>(*bind, 8);
  BtnVibration = Bound<Engine::Button>(*bind, 9);
  ImgVibrationOff = Bound<Engine::Image>(*bind, 10);
  BtnRedeemCode = Bound<Engine::Button>(*bind, 11);

  const Engine::Handle<SettingDialog> self(this);
  OnClick(BtnLottery, self, &SettingDialog::OpenLottery);
  OnClick(BtnReward, self, &SettingDialog::WatchForCoins);
  OnClick(BtnMusic, self, &SettingDialog::ToggleMusic);
  OnClick(BtnSFX, self, &SettingDialog::ToggleSfx);
  OnClick(BtnVibration, self, &SettingDialog::ToggleVibration);
  const GameClient::Client* client = GameClient::Client::Ins();
  // No client counts as no support: the button is hidden and gets no listener.
  const bool redeem = client != nullptr && client->Config().SupportCDKey;
  if (Engine::Button* button = BtnRedeemCode.Get()) {
    button->GetSceneObject().SetActive(redeem);
    if (redeem) OnClick(BtnRedeemCode, self, &SettingDialog::OpenRedeemCode);
  }
}

void SettingDialog::OnUIShow(const TavUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  // The panel's column closes up over a hidden redeem button. Laid out now, not at the next
  // canvas update, so that a tap or a focus move in the dialog's first frame meets the buttons
  // where they are drawn.
  if (Engine::Button* redeem = BtnRedeemCode.Get())
    if (Engine::SceneObject* panel = redeem->GetSceneObject().Parent())
      if (Engine::RectTransform* rect = panel->GetRectTransform())
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  // Read again on each show, since volumes and the preference can change while the dialog is
  // closed.
  ShowMarks();
  if (Engine::Text* text = TxtCoinText.Get())
    text->SetText("+" + std::to_string(GameClient::Defines::VideoCoin));
}

void SettingDialog::ShowMarks() {
  const AudioPlayer* music = Player(true);
  const AudioPlayer* sfx = Player(false);
  ShowMark(ImgMusicOff, music != nullptr && music->Vol() == 0.0f);
  ShowMark(ImgSFXOff, sfx != nullptr && sfx->Vol() == 0.0f);
  // The default is true, so vibration counts as on until it is switched off.
  ShowMark(ImgVibrationOff, !TavPlugin::PlayerPrefsAES::GetBool(kVibrationKey, true));
}

void SettingDialog::ToggleMusic() {
  if (AudioPlayer* music = Player(true)) {
    music->SetVol(ToggledVolume(music->Vol()));
    // Reads the volume back from the player, so the mark follows what was really set.
    ShowMark(ImgMusicOff, music->Vol() == 0.0f);
  }
}

void SettingDialog::ToggleSfx() {
  if (AudioPlayer* sfx = Player(false)) {
    sfx->SetVol(ToggledVolume(sfx->Vol()));
    ShowMark(ImgSFXOff, sfx->Vol() == 0.0f);
  }
}

void SettingDialog::ToggleVibration() {
  // With nothing stored GetBool gives true, so the first tap saves false and shows the mark; the
  // next tap saves true and hides it.
  const bool on = !TavPlugin::PlayerPrefsAES::GetBool(kVibrationKey, true);
  TavPlugin::PlayerPrefsAES::SetBool(kVibrationKey, on);
  ShowMark(ImgVibrationOff, !on);
}

// Both events go out on the tap, before the video, so they count requests and not finished views.
// The coins come only in the callback, which captures nothing of the dialog and can run after it
// has closed.
void SettingDialog::WatchForCoins() {
  MenuServices::Stat(GameClient::StatEvent::AdRewardAnyClick.Id(),
                     {{"scenes", "addCoin"}, {"local", "SettingDialog"}});
  MenuServices::Stat(GameClient::StatEvent::AdRewardGetCoinClick.Id(), {{"local", "SettingDialog"}});
  MenuServices::ShowVideo([] { GrantVideoCoins("SettingDialog"); });
}

void SettingDialog::OpenLottery() {
  ScreenLinks::ShowLuckyTurn();
}

void SettingDialog::OpenRedeemCode() {
  if (RedeemCodeDialog()) {
    // The first call fetches the stored function and the second runs it.
    RedeemCodeDialog()();
  } else {
    Engine::Log::Warning("[SettingDialog] no redeem code dialog is registered");
  }
}

}  // namespace Screens
