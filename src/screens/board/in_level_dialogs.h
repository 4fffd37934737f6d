#pragma once
// The dialogs that open over the board page while a level runs: the pause menu, the purchase of
// a prop, the piggy bank and the guide. Each opens on the menu stack with its dimmer behind it
// and closes with Back(true).

#include <array>
#include <string>

#include "client/client_event.h"
#include "client/item_types.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/time/routine.h"
#include "screens/board/guide_type.h"
#include "ui/stack/ui_behaviour.h"

namespace Engine {
class Button;
class FlipbookPlayer;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Screens {

// Bound: BtnClose (a back control), TxtTitle, BtnRestart, BtnBack, BtnReward, TxtCoinText,
// BtnLottery, BtnMusic, ImgMusicOff, BtnSFX, ImgSFXOff, BtnVibration, ImgVibrationOff, BtnHome.
class PauseDialog final : public TavUI::UIBehaviour {
  ENGINE_COMPONENT(PauseDialog)

 public:
  static void Describe(Engine::ComponentDescriptor<PauseDialog>& d);
  static void Show();
  // The music and effects switches: exactly 1 goes to 0, anything else to 1.
  static float ToggledVolume(float volume) { return volume == 1.0f ? 0.0f : 1.0f; }

  void OnUIShow(const TavUI::UIArgs& args) override;
  void OnUIClose() override;
  void Restart();
  void Home();
  void Close();
  void CoinVideo();
  void ToggleMusic();
  void ToggleSfx();
  void ToggleVibration();

  Engine::Text* Title() const { return title_; }
  Engine::Image* MusicOff() const { return musicOff_; }
  Engine::Image* SfxOff() const { return sfxOff_; }
  Engine::Image* VibrationOff() const { return vibrationOff_; }

 protected:
  void Awake() override;

 private:
  Engine::Text* title_ = nullptr;
  Engine::Text* coinText_ = nullptr;
  Engine::Image* musicOff_ = nullptr;
  Engine::Image* sfxOff_ = nullptr;
  Engine::Image* vibrationOff_ = nullptr;
  // A restart resets the level itself; the close must not resume it then.
  bool restarting_ = false;
};

// Template fields txtName, txtNum, txtCost, imgProp, btnOK; its buttons call BtnOk, BtnCancel,
// BtnAdd, BtnMinus and ADs. While it is active the game's time stands still.
class BuyPropDialog final : public TavUI::SingleUiBehaviour<BuyPropDialog> {
  ENGINE_COMPONENT(BuyPropDialog)
  UI_SHOW_ARGS(BuyPropDialog)

 public:
  static void Describe(Engine::ComponentDescriptor<BuyPropDialog>& d);
  static void Show(GameClient::ItemType type);
  // The cost line: the cost, a slash and the coins, red when they do not reach it.
  static std::string CostText(int cost, int coins);
  static constexpr int kPropCost = 100;

  Engine::Handle<Engine::Text> txtName;
  Engine::Handle<Engine::Text> txtNum;
  Engine::Handle<Engine::Text> txtCost;
  Engine::Handle<Engine::Image> imgProp;
  Engine::Handle<Engine::Button> btnOK;

  void OnUIShowArgs(GameClient::ItemType type);
  void BtnOk();
  void BtnCancel();
  void BtnAdd();
  void BtnMinus();
  void ADs();

  GameClient::ItemType Type() const { return type_; }
  int Num() const { return num_; }
  int Cost() const { return cost_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
  GameClient::ItemType type_ = GameClient::ItemType::PropMagic;
  int num_ = 1;
  int cost_ = 0;
  GameClient::ListenerId coinListener_ = 0;
};

// Template fields slider, CoinCountText, WatchAdsTimesText; its buttons call OnCloseBtnClick and
// OnBuyAdsBtnClick. While it is shown the game's time stands still.
class PiggyBankDialog final : public TavUI::SingleUiBehaviour<PiggyBankDialog> {
  ENGINE_COMPONENT(PiggyBankDialog)

 public:
  static void Describe(Engine::ComponentDescriptor<PiggyBankDialog>& d);
  static void Show();
  static constexpr int CoinCountLimit = 1000;

  Engine::Handle<Engine::Slider> slider;
  Engine::Handle<Engine::Text> CoinCountText;
  Engine::Handle<Engine::Text> WatchAdsTimesText;
  int CoinCount = 0;

  void OnUIShow(const TavUI::UIArgs& args) override;
  void OnUIClose() override;
  void OnCloseBtnClick();
  void OnBuyAdsBtnClick();

 private:
  void Refresh();
};

// Bound: BtnClose, TxtTitle, ImgGuideImage1..4; template fields TransGuideStep1..4 and
// player1..4 (flipbooks standing in for the lesson videos).
class GuideDialog final : public TavUI::UIBehaviour {
  ENGINE_COMPONENT(GuideDialog)

 public:
  static void Describe(Engine::ComponentDescriptor<GuideDialog>& d);
  static void Show(GuideType type);
  // The still covers its video until the player has passed this frame.
  static constexpr int kCoverFrames = 8;

  Engine::Handle<Engine::SceneObject> TransGuideStep1, TransGuideStep2, TransGuideStep3, TransGuideStep4;
  Engine::Handle<Engine::FlipbookPlayer> player1, player2, player3, player4;

  void OnUIShow(const TavUI::UIArgs& args) override;
  void OnUIClose() override;
  Engine::Image* Cover(int step) const { return covers_[static_cast<std::size_t>(step)]; }

 protected:
  void Awake() override;

 private:
  Engine::Routine CheckGuideVideo(Engine::Handle<Engine::SceneObject> cover,
                                  Engine::Handle<Engine::FlipbookPlayer> player);
  Engine::Text* title_ = nullptr;
  std::array<Engine::Image*, 4> covers_{};
};

}  // namespace Screens
