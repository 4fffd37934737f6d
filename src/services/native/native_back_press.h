#pragma once
// NativeBackPress: on a phone, the back key (Escape) leaves the game through the native side's
// "quit" when it is released. Elsewhere it does nothing, so a desktop player's Escape stays free
// for dialogs.

#include <functional>

#include "engine/object/component.h"

namespace GameClient {

class NativeBackPress final : public Engine::Behaviour {
 public:
  // What the released back key does; by default the running client's NativeModule::Quit.
  void SetBackAction(std::function<void()> action) { backAction_ = std::move(action); }

 protected:
  void Update() override;

 private:
  std::function<void()> backAction_;
};

}  // namespace GameClient
