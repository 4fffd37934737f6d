#pragma once
// GameModule: the player's progress through the levels. It reads the levels from the config table
// "Level", keeps the unlocked level, the best stars per level and the piggy bank in encrypted
// preferences, starts levels, takes the win and the loss of a level, feeds the piggy bank after
// every vanished triple, counts plays for the level-pass interstitial and notices the change of
// the local day. It is the client's only module that is a scene component (it sits on the
// client's scene object) and saves one value under "ModGame".
//
// Progress (unlocked level, stars, bank, praise flags) is written to the preferences the moment it
// changes; TodayTime235959 reaches the save file with the client's next save.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "client/base_module.h"
#include "client/client_event.h"
#include "client/level_data.h"
#include "engine/object/component.h"
#include "foundation/util/update_timer.h"

namespace GameClient {

class WallPaperInfo;

class GameModule : public Engine::Behaviour, public BaseModule {
 public:
  // --- Constants ---
  // Slots of the table the picked objects go to.
  static constexpr int MaxTableCount = 7;
  static constexpr int PROP_COST = 100;
  static constexpr int PROP_COST_IN_SHOP = 100;
  static constexpr int PROP__NUM_IN_SHOP = 1;
  // Triples between two piggy-bank deposits: this plus a fresh draw of -1, 0 or 1 (2 to 4).
  static constexpr int AddBankRandomBlock = 3;
  // Coins of one deposit: this plus a draw of -10..9 (30 to 49).
  static constexpr int AddBankMoneyPerGet = 40;
  static constexpr int AddBankMoneyLimit = 1500;
  // Piggy-bank videos in one round; the last of a round answers true.
  static constexpr int WatchAdsRound = 15;

  // --- Events (made in this order at first use: GameReset, GameNext, EventOnRefreshPropNum,
  // EventOnTomorrow, ReFreshWallPaperEvent) ---
  // The game manager reset the current level. No arguments.
  static ClientEvent& GameReset();
  // LoadNextLevel started the next level. No arguments.
  static ClientEvent& GameNext();
  // Nothing fires it; the board listens while shown.
  static ClientEvent& EventOnRefreshPropNum();
  // The first day check of a new local day. No arguments.
  static ClientEvent& EventOnTomorrow();
  // A wallpaper was put to use (fired by the wallpaper module). No arguments.
  static ClientEvent& ReFreshWallPaperEvent();

  // --- Statistics (ids as the native side receives them) ---
  using StatValue = std::variant<int, float, std::string>;
  using StatParams = std::vector<std::pair<std::string, StatValue>>;

  // The parts of the game this module drives that live elsewhere: the game manager, the board
  // page, the dialogs, the statistics, the adverts and the native side. An empty link does
  // nothing (a query answers its neutral value), so the module runs alone in tests and before
  // the screens exist.
  struct Links {
    // GameManager.LoadLevel(level), without a completion callback; false when the game manager
    // refused the level (and the board stays as it was).
    std::function<bool(int level)> loadLevel;
    // The level the game manager is playing (the level of a win or a loss).
    std::function<int()> currentLevel;
    std::function<void()> openWinDialog;
    std::function<void()> openRevivalDialog;
    std::function<void()> openLoseDialog;
    // The board's play time of the level in seconds (haveUseTime) and its reset.
    std::function<float()> boardUseTime;
    std::function<void()> resetBoardUseTime;
    // The board's bank text and its coin flight from a world point to the bank button.
    std::function<void()> refreshBankText;
    std::function<void(float x, float y, float z)> playBankCoinFlight;
    // StatEvent.Trigger with alternating keys and values.
    std::function<void(std::string_view eventId, const StatParams& params)> sendStat;
    // AdsModule.LevelPassInter(playNum, pageName).
    std::function<void(int playNum, const std::string& pageName)> levelPassInter;
    // NativeModule.Vibrator(duration, amplitude).
    std::function<void(int duration, int amplitude)> vibrate;
    // The three props; each answers whether it acted.
    std::function<bool()> revertOpt;
    std::function<bool()> autoDis;
    std::function<bool()> rePos;
    // UIStack.BackTo(MainBoard.Group, true).
    std::function<void()> backToHome;
    // The last four default to the client (Client::Ins()) when empty.
    // The client's save, which writes only once the client is initialised.
    std::function<void()> saveData;
    // The client config's new-player grace: plays and seconds since the start.
    std::function<int()> isSafeLevel;
    std::function<std::int64_t()> isSafeTime;
    // Whether a client exists (without one everyone counts as a new player).
    std::function<bool()> hasClient;
  };

