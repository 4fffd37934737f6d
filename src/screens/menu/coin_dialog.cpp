/*
 * Offers coins for a video and pays them out. Show overlays the dialog on the menu, Awake resolves
 * the bound parts, and Watch reports the click and starts the video, whose callback goes to
 * GrantVideoCoins. That function uses no dialog state, so other places can call it with their own
 * name.
 */
#include "screens/menu/coin_dialog.h"

#include <string>

#include "client/bag_module.h"
#include "client/client.h"
#include "client/defines.h"
#include "client/stat_event.h"
#include "engine/log.h"
#include "screens/menu/menu_services.h"
#include "screens/menu/mod_menu.h"
#include "ui/binding/component_auto_bind_tool.h"

namespace Screens {

void CoinDialog::Show() {
  if (ModMenu* menu = ModMenu::Ins()) {
    // The dimmer is listed first and the dialog second, the order that keeps the dimmer behind.
    menu->Overlay(std::vector<std::string>{"UI/AlphaBG", "UI/CoinDialog"}, {});
  } else {
    Engine::Log::Warning("[Screens] no menu stack: the coin dialog cannot open");
  }
}

void CoinDialog::Awake() {
  const auto* bind = GetSceneObject().GetComponent<TavUI::ComponentAutoBindTool>();
  if (bind == nullptr) {
    Engine::Log::Error("[CoinDialog] the template binds nothing");
    // The handles stay empty and the watch button gets no listener; OnUIShow copes with the
    // missing amount text.
    return;
  }
  TxtTitle = Engine::Handle<Engine::Text>(bind->GetBindComponent<Engine::Text>(0));
  BtnClose = Engine::Handle<Engine::Button>(bind->GetBindComponent<Engine::Button>(1));
  TxtAmount = Engine::Handle<Engine::Text>(bind->GetBindComponent<Engine::Text>(2));
  BtnWatchVideo = Engine::Handle<Engine::Button>(bind->GetBindComponent<Engine::Button>(3));
  const Engine::Handle<CoinDialog> self(this);
  // Only this button is wired here, since closing is left to the template's back control.
  if (Engine::Button* watch = BtnWatchVideo.Get())
    watch->OnClick().AddListener([self] {
      if (CoinDialog* dialog = self.Get()) dialog->Watch();
    });
}

void CoinDialog::OnUIShow(const TavUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  if (Engine::Text* amount = TxtAmount.Get())
    amount->SetText("X" + std::to_string(GameClient::Defines::VideoCoin));
}

void CoinDialog::Watch() {
  MenuServices::Stat(GameClient::StatEvent::AdRewardAnyClick.Id(),
                     {{"scenes", "addCoin"}, {"local", "CoinDialog"}});
  MenuServices::Stat(GameClient::StatEvent::AdRewardGetCoinClick.Id(), {{"local", "CoinDialog"}});
  MenuServices::ShowVideo([] { GrantVideoCoins("CoinDialog"); });
}

void GrantVideoCoins(const char* local) {
  MenuServices::Stat(GameClient::StatEvent::AdRewardAnyFinish.Id(),
                     {{"scenes", "addCoin"}, {"local", local}});
  // Both finish statistics go out before the bag is looked up, so a finished video is counted even
  // when its coins cannot be paid.
  MenuServices::Stat(GameClient::StatEvent::AdRewardGetCoinFinish.Id(), {{"local", local}});
  GameClient::Client* client = GameClient::Client::Ins();
  GameClient::BagModule* bag = client != nullptr ? client->Bag() : nullptr;
  if (bag == nullptr) {
    Engine::Log::Error("[Screens] a video's coins have no bag to go to");
    return;
  }
  bag->AddCoin(GameClient::Defines::VideoCoin, true);
}

}  // namespace Screens
