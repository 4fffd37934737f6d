#pragma once
// LuckyTurnDialog: the lucky wheel. A spin costs a rewarded video; when it has been watched the
// spin is counted, a sector is drawn by weight and the wheel turns five rounds plus the sector's
// angle in four seconds of unscaled time (so it turns under a paused game too), then the
// sector pays. While it turns, the spin and close buttons do nothing.
//
// The spin ends on time and its last step sets the end angle, so the sector under the pointer is
// the one paid even after a long frame; nothing compares angles read back from the transform,
// which keeps them within 0..360. A video that ends after the dialog closed still pays its
// spin, at once and once, and a spin cut short by a close from elsewhere pays when it is cut.

#include <vector>

#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/time/routine.h"
#include "screens/rewards/reward_dialog.h"
#include "screens/rewards/turn_item.h"
#include "screens/rewards/wheel_spin.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Screens::Rewards {

class LuckyTurnDialog final : public RewardDialog<LuckyTurnDialog> {
  ENGINE_COMPONENT(LuckyTurnDialog)

 public:
  static constexpr const char* kTemplate = "UI/LuckyTurnDialog";

  static void Describe(Engine::ComponentDescriptor<LuckyTurnDialog>& d);

  void OnUIShow(const TavUI::UIArgs& args) override;
  void OnUIClose() override;

  // Spins left, the multiplier and the coins.
  void RefreshInfo();
  void BtnCloseClick();
  void BtnAds();
  void BtnUpgradeLevel();

  bool IsSpinning() const { return isStarted; }
  // The wheel's angle as this dialog last set it (not read back from the transform).
  float WheelAngle() const { return wheelAngle_; }
  // Whether lamp i is lit.
  bool LampOn(int i) const;

  // Set in the template.
  Engine::Handle<Engine::SceneObject> goCircle;
  std::vector<Engine::Handle<Engine::SceneObject>> goLight;
  std::vector<Engine::Handle<TurnItem>> TurnItems;

  // Bound parts, in binding order.
  Engine::Text* TxtCoinText = nullptr;
  Engine::Button* BtnClose = nullptr;
  Engine::Text* TxtTimes = nullptr;
  Engine::Text* TxtFreeTimes = nullptr;
  Engine::Button* BtnAdsButton = nullptr;
  Engine::Text* TxtADText = nullptr;
  Engine::Button* BtnUpgradeButton = nullptr;
  Engine::Text* TxtUpgradeText = nullptr;

  bool isStarted = false;
  int currentIndex = 0;
  float startAngle = 0.0f;
  float finalAngle = 0.0f;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Draws the sector and starts the wheel.
  void StartSpin();
  void EndSpin();
  void SetWheelAngle(float angle);
  Engine::Routine Lamps();

  WheelSpin spin_;
  float wheelAngle_ = 0.0f;
  Engine::RoutineHandle lamps_;
};

// The sector a draw picks, from the module's weights and the rewards' random source.
int DrawSector();
// Pays a spin whose video finished: counts it and, when no dialog turns the wheel, pays the
// drawn sector at once.
void PaySpinWithoutDialog();

}  // namespace Screens::Rewards