  GameModule();
  ~GameModule() override;

  void SetLinks(Links links) { links_ = std::move(links); }
  const Links& GetLinks() const { return links_; }

  // --- BaseModule ---
  // Stamps the start, records the first-start date, reads the table "Level", runs InitForGame
  // and calls cb at once.
  void Init(const JsonLiteDB& db, const JObjectPtr& json, std::function<void()> cb) override;
  // NowLevel = UnlockedLevel.
  void Ready() override;
  // Removes every listener of GameReset and GameNext, and takes back what this module gave the
  // timer utility (the day check and the pause routine).
  void Destroy() override;
  std::string ToJsonKey() const override { return "ModGame"; }
  // {"TodayTime235959": long}.
  JObjectPtr ToJsonValue() const override;

  // Gives the timer utility the one-second day check and the pause routine, reads
  // TodayTime235959 from the save object's "ModGame" (today 23:59:59 when absent) and stamps
  // RunAppTime.
  void InitForGame(const JObjectPtr& json);

  // --- Levels ---
  // The highest level id of the table "Level"; 0 for an empty table.
  int MaxLevel() const { return maxLevel_; }
  // The level being played or last started.
  int NowLevel() const { return nowLevel_; }
  const std::map<int, LevelData>& LevelDatas() const { return levelDatas_; }
  // Null for a level the table does not hold.
  const LevelData* FindLevel(int level) const;

  // False, changing nothing, when level is above UnlockedLevel, the table lacks it or the game
  // manager refuses it; otherwise loads it, makes it NowLevel and answers true.
  bool LoadLevel(int level);
  // LoadLevel(NowLevel + 1); on success fires GameNext and sends "Level_Start".
  bool LoadNextLevel();
  // The board is empty: unlocks the next level when this was the frontier, keeps the better star
  // count, opens the win dialog, sends "Level_Success" and resets the board's play time.
  void OnGameWin();
  // The table is full. Losses alternate: the revival offer first, then the lose dialog (with
  // "Level_Failed" and a reset of the play time), then the offer again.
  void OnGameLose();
  // The last loss opened the revival offer.
  bool IsShowProFailed() const { return isShowProFailed_; }

  // --- Stars ---
  // The board's star count for the current level as its star timer runs (clamped to 0..3).
  void SaveStarForNow(int star);
  int GetNowStar() const { return levelStar_; }
  // The best stored star count of a level; 0 when none.
  int GetLevelStar(int level) const;
  // Stores star only when it beats the stored count.
  void SaveLevelStar(int level, int star);
  // SaveLevelStar(level, GetNowStar()).
  void SaveLevelStar(int level);

  // --- Piggy bank ---
  // After a vanished triple: every 2 to 4 triples a deposit of 30 to 49 coins, up to
  // AddBankMoneyLimit; the board's bank text is refreshed either way.
  void AddBankMoney();
  // Vanished triples since the last deposit.
  int AddBankRandomBlockNum() const { return addBankRandomBlockNum_; }
  // Counts one piggy-bank video; true (and the count starts again) at the WatchAdsRound-th.
  bool WatchAdsOneTime();

  // --- Plays and adverts ---
  // A return home or restart from pageName ("MainBoard", "RestartLevel", "NextLevel", "RePlay"):
  // counts the play and hands the count and the page to the level-pass interstitial rule.
  void OnReSetGame(const std::string& pageName);
  // Plays since the last interstitial (the advert module resets it).
  int PlayNum() const { return playNum_; }
  void SetPlayNum(int playNum) { playNum_ = playNum; }
  void AddPlayNum(int num);
  std::int64_t LastShowInterAdsTime() const { return lastShowInterAdsTime_; }
  void SetLastShowInterAdsTime(std::int64_t stamp) { lastShowInterAdsTime_ = stamp; }
  // When the module was set up.
  std::int64_t RunAppTime() const { return runAppTime_; }
  // The new-player grace: true without a client, and while PlayNum < is_safe_level and fewer
  // than is_safe_time seconds passed since RunAppTime; once over, "IsNewPlayer" is stored false
  // for good.
  bool IsNewPlayer();

