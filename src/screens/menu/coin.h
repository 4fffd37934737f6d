#pragma once
// Coin: the coin counter on the screens. While enabled it follows every change of the bag (not
// only coins) and pulses: up to 1.05 of its size in 0.2 s, held 0.4 s, back in 0.2 s, on
// unscaled time so that it also pulses over a paused game. A tap opens the coin dialog.
//
// CoinDiamond: the older coin bar, which shows the coins once when it starts.

#include <string>

#include "client/client_event.h"
#include "engine/events/pointer_handlers.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/ui/text.h"
#include "foundation/util/singleton.h"

namespace Screens {

class Coin final : public Singleton<Coin>, public Engine::IPointerClickHandler {
  ENGINE_COMPONENT(Coin)

 public:
  static void Describe(Engine::ComponentDescriptor<Coin>& d) { d.Field("txtCoin", &Coin::txtCoin); }

  // The pulse's phases, seconds.
  static constexpr float kGrow = 0.2f;
  static constexpr float kHold = 0.4f;
  static constexpr float kShrink = 0.2f;
  static constexpr float kPulseScale = 1.05f;

  Engine::Handle<Engine::Text> txtCoin;

  // Shows the coin amount; with isShowTween the pulse starts over from the present size.
  void Refresh(bool isShowTween);
  bool Pulsing() const { return pulseTime_ >= 0.0f; }
  void OnPointerClick(Engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  GameClient::ListenerId listener_ = 0;
  // -1 while no pulse runs.
  float pulseTime_ = -1.0f;
  float pulseFrom_ = 1.0f;
};

class CoinDiamond final : public Engine::Behaviour {
  ENGINE_COMPONENT(CoinDiamond)

 public:
  static void Describe(Engine::ComponentDescriptor<CoinDiamond>& d) {
    d.Field("txtCoin", &CoinDiamond::txtCoin)
        .Field("txtDiamond", &CoinDiamond::txtDiamond)
        .Field("trsCoin", &CoinDiamond::trsCoin)
        .Field("trsDiamond", &CoinDiamond::trsDiamond)
        .Field("goEff", &CoinDiamond::goEff)
        .Method("BtnAddCoin", &CoinDiamond::BtnAddCoin)
        .Method("BtnAddDiamond", &CoinDiamond::BtnAddDiamond);
  }
  // The first bar that woke; a later one leaves it in place.
  static CoinDiamond* Ins() { return ins_.Get(); }

  Engine::Handle<Engine::Text> txtCoin;
  Engine::Handle<Engine::Text> txtDiamond;
  Engine::Handle<Engine::SceneObject> trsCoin;
  Engine::Handle<Engine::SceneObject> trsDiamond;
  Engine::Handle<Engine::SceneObject> goEff;

  // Shows the coins; shaped as an event listener, though nothing registers it.
  void RefreshInfo(const GameClient::ClientEvent& event, const GameClient::EventArgs& args);
  // The bar's buttons and effect do nothing in this game.
  void BtnAddCoin() {}
  void BtnAddDiamond() {}

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowCoins();
  static inline Engine::Handle<CoinDiamond> ins_;
};

// The coins the bag holds now; 0 without a client or a coin entry.
int CurrentCoins();

}  // namespace Screens
