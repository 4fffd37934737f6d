#pragma once
// The dialogs that end or interrupt a level: the win (next level, home, a coin video, the wheel
// and the rating prompt), the revival offer of a first loss, the lose dialog of a second one,
// and the rating dialog. Each opens over the board page on the menu stack with the blocking
// dimmer behind it and closes with Back(true).

#include <memory>

#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "ui/stack/ui_behaviour.h"

namespace Engine {
class Button;
class Sprite;
class Text;
}  // namespace Engine

namespace Screens {

// Whether the win of this level offers the rating prompt: once per first day (firstPraise), never
// after a rating, only where the store has reviews; rateOpen 0 never, -1 every level, otherwise
// every rateOpen-th level.
bool ShouldOfferRating(int rateOpen, int level, bool alreadyPraise, bool firstPraise, bool supportReview);

// The coins a finished coin video pays.
inline constexpr int kVideoCoins = 100;

// Bound: BtnHome, BtnNextLevel; template fields btnReward, btnLottery, CoinText.
class GameWinDialog final : public TavUI::UIBehaviour {
  ENGINE_COMPONENT(GameWinDialog)

 public:
  static void Describe(Engine::ComponentDescriptor<GameWinDialog>& d);
  static void Show();

  Engine::Handle<Engine::Button> btnReward;
  Engine::Handle<Engine::Button> btnLottery;
  Engine::Handle<Engine::Text> CoinText;

  void OnUIShow(const TavUI::UIArgs& args) override;
  void OnUIClose() override;
  void NextLevel();
  void Home();
  void CoinVideo();
  Engine::Button* NextButton() const { return next_; }
  Engine::Button* HomeButton() const { return home_; }

 protected:
  void Awake() override;

 private:
  void ShowComment();
  Engine::Button* home_ = nullptr;
  Engine::Button* next_ = nullptr;
};

// Its buttons call BtnRePlay, OnExtraBtnClick and BtnClose from the template. While it is active
// the game's time stands still.
class GameFailedProDialog final : public TavUI::UIBehaviour {
  ENGINE_COMPONENT(GameFailedProDialog)

 public:
  static void Describe(Engine::ComponentDescriptor<GameFailedProDialog>& d);
  static void Show();

  void OnExtraBtnClick();
  void BtnRePlay();
  void BtnClose();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

// Bound: BtnHome, BtnRestart.
class GameLoseDialog final : public TavUI::UIBehaviour {
  ENGINE_COMPONENT(GameLoseDialog)

 public:
  static void Describe(Engine::ComponentDescriptor<GameLoseDialog>& d);
  static void Show();

  void OnUIShow(const TavUI::UIArgs& args) override;
  void OnUIClose() override;
  void Restart();
  void Home();

 protected:
  void Awake() override;
};

// Template fields star1..star5 (calling OnStarBtnClick with 1..5) and OKBtn (calling BtnPraise);
// the exit button calls OnExitBtnClick.
class PraiseDialog final : public TavUI::UIBehaviour {
  ENGINE_COMPONENT(PraiseDialog)

 public:
  static void Describe(Engine::ComponentDescriptor<PraiseDialog>& d);
  static void Show();

  Engine::Handle<Engine::Button> star1, star2, star3, star4, star5;
  Engine::Handle<Engine::Button> OKBtn;
  int star_get = 0;

  void OnUIShow(const TavUI::UIArgs& args) override;
  void OnStarBtnClick(int count);
  void BtnPraise();
  void OnExitBtnClick();

 private:
  std::shared_ptr<Engine::Sprite> starLight_;
  std::shared_ptr<Engine::Sprite> starDark_;
};

}  // namespace Screens
