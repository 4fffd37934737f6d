/*
 * Gives the board's screens their way out to the menu stack, the adverts, the review and the
 * client. Where the host has a link for an action, that link wins; an empty one falls back to the
 * game's own modules. The host is one process-wide value that is read again on each call, so a new
 * one takes effect at once. OpenDialog, IsTopDialog and CloseOwnDialog work on whatever stack
 * MenuStack returns.
 */
#include "screens/board/board_host.h"

#include <utility>

#include "client/bag_item_info.h"
#include "client/bag_module.h"
#include "client/client.h"
#include "client/client_config.h"
#include "engine/engine_services.h"
#include "engine/log.h"
#include "engine/object/transform.h"
#include "foundation/util/s_utility.h"
#include "screens/menu/main_board.h"
#include "screens/menu/menu_services.h"
#include "screens/menu/mod_menu.h"
#include "services/ads/ad_shortcuts.h"
#include "services/native/native_module.h"
#include "ui/stack/ui_mod.h"

namespace Screens {
namespace {
BoardHost& Host() {
  static BoardHost host;
  return host;
}
}  // namespace

void SetBoardHost(BoardHost host) {
  // The host is replaced as a whole: a link left empty in the new one goes back to its fallback,
  // not to the previous host's link.
  Host() = std::move(host);
}
const BoardHost& GetBoardHost() {
  return Host();
}

// Folds a missing client into a null result, so callers need only one test.
GameClient::GameModule* Module() {
  GameClient::Client* client = GameClient::Client::Ins();
  return client != nullptr ? client->Game() : nullptr;
}

GameClient::BagModule* Bag() {
  GameClient::Client* client = GameClient::Client::Ins();
  return client != nullptr ? client->Bag() : nullptr;
}

const GameClient::ClientConfig* Config() {
  GameClient::Client* client = GameClient::Client::Ins();
  return client != nullptr ? &client->Config() : nullptr;
}

TavUI::UIMod* MenuStack() {
  return Host().menuStack ? Host().menuStack() : ModMenu::Ins();
}

void BackToHomePage() {
  if (Host().backToHome) {
    Host().backToHome();
    return;
  }
  TavUI::UIMod* stack = MenuStack();
  // The bottom group is read as front of front below, so both the page list and the bottom page
  // must hold something.
  if (stack == nullptr || stack->Pages.empty() || stack->Pages.front().empty()) return;
  // Without a home page on show, the stack's bottom page stands for it.
  const TavUI::UIGroup* home = MainBoard::Group();
  stack->BackTo(home != nullptr ? home : stack->Pages.front().front().get(), true);
}

void SendStat(std::string_view eventId, const GameClient::GameModule::StatParams& params) {
  GameClient::GameModule* module = Module();
  // The link may be unset; without it or without a module the event is dropped silently.
  if (module != nullptr && module->GetLinks().sendStat) module->GetLinks().sendStat(eventId, params);
}

void ShowVideo(std::function<void()> onFinish) {
  if (Host().showVideo) {
    Host().showVideo(std::move(onFinish));
    return;
  }
  GameClient::AdShortcuts::Ads_ShowVideo(std::move(onFinish));
}
void ShowBanner() {
  if (Host().showBanner) {
    Host().showBanner();
    return;
  }
  GameClient::AdShortcuts::Ads_ShowBanner();
}
void HideBanner() {
  if (Host().hideBanner) {
    Host().hideBanner();
    return;
  }
  GameClient::AdShortcuts::Ads_HideBanner();
}

void OpenLuckyTurn() {
  if (Host().openLuckyTurn) {
    Host().openLuckyTurn();
    return;
  }
  ScreenLinks::ShowLuckyTurn();
}

void Review() {
  if (Host().review) {
    Host().review();
    return;
  }
  GameClient::Client* client = GameClient::Client::Ins();
  if (GameClient::NativeModule* native = client != nullptr ? client->Native() : nullptr) native->Review();
}

int BagAmount(GameClient::ItemType type) {
  GameClient::BagModule* bag = Bag();
  if (bag == nullptr) return 0;
  const GameClient::BagItemInfo* item = bag->FindItemByType(type);
  // A type the bag does not hold counts as 0, the same as no bag at all.
  return item != nullptr ? item->Amount : 0;
}

int BagCoins() {
  return BagAmount(GameClient::ItemType::Gold);
}

}  // namespace Screens

namespace Screens {

TavUI::UIGroup* OpenDialog(std::vector<std::string> names, const TavUI::UIArgs& args) {
  TavUI::UIMod* stack = MenuStack();
  if (stack == nullptr) {
    Engine::Log::Error("[Screens] no menu stack: {} cannot open", names.empty() ? "" : names.back());
    return nullptr;
  }
  return stack->Overlay(names, args);
}

bool IsTopDialog(const Engine::Component& dialog) {
  TavUI::UIMod* stack = MenuStack();
  if (stack == nullptr || stack->Pages.empty() || stack->Pages.back().empty()) return false;
  // The last group of the last page is the top one, just as the first of the first is the bottom
  // one in BackToHomePage.
  const TavUI::UIGroup& top = *stack->Pages.back().back();
  const Engine::SceneObject* own = &dialog.GetSceneObject();
  // A group can hold several items, such as a background and a dialog, so a match on any of them
  // counts.
  for (const TavUI::UIItem& item : top.items)
    if (item.Instance.Get() == own) return true;
  return false;
}

void CloseOwnDialog(const Engine::Component& dialog) {
  // Back closes whatever is on top, so without this test a late second close would take away
  // another dialog. IsTopDialog is false without a stack, which is why the result of MenuStack is
  // used unchecked.
  if (IsTopDialog(dialog)) MenuStack()->Back(true);
}

void DropIn(const Engine::Component& dialog) {
  Engine::EngineServices* services = Engine::EngineServices::Current();
  const Engine::SceneObject& root = dialog.GetSceneObject();
  if (services == nullptr || root.ChildCount() == 0) return;
  Engine::SceneObject* content = root.GetChild(0);
  // The animation can outlast the dialog. The handle reads null once the content is destroyed, and
  // the callback below reports that to the animation.
  const Engine::Handle<Engine::SceneObject> alive(content);
  SUtility::UI_DialogAnimation_1(services->Tweens(), content->GetTransform(), nullptr,
                                 [alive] { return alive.Get() != nullptr; });
}

}  // namespace Screens
