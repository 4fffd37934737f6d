#pragma once
// NativeBackPress: on a phone, the back key (Escape) leaves the game through the native side's
// "quit" when it is released. Elsewhere it does nothing, so a desktop player's Escape stays free
// for dialogs. A press that a back control took (Input::TakeBackPress: it closed a dialog) does
// not quit on its release, so one press never both closes a dialog and leaves the game.

#include <functional>

#include "engine/object/component.h"

namespace GameClient {

class NativeBackPress final : public Engine::Behaviour {
 public:
  // What the released back key does; by default the running client's NativeModule::Quit.
  void SetBackAction(std::function<void()> action) { backAction_ = std::move(action); }

 protected:
  // After every Update, so a control that takes the press in the frame of a quick tap (press and
  // release in one frame) has done so before the release is judged.
  void LateUpdate() override;

 private:
  std::function<void()> backAction_;
};

}  // namespace GameClient
