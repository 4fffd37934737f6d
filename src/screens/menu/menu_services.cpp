/*
 * Keeps two sets of callbacks, one for videos and statistics and one for other screens, and
 * forwards static calls to them. SetLinks replaces a set whole. Where a link is empty, the video
 * and statistics calls log and return, the screen openers fall back to the menu's stack, and the
 * banner call does nothing.
 */
#include "screens/menu/menu_services.h"

#include "engine/log.h"

namespace Screens {
namespace {

// Built on first use, so links can be set at any point of start-up without depending on the order
// of static initialisation.
MenuServices::Links& Stored() {
  static MenuServices::Links links;
  return links;
}

}  // namespace

void MenuServices::SetLinks(Links links) {
  Stored() = std::move(links);
}
const MenuServices::Links& MenuServices::GetLinks() {
  return Stored();
}

void MenuServices::ShowVideo(std::function<void()> onFinish) {
  if (!Stored().showVideo) {
    Engine::Log::Warning("[Screens] no advert service: the video is not shown");
    return;
  }
  Stored().showVideo(std::move(onFinish));
}

void MenuServices::Stat(std::string_view eventId, const StatParams& params) {
  if (!Stored().stat) {
    Engine::Log::Info("[Screens] statistics event {} (no statistics service)", eventId);
    return;
  }
  Stored().stat(eventId, params);
}

}  // namespace Screens

#include "screens/menu/mod_menu.h"

namespace Screens {
namespace {

ScreenLinks::Links& StoredScreens() {
  static ScreenLinks::Links links;
  return links;
}

// names must not be empty: the warning reads names.back(), which is the page or dialog itself,
// since a backdrop comes first in the list.
void Open(bool cover, std::vector<std::string> names) {
  ModMenu* menu = ModMenu::Ins();
  if (menu == nullptr) {
    Engine::Log::Warning("[Screens] no menu stack: {} cannot open", names.back());
    return;
  }
  if (cover) {
    menu->Cover(names, false, {});
  } else {
    menu->Overlay(names, {});
  }
}

}  // namespace

void ScreenLinks::SetLinks(Links links) {
  StoredScreens() = std::move(links);
}
const ScreenLinks::Links& ScreenLinks::GetLinks() {
  return StoredScreens();
}

void ScreenLinks::ShowGameBoard() {
  // A set link replaces the default entirely: the return skips Open.
  if (StoredScreens().showGameBoard) return StoredScreens().showGameBoard();
  Open(true, {"UI/GameBoard"});
}
void ScreenLinks::ShowDailySign() {
  if (StoredScreens().showDailySign) return StoredScreens().showDailySign();
  Open(false, {"UI/AlphaBGBlock", "UI/DailySignDialog"});
}
void ScreenLinks::ShowLuckyTurn() {
  if (StoredScreens().showLuckyTurn) return StoredScreens().showLuckyTurn();
  Open(false, {"UI/AlphaBGBlock", "UI/LuckyTurnDialog"});
}
void ScreenLinks::Banner(bool shown) {
  if (StoredScreens().banner) StoredScreens().banner(shown);
}

}  // namespace Screens