  // --- Day change ---
  // The day check (every second, and before each pause and quit save): on the first check of a
  // new local day sets TodayTime235959 to today 23:59:59, ends the rating prompt's offer
  // (IsFirstPraise false), counts the day in PlayedDate, fires EventOnTomorrow, saves and
  // answers true.
  bool IsTomorrow();
  // The end of the day for which the day change last ran.
  std::int64_t TodayTime235959() const { return todayTime235959_; }
  // 1 at the start, one more at every day change of this run; not stored.
  int PlayedDate() const { return playedDate_; }

  // --- Props and the native side ---
  bool RevertOpt();
  bool AutoDis();
  bool RePos();
  // Only while "SettingVibration" is on.
  void Vibration(int duration, int amplitude);
  // Closes everything above the home page, destroying what it closes.
  void BackToHome();

  // --- Wallpapers ---
  // The sprite of the atlas "WallPaper" that shows the wallpaper full-screen, by name: sprites
  // belong to the screens, which look it up.
  static std::string ChangeWallpaper(const WallPaperInfo& info);
  // Adds the sprite name once; nothing reads the list.
  void RegisterWallPaper(const std::string& spriteName);
  const std::vector<std::string>& WallPapertoChange() const { return wallPapertoChange_; }
  // Nothing reads it.
  int CurrentPaperIndex() const { return currentPaperIndex_; }
  void SetCurrentPaperIndex(int index) { currentPaperIndex_ = index; }

  // --- Preferences ---
  // "GameModule.UnlockedLevel", default 1; never stored below 1.
  int UnlockedLevel() const;
  void SetUnlockedLevel(int level);
  // "AddBankMoneyNum"; the setter also refreshes the board's bank text.
  int AddBankMoneyNum() const;
  void SetAddBankMoneyNum(int coins);
  // "watchAdsTimes".
  int WatchAdsTimes() const;
  void SetWatchAdsTimes(int times);
  // "IsFirstPraise", default true: the rating prompt may still be offered.
  bool IsFirstPraise() const;
  void SetIsFirstPraise(bool value);
  // "IsAlreadyPraise", default false.
  bool IsAlreadyPraise() const;
  void SetIsAlreadyPraise(bool value);
  // "FirstOpenGameTime", "yyyy-MM-dd", "0" until set. The setter stores only while "0" is stored
  // and then sends "UserProperty" with "FirstOpen_Date".
  std::string FirstOpenGameTime() const;
  void SetFirstOpenGameTime(const std::string& date);

 protected:
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void ReadLevels(const JsonLiteDB& db);
  void OnTomorrow();
  // The pause and quit routine: the day check, then the end of today and a save.
  void SaveForLeaving();
  // Takes the day check and the pause routine back from the timer utility.
  void ReleaseUtility();
  void SendStat(std::string_view eventId, const StatParams& params) const;
  void Save() const;

  Links links_;

  int maxLevel_ = 0;
  int nowLevel_ = 1;
  std::map<int, LevelData> levelDatas_;
  std::int64_t runAppTime_ = 0;
  int playNum_ = 0;
  int levelStar_ = 0;
  bool isShowProFailed_ = false;
  std::int64_t todayTime235959_ = 0;
  int playedDate_ = 1;
  std::int64_t lastShowInterAdsTime_ = 0;
  int addBankRandomBlockNum_ = 0;
  std::vector<std::string> wallPapertoChange_;
  int currentPaperIndex_ = 0;

  // What InitForGame registered, so that Destroy can take exactly that away again.
  TimerId dayCheckTimer_{};
  bool pauseHandlerSet_ = false;
};

}  // namespace GameClient
