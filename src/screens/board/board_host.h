#pragma once
// What the board side's screens need from outside the screens library: the menu's page stack,
// the way home, the adverts, the store review and the other screens' dialogs they open. The app
// (or a test) fills these; an empty link does nothing, so a dialog opened without one shows and
// closes but grants nothing. The client's parts (game module, bag, config) are reached through
// the client, and the game manager through its instance.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/game_module.h"
#include "client/item_types.h"
#include "engine/object/scene_object.h"
#include "ui/stack/ui_behaviour.h"

namespace TavUI {
class UIMod;
struct UIGroup;
}  // namespace TavUI
namespace GameClient {
class BagModule;
class ClientConfig;
}  // namespace GameClient

namespace Screens {

struct BoardHost {
  // The page stack the board page and its dialogs open on; empty: the menu's (ModMenu::Ins()).
  std::function<TavUI::UIMod*()> menuStack;
  // Closes everything above the home page; empty: BackTo(MainBoard::Group()), or to the stack's
  // bottom group while no home page is on show.
  std::function<void()> backToHome;
  // A rewarded video: onFinish runs once when it was watched to the end, never otherwise.
  // Empty: the advert module's (AdShortcuts::Ads_ShowVideo), and so for the banner.
  std::function<void(std::function<void()> onFinish)> showVideo;
  std::function<void()> showBanner;
  std::function<void()> hideBanner;
  // The store review; empty: the native module's.
  std::function<void()> review;
  // The lucky wheel dialog (the rewards side's); empty: ScreenLinks::ShowLuckyTurn.
  std::function<void()> openLuckyTurn;
  // The parent of the coin copies that fly into the piggy bank; empty: the tip stack (ModTip).
  std::function<Engine::SceneObject*()> tipLayer;
};

void SetBoardHost(BoardHost host);
const BoardHost& GetBoardHost();

// The pieces each screen reads, null without a client.
GameClient::GameModule* Module();
GameClient::BagModule* Bag();
const GameClient::ClientConfig* Config();
TavUI::UIMod* MenuStack();
void BackToHomePage();

// StatEvent.Trigger through the game module's statistics link.
void SendStat(std::string_view eventId, const GameClient::GameModule::StatParams& params = {});
void ShowVideo(std::function<void()> onFinish);
void ShowBanner();
void HideBanner();
void Review();
void OpenLuckyTurn();

// The bag's amount of an item type; 0 without a bag.
int BagAmount(GameClient::ItemType type);
int BagCoins();

}  // namespace Screens

namespace Engine {
class Component;
}

namespace Screens {

// Opens the group (background first) on the menu stack; null (logged) without a stack.
TavUI::UIGroup* OpenDialog(std::vector<std::string> names, const TavUI::UIArgs& args = {});
// Back(true) on the menu stack when the dialog of this component is in its top group; a dialog
// closed already, or one under another, is left alone.
void CloseOwnDialog(const Engine::Component& dialog);
// Whether the dialog's object is in the stack's top group.
bool IsTopDialog(const Engine::Component& dialog);
// The dialogs' drop-in of their first child, on unscaled time; nothing without a child.
void DropIn(const Engine::Component& dialog);

}  // namespace Screens
