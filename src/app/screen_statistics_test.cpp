// What the phone hears from the screens: the game booted through its menu on the desktop native
// side, every control tapped through the event system, and the phone's record read back in call
// order: the statistics events with their keys and values as the consumers read them, the
// banner going on and off, the videos and interstitials asked for and the store review. Each row
// brings a screen up, taps one control (or lets the game open a dialog) and lists what the phone
// heard from that moment on.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/testing/menu_world.h"
#include "client/bag_item_info.h"
#include "client/bag_module.h"
#include "client/client_config.h"
#include "engine/testing/temporary_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_scroll_view.h"
#include "platform/desktop/desktop_native_side.h"
#include "platform/native_bridge_locator.h"
#include "screens/board/game_board.h"
#include "screens/board/in_level_dialogs.h"
#include "screens/board/level_end_dialogs.h"
#include "screens/menu/coin_dialog.h"
#include "screens/menu/level_board.h"
#include "screens/menu/main_board.h"
#include "screens/menu/setting_dialog.h"
#include "screens/rewards/daily_sign_dialog.h"
#include "screens/rewards/lucky_turn_dialog.h"

namespace App::Testing {
namespace {

using GameClient::ItemType;
using Platform::Desktop::ReportedEvent;
using Screens::GameBoard;

enum class Video { Finished, Cancelled };

// "Level_Start {level: 2}": texts quoted, numbers bare, so a number sent as text shows.
std::string Describe(const ReportedEvent& event) {
  std::string text = event.id + " {";
  for (std::size_t i = 0; i < event.values.size(); ++i) {
    const auto& [key, value] = event.values[i];
    text += (i == 0 ? "" : ", ") + key + ": ";
    // A whole number prints without decimals, so 2.0 gives 2 while 1.5 gives 1.500000; a text
    // holding the same digit gives "2" in quotes.
    if (const auto* number = std::get_if<double>(&value)) {
      text += std::floor(*number) == *number ? std::to_string(static_cast<long long>(*number))
                                             : std::to_string(*number);
    } else {
      text += "\"" + std::get<std::string>(value) + "\"";
    }
  }
  return text + "}";
}

// Puts phone_ in as the native bridge for the whole game and turns its record into short lines.
// Now and HeardSince cut that record at a moment; AtHome and OnBoard bring the game to a known
// place; the small finders below give the object to tap, or null.
class ScreenStatistics : public MenuWorld {
 protected:
  // phone_ is already made when this body runs, and the bridge is in place before the test boots
  // the game, so the boot's calls reach it.
  ScreenStatistics() { Platform::SetNativeBridge(phone_); }
  // Taken out while phone_ still exists, so that neither the base class's closing nor a later test
  // talks to this phone.
  ~ScreenStatistics() override { Platform::SetNativeBridge(nullptr); }

  // Two positions, since the phone keeps two lists: the names of the calls and, apart, the
  // contents of the reported events.
  struct Mark {
    std::size_t calls = 0;
    std::size_t events = 0;
  };
  Mark Now() const { return {phone_->Calls().size(), phone_->ReportedEvents().size()}; }

  // What the phone heard since the mark, in call order.
  std::vector<std::string> HeardSince(Mark mark) const {
    // Walks the calls from the mark and, at each reportEvent, takes the next event from the other
    // list. With a mark of 5 calls and 2 events, the first reportEvent from call 5 on is event 2,
    // the next one event 3. Calls without a branch here are left out.
    std::vector<std::string> heard;
    std::size_t event = mark.events;
    const std::vector<std::string>& calls = phone_->Calls();
    for (std::size_t i = mark.calls; i < calls.size(); ++i) {
      const std::string& call = calls[i];
      if (call == "reportEvent") {
        // event moves on even for new_user_fps, which is then dropped; skipping it before the step
        // would pair the later calls with the wrong events. at throws if there are fewer events
        // than reportEvent calls.
        const ReportedEvent& reported = phone_->ReportedEvents().at(event++);
        // Measured over the first minute of a first start, whatever the screens do.
        if (reported.id != "new_user_fps") heard.push_back(Describe(reported));
      } else if (call == "showBannerAds") {
        heard.emplace_back("banner on");
      } else if (call == "hideBannerAds") {
        heard.emplace_back("banner off");
      } else if (call == "showVideoAds") {
        heard.emplace_back("video");
      } else if (call == "showInterAds") {
        heard.emplace_back("interstitial");
      } else if (call == "review") {
        heard.emplace_back("store review");
      }
    }
    return heard;
  }

