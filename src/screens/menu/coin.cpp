/*
 * Shows the bag's coin amount in two widgets, both reading it through CurrentCoins. For Coin, a
 * bag event calls Refresh, which rewrites the text and starts a pulse by setting pulseTime_ to 0;
 * Update then advances the pulse until it sets the time back to -1. Listening lasts only from
 * OnEnable to OnDisable.
 */
#include "screens/menu/coin.h"

#include <algorithm>

#include "client/bag_item_info.h"
#include "client/bag_module.h"
#include "client/client.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "screens/menu/coin_dialog.h"

namespace Screens {

int CurrentCoins() {
  GameClient::Client* client = GameClient::Client::Ins();
  GameClient::BagModule* bag = client != nullptr ? client->Bag() : nullptr;
  GameClient::BagItemInfo* coin = bag != nullptr ? bag->Coin() : nullptr;
  return coin != nullptr ? coin->Amount : 0;
}

void Coin::Awake() {
  Singleton<Coin>::Awake();
  Refresh(false);
}

void Coin::OnEnable() {
  const Engine::Handle<Coin> self(this);
  listener_ = GameClient::BagModule::ItemAmountChange().Register(
      [self](const GameClient::ClientEvent&, const GameClient::EventArgs&) {
        if (Coin* coin = self.Get()) coin->Refresh(true);
      });
  // Catches up, without a pulse, on changes that happened while nothing was registered.
  Refresh(false);
}

void Coin::OnDisable() {
  if (listener_ != 0) GameClient::BagModule::ItemAmountChange().Remove(listener_);
  listener_ = 0;
  // A pulse cut short must not leave the counter grown.
  pulseTime_ = -1.0f;
  GetTransform().SetLocalScale(Engine::Vector3(1.0f));
}

void Coin::OnDestroy() {
  // OnDisable zeroes the id after removing it, so the same listener is not removed twice.
  if (listener_ != 0) GameClient::BagModule::ItemAmountChange().Remove(listener_);
  listener_ = 0;
  Singleton<Coin>::OnDestroy();
}

void Coin::Refresh(bool isShowTween) {
  if (Engine::Text* text = txtCoin.Get()) text->SetText(std::to_string(CurrentCoins()));
  if (!isShowTween) return;
  // A change in mid-pulse grows on from the current size, so the counter does not jump back to 1
  // first.
  pulseFrom_ = GetTransform().LocalScale().x;
  pulseTime_ = 0.0f;
}

void Coin::Update() {
  if (pulseTime_ < 0.0f) return;
  pulseTime_ += Engine::Time::UnscaledDeltaTime();
  // From size 1, the scale is 1.025 at 0.1 s, 1.05 at 0.3 s and 1.025 again at 0.7 s. Past 0.8 s
  // this initial 1 is written once, and later frames return early.
  float scale = 1.0f;
  if (pulseTime_ < kGrow) {
    scale = pulseFrom_ + (kPulseScale - pulseFrom_) * (pulseTime_ / kGrow);
  } else if (pulseTime_ < kGrow + kHold) {
    scale = kPulseScale;
  } else if (pulseTime_ < kGrow + kHold + kShrink) {
    scale = kPulseScale + (1.0f - kPulseScale) * ((pulseTime_ - kGrow - kHold) / kShrink);
  } else {
    pulseTime_ = -1.0f;
  }
  GetTransform().SetLocalScale(Engine::Vector3(scale));
}

void Coin::OnPointerClick(Engine::PointerEventData& /*eventData*/) {
  CoinDialog::Show();
}

void CoinDiamond::Awake() {
  if (ins_.Get() == nullptr) ins_ = Engine::Handle<CoinDiamond>(this);
}

void CoinDiamond::Start() {
  ShowCoins();
}

void CoinDiamond::OnDestroy() {
  // Only the registered bar clears the slot; a later one that was never registered leaves it as it
  // is.
  if (ins_ == Engine::Handle<CoinDiamond>(this)) ins_ = Engine::Handle<CoinDiamond>();
}

void CoinDiamond::RefreshInfo(const GameClient::ClientEvent& /*event*/,
                              const GameClient::EventArgs& /*args*/) {
  ShowCoins();
}

void CoinDiamond::ShowCoins() {
  if (Engine::Text* text = txtCoin.Get()) text->SetText(std::to_string(CurrentCoins()));
}

}  // namespace Screens
