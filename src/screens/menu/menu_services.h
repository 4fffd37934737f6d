#pragma once
// The services the menu's screens call that live above or beside them: rewarded videos and
// statistics (the adverts and statistics services, through the native side). The app fills the
// links; tests script them. An empty link leaves a log line: a video then never finishes, so
// nothing is granted for it.
//
//   MenuServices::ShowVideo([] { bag->AddCoin(100, true); });
//   MenuServices::Stat(StatEvent::AdRewardAnyClick.Id(), {{"scenes", "addCoin"}, {"local", "CoinDialog"}});

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/game_module.h"

namespace Screens {

class MenuServices {
 public:
  // Numbers stay numbers on their way to the native side, as the statistics consumers read them.
  using StatParams = GameClient::GameModule::StatParams;
  struct Links {
    // A rewarded video; onFinish runs once it was watched to the end, never for a cancelled or
    // unready one.
    std::function<void(std::function<void()> onFinish)> showVideo;
    std::function<void(std::string_view eventId, const StatParams& params)> stat;
  };
  static void SetLinks(Links links);
  static const Links& GetLinks();

  static void ShowVideo(std::function<void()> onFinish);
  static void Stat(std::string_view eventId, const StatParams& params = {});
};

}  // namespace Screens

namespace Screens {

// The pages and dialogs of the other screens, opened by resource name unless a link is given:
// the board page covers the home page, the sign-in and the wheel open over it.
class ScreenLinks {
 public:
  struct Links {
    std::function<void()> showGameBoard;
    std::function<void()> showDailySign;
    std::function<void()> showLuckyTurn;
    // The banner advert on (true) and off.
    std::function<void(bool shown)> banner;
  };
  static void SetLinks(Links links);
  static const Links& GetLinks();

  static void ShowGameBoard();
  static void ShowDailySign();
  static void ShowLuckyTurn();
  static void Banner(bool shown);
};

}  // namespace Screens