  // Every video is ready and ends as told; the file is read when it is set.
  void ScriptVideos(Video video) {
    // A new name for each script, script-1.json, script-2.json and on, so an earlier one is not
    // written over.
    const std::filesystem::path file = folder_.Path() / ("script-" + std::to_string(++scripts_) + ".json");
    // The unnamed stream closes at the end of this statement, so the file is complete on disk
    // before SetScriptPath reads it.
    std::ofstream(file) << R"({"VideoReady": true, "Video": ")"
                        << (video == Video::Finished ? "finished" : "cancelled") << R"("})";
    phone_->SetScriptPath(file);
  }

  // Nothing over the home page.
  void AtHome() {
    Screens::BackToHomePage();
    // Both conditions: the home page is shown and its board is on top, so no dialog is left over
    // it. A failed ASSERT returns from this helper alone, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(StepUntil([] { return HomePageShown() && MenuTop<Screens::MainBoard>() != nullptr; }));
  }

  // The board page on the level, Playing, its guide closed.
  void OnBoard(int level) {
    // Starts from home, so the board page is opened anew whatever screen the row before left. The
    // guide is closed here, so its banner change falls before the mark that the row takes later.
    ASSERT_NO_FATAL_FAILURE(AtHome());
    ASSERT_TRUE(module_->LoadLevel(level));
    GameBoard::Show();
    ASSERT_TRUE(WaitPlaying());
    ASSERT_NO_FATAL_FAILURE(CloseGuideDialogs());
  }

  // The condition is true from the start, so this reports that there was an object and the tap
  // went through, not that it had an effect; callers wait for the effect themselves. Null gives
  // false.
  bool Tap(Engine::SceneObject* object) {
    return object != nullptr && TapUiUntil(*object, [] { return true; });
  }

  static Engine::SceneObject* Object(Engine::Button* button) {
    return button != nullptr ? &button->GetSceneObject() : nullptr;
  }
  static Engine::SceneObject* Object(const Engine::Handle<Engine::Button>& button) {
    return Object(button.Get());
  }
  // A part of the screen T on top, through its component; null while T is not on top.
  template <typename T, typename Part>
  static Engine::SceneObject* On(Part part) {
    // part is called with the screen on top, for buttons the class exposes as a member or a
    // method; PartOf below finds the others by their path.
    T* screen = MenuTop<T>();
    return screen != nullptr ? Object(part(*screen)) : nullptr;
  }
  template <typename T>
  static Engine::SceneObject* PartOf(const char* path) {
    T* screen = MenuTop<T>();
    return screen != nullptr ? screen->GetSceneObject().Find(path) : nullptr;
  }
  static Engine::SceneObject* BoardPart(const char* path) {
    return GameBoard::Ins() != nullptr ? GameBoard::Ins()->GetSceneObject().Find(path) : nullptr;
  }
  static Engine::SceneObject* PropButton(GameBoard::PropSlot slot) {
    return GameBoard::Ins() != nullptr ? Object(GameBoard::Ins()->PropAt(slot).button) : nullptr;
  }

  void SetProps(ItemType type, int amount) { client_->Bag()->AcquireItemInfo(type)->SetAmount(amount); }

  Engine::Testing::TemporaryFolder folder_{"screen_statistics"};
  int scripts_ = 0;
  const std::shared_ptr<Platform::Desktop::DesktopNativeSide> phone_ =
      std::make_shared<Platform::Desktop::DesktopNativeSide>();
};

