/*
 * Runs the dialogs that open over a level: pause, prop purchase, piggy bank and guide lesson. A
 * static Show hands the template names, and for the purchase and the guide also one argument, to
 * OpenDialog; the parts are then found by bind index or by names registered in Describe. The pause
 * dialog stops play through GameManager, while the purchase and the bank set the global time scale
 * to 0 and put it back to 1 when they go. Video rewards are paid inside the ShowVideo callback,
 * through the bag and game modules, so they don't depend on the dialog still being there. After a
 * prop is gained the board is told to redraw its prop buttons.
 */
#include "screens/board/in_level_dialogs.h"

#include <fmt/format.h>

#include <any>
#include <string>
#include <vector>

#include "client/bag_module.h"
#include "client/client_ui.h"
#include "client/game_module.h"
#include "client/stat_event.h"
#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/time/time.h"
#include "engine/time/waits.h"
#include "engine/ui/button.h"
#include "engine/ui/flipbook_player.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/localization/localized_util.h"
#include "foundation/storage/player_prefs_aes.h"
#include "game/game_manager.h"
#include "screens/board/board_host.h"
#include "screens/board/game_board.h"
#include "screens/board/level_end_dialogs.h"
#include "ui/audio/audio_manager.h"
#include "ui/binding/component_auto_bind_tool.h"
#include "ui/helpers/atlas.h"
#include "ui/helpers/grey_out.h"
#include "ui/stack/ui_mod.h"

