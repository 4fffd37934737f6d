#pragma once
// DailySignDialog: the seven days of the sign-in cycle, the days signed ticked and the day to sign
// highlighted, with a plain sign-in and one doubled by a rewarded video. After a sign-in the
// buttons give way to the tip and the dialog stays until the player closes it.
//
// A video that ends after the dialog closed still signs, once: the module refuses a second
// sign-in the same day, so a plain sign-in made while the video ran keeps it from paying twice.

#include <vector>

#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/tween/tween_handle.h"
#include "screens/rewards/reward_dialog.h"
#include "screens/rewards/sign_item.h"

namespace Engine {
class Button;
class Text;
class Transform;
}  // namespace Engine

namespace Screens::Rewards {

class DailySignDialog final : public RewardDialog<DailySignDialog> {
  ENGINE_COMPONENT(DailySignDialog)

 public:
  static constexpr const char* kTemplate = "UI/DailySignDialog";

  static void Describe(Engine::ComponentDescriptor<DailySignDialog>& d);

  void OnUIShow(const TavUI::UIArgs& args) override;
  void OnUIClose() override;

  void BtnSign();
  void BtnAdsSign();
  // Closes this dialog when it is the top of its stack.
  void Close();

  // The seven cells, day 1 first (set in the template).
  std::vector<Engine::Handle<SignItem>> SignItems;

  // Bound parts, in binding order.
  Engine::Text* TxtTip = nullptr;
  // Holders (a transform is no component, so these are their objects).
  Engine::SceneObject* TransClose = nullptr;
  Engine::SceneObject* TransButtons = nullptr;
  Engine::Button* BtnAdsBtn = nullptr;
  Engine::Text* TxtAdsBtn = nullptr;
  Engine::Button* BtnSignBtn = nullptr;
  Engine::Text* TxtSignInTip = nullptr;

  SignItem* todayItem = nullptr;
  int todayReward = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetSignBtn(bool show);
  void Sign(bool isAds);
  void KillTweens();

  std::vector<Engine::TweenHandle> tweens_;
};

}  // namespace Screens::Rewards
