#pragma once
// SignItem: one day's cell of the sign-in dialog: its number, its coins, the highlight of the day
// to sign and the tick of a day signed. Its parts are set in the template.

#include "client/daily_sign_module.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/tween/tween_handle.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Screens::Rewards {

class SignItem final : public Engine::Behaviour {
  ENGINE_COMPONENT(SignItem)

 public:
  static void Describe(Engine::ComponentDescriptor<SignItem>& d);

  // Keeps the row and shows the cell unsigned, then ticked when the cycle has reached its day.
  void SetData(const GameClient::SignItemData& row);
  // Unsigned, not highlighted: the day's number, "+" and its coins, the coin icon.
  void SetOrigin();
  void SetToday(bool show);
  // The tick pops in from one and a half times its size over 0.3 s.
  void SetTick();

  bool IsToday() const;
  bool IsTicked() const;

  Engine::Handle<Engine::SceneObject> goSigned;
  Engine::Handle<Engine::SceneObject> goNoSigned;
  Engine::Handle<Engine::Image> imgNormal;
  Engine::Handle<Engine::Image> imgToday;
  Engine::Handle<Engine::Image> imgTick;
  Engine::Handle<Engine::Image> imgCurrency;
  Engine::Handle<Engine::Text> txtDayNum;
  Engine::Handle<Engine::Text> txtCount;

  GameClient::SignItemData Data;

 protected:
  void OnDestroy() override;

 private:
  Engine::TweenHandle pop_;
};

}  // namespace Screens::Rewards