namespace Screens {
namespace {

using GameClient::ItemType;
using TavLocalization::LocalizedUtil;
using Stat = GameClient::GameModule::StatParams;

// Names the stored vibration setting. OnUIShow and ToggleVibration both read it with a default of
// true, so a player who never touched it has vibration on. A changed string would drop the choice
// players have already saved.
constexpr const char* kVibrationKey = "SettingVibration";

// Logs a missing bind tool once and returns null instead of stopping. Bound passes that null on
// for each part, so the code that uses a part has to check it first.
const TavUI::ComponentAutoBindTool* Binding(const Engine::Component& dialog) {
  const auto* bind = dialog.GetSceneObject().GetComponent<TavUI::ComponentAutoBindTool>();
  if (bind == nullptr) Engine::Log::Error("[Screens] {} has no bound parts", dialog.GetSceneObject().Name());
  return bind;
}

template <typename T>
T* Bound(const TavUI::ComponentAutoBindTool* bind, int index) {
  return bind != nullptr ? bind->GetBindComponent<T>(index) : nullptr;
}

// The listener keeps a handle, not the raw pointer, because the button's listener may outlive the
// dialog; a click that comes after the dialog has gone then does nothing. A button missing from
// the template is skipped.
template <typename Self, typename Method>
void Wire(Engine::Button* button, Self* self, Method method) {
  if (button == nullptr) return;
  const Engine::Handle<Self> handle(self);
  button->OnClick().AddListener([handle, method] {
    if (Self* alive = handle.Get()) (alive->*method)();
  });
}

void ShowIf(Engine::Image* image, bool shown) {
  if (image != nullptr) image->GetSceneObject().SetActive(shown);
}

// Null when either the audio manager or its player is missing, so callers test the result before
// reading a volume.
AudioPlayer* MusicPlayer() {
  AudioManager* audio = AudioManager::Ins();
  return audio != nullptr ? audio->MusicPlayer.Get() : nullptr;
}
AudioPlayer* SfxPlayer() {
  AudioManager* audio = AudioManager::Ins();
  return audio != nullptr ? audio->SfxPlayer.Get() : nullptr;
}

// GameBoard::Ins() is set only between the board's show and its close, so a reward that lands
// after the board has closed skips the redraw.
void RefreshBoardProps() {
  if (GameBoard* board = GameBoard::Ins()) board->RefreshPropState();
}

}  // namespace

// --- PauseDialog ---

void PauseDialog::Describe(Engine::ComponentDescriptor<PauseDialog>& d) {
  // No fields or methods are registered here: Awake finds this dialog's parts by index and wires
  // the clicks in code.
  static_cast<void>(d);
}

void PauseDialog::Show() {
  OpenDialog({"UI/AlphaBG", "UI/PauseDialog"});
}

// The numbers are positions in the template's bind list, so both have to change together. Each of
// the three toggles is followed by its own off mark: 7 and 8 for music, 9 and 10 for effects, 11
// and 12 for vibration.
void PauseDialog::Awake() {
  UIBehaviour::Awake();
  const TavUI::ComponentAutoBindTool* bind = Binding(*this);
  // 0: the close button, a back control of the template.
  title_ = Bound<Engine::Text>(bind, 1);
  Wire(Bound<Engine::Button>(bind, 2), this, &PauseDialog::Restart);
  Wire(Bound<Engine::Button>(bind, 3), this, &PauseDialog::Close);
  Wire(Bound<Engine::Button>(bind, 4), this, &PauseDialog::CoinVideo);
  coinText_ = Bound<Engine::Text>(bind, 5);
  if (Engine::Button* lottery = Bound<Engine::Button>(bind, 6)) {
    // Needs nothing from the dialog, so the lambda captures nothing and does not go through Wire.
    lottery->OnClick().AddListener([] { OpenLuckyTurn(); });
  }
  Wire(Bound<Engine::Button>(bind, 7), this, &PauseDialog::ToggleMusic);
  musicOff_ = Bound<Engine::Image>(bind, 8);
  Wire(Bound<Engine::Button>(bind, 9), this, &PauseDialog::ToggleSfx);
  sfxOff_ = Bound<Engine::Image>(bind, 10);
  Wire(Bound<Engine::Button>(bind, 11), this, &PauseDialog::ToggleVibration);
  vibrationOff_ = Bound<Engine::Image>(bind, 12);
  Wire(Bound<Engine::Button>(bind, 13), this, &PauseDialog::Home);
}

void PauseDialog::OnUIShow(const TavUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  GameManager* manager = GameManager::Ins();
  if (manager != nullptr) manager->PauseGame(true);
  if (title_ != nullptr)
    title_->SetText(fmt::format("{} Level：{}",
                                LocalizedUtil::T("PauseDialog_Content_Title_Dialog_Txt_Title"),
                                manager != nullptr ? manager->Level() : 0));
  // An off mark shows only when the player exists and its volume is exactly 0. With no audio
  // player the mark stays hidden, as if the sound were on.
  const AudioPlayer* music = MusicPlayer();
  const AudioPlayer* sfx = SfxPlayer();
  ShowIf(musicOff_, music != nullptr && music->Vol() == 0.0f);
  ShowIf(sfxOff_, sfx != nullptr && sfx->Vol() == 0.0f);
  ShowIf(vibrationOff_, !TavPlugin::PlayerPrefsAES::GetBool(kVibrationKey, true));
  if (coinText_ != nullptr) coinText_->SetText(fmt::format("+{}", kVideoCoins));
  ShowBanner();
}

void PauseDialog::OnUIClose() {
  UIBehaviour::OnUIClose();
  // A level that was still dropping when the pause came goes on dropping; its end sets Playing.
  if (GameManager* manager = GameManager::Ins(); manager != nullptr && !restarting_) manager->ResumeGame();
  HideBanner();
}

void PauseDialog::Close() {
  CloseOwnDialog(*this);
}

void PauseDialog::Restart() {
  // Closed first, so the close's resume cannot turn the fresh level's drop into Playing.
  CloseOwnDialog(*this);
  if (GameManager* manager = GameManager::Ins()) manager->ResetGame();
  if (GameClient::GameModule* module = Module()) module->OnReSetGame("RestartLevel");
}

void PauseDialog::Home() {
  if (GameClient::GameModule* module = Module()) {
    // The module goes home before the reset is reported, and the string tells this reset apart
    // from the "RestartLevel" one sent by Restart.
    module->BackToHome();
    module->OnReSetGame("MainBoard");
  }
}

// The click events go out before the video and the finish events from its callback. The callback
// holds copies of the parameters and no reference to the dialog, so the coins are added even if
// the pause dialog was closed meanwhile.
void PauseDialog::CoinVideo() {
  const Stat any{{"scenes", std::string("addCoin")}, {"local", std::string("PauseDialog")}};
  const Stat coin{{"local", std::string("PauseDialog")}};
  SendStat(GameClient::StatEvent::AdRewardAnyClick.Id(), any);
  SendStat(GameClient::StatEvent::AdRewardGetCoinClick.Id(), coin);
  ShowVideo([any, coin] {
    SendStat(GameClient::StatEvent::AdRewardAnyFinish.Id(), any);
    SendStat(GameClient::StatEvent::AdRewardGetCoinFinish.Id(), coin);
    if (GameClient::BagModule* bag = Bag()) bag->AddCoin(kVideoCoins, true);
  });
}

void PauseDialog::ToggleMusic() {
  AudioPlayer* music = MusicPlayer();
  if (music == nullptr) return;
  music->SetVol(ToggledVolume(music->Vol()));
  // The mark is set from the volume read back from the player, so it shows what the player really
  // holds after the change.
  ShowIf(musicOff_, music->Vol() == 0.0f);
}

void PauseDialog::ToggleSfx() {
  AudioPlayer* sfx = SfxPlayer();
  if (sfx == nullptr) return;
  sfx->SetVol(ToggledVolume(sfx->Vol()));
  ShowIf(sfxOff_, sfx->Vol() == 0.0f);
}

void PauseDialog::ToggleVibration() {
  // Flips the stored value. On first use nothing is stored, the read gives true, so false is saved
  // and the off mark appears.
  const bool on = !TavPlugin::PlayerPrefsAES::GetBool(kVibrationKey, true);
  TavPlugin::PlayerPrefsAES::SetBool(kVibrationKey, on);
  ShowIf(vibrationOff_, !on);
}

// --- BuyPropDialog ---

void BuyPropDialog::Describe(Engine::ComponentDescriptor<BuyPropDialog>& d) {
  // No Wire call joins these methods to buttons; they are registered by name, so renaming a string
  // here also means changing whatever refers to it by that name.
  d.Field("txtName", &BuyPropDialog::txtName)
      .Field("txtNum", &BuyPropDialog::txtNum)
      .Field("txtCost", &BuyPropDialog::txtCost)
      .Field("imgProp", &BuyPropDialog::imgProp)
      .Field("btnOK", &BuyPropDialog::btnOK)
      .Method("BtnOk", &BuyPropDialog::BtnOk)
      .Method("BtnCancel", &BuyPropDialog::BtnCancel)
      .Method("BtnAdd", &BuyPropDialog::BtnAdd)
      .Method("BtnMinus", &BuyPropDialog::BtnMinus)
      .Method("ADs", &BuyPropDialog::ADs);
}

// The type travels as a std::any that holds an ItemType, so the receiving side has to take it out
// as exactly that type.
void BuyPropDialog::Show(ItemType type) {
  OpenDialog({"UI/AlphaBGBlock", "UI/BuyPropDialog"}, {std::any(type)});
}

// The coins are red when they fall short of the cost and green otherwise, equality included. A
// cost of 300 with 120 coins gives ":300/<Color=red>120</Color>"; with 300 coins the second number
// is green.
std::string BuyPropDialog::CostText(int cost, int coins) {
  return fmt::format(":{}/<Color={}>{}</Color>", cost, coins < cost ? "red" : "green", coins);
}

void BuyPropDialog::Awake() {
  SingleUiBehaviour::Awake();
  DropIn(*this);
}

void BuyPropDialog::OnEnable() {
  SingleUiBehaviour::OnEnable();
  ShowBanner();
  // Stops scaled time while the dialog is up, so the board's haveUseTime does not grow while the
  // player decides. OnDisable sets the scale back to 1.
  Engine::Time::SetTimeScale(0.0f);
  // Coins earned in the coin dialog over it show at once in the cost line.
  const Engine::Handle<BuyPropDialog> self(this);
  coinListener_ = GameClient::BagModule::ItemAmountChange().Register(
      [self](const GameClient::ClientEvent&, const GameClient::EventArgs&) {
        if (BuyPropDialog* dialog = self.Get()) dialog->Refresh();
      });
}

void BuyPropDialog::OnDisable() {
  // Zero stands for "not registered". Resetting the id after removal keeps a second disable from
  // removing it again, and the next enable registers afresh.
  if (coinListener_ != 0) GameClient::BagModule::ItemAmountChange().Remove(coinListener_);
  coinListener_ = 0;
  HideBanner();
  Engine::Time::SetTimeScale(1.0f);
  SingleUiBehaviour::OnDisable();
}

void BuyPropDialog::OnUIShowArgs(ItemType type) {
  // Each show starts again from one prop, whatever amount was picked last time. Refresh then works
  // out the real cost, so the 0 is never what the player sees.
  type_ = type;
  num_ = 1;
  cost_ = 0;
  Refresh();
  const char* sprite = nullptr;
  const char* nameKey = nullptr;
  switch (type) {
    case ItemType::PropRevoke:
      sprite = "Icon_BtnRevert";
      nameKey = "GameBoard_Content_Bottom_Btns_Btn_Revert_Text";
      break;
    case ItemType::PropMagic:
      sprite = "Icon_MagicPron";
      nameKey = "GameBoard_Content_Bottom_Btns_Btn_AutoDis_Text";
      break;
    case ItemType::PropShuffling:
      sprite = "Icon_BtnRePos";
      nameKey = "GameBoard_Content_Bottom_Btns_Btn_RePos_Text";
      break;
    default:
      // For another item type the amount and cost are already drawn, but the name and picture stay
      // as they were.
      return;
  }
  if (Engine::Text* name = txtName.Get()) name->SetText(LocalizedUtil::T(nameKey));
  if (Engine::Image* image = imgProp.Get()) {
    if (const std::shared_ptr<TavUI::Atlas> atlas = TavUI::Atlas::Load("UI"))
      image->SetSprite(atlas->GetSprite(sprite));
    // Comes after the sprite is set, so the size is taken from the new picture.
    image->SetNativeSize();
  }
}

// The one place where the cost is derived: three props cost 3 * kPropCost. It has to run after
// every change of num_, because BtnOk compares the coins with the stored cost_. It also runs on
// each bag change while the dialog is enabled.
void BuyPropDialog::Refresh() {
  cost_ = num_ * kPropCost;
  const int coins = BagCoins();
  if (Engine::Text* number = txtNum.Get()) number->SetText(std::to_string(num_));
  if (Engine::Text* cost = txtCost.Get()) cost->SetText(CostText(cost_, coins));
  if (coins >= cost_) {
    if (Engine::Button* ok = btnOK.Get()) {
      ok->SetInteractable(true);
      if (auto* image = ok->GetSceneObject().GetComponent<Engine::Image>())
        TavUI::GreyOut::SetGreyMaterail(*image, false);
    }
  }
}

void BuyPropDialog::BtnAdd() {
  ++num_;
  Refresh();
}

void BuyPropDialog::BtnMinus() {
  // The amount never goes below 1, so the cost can't drop to zero.
  if (num_ <= 1) return;
  --num_;
  Refresh();
}

void BuyPropDialog::BtnOk() {
  GameClient::BagModule* bag = Bag();
  if (bag == nullptr) return;
  // Checks the coins again at the click, and on a shortage leaves this dialog open under the coin
  // dialog. Coins earned there come back through the bag listener, so the player can go on with
  // the same amount.
  if (BagCoins() < cost_) {
    GameClient::ClientUi::Tip(LocalizedUtil::T("UI_LUCKYTURNUPGRADEDIALOG_BTNOK"));
    GameClient::ClientUi::OpenCoinDialog();
    return;
  }
  // BuyProp has the last word: the board is redrawn and the dialog closed only when it reports
  // success. Otherwise the player is sent to the coin dialog, as with a shortage.
  if (bag->BuyProp(type_, num_)) {
    GameClient::ClientUi::Tip(LocalizedUtil::T("UI_BUYPROPDIALOG_BTNOK"));
    RefreshBoardProps();
    CloseOwnDialog(*this);
  } else {
    GameClient::ClientUi::OpenCoinDialog();
    GameClient::ClientUi::Tip(LocalizedUtil::T("UI_LUCKYTURNUPGRADEDIALOG_BTNOK"));
  }
}

// A video gives exactly one prop, whatever amount is picked: with num_ at 3 the bag still gets 1.
// The type is copied before the video because type_ can't be read once the dialog is gone.
void BuyPropDialog::ADs() {
  const Stat any{{"scene", std::string("GetPron")}, {"local", std::string("BuyPronDialog")}};
  const Stat rune{{"Runename", std::string(GameClient::ItemTypeName(type_))}};
  SendStat(GameClient::StatEvent::AdRewardAnyClick.Id(), any);
  SendStat(GameClient::StatEvent::AdRewardGetRuneClick.Id(), rune);
  const Engine::Handle<BuyPropDialog> self(this);
  const ItemType type = type_;
  // The prop is the player's once the video ran, even when the dialog closed meanwhile.
  ShowVideo([self, type, any, rune] {
    if (GameClient::BagModule* bag = Bag()) bag->AddItem(type, 1);
    SendStat(GameClient::StatEvent::AdRewardAnyFinish.Id(), any);
    SendStat(GameClient::StatEvent::AdRewardGetRuneFinish.Id(), rune);
    GameClient::ClientUi::Tip(LocalizedUtil::T("UI_GET_ITEM_SUCCESS"));
    // Runs after AddItem, so the board redraws with the new prop already in the bag.
    RefreshBoardProps();
    if (BuyPropDialog* dialog = self.Get()) CloseOwnDialog(*dialog);
  });
}

void BuyPropDialog::BtnCancel() {
  CloseOwnDialog(*this);
}

// --- PiggyBankDialog ---

void PiggyBankDialog::Describe(Engine::ComponentDescriptor<PiggyBankDialog>& d) {
  d.Field("slider", &PiggyBankDialog::slider)
      .Field("CoinCountText", &PiggyBankDialog::CoinCountText)
      .Field("WatchAdsTimesText", &PiggyBankDialog::WatchAdsTimesText)
      .Method("OnCloseBtnClick", &PiggyBankDialog::OnCloseBtnClick)
      .Method("OnBuyAdsBtnClick", &PiggyBankDialog::OnBuyAdsBtnClick);
}

void PiggyBankDialog::Show() {
  OpenDialog({"UI/AlphaBGBlock", "UI/PiggyBankDialog"});
}

void PiggyBankDialog::OnUIShow(const TavUI::UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  Engine::Time::SetTimeScale(0.0f);
  DropIn(*this);
  GameClient::GameModule* module = Module();
  // A snapshot of the bank taken at show. The bar, the text, the limit check and the payout all
  // use it, so the player is paid the number on display.
  CoinCount = module != nullptr ? module->AddBankMoneyNum() : 0;
  Refresh();
}

void PiggyBankDialog::OnUIClose() {
  SingleUiBehaviour::OnUIClose();
  Engine::Time::SetTimeScale(1.0f);
}

// The slider gets the coin count itself, not a share from 0 to 1, so its range in the template has
// to be in coins.
void PiggyBankDialog::Refresh() {
  GameClient::GameModule* module = Module();
  if (Engine::Slider* bar = slider.Get()) bar->SetValue(static_cast<float>(CoinCount));
  if (Engine::Text* text = CoinCountText.Get()) text->SetText(std::to_string(CoinCount));
  if (Engine::Text* text = WatchAdsTimesText.Get())
    text->SetText(fmt::format("{}/{}", module != nullptr ? module->WatchAdsTimes() : 0,
                              GameClient::GameModule::WatchAdsRound));
}

void PiggyBankDialog::OnBuyAdsBtnClick() {
  // The bank can be opened only once it is full: a count equal to CoinCountLimit passes, one coin
  // less gives the tip and no video starts.
  if (CoinCount < CoinCountLimit) {
    GameClient::ClientUi::Tip(LocalizedUtil::T("UI_PIGGYBANKDIALOG_TEXT_3"));
    return;
  }
  const Stat any{{"scenes", std::string("GetCoin")}, {"local", std::string("PiggyBankDialog")}};
  SendStat(GameClient::StatEvent::AdRewardAnyClick.Id(), any);
  SendStat(GameClient::StatEvent::AdRewardPiggyBankClick.Id(), {{"Ad_Reward_PiggyBank_Click", 1}});
  const Engine::Handle<PiggyBankDialog> self(this);
  // Copied because the callback may run after the dialog is destroyed, when CoinCount is no longer
  // readable.
  const int coins = CoinCount;
  ShowVideo([self, any, coins] {
    GameClient::GameModule* module = Module();
    if (module == nullptr) return;
    // The video counts and pays once, whether or not the dialog is still open.
    if (module->WatchAdsOneTime()) {
      if (GameClient::BagModule* bag = Bag()) bag->AddCoin(coins, false);
      SendStat(GameClient::StatEvent::AdRewardAnyFinish.Id(), any);
      SendStat(GameClient::StatEvent::AdRewardPiggyBankFinish.Id(), {{"Ad_Reward_PiggyBank_Finish", 1}});
      module->SetAddBankMoneyNum(0);
      if (PiggyBankDialog* dialog = self.Get()) {
        dialog->CoinCount = 0;
        dialog->Refresh();
        CloseOwnDialog(*dialog);
      }
      return;
    }
    // The video did not lead to a payout, so the dialog stays open, the bank keeps its coins and
    // only the watched count is redrawn.
    if (PiggyBankDialog* dialog = self.Get()) dialog->Refresh();
  });
}

void PiggyBankDialog::OnCloseBtnClick() {
  CloseOwnDialog(*this);
}

// --- GuideDialog ---

void GuideDialog::Describe(Engine::ComponentDescriptor<GuideDialog>& d) {
  d.Field("TransGuideStep1", &GuideDialog::TransGuideStep1)
      .Field("TransGuideStep2", &GuideDialog::TransGuideStep2)
      .Field("TransGuideStep3", &GuideDialog::TransGuideStep3)
      .Field("TransGuideStep4", &GuideDialog::TransGuideStep4)
      .Field("player1", &GuideDialog::player1)
      .Field("player2", &GuideDialog::player2)
      .Field("player3", &GuideDialog::player3)
      .Field("player4", &GuideDialog::player4);
}

// OnUIShow takes the argument out with any_cast<GuideType>, which needs the exact type. A plain
// int 3 would not match, and the dialog would open without a lesson.
void GuideDialog::Show(GuideType type) {
  OpenDialog({"UI/AlphaBGBlock", "UI/GuideDialog"}, {std::any(type)});
}

void GuideDialog::Awake() {
  UIBehaviour::Awake();
  const TavUI::ComponentAutoBindTool* bind = Binding(*this);
  if (Engine::Button* close = Bound<Engine::Button>(bind, 0)) {
    const Engine::Handle<GuideDialog> self(this);
    close->OnClick().AddListener([self] {
      if (GuideDialog* dialog = self.Get()) CloseOwnDialog(*dialog);
    });
  }
  title_ = Bound<Engine::Text>(bind, 1);
  // The covers are bound at 2 to 5, in lesson order, so covers_[i] belongs to the same lesson as
  // step i + 1.
  for (int i = 0; i < 4; ++i)
    covers_[static_cast<std::size_t>(i)] = Bound<Engine::Image>(bind, 2 + i);
}

void GuideDialog::OnUIShow(const TavUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  ShowBanner();
  const GuideType* type = args.empty() ? nullptr : std::any_cast<GuideType>(&args.front());
  if (type == nullptr) return;
  // The titles, steps, players and covers are parallel lists in GuideType order, so a new lesson
  // needs an entry at the same place in each of them.
  static constexpr const char* kTitles[4] = {"GuideDialog_Content_BackGround_Text",
                                             "UI_GUIDEDIALOG_ONUISHOWARGS_1", "UI_GUIDEDIALOG_ONUISHOWARGS_2",
                                             "UI_GUIDEDIALOG_ONUISHOWARGS_3"};
  const Engine::Handle<Engine::SceneObject> stepObjects[4] = {TransGuideStep1, TransGuideStep2,
                                                              TransGuideStep3, TransGuideStep4};
  const Engine::Handle<Engine::FlipbookPlayer> playerHandles[4] = {player1, player2, player3, player4};
  // Lessons count from 1 and the lists from 0: Magic is 3, so index 2 picks TransGuideStep3,
  // player3 and the cover bound at 4. GuideType::All gives 4, which is outside the lists, so no
  // step is shown for it.
  const int index = static_cast<int>(*type) - 1;
  if (index < 0 || index >= 4) return;
  if (Engine::SceneObject* step = stepObjects[index].Get()) step->SetActive(true);
  if (title_ != nullptr) title_->SetText(LocalizedUtil::T(kTitles[index]));
  Engine::Image* cover = covers_[static_cast<std::size_t>(index)];
  // The routine runs on this dialog's object, so it is started only while that object is active in
  // the scene.
  if (cover != nullptr && GetSceneObject().ActiveInHierarchy())
    StartRoutine(
        CheckGuideVideo(Engine::Handle<Engine::SceneObject>(&cover->GetSceneObject()), playerHandles[index]));
}

void GuideDialog::OnUIClose() {
  UIBehaviour::OnUIClose();
  HideBanner();
}

// Keeps the still picture over the lesson's flipbook until the player has moved past kCoverFrames,
// so the player's first frames stay hidden. It looks once a frame, and a missing player ends the
// wait as well, so the cover is not left up forever.
Engine::Routine GuideDialog::CheckGuideVideo(Engine::Handle<Engine::SceneObject> cover,
                                             Engine::Handle<Engine::FlipbookPlayer> player) {
  if (Engine::SceneObject* still = cover.Get()) still->SetActive(true);
  while (true) {
    // Fetched anew on each pass: the player can be destroyed while the routine waits, and a
    // pointer kept across the co_await would then dangle.
    const Engine::FlipbookPlayer* playing = player.Get();
    if (playing == nullptr || playing->Frame() > kCoverFrames) break;
    co_await Engine::NextFrame();
  }
  if (Engine::SceneObject* still = cover.Get()) still->SetActive(false);
}

}  // namespace Screens
