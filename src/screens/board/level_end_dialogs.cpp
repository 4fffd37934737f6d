/*
 * Drives four dialogs around the end of a level, from opening them to what their buttons do to the
 * game. Show puts the dimmer and the template on the menu stack, and buttons reach their handlers
 * either through bound indices wired in Awake or through names registered in Describe. The
 * handlers then act on the client module, the board's GameManager or the bag, and mostly skip
 * whichever of these is absent. A win can lead on to the rating dialog, and both keep their state
 * in the module's praise flags. Video rewards arrive later in callbacks, so each callback decides
 * for itself whether it still needs its dialog.
 */
#include "screens/board/level_end_dialogs.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "client/bag_module.h"
#include "client/client.h"
#include "client/client_config.h"
#include "client/game_module.h"
#include "client/stat_event.h"
#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "screens/board/board_host.h"
#include "ui/audio/audio_manager.h"
#include "ui/binding/component_auto_bind_tool.h"
#include "ui/helpers/atlas.h"
#include "ui/stack/ui_mod.h"

namespace Screens {
namespace {

// The index is the position in the template's bind list, so reordering that list changes which
// button comes back. Without a bind tool the error is logged and null returned, which Wire
// accepts.
Engine::Button* BoundButton(const Engine::Component& dialog, int index) {
  const auto* bind = dialog.GetSceneObject().GetComponent<TavUI::ComponentAutoBindTool>();
  if (bind == nullptr) {
    Engine::Log::Error("[Screens] {} has no bound parts", dialog.GetSceneObject().Name());
    return nullptr;
  }
  return bind->GetBindComponent<Engine::Button>(index);
}

// The listener keeps a handle instead of the raw pointer, so a click that arrives after the dialog
// is gone finds null and does nothing. A null button is skipped, and the rest of the dialog still
// works.
template <typename Self, typename Method>
void Wire(Engine::Button* button, Self* self, Method method) {
  if (button == nullptr) return;
  const Engine::Handle<Self> handle(self);
  button->OnClick().AddListener([handle, method] {
    if (Self* alive = handle.Get()) (alive->*method)();
  });
}

void ResetGameOnBoard() {
  if (GameManager* manager = GameManager::Ins()) manager->ResetGame();
}

// Works on the client module and passes it a page name, whereas ResetGameOnBoard works on the
// board's manager. Some handlers need both.
void OnReSetGame(const std::string& pageName) {
  if (GameClient::GameModule* module = Module()) module->OnReSetGame(pageName);
}

void BackToHome() {
  if (GameClient::GameModule* module = Module()) module->BackToHome();
}

}  // namespace

bool ShouldOfferRating(int rateOpen, int level, bool alreadyPraise, bool firstPraise, bool supportReview) {
  if (alreadyPraise || !firstPraise || !supportReview) return false;
  // Zero has to be ruled out before the modulo below, which would otherwise divide by zero. With
  // rateOpen 3, level 6 gives remainder 0 and offers the prompt, while level 7 gives 1 and does
  // not.
  if (rateOpen == 0) return false;
  if (rateOpen == -1) return true;
  return level % rateOpen == 0;
}

// --- GameWinDialog ---

void GameWinDialog::Describe(Engine::ComponentDescriptor<GameWinDialog>& d) {
  d.Field("btnReward", &GameWinDialog::btnReward)
      .Field("btnLottery", &GameWinDialog::btnLottery)
      .Field("CoinText", &GameWinDialog::CoinText);
}

void GameWinDialog::Show() {
  OpenDialog({"UI/AlphaBGBlock", "UI/GameWinDialog"});
}

void GameWinDialog::Awake() {
  UIBehaviour::Awake();
  // Index 0 is home and 1 is next. The reward and lottery buttons come from template fields
  // instead, and the lottery listener captures nothing, so it needs no handle.
  home_ = BoundButton(*this, 0);
  next_ = BoundButton(*this, 1);
  Wire(home_, this, &GameWinDialog::Home);
  Wire(next_, this, &GameWinDialog::NextLevel);
  Wire(btnReward.Get(), this, &GameWinDialog::CoinVideo);
  if (Engine::Button* lottery = btnLottery.Get()) {
    lottery->OnClick().AddListener([] { OpenLuckyTurn(); });
  }
}

void GameWinDialog::OnUIShow(const TavUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  GameClient::GameModule* module = Module();
  // Hidden on the last level: with NowLevel 10 and MaxLevel 10 the test 10 < 10 fails. It is also
  // hidden when there is no module to load a level from.
  if (next_ != nullptr)
    next_->GetSceneObject().SetActive(module != nullptr && module->NowLevel() < module->MaxLevel());
  AudioManager::PlaySfx("Audio/win");
  ShowComment();
  if (Engine::Text* coins = CoinText.Get()) coins->SetText(fmt::format("+{}", kVideoCoins));
  ShowBanner();
}

void GameWinDialog::OnUIClose() {
  UIBehaviour::OnUIClose();
  HideBanner();
}

void GameWinDialog::ShowComment() {
  GameClient::GameModule* module = Module();
  const GameClient::ClientConfig* config = Config();
  if (module == nullptr || config == nullptr) return;
  if (!ShouldOfferRating(config->rate_open, module->NowLevel(), module->IsAlreadyPraise(),
                         module->IsFirstPraise(), config->SupportReview))
    return;
  // Cleared before the prompt opens, so leaving it without a rating does not bring it back on the
  // next win while the flag stays false. A win that fails the test above leaves the flag alone,
  // and a later level can still offer the prompt.
  module->SetIsFirstPraise(false);
  PraiseDialog::Show();
}

void GameWinDialog::NextLevel() {
  GameClient::GameModule* module = Module();
  // When no next level loads, the dialog stays open and nothing is reset.
  if (module == nullptr || !module->LoadNextLevel()) return;
  CloseOwnDialog(*this);
  module->OnReSetGame("NextLevel");
}

void GameWinDialog::Home() {
  OnReSetGame("MainBoard");
  BackToHome();
}

void GameWinDialog::CoinVideo() {
  // Both parameter sets are copied into the callback below, because the video may end after this
  // method has returned.
  const GameClient::GameModule::StatParams any{{"scenes", std::string("addCoin")},
                                               {"local", std::string("GameWinDialog")}};
  const GameClient::GameModule::StatParams coin{{"local", std::string("GameWinDialog")}};
  SendStat(GameClient::StatEvent::AdRewardAnyClick.Id(), any);
  SendStat(GameClient::StatEvent::AdRewardGetCoinClick.Id(), coin);
  // The coins are the player's once the video ran, whether or not the dialog is still there.
  ShowVideo([any, coin] {
    SendStat(GameClient::StatEvent::AdRewardAnyFinish.Id(), any);
    SendStat(GameClient::StatEvent::AdRewardGetCoinFinish.Id(), coin);
    // Pays the same constant that OnUIShow writes on the label, so the two stay equal when the
    // amount changes.
    if (GameClient::BagModule* bag = Bag()) bag->AddCoin(kVideoCoins, true);
  });
}

// --- GameFailedProDialog ---

void GameFailedProDialog::Describe(Engine::ComponentDescriptor<GameFailedProDialog>& d) {
  d.Method("OnExtraBtnClick", &GameFailedProDialog::OnExtraBtnClick)
      .Method("BtnRePlay", &GameFailedProDialog::BtnRePlay)
      .Method("BtnClose", &GameFailedProDialog::BtnClose);
}

void GameFailedProDialog::Show() {
  OpenDialog({"UI/AlphaBGBlock", "UI/GameFailedProDialog"});
}

void GameFailedProDialog::Awake() {
  UIBehaviour::Awake();
  DropIn(*this);
}

// Time stops and resumes with the component's enabling, not in Show or the button handlers, so a
// handler that closes the dialog need not restore the clock itself.
void GameFailedProDialog::OnEnable() {
  UIBehaviour::OnEnable();
  Engine::Time::SetTimeScale(0.0f);
}

void GameFailedProDialog::OnDisable() {
  // Sets 1 outright; the scale found in OnEnable is not remembered.
  Engine::Time::SetTimeScale(1.0f);
  UIBehaviour::OnDisable();
}

void GameFailedProDialog::OnExtraBtnClick() {
  const GameClient::GameModule::StatParams any{{"scene", std::string("WatchAds")},
                                               {"local", std::string("GameFailedProDialog")}};
  const GameClient::GameModule::StatParams revival{{"local", std::string("GameFailedProDialog")}};
  SendStat(GameClient::StatEvent::AdRewardAnyClick.Id(), any);
  SendStat(GameClient::StatEvent::AdRewardRevivalClick.Id(), revival);
  const Engine::Handle<GameFailedProDialog> self(this);
  ShowVideo([self, any, revival] {
    // A revival whose offer is gone (the level was replayed or left) has nothing to revive.
    GameFailedProDialog* dialog = self.Get();
    // Tested before the finish statistics, so a revival that is not carried out is not counted as
    // one. The coin video differs: it pays and counts without its dialog.
    if (dialog == nullptr || !dialog->GetSceneObject().ActiveInHierarchy()) return;
    SendStat(GameClient::StatEvent::AdRewardAnyFinish.Id(), any);
    SendStat(GameClient::StatEvent::AdRewardRevivalFinish.Id(), revival);
    // Playing and time scale 1.
    if (GameManager* manager = GameManager::Ins()) manager->PauseGame(false);
    if (GameClient::GameModule* module = Module()) module->RevertOpt();
    CloseOwnDialog(*dialog);
  });
}

// Resets in two places after closing: the client module under the name "RePlay", then the board's
// own manager.
void GameFailedProDialog::BtnRePlay() {
  CloseOwnDialog(*this);
  OnReSetGame("RePlay");
  ResetGameOnBoard();
}

void GameFailedProDialog::BtnClose() {
  // The two closes bring the home page back on top; showing it again would stack a second one.
  ResetGameOnBoard();
  // The first Back takes off this dialog, the second the board page beneath it. Without a menu
  // stack only the board is reset.
  if (TavUI::UIMod* stack = MenuStack()) {
    stack->Back(true);
    stack->Back(true);
  }
}

// --- GameLoseDialog ---

void GameLoseDialog::Describe(Engine::ComponentDescriptor<GameLoseDialog>& d) {
  // Nothing to register: the template's two buttons are found by bound index in Awake. The cast
  // only marks the parameter as used.
  static_cast<void>(d);
}

void GameLoseDialog::Show() {
  OpenDialog({"UI/AlphaBGBlock", "UI/GameLoseDialog"});
}

void GameLoseDialog::Awake() {
  UIBehaviour::Awake();
  Wire(BoundButton(*this, 0), this, &GameLoseDialog::Home);
  Wire(BoundButton(*this, 1), this, &GameLoseDialog::Restart);
}

void GameLoseDialog::OnUIShow(const TavUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  ShowBanner();
}

void GameLoseDialog::OnUIClose() {
  UIBehaviour::OnUIClose();
  HideBanner();
}

void GameLoseDialog::Restart() {
  ResetGameOnBoard();
  OnReSetGame("RestartLevel");
  // The close comes last because it takes away the dialog this method is running on.
  CloseOwnDialog(*this);
}

void GameLoseDialog::Home() {
  BackToHome();
  OnReSetGame("MainBoard");
}

// --- PraiseDialog ---

void PraiseDialog::Describe(Engine::ComponentDescriptor<PraiseDialog>& d) {
  d.Field("star1", &PraiseDialog::star1)
      .Field("star2", &PraiseDialog::star2)
      .Field("star3", &PraiseDialog::star3)
      .Field("star4", &PraiseDialog::star4)
      .Field("star5", &PraiseDialog::star5)
      .Field("OKBtn", &PraiseDialog::OKBtn)
      .Method("OnStarBtnClick", &PraiseDialog::OnStarBtnClick)
      .Method("BtnPraise", &PraiseDialog::BtnPraise)
      .Method("OnExitBtnClick", &PraiseDialog::OnExitBtnClick);
}

void PraiseDialog::Show() {
  OpenDialog({"UI/AlphaBGBlock", "UI/PraiseDialog"});
}

void PraiseDialog::OnUIShow(const TavUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  DropIn(*this);
  // The sprites are shared pointers kept in members, so they outlive the local atlas pointer. If
  // the atlas does not load, they keep their former values, null on a first show.
  if (const std::shared_ptr<TavUI::Atlas> atlas = TavUI::Atlas::Load("UI")) {
    starLight_ = atlas->GetSprite("Icon_Star_Light");
    starDark_ = atlas->GetSprite("Icon_Star_Dark");
  }
}

void PraiseDialog::OnStarBtnClick(int count) {
  star_get = count;
  if (Engine::Button* ok = OKBtn.Get()) ok->SetInteractable(true);
  if (count < 1 || count > 5) {
    Engine::Log::Error("评分参数错误");
    return;
  }
  // Star k sits at index k - 1. All five are repainted on each click, so going from 5 down to 2
  // lights stars 1 and 2 and darkens 3 to 5 again.
  const Engine::Handle<Engine::Button>* all[5] = {&star1, &star2, &star3, &star4, &star5};
  for (int k = 1; k <= 5; ++k) {
    Engine::Button* star = all[k - 1]->Get();
    if (star == nullptr) continue;
    if (auto* image = star->GetSceneObject().GetComponent<Engine::Image>())
      image->SetSprite(k <= count ? starLight_ : starDark_);
  }
}

void PraiseDialog::BtnPraise() {
  // Three stars or fewer, including the initial 0, only send a statistic. Four or five also open
  // the review and set the already-praised flag, which makes ShouldOfferRating refuse from then
  // on.
  if (star_get < 4) {
    SendStat(GameClient::StatEvent::RateGameBad.Id(), {{"RateGameBad", 1}});
  } else {
    SendStat(GameClient::StatEvent::RateGameGood.Id(), {{"RateGameGood", 1}});
    Review();
    if (GameClient::GameModule* module = Module()) module->SetIsAlreadyPraise(true);
  }
  CloseOwnDialog(*this);
}

void PraiseDialog::OnExitBtnClick() {
  CloseOwnDialog(*this);
}

}  // namespace Screens
