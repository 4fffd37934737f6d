/*
 * Judges the released back key once per frame and runs either the set action or the native quit.
 */
#include "services/native/native_back_press.h"

#include "client/client.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "services/native/native_module.h"

namespace GameClient {

void NativeBackPress::LateUpdate() {
  if (!Engine::Application::IsMobilePlatform() || !Engine::Input::GetKeyUp(Engine::kBackKey)) return;
  if (Engine::Input::IsBackPressTaken()) return;
  // A set action replaces the quit entirely, which also lets it run without a client.
  if (backAction_) {
    backAction_();
  } else if (Client* client = Client::Ins(); client != nullptr && client->Native() != nullptr) {
    client->Native()->Quit();
  }
}

}  // namespace GameClient
