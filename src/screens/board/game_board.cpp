/*
 * Runs the in-level page: the star timer, the three prop buttons, the bank button with its flying
 * coins, and the gift that slides in. Awake takes the parts by index from the bound template and
 * hooks up the clicks. ResetLevel loads the timer on show and on each reset or next event; Update
 * then runs it down and saves the stars. The prop listener lives from OnEnable to OnDisable, the
 * level listeners from OnUIShow to OnUIClose. Shakes, gift and coins are routines that go on after
 * the call that started them.
 */
#include "screens/board/game_board.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "client/bag_item_info.h"
#include "client/bag_module.h"
#include "client/client_config.h"
#include "client/client_ui.h"
#include "client/game_module.h"
#include "client/stat_event.h"
#include "engine/log.h"
#include "engine/math/animation_curve.h"
#include "engine/math/random.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "engine/time/waits.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/localization/localized_util.h"
#include "game/game_manager.h"
#include "screens/board/board_host.h"
#include "screens/board/in_level_dialogs.h"
#include "ui/binding/component_auto_bind_tool.h"
#include "ui/focus/focus_item.h"
#include "ui/stack/ui_mod.h"
#include "ui/tip/mod_tip.h"

namespace Screens {
namespace {

using GameClient::ItemType;
using TavLocalization::LocalizedUtil;

constexpr float kShakeSeconds = 0.4f;
constexpr float kShakeStrength = 10.0f;
// Thirty jolts in 0.4 seconds make one about every 0.013 seconds.
constexpr int kShakeVibrato = 30;
constexpr float kGiftMoveSeconds = 1.5f;
// The coin curves end at this parameter; the parameter runs at 1 / kCoinTimeScale a second.
constexpr float kCoinEnd = 0.4f;
// A coin's flight so lasts 0.4 * 1.5 = 0.6 seconds.
constexpr float kCoinTimeScale = 1.5f;

// failEvent is the statistic sent when the player owned the prop but using it did nothing.
struct PropRow {
  ItemType item;
  const char* nameKey;
  const GameClient::StatEvent* failEvent;
};
// Indexed by PropSlot, so the rows must keep the order of that enum. Awake uses the same index to
// bind each prop's four parts.
constexpr PropRow kPropRows[3] = {
    {ItemType::PropMagic, "GameBoard_Content_Bottom_Btns_Btn_AutoDis_Text",
     &GameClient::StatEvent::UseSeekRune},
    {ItemType::PropRevoke, "GameBoard_Content_Bottom_Btns_Btn_Revert_Text",
     &GameClient::StatEvent::UseBackRune},
    {ItemType::PropShuffling, "GameBoard_Content_Bottom_Btns_Btn_RePos_Text",
     &GameClient::StatEvent::UseTransformRune},
};

// The manager's level wins while there is a manager; the module's is the fallback, and 0 is the
// answer with neither.
int ManagerLevel() {
  if (GameManager* manager = GameManager::Ins()) return manager->Level();
  GameClient::GameModule* module = Module();
  return module != nullptr ? module->NowLevel() : 0;
}

}  // namespace

void GameBoard::Describe(Engine::ComponentDescriptor<GameBoard>& d) {
  d.Field("TransGiftPos", &GameBoard::TransGiftPos);
}

void GameBoard::Show() {
  TavUI::UIMod* stack = MenuStack();
  if (stack == nullptr) {
    Engine::Log::Error("[GameBoard] no menu stack: the board page cannot open");
    return;
  }
  stack->Cover(std::vector<std::string>{"UI/GameBoard"}, false, {});
}

// The lower bounds are inclusive: 45 of 60 seconds left is 0.75 and still three stars. Anything
// under 0.25, negative shares included, gives 0. Update and PlaceStars use the same steps of 0.25,
// so a change here must be made there too.
int GameBoard::StarsFor(float fill) {
  if (fill >= 0.75f) return 3;
  if (fill >= 0.5f) return 2;
  if (fill >= 0.25f) return 1;
  return 0;
}

int GameBoard::UnlockLevel(PropSlot slot, const GameClient::ClientConfig& config) {
  switch (slot) {
    case AutoDis:
      return config.back_rune_unlock;
    case Revert:
      return config.seek_rune_unlock;
    case RePos:
      return config.transform_rune_unlock;
  }
  return 0;
}

std::optional<GuideType> GameBoard::GuideFor(int nowLevel, int unlockedLevel,
                                             const GameClient::ClientConfig& config) {
  // A new player's first level teaches the board itself, whatever unlocks there.
  if (nowLevel == 1 && unlockedLevel <= 1) return GuideType::FirstLevel;
  // When several props unlock on one level the first match wins, so at most one guide opens.
  // unlockedLevel plays no part from here on, so replaying an unlock level opens its guide again.
  if (nowLevel == config.back_rune_unlock) return GuideType::Revoke;
  if (nowLevel == config.seek_rune_unlock) return GuideType::Magic;
  if (nowLevel == config.transform_rune_unlock) return GuideType::Shuffling;
  return std::nullopt;
}

void GameBoard::Awake() {
  UIBehaviour::Awake();
  const auto* bind = GetSceneObject().GetComponent<TavUI::ComponentAutoBindTool>();
  if (bind == nullptr) {
    Engine::Log::Error("[GameBoard] the template has no bound parts");
    return;
  }
  // The numbers are positions in the template's bind list, so reordering that list means changing
  // them here. The stars take 2 to 4, and the props four each from 10 on: 10 to 13, 14 to 17 and
  // 18 to 21.
  txtLevel_ = bind->GetBindComponent<Engine::Text>(0);
  imgSlider_ = bind->GetBindComponent<Engine::Image>(1);
  for (int i = 0; i < 3; ++i)
    stars_[static_cast<std::size_t>(i)] = bind->GetBindComponent<Engine::Image>(2 + i);
  btnPause_ = bind->GetBindComponent<Engine::Button>(5);
  // 6: the VIP button, which does nothing.
  btnIcon_ = bind->GetBindComponent<Engine::Button>(7);
  // The gift stays out of the focus order until MoveGift has brought it in.
  OfferGiftToFocus(false);
  btnBank_ = bind->GetBindComponent<Engine::Button>(8);
  txtBankCoin_ = bind->GetBindComponent<Engine::Text>(9);
  for (int i = 0; i < 3; ++i) {
    Prop& prop = props_[static_cast<std::size_t>(i)];
    prop.item = kPropRows[i].item;
    prop.button = bind->GetBindComponent<Engine::Button>(10 + i * 4);
    prop.count = bind->GetBindComponent<Engine::Text>(11 + i * 4);
    prop.lockMask = bind->GetBindComponent<Engine::Image>(12 + i * 4);
    prop.lockButton = bind->GetBindComponent<Engine::Button>(13 + i * 4);
  }

  // The click handlers hold a handle instead of this, because Get gives null once the board is
  // destroyed.
  const Engine::Handle<GameBoard> self(this);
  if (btnPause_ != nullptr) btnPause_->OnClick().AddListener([] { PauseDialog::Show(); });
  if (btnBank_ != nullptr) btnBank_->OnClick().AddListener([] { PiggyBankDialog::Show(); });
  for (int i = 0; i < 3; ++i) {
    const auto slot = static_cast<PropSlot>(i);
    const Prop& prop = props_[static_cast<std::size_t>(i)];
    if (prop.button != nullptr)
      prop.button->OnClick().AddListener([self, slot] {
        if (GameBoard* board = self.Get()) board->OnPropClick(slot);
      });
    if (prop.lockButton != nullptr)
      prop.lockButton->OnClick().AddListener([self, slot] {
        if (GameBoard* board = self.Get()) board->OnLockClick(slot);
      });
  }
  RefreshPropState();
}

void GameBoard::OnEnable() {
  UIBehaviour::OnEnable();
  const Engine::Handle<GameBoard> self(this);
  // The id is kept so that OnDisable can remove the listener; 0 means none is registered.
  propListener_ = GameClient::GameModule::EventOnRefreshPropNum().Register(
      [self](const GameClient::ClientEvent&, const GameClient::EventArgs&) {
        if (GameBoard* board = self.Get()) board->RefreshPropState();
      });
}

void GameBoard::OnDisable() {
  if (propListener_ != 0) GameClient::GameModule::EventOnRefreshPropNum().Remove(propListener_);
  propListener_ = 0;
  // A shake cut off here must not leave its button refusing clicks when the page comes back.
  for (const Prop& prop : props_) {
    if (prop.button != nullptr) prop.button->SetInteractable(true);
    if (prop.lockButton != nullptr) prop.lockButton->SetInteractable(true);
  }
  UIBehaviour::OnDisable();
}

void GameBoard::OnUIShow(const TavUI::UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  // The gift starts its way in once per page, when the page is first on show.
  if (!IsGiftFlying && GetSceneObject().ActiveInHierarchy()) StartRoutine(MoveGift());
  ResetLevel();
  PlaceStars();
  const Engine::Handle<GameBoard> self(this);
  // One handler serves both events, since a restart and a next level need the same fresh timer.
  // OnUIClose removes the two by their stored ids, so a show needs its close before the next show.
  const auto reset = [self](const GameClient::ClientEvent&, const GameClient::EventArgs&) {
    if (GameBoard* board = self.Get()) board->ResetLevel();
  };
  resetListener_ = GameClient::GameModule::GameReset().Register(reset);
  nextListener_ = GameClient::GameModule::GameNext().Register(reset);
  ReFreshPronNum();
  ReFreshBankGetMoney();
}

void GameBoard::OnUIClose() {
  SingleUiBehaviour::OnUIClose();
  if (resetListener_ != 0) GameClient::GameModule::GameReset().Remove(resetListener_);
  if (nextListener_ != 0) GameClient::GameModule::GameNext().Remove(nextListener_);
  resetListener_ = nextListener_ = 0;
}

void GameBoard::ResetLevel() {
  const int level = ManagerLevel();
  if (txtLevel_ != nullptr) txtLevel_->SetText(fmt::format("Level：{}", level));
  // Cleared before the lookup, so a level the module does not know leaves no data behind and
  // Update runs no timer for it. haveUseTime is not touched here; it has its own reset.
  levelData_.reset();
  useTime_ = 0.0f;
  if (GameClient::GameModule* module = Module()) {
    if (const GameClient::LevelData* data = module->FindLevel(level)) {
      // Stored as a copy, so the timer does not depend on the module's data staying in place.
      levelData_ = *data;
      useTime_ = data->StarTime;
    }
  }
  if (imgSlider_ != nullptr) imgSlider_->SetFillAmount(1.0f);
  for (Engine::Image* star : stars_)
    if (star != nullptr) star->GetSceneObject().SetActive(true);
}

// Moves each star's holder to the point of the bar where that star is lost. With the slider at x =
// 0 and 400 wide they go to 100, 200 and 300, the shares 0.25, 0.5 and 0.75. The sum takes the
// slider's local x as its left end and needs the holders in the same local space.
void GameBoard::PlaceStars() {
  if (imgSlider_ == nullptr) return;
  const Engine::RectTransform* slider = imgSlider_->GetSceneObject().GetRectTransform();
  if (slider == nullptr) return;
  const float x = slider->LocalPosition().x;
  const float width = slider->GetRect().width;
  for (std::size_t i = 0; i < stars_.size(); ++i) {
    if (stars_[i] == nullptr) continue;
    Engine::Transform* holder = stars_[i]->GetTransform().Parent();
    if (holder == nullptr) continue;
    Engine::Vector3 position = holder->LocalPosition();
    position.x = x + width * 0.25f * static_cast<float>(i + 1);
    holder->SetLocalPosition(position);
  }
}

void GameBoard::Update() {
  // Counted ahead of the return below, so play time goes on even while the star timer stands
  // still. The game module reads it through its boardUseTime link.
  haveUseTime += Engine::Time::DeltaTime();
  const GameManager* manager = GameManager::Ins();
  // A negative time means the timer is finished: the pass that crossed zero has already hidden the
  // stars and saved 0.
  if (!levelData_ || useTime_ < 0.0f || manager == nullptr || manager->State() != Game::GameState::Playing)
    return;
  useTime_ -= Engine::Time::DeltaTime();
  const float starTime = levelData_->StarTime;
  // A StarTime of 0 would divide by zero, so it counts as an empty bar.
  const float fill = starTime > 0.0f ? useTime_ / starTime : 0.0f;
  if (imgSlider_ != nullptr) imgSlider_->SetFillAmount(fill);
  // Star i stays on while fill is at least 0.25 * (i + 1). At 0.6 the first two show and the third
  // is off, in step with StarsFor(0.6) = 2.
  for (std::size_t i = 0; i < stars_.size(); ++i)
    if (stars_[i] != nullptr)
      stars_[i]->GetSceneObject().SetActive(fill >= 0.25f * static_cast<float>(i + 1));
  // Saved on each running frame, so the module has the current count whenever the level ends.
  if (GameClient::GameModule* module = Module()) module->SaveStarForNow(StarsFor(fill));
}

void GameBoard::RefreshPropState() {
  GameClient::GameModule* module = Module();
  const GameClient::ClientConfig* config = Config();
  if (module != nullptr && config != nullptr) {
    // A prop is locked below its unlock level and open on that level itself: with an unlock level
    // of 5, the mask shows on 4 and is gone on 5.
    for (int i = 0; i < 3; ++i) {
      const Prop& prop = props_[static_cast<std::size_t>(i)];
      // Only the mask is switched: the lock button inside it goes with it.
      if (prop.lockMask != nullptr)
        prop.lockMask->GetSceneObject().SetActive(module->NowLevel() <
                                                  UnlockLevel(static_cast<PropSlot>(i), *config));
    }
  }
  // Stands outside the test because the counts come from the bag and need neither module nor
  // config.
  ReFreshPronNum();
}

void GameBoard::ReFreshPronNum() {
  for (const Prop& prop : props_)
    if (prop.count != nullptr) prop.count->SetText(std::to_string(BagAmount(prop.item)));
}

void GameBoard::ReFreshBankGetMoney() {
  GameClient::GameModule* module = Module();
  if (txtBankCoin_ != nullptr && module != nullptr)
    txtBankCoin_->SetText(std::to_string(module->AddBankMoneyNum()));
}

// Reached through the game manager's levelSpawned link. On a level without a guide GuideFor gives
// no value and nothing opens.
void GameBoard::OpenGuideDialog() {
  GameClient::GameModule* module = Module();
  const GameClient::ClientConfig* config = Config();
  if (module == nullptr || config == nullptr) return;
  if (const std::optional<GuideType> guide = GuideFor(module->NowLevel(), module->UnlockedLevel(), *config))
    GuideDialog::Show(*guide);
}

// Answers a click in a fixed order: a locked prop acts as its lock, a prop the player has none of
// opens the buy dialog, and otherwise the module is asked to act. One prop is taken from the bag
// only after the action succeeded.
void GameBoard::OnPropClick(PropSlot slot) {
  Prop& prop = props_[static_cast<std::size_t>(slot)];
  // A pointer meets the lock first, but a keyboard's OK reaches the prop under it: a locked prop
  // answers as its lock does.
  if (prop.lockMask != nullptr && prop.lockMask->GetSceneObject().ActiveInHierarchy()) {
    OnLockClick(slot);
    return;
  }
  const int have = BagAmount(prop.item);
  if (have < 1) {
    BuyPropDialog::Show(prop.item);
    return;
  }
  GameClient::GameModule* module = Module();
  if (module == nullptr) return;
  bool acted = false;
  switch (slot) {
    case AutoDis:
      acted = module->AutoDis();
      break;
    case Revert:
      acted = module->RevertOpt();
      break;
    case RePos:
      acted = module->RePos();
      break;
  }
  // Nothing was done, so the prop is kept. Clicks go off before the shake starts: a second shake
  // on top of the first would take a displaced position for the resting one.
  if (!acted) {
    if (prop.button != nullptr) prop.button->SetInteractable(false);
    SendStat(kPropRows[slot].failEvent->Id(), {{"level=", ManagerLevel()}, {"have=", have}});
    if (prop.button != nullptr && GetSceneObject().ActiveInHierarchy()) StartRoutine(Shake(prop.button));
    return;
  }
  GameClient::BagModule* bag = Bag();
  GameClient::BagItemInfo* item = bag != nullptr ? bag->FindItemByType(prop.item) : nullptr;
  // The page is redrawn here only when the bag accepted the change.
  if (item != nullptr && item->ChangeAmount(-1)) RefreshPropState();
}

// Shakes the lock and shows a tip with the prop's name and a level. The tip comes even without a
// lock button, and its level is 0 without a config.
void GameBoard::OnLockClick(PropSlot slot) {
  Prop& prop = props_[static_cast<std::size_t>(slot)];
  if (prop.lockButton != nullptr) {
    prop.lockButton->SetInteractable(false);
    if (GetSceneObject().ActiveInHierarchy()) StartRoutine(Shake(prop.lockButton));
  }
  const GameClient::ClientConfig* config = Config();
  const int level = config != nullptr ? UnlockLevel(slot, *config) : 0;
  GameClient::ClientUi::Tip(
      LocalizedUtil::T("UI_GAMEBOARD_LOCK", {LocalizedUtil::T(kPropRows[slot].nameKey), level}));
}

// Jolts the button around its starting place, then gives it its clicks back. The caller passes a
// button that is not null and has already switched its clicks off.
Engine::Routine GameBoard::Shake(Engine::Button* button) {
  const Engine::Handle<Engine::Button> target(button);
  Engine::Transform& transform = button->GetTransform();
  const Engine::Vector3 rest = transform.LocalPosition();
  Engine::Random& random = Engine::Random::Global();
  const float step = kShakeSeconds / static_cast<float>(kShakeVibrato);
  // The strength falls from 10 at i = 0 through 5 at i = 15 to about 0.33 at i = 29. Each offset
  // is added to rest, not to the last position, so the jolts do not drift.
  for (int i = 0; i < kShakeVibrato; ++i) {
    // Fades out: the last jolts are the smallest.
    const float strength =
        kShakeStrength * (1.0f - static_cast<float>(i) / static_cast<float>(kShakeVibrato));
    transform.SetLocalPosition(
        rest + Engine::Vector3(random.Range(-strength, strength), random.Range(-strength, strength), 0.0f));
    co_await Engine::WaitForSecondsRealtime(step);
    // The button can be destroyed during the wait, and transform belongs to it, so the handle is
    // tested before the next move.
    if (target.Get() == nullptr) co_return;
  }
  transform.SetLocalPosition(rest);
  // There is no wait between the loop's last test and this line, so the handle still holds the
  // button.
  target.Get()->SetInteractable(true);
}

Engine::Routine GameBoard::MoveGift() {
  // Covers the wait as well as the slide, so OnUIShow does not start a second gift while one is
  // under way.
  IsGiftFlying = true;
  const GameClient::ClientConfig* config = Config();
  // Without a config the wait is 45 seconds.
  co_await Engine::WaitForSecondsRealtime(config != nullptr ? static_cast<float>(config->game_rev_gift)
                                                            : 45.0f);
  Engine::SceneObject* target = TransGiftPos.Get();
  if (btnIcon_ != nullptr && target != nullptr) {
    Engine::Transform& icon = btnIcon_->GetTransform();
    const Engine::Vector3 from = icon.Position();
    for (float t = 0.0f; t < kGiftMoveSeconds;) {
      co_await Engine::NextFrame();
      // Real time, as the wait before it: a pause does not hold the gift halfway.
      t += Engine::Time::UnscaledDeltaTime();
      // Capped at 1 so the last frame lands exactly on the target: 0.75 seconds gives 0.5, and 1.6
      // seconds gives 1 instead of 1.07.
      const float k = t >= kGiftMoveSeconds ? 1.0f : t / kGiftMoveSeconds;
      // The target's position is read again on each frame, so the slide still ends on it if the
      // layout moves meanwhile.
      icon.SetPosition(from + (target->GetTransform().Position() - from) * k);
    }
    OfferGiftToFocus(true);
  }
  IsGiftFlying = false;
}

void GameBoard::OfferGiftToFocus(bool offered) {
  if (btnIcon_ == nullptr) return;
  if (auto* item = btnIcon_->GetSceneObject().GetComponent<TavPlugin::Focus::FocusItem>())
    item->SetIsActive(offered);
}

// Sends a random number of coins from posSpawn, a point in the overlay's space, to the bank
// button. Without the coin template or the bank button, or while the page is inactive, nothing is
// made.
void GameBoard::GetCurrencyEff(Engine::Vector3 posSpawn) {
  const Engine::SceneObject* coinTemplate = Engine::Resources::Load<Engine::SceneObject>("UI/Item/Coin");
  if (coinTemplate == nullptr || btnBank_ == nullptr || !GetSceneObject().ActiveInHierarchy()) return;
  const BoardHost& host = GetBoardHost();
  Engine::SceneObject* layer = nullptr;
  // A host link decides alone: if it returns null the coins get no parent, and the tip stack is
  // not tried.
  if (host.tipLayer) {
    layer = host.tipLayer();
  } else if (TavUI::ModTip* tips = TavUI::ModTip::Ins()) {
    layer = &tips->GetSceneObject();
  }
  Engine::Random& random = Engine::Random::Global();
  const int copies = random.Range(5, 10);
  const Engine::Handle<Engine::SceneObject> target(&btnBank_->GetSceneObject());
  for (int i = 0; i < copies; ++i) {
    Engine::SceneObject* coin = Engine::Instantiate(*coinTemplate, posSpawn, Engine::Quaternion());
    if (coin == nullptr) continue;
    if (layer != nullptr) coin->GetTransform().SetParent(&layer->GetTransform(), true);
    // Set after the parent, so the scale of 1 is relative to the layer the coin ends up in.
    coin->GetTransform().SetLocalScale(Engine::Vector3(1.0f));
    // Each coin draws its own bend, so the copies spread out on the way and meet again at the
    // bank.
    const float midX = random.Range(-5.0f, 5.0f);
    const float midY = random.Range(-2.0f, 0.0f);
    // Counted before the routine starts; FlyCoin takes it back at its end.
    ++coinsFlying_;
    StartRoutine(FlyCoin(Engine::Handle<Engine::SceneObject>(coin), coin->GetTransform().Position(), target,
                         midX, midY));
  }
}

// Moves one coin along an x and a y curve, then destroys it. The arguments are values and handles,
// not references, because the routine goes on after GetCurrencyEff has returned.
Engine::Routine GameBoard::FlyCoin(Engine::Handle<Engine::SceneObject> coin, Engine::Vector3 from,
                                   Engine::Handle<Engine::SceneObject> target, float midX, float midY) {
  const Engine::SceneObject* bank = target.Get();
  // The bank's position is taken once, at the start, and not followed. If the bank is already gone
  // the coin ends where it began.
  const Engine::Vector3 to = bank != nullptr ? bank->GetTransform().Position() : from;
  // The middle key is the halfway point shifted by midX. From 100 to 300 with midX = 3 the coin is
  // at 203 when t = 0.2, which is 0.3 seconds into the flight.
  const Engine::AnimationCurve curveX(
      {{0.0f, from.x}, {kCoinEnd / 2.0f, (from.x + to.x) / 2.0f + midX}, {kCoinEnd, to.x}});
  const Engine::AnimationCurve curveY(
      {{0.0f, from.y}, {kCoinEnd / 2.0f, (from.y + to.y) / 2.0f + midY}, {kCoinEnd, to.y}});
  float elapsed = 0.0f;
  for (float t = 0.0f; t < kCoinEnd; t = elapsed / kCoinTimeScale) {
    Engine::SceneObject* alive = coin.Get();
    // Leaves the loop, not the routine, so coinsFlying_ is still counted down for a coin that was
    // destroyed early.
    if (alive == nullptr) break;
    alive->GetTransform().SetPosition(Engine::Vector3(curveX.Evaluate(t), curveY.Evaluate(t), 0.0f));
    co_await Engine::WaitForFixedUpdate();
    elapsed += Engine::Time::DeltaTime();
  }
  if (Engine::SceneObject* alive = coin.Get()) {
    // The loop stops without evaluating the curves at kCoinEnd, so the end point is set here.
    alive->GetTransform().SetPosition(Engine::Vector3(to.x, to.y, 0.0f));
    Engine::Destroy(alive);
  }
  --coinsFlying_;
}

}  // namespace Screens