// The rows are one long play, not separate cases: a row with noReach starts on the screen the row
// before left, so moving or removing one can break those after it. "pause close", for one, needs
// the dialog still open from the cancelled video.
TEST_F(ScreenStatistics, EachControlTellsThePhoneItsEventsAndTheBanner) {
  ASSERT_NO_FATAL_FAILURE(BootToHomePage());
  // A player past the new player's grace, due an interstitial at every play's end, so each way
  // out of a level tells its page name; the rating prompt comes after even levels.
  client_->Config().is_safe_level = 0;
  client_->Config().is_level = 0;
  client_->Config().SupportReview = true;
  client_->Config().rate_open = 2;

  // The rewarded-video pair of a button, with its scene key and value on the click and on the
  // finish, and the button's own pair.
  const auto clicked = [](const std::string& scene, const std::string& local, const std::string& own,
                          const std::string& ownParams) {
    // The order is the order of the calls: the general click, the button's own click, then the
    // request for the video. For a cancelled video the list ends here.
    return std::vector<std::string>{"Ad_Reward_Any_Click {" + scene + ", local: \"" + local + "\"}",
                                    own + "_Click {" + ownParams + "}", "video"};
  };
  // Adds the two finish events to clicked. The finish has its own scene and parameters because
  // they can differ: the wheel clicks with LuckTurn and finishes with addDiamond.
  const auto watched = [&clicked](const std::string& scene, const std::string& finishScene,
                                  const std::string& local, const std::string& own,
                                  const std::string& ownParams, const std::string& ownFinishParams) {
    std::vector<std::string> heard = clicked(scene, local, own, ownParams);
    heard.push_back("Ad_Reward_Any_Finish {" + finishScene + ", local: \"" + local + "\"}");
    heard.push_back(own + "_Finish {" + ownFinishParams + "}");
    return heard;
  };
  // coins("CoinDialog") gives five lines: two clicks, the video and two finishes, each event with
  // local set to CoinDialog.
  const auto coins = [&watched](const std::string& local) {
    return watched("scenes: \"addCoin\"", "scenes: \"addCoin\"", local, "Ad_Reward_GetCoin",
                   "local: \"" + local + "\"", "local: \"" + local + "\"");
  };
  // The three lines that end a play: the interstitial asked for and two events, the second with
  // the page name as its key.
  const auto levelEnd = [](const std::string& page) {
    return std::vector<std::string>{"interstitial", "Ad_Is_Level_Play {Ad_Is_Level_Play: 1}",
                                    "Ad_Is_Play {" + page + ": 1}"};
  };
  const auto join = [](std::vector<std::string> first, const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
  };
  const std::vector<std::string> bannerOn = {"banner on"};
  const std::vector<std::string> bannerOff = {"banner off"};

  // One step of the play. reach runs before the mark, so its calls are not listed; control, or
  // happen when control is empty, runs after it.
  struct Row {
    const char* name;
    // Brings the screen up, before the phone's record is read.
    std::function<void()> reach;
    // What the player taps; with none, happen runs instead (the game opening a dialog).
    std::function<Engine::SceneObject*()> control;
    Video video;
    // The whole record in order, with nothing extra; an empty list demands silence.
    std::vector<std::string> heard;
    std::function<void()> happen = {};
  };
  const auto noReach = [] {};
  const auto pause = [this] {
    ASSERT_TRUE(Tap(BoardPart("Top/Btn_Pause")));
    ASSERT_TRUE(StepUntil([] { return MenuTop<Screens::PauseDialog>() != nullptr; }));
  };
  const auto onBoardPaused = [this, pause] {
    ASSERT_NO_FATAL_FAILURE(OnBoard(10));
    ASSERT_NO_FATAL_FAILURE(pause());
  };
  // Leaves the rating prompt open with its stars chosen, so the row itself only taps OK. The two
  // praise flags are set back each time, so that the prompt comes again for the second row. stars
  // runs from 1 to 5: star(3) taps buttons[2].
  const auto star = [this](int stars) {
    module_->SetIsFirstPraise(true);
    module_->SetIsAlreadyPraise(false);
    ASSERT_NO_FATAL_FAILURE(OnBoard(2));
    Screens::GameWinDialog::Show();
    Screens::PraiseDialog* praise = MenuTop<Screens::PraiseDialog>();
    ASSERT_NE(praise, nullptr) << "no rating prompt after level 2";
    const Engine::Handle<Engine::Button>* buttons[] = {&praise->star1, &praise->star2, &praise->star3,
                                                       &praise->star4, &praise->star5};
    ASSERT_TRUE(TapUiUntil(*Object(*buttons[stars - 1]), [&] { return praise->star_get == stars; }));
  };

  // Each control is a function because the screens are not there when the table is built; it is
  // called once reach has brought them up.
  const std::vector<Row> rows = {
      // The home page's start button, as a new player meets it: the board covers the home page,
      // and the first level's guide comes once the level has dropped.
      {"home start button",
       noReach,
       [] { return Object(Screens::MainBoard::Ins()->BtnStartGame); },
       Video::Finished,
       {"Level_Start {level: 1}", "banner off", "banner on"}},
      {"guide close", noReach, [] { return PartOf<Screens::GuideDialog>("Content/Btn_Close"); },
       Video::Finished, bannerOff},
      {"level list button",
       [this] {
         module_->SetUnlockedLevel(20);
         ASSERT_NO_FATAL_FAILURE(AtHome());
       },
       [] { return Object(Screens::MainBoard::Ins()->BtnLevel); }, Video::Finished, bannerOff},
      {"level cell",
       noReach,
       [] {
         // Cell 1 is level 2, as the cells count from 0. The result is null when the list is not
         // on top or has no such cell, which the loop reports as nothing to tap.
         Screens::LevelBoard* list = MenuTop<Screens::LevelBoard>();
         Engine::GridCellHolder* cell = list != nullptr ? list->ScrollerLevel->CellFor(1) : nullptr;
         return cell != nullptr ? cell->Root() : nullptr;
       },
       Video::Finished,
       {"banner on", "Level_Start {level: 2}", "banner off"}},
      // The home page stays under its dialogs, and so does its banner.
      {"settings over the home page",
       [this] { ASSERT_NO_FATAL_FAILURE(AtHome()); },
       [] { return Object(Screens::MainBoard::Ins()->BtnSetting); },
       Video::Finished,
       {}},
      {"settings coin video", noReach,
       [] { return On<Screens::SettingDialog>([](auto& d) { return d.BtnReward.Get(); }); }, Video::Finished,
       coins("SettingDialog")},
      {"coin dialog video",
       [this] {
         ASSERT_NO_FATAL_FAILURE(AtHome());
         Screens::CoinDialog::Show();
       },
       [] { return On<Screens::CoinDialog>([](auto& d) { return d.BtnWatchVideo.Get(); }); }, Video::Finished,
       coins("CoinDialog")},
      {"coin dialog video cancelled", noReach,
       [] { return On<Screens::CoinDialog>([](auto& d) { return d.BtnWatchVideo.Get(); }); },
       Video::Cancelled,
       clicked("scenes: \"addCoin\"", "CoinDialog", "Ad_Reward_GetCoin", "local: \"CoinDialog\"")},
      {"sign-in double",
       [this] {
         // This pair uses the key scene where the coin videos use scenes, and numbers in the
         // button's own events; the list has the keys as they are sent.
         ASSERT_NO_FATAL_FAILURE(AtHome());
         ASSERT_NE(Screens::Rewards::DailySignDialog::Show(), nullptr);
       },
       [] { return Object(Screens::Rewards::DailySignDialog::Ins()->BtnAdsBtn); }, Video::Finished,
       watched("scene: \"DoubleSign\"", "scene: \"DoubleSign\"", "DailySignDialog", "Ad_Reward_DoubleSign",
               "AdRewardDoubleSignClick: 1", "AdRewardDoubleSignFinish: 1")},
      {"wheel spin",
       [this] {
         ASSERT_NO_FATAL_FAILURE(AtHome());
         ASSERT_TRUE(Tap(Object(Screens::MainBoard::Ins()->BtnTurn)));
         ASSERT_TRUE(StepUntil([] { return Screens::Rewards::LuckyTurnDialog::Ins() != nullptr; }));
       },
       [] { return Object(Screens::Rewards::LuckyTurnDialog::Ins()->BtnAdsButton); }, Video::Finished,
       watched("scenes: \"LuckTurn\"", "scenes: \"addDiamond\"", "LuckTurnDialog", "Ad_Reward_LuckyTurn",
               "AdRewardLuckyTurnClick: 1", "AdRewardLuckyTurnFinish: 1")},

      // The board page and the dialogs over it.
      {"pause button",
       [this] {
         // The spin started by the row before may still be running, so it ends before the game
         // leaves the home page. A null wheel is already gone.
         ASSERT_TRUE(StepUntil([] {
           const auto* wheel = Screens::Rewards::LuckyTurnDialog::Ins();
           return wheel == nullptr || !wheel->IsSpinning();
         }));
         ASSERT_NO_FATAL_FAILURE(OnBoard(10));
       },
       [] { return BoardPart("Top/Btn_Pause"); }, Video::Finished, bannerOn},
      {"pause coin video", noReach, [] { return PartOf<Screens::PauseDialog>("Content/Btn_Reward"); },
       Video::Finished, coins("PauseDialog")},
      {"pause coin video cancelled", noReach,
       [] { return PartOf<Screens::PauseDialog>("Content/Btn_Reward"); }, Video::Cancelled,
       clicked("scenes: \"addCoin\"", "PauseDialog", "Ad_Reward_GetCoin", "local: \"PauseDialog\"")},
      {"pause close", noReach, [] { return PartOf<Screens::PauseDialog>("Content/Btn_Back"); },
       Video::Finished, bannerOff},
      {"pause restart", onBoardPaused, [] { return PartOf<Screens::PauseDialog>("Content/Btn_Restart"); },
       Video::Finished, join(bannerOff, levelEnd("RestartLevel"))},
      {"pause home", onBoardPaused, [] { return PartOf<Screens::PauseDialog>("Content/Btn_Home"); },
       Video::Finished, join({"banner off", "banner on"}, levelEnd("MainBoard"))},

      {"prop that cannot act: auto-dismiss",
       [this] {
         // Two of each prop, so a tap does not open the buying dialog. The keys themselves end in
         // an equals sign, so level= with the value 8 prints as level=: 8.
         ASSERT_NO_FATAL_FAILURE(OnBoard(8));
         for (ItemType type : {ItemType::PropMagic, ItemType::PropRevoke, ItemType::PropShuffling})
           SetProps(type, 2);
       },
       [] { return PropButton(GameBoard::AutoDis); },
       Video::Finished,
       {"Use_Seek_Rune {level=: 8, have=: 2}"}},
      {"prop that cannot act: revert",
       noReach,
       [] { return PropButton(GameBoard::Revert); },
       Video::Finished,
       {"Use_Back_Rune {level=: 8, have=: 2}"}},
      {"prop that cannot act: reposition",
       [this] {
         // One reposition runs; a second waits its turn.
         ASSERT_TRUE(TapUiUntil(*PropButton(GameBoard::RePos),
                                [] { return Screens::BagAmount(ItemType::PropShuffling) == 1; }));
       },
       [] { return PropButton(GameBoard::RePos); },
       Video::Finished,
       {"Use_Transform_Rune {level=: 8, have=: 1}"}},
      {"prop with none left",
       [this] {
         ASSERT_NO_FATAL_FAILURE(OnBoard(10));
         // None left of the prop behind the AutoDis button, so the tap opens the buying dialog,
         // whose banner is the one heard.
         SetProps(ItemType::PropMagic, 0);
       },
       [] { return PropButton(GameBoard::AutoDis); }, Video::Finished, bannerOn},
      {"buy-prop cancel", noReach, [] { return PartOf<Screens::BuyPropDialog>("Content/Cancel"); },
       Video::Finished, bannerOff},
      {"buy-prop video",
       [this] {
         // The cancel left the amount at 0, so the same tap brings the dialog up again. Its banner
         // on falls before the mark; the list ends with the banner off as the dialog goes.
         ASSERT_TRUE(TapUiUntil(*PropButton(GameBoard::AutoDis),
                                [] { return MenuTop<Screens::BuyPropDialog>() != nullptr; }));
       },
       [] { return PartOf<Screens::BuyPropDialog>("Content/Video"); }, Video::Finished,
       join(watched("scene: \"GetPron\"", "scene: \"GetPron\"", "BuyPronDialog", "Ad_Reward_GetRune",
                    "Runename: \"PropMagic\"", "Runename: \"PropMagic\""),
            bannerOff)},
      // The piggy bank and the revival offer hold no banner.
      {"piggy bank button",
       [this] { module_->SetAddBankMoneyNum(400); },
       [] { return BoardPart("Top/Btn_Bank"); },
       Video::Finished,
       {}},
      // Below its limit the bank only toasts: no video, nothing told.
      {"piggy bank video below the limit",
       noReach,
       [] { return PartOf<Screens::PiggyBankDialog>("Content/Watch"); },
       Video::Finished,
       {}},
      {"piggy bank close",
       noReach,
       [] { return PartOf<Screens::PiggyBankDialog>("Content/Close"); },
       Video::Finished,
       {}},
      {"piggy bank video, not yet the fifteenth",
       [this] {
         // 1200 is over the limit that 400 was under, so the video is asked for. With the count at
         // 0 it is the first of fifteen: it finishes, but the phone hears only the click pair. The
         // next row sets 14, so its video is the fifteenth and brings the finish pair.
         module_->SetAddBankMoneyNum(1200);
         module_->SetWatchAdsTimes(0);
         ASSERT_TRUE(Tap(BoardPart("Top/Btn_Bank")));
         ASSERT_TRUE(StepUntil([] { return MenuTop<Screens::PiggyBankDialog>() != nullptr; }));
       },
       [] { return PartOf<Screens::PiggyBankDialog>("Content/Watch"); }, Video::Finished,
       clicked("scenes: \"GetCoin\"", "PiggyBankDialog", "Ad_Reward_PiggyBank",
               "Ad_Reward_PiggyBank_Click: 1")},
      {"piggy bank video, the fifteenth", [this] { module_->SetWatchAdsTimes(14); },
       [] { return PartOf<Screens::PiggyBankDialog>("Content/Watch"); }, Video::Finished,
       watched("scenes: \"GetCoin\"", "scenes: \"GetCoin\"", "PiggyBankDialog", "Ad_Reward_PiggyBank",
               "Ad_Reward_PiggyBank_Click: 1", "Ad_Reward_PiggyBank_Finish: 1")},

      {"revival offer opens",
       [this] { ASSERT_NO_FATAL_FAILURE(OnBoard(10)); },
       {},
       Video::Finished,
       {},
       [] { Screens::GameFailedProDialog::Show(); }},
      {"revival video cancelled", noReach,
       [] { return PartOf<Screens::GameFailedProDialog>("Content/ExtraBtn"); }, Video::Cancelled,
       clicked("scene: \"WatchAds\"", "GameFailedProDialog", "Ad_Reward_Revival",
               "local: \"GameFailedProDialog\"")},
      {"revival video", noReach, [] { return PartOf<Screens::GameFailedProDialog>("Content/ExtraBtn"); },
       Video::Finished,
       watched("scene: \"WatchAds\"", "scene: \"WatchAds\"", "GameFailedProDialog", "Ad_Reward_Revival",
               "local: \"GameFailedProDialog\"", "local: \"GameFailedProDialog\"")},
      {"revival replay", [] { Screens::GameFailedProDialog::Show(); },
       [] { return PartOf<Screens::GameFailedProDialog>("Content/ReplayBtn"); }, Video::Finished,
       levelEnd("RePlay")},
      // Straight home: no play ends with a page name.
      {"revival close",
       [this] {
         ASSERT_TRUE(WaitPlaying());
         Screens::GameFailedProDialog::Show();
       },
       [] { return PartOf<Screens::GameFailedProDialog>("Content/CloseBtn"); }, Video::Finished, bannerOn},

      {"lose dialog opens",
       [this] { ASSERT_NO_FATAL_FAILURE(OnBoard(10)); },
       {},
       Video::Finished,
       bannerOn,
       [] { Screens::GameLoseDialog::Show(); }},
      {"lose restart", noReach, [] { return PartOf<Screens::GameLoseDialog>("Content/Btn_Restart"); },
       Video::Finished, join(levelEnd("RestartLevel"), bannerOff)},
      {"lose home",
       [this] {
         // The restart by the row before plays the level again, so this waits for play and needs
         // no OnBoard.
         ASSERT_TRUE(WaitPlaying());
         Screens::GameLoseDialog::Show();
       },
       [] { return PartOf<Screens::GameLoseDialog>("Content/Btn_Home"); }, Video::Finished,
       join({"banner off", "banner on"}, levelEnd("MainBoard"))},

      // Level 11: no rating prompt comes over the win dialog after an odd level.
      {"win dialog opens",
       [this] { ASSERT_NO_FATAL_FAILURE(OnBoard(11)); },
       {},
       Video::Finished,
       bannerOn,
       [] { Screens::GameWinDialog::Show(); }},
      {"win coin video", noReach, [] { return PartOf<Screens::GameWinDialog>("Content/BtnReward"); },
       Video::Finished, coins("GameWinDialog")},
      {"win next", noReach, [] { return On<Screens::GameWinDialog>([](auto& d) { return d.NextButton(); }); },
       Video::Finished, join({"Level_Start {level: 12}", "banner off"}, levelEnd("NextLevel"))},
      {"win home",
       [this] {
         // Opened anew, because "win next" has gone on to level 12. Here the play's end is told
         // before the banner changes; on the way home from the pause and lose dialogs the banner
         // comes first.
         ASSERT_NO_FATAL_FAILURE(OnBoard(11));
         Screens::GameWinDialog::Show();
       },
       [] { return On<Screens::GameWinDialog>([](auto& d) { return d.HomeButton(); }); }, Video::Finished,
       join(levelEnd("MainBoard"), {"banner off", "banner on"})},

      {"rating with three stars",
       [star] { ASSERT_NO_FATAL_FAILURE(star(3)); },
       [] { return On<Screens::PraiseDialog>([](auto& d) { return d.OKBtn.Get(); }); },
       Video::Finished,
       {"Rate_Game_Bad {RateGameBad: 1}"}},
      {"rating with four stars",
       [star] { ASSERT_NO_FATAL_FAILURE(star(4)); },
       [] { return On<Screens::PraiseDialog>([](auto& d) { return d.OKBtn.Get(); }); },
       Video::Finished,
       {"Rate_Game_Good {RateGameGood: 1}", "store review"}},
  };

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScriptVideos(row.video);
    ASSERT_NO_FATAL_FAILURE(row.reach());
    // Taken after reach: what brought the screen up is not part of the row's list.
    const Mark mark = Now();
    if (row.control) {
      // Asserted, since the rows after it build on this one; a wrong list below is only expected,
      // so the play goes on and further rows still report.
      ASSERT_TRUE(Tap(row.control())) << "nothing to tap";
    } else {
      row.happen();
    }
    // The result is not used: if the lines do not come, the comparison below fails and shows both
    // lists. For an empty list the condition holds at once, and the half second after it does the
    // checking.
    StepUntil([&] { return HeardSince(mark).size() >= row.heard.size(); });
    // A moment more for anything the phone should not hear.
    StepSeconds(0.5f);
    EXPECT_EQ(HeardSince(mark), row.heard);
  }
}

}  // namespace
}  // namespace App::Testing
