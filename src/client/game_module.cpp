/*
 * Keeps the player's progress and the rules around a played level: unlocking, stars, the piggy
 * bank, advert rounds, the new-player state and the change of day. Init records the first opening,
 * reads the level table and hooks the module into the timer utility; Ready then selects the
 * unlocked level, and Destroy or OnDestroy takes the hooks out again. Most progress goes straight
 * to the encrypted preferences, while the end of the current day goes into the save file. Dialogs,
 * board, statistics and native calls are reached through the callbacks in links_, which may be
 * unset.
 */
#include "client/game_module.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "client/client.h"
#include "client/client_event.h"
#include "client/wall_paper_data.h"
#include "client/wall_paper_info.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/time/wall_clock.h"
#include "foundation/json/j_object.h"
#include "foundation/storage/player_prefs_aes.h"
#include "foundation/util/s_utility.h"
#include "foundation/util/utility.h"

namespace GameClient {

namespace {

using TavPlugin::PlayerPrefsAES;
using TavPlugin::Data::Json::JObject;
using TavPlugin::Data::Json::MakeToken;

constexpr std::string_view kUnlockedLevelKey = "GameModule.UnlockedLevel";
constexpr std::string_view kBankMoneyKey = "AddBankMoneyNum";
constexpr std::string_view kWatchAdsTimesKey = "watchAdsTimes";
constexpr std::string_view kIsFirstPraiseKey = "IsFirstPraise";
constexpr std::string_view kIsAlreadyPraiseKey = "IsAlreadyPraise";
constexpr std::string_view kIsNewPlayerKey = "IsNewPlayer";
constexpr std::string_view kFirstOpenGameTimeKey = "FirstOpenGameTime";
constexpr std::string_view kSettingVibrationKey = "SettingVibration";
// Stands for a missing date. The texts from TodayDateText have the form 2024-03-09 and cannot
// equal it.
constexpr std::string_view kNeverOpened = "0";

constexpr std::string_view kSaveKey = "ModGame";
constexpr std::string_view kTodayTimeMember = "TodayTime235959";

constexpr int kMaxStar = 3;
// Passed both when the timer is added and when it is removed, so the two calls have to keep using
// the same value.
constexpr float kDayCheckInterval = 1.0f;

std::string LevelStarKey(int level) {
  return fmt::format("Game.LevelStar{}", level);
}

// Counters and coin amounts add in 64 bits and stop at the int range: a corrupted preference or
// a huge caller argument must not wrap into a negative count.
int SaturatingAdd(int value, std::int64_t delta) {
  const std::int64_t sum = static_cast<std::int64_t>(value) + delta;
  return static_cast<int>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Board star counts are 0..3; anything else is a caller's fault, logged and pulled into range.
int ClampStar(int star, std::string_view caller) {
  if (star >= 0 && star <= kMaxStar) return star;
  Engine::Log::Warning("[GameModule] {}: star count {} is outside 0..3", caller, star);
  return std::clamp(star, 0, kMaxStar);
}

std::string TodayDateText() {
  const Engine::LocalDateTime today = SUtility::Stamp_StampToTime(SUtility::Stamp_NowDateTime());
  return fmt::format("{:04}-{:02}-{:02}", today.year, today.month, today.day);
}

// The five events, made together so that their ids follow the declaration order.
struct GameEvents {
  ClientEvent gameReset;
  ClientEvent gameNext;
  ClientEvent eventOnRefreshPropNum;
  ClientEvent eventOnTomorrow;
  ClientEvent reFreshWallPaperEvent;
};

// Built at the first call from any of the accessors below, whichever comes first, so no other
// static object has to exist before it.
GameEvents& Events() {
  static GameEvents events;
  return events;
}

}  // namespace

ClientEvent& GameModule::GameReset() {
  return Events().gameReset;
}
ClientEvent& GameModule::GameNext() {
  return Events().gameNext;
}
ClientEvent& GameModule::EventOnRefreshPropNum() {
  return Events().eventOnRefreshPropNum;
}
ClientEvent& GameModule::EventOnTomorrow() {
  return Events().eventOnTomorrow;
}
ClientEvent& GameModule::ReFreshWallPaperEvent() {
  return Events().reFreshWallPaperEvent;
}

GameModule::GameModule() = default;
GameModule::~GameModule() = default;

// --- BaseModule ---

void GameModule::Init(const JsonLiteDB& db, const JObjectPtr& json, std::function<void()> cb) {
  lastShowInterAdsTime_ = SUtility::Stamp_NowDateTime();
  // Stores the date on the first opening only; on later starts the call changes nothing.
  SetFirstOpenGameTime(TodayDateText());
  SendStat("UserProperty", {{"PlayDays", playedDate_}});
  ReadLevels(db);
  InitForGame(json);
  if (cb) cb();
}

void GameModule::InitForGame(const JObjectPtr& json) {
  if (Utility* utility = Utility::Ins()) {
    // Both callbacks capture this module, so ReleaseUtility has to run before the module is gone.
    dayCheckTimer_ = utility->AddUpdateTimer(kDayCheckInterval, [this] { IsTomorrow(); });
    utility->SetPauseHandler([this] { SaveForLeaving(); });
    pauseHandlerSet_ = true;
  } else {
    Engine::Log::Warning("[GameModule] No timer utility: the day change is checked only on quit");
  }

  // The end of today is the fallback for a save without the member. A saved value from an earlier
  // day replaces it on purpose: with 8 March 23:59:59 loaded on 9 March, the next IsTomorrow
  // reports the change that happened while the app was closed.
  todayTime235959_ = SUtility::Stamp_Today_23_59_59();
  if (json) {
    const auto section = (*json)[kSaveKey];
    if (section->IsObject()) todayTime235959_ = (*section)[kTodayTimeMember]->OptLong(todayTime235959_);
  }
  runAppTime_ = SUtility::Stamp_NowDateTime();
}

void GameModule::Ready() {
  nowLevel_ = UnlockedLevel();
}

void GameModule::Destroy() {
  GameReset().RemoveAll();
  GameNext().RemoveAll();
  ReleaseUtility();
}

void GameModule::OnDestroy() {
  // The object can go without the client's Destroy (a restart destroys every root object); the
  // utility must not keep calling into a module that is gone.
  ReleaseUtility();
}

// May run twice, from Destroy and then from OnDestroy: the second call finds no timer and no
// handler to remove. The pause handler is cleared only if this module set one.
void GameModule::ReleaseUtility() {
  if (Utility* utility = Utility::Ins()) {
    if (dayCheckTimer_) utility->RemoveUpdateTimer(kDayCheckInterval, dayCheckTimer_);
    if (pauseHandlerSet_) utility->SetPauseHandler(nullptr);
  }
  dayCheckTimer_ = {};
  pauseHandlerSet_ = false;
}

GameModule::JObjectPtr GameModule::ToJsonValue() const {
  auto value = MakeToken<JObject>();
  value->Set(kTodayTimeMember, todayTime235959_);
  return value;
}

void GameModule::ReadLevels(const JsonLiteDB& db) {
  // Starts from nothing, so a missing table leaves maxLevel_ at 0. LoadLevel then refuses every
  // level and OnGameWin unlocks none.
  levelDatas_.clear();
  maxLevel_ = 0;
  const auto* table = db["Level"];
  if (!table) {
    Engine::Log::Error("[GameModule] The config tables hold no table \"Level\"");
    return;
  }
  auto reader = table->GetReader();
  while (reader.Read()) {
    auto level = LevelData::Read(reader);
    if (!level) continue;
    // Copied before the row is moved into the map, because the id is still needed afterwards.
    const int id = level->ID;
    if (!levelDatas_.emplace(id, std::move(*level)).second) {
      Engine::Log::Error("[GameModule] Level {} appears twice in \"Level\"; the first row is kept", id);
      continue;
    }
    maxLevel_ = std::max(maxLevel_, id);
  }
}

// --- Levels ---

const LevelData* GameModule::FindLevel(int level) const {
  // The pointer leads into levelDatas_ and is valid only until ReadLevels clears it.
  const auto found = levelDatas_.find(level);
  return found == levelDatas_.end() ? nullptr : &found->second;
}

bool GameModule::LoadLevel(int level) {
  // nowLevel_ changes only after every check has passed, so a refused load leaves the current
  // level as it was.
  if (level > UnlockedLevel()) return false;
  // The game manager looks the level up in the table; a level the table lacks (a gap in the ids,
  // or one past the last) would leave it with nothing to spawn.
  if (!FindLevel(level)) {
    Engine::Log::Error("[GameModule] Level {} is not in the table \"Level\"", level);
    return false;
  }
  // Without a loadLevel callback the load counts as accepted.
  if (links_.loadLevel && !links_.loadLevel(level)) {
    Engine::Log::Error("[GameModule] The game manager refused level {}; level {} stays the current one",
                       level, nowLevel_);
    return false;
  }
  nowLevel_ = level;
  return true;
}

bool GameModule::LoadNextLevel() {
  // The next level must be unlocked already, which OnGameWin does for the highest one. On a
  // refusal neither the event nor the start statistic goes out.
  if (!LoadLevel(SaturatingAdd(nowLevel_, 1))) return false;
  GameNext().Trigger({});
  SendStat("Level_Start", {{"level", nowLevel_}});
  return true;
}

void GameModule::OnGameWin() {
  const int unlocked = UnlockedLevel();
  // Only a win on the highest unlocked level opens another. Replaying level 3 with 7 unlocked
  // changes nothing, and neither does winning the last level of the table.
  if (nowLevel_ == unlocked && unlocked < maxLevel_) SetUnlockedLevel(unlocked + 1);
  const int level = links_.currentLevel ? links_.currentLevel() : nowLevel_;
  // Stored before the win dialog opens, so GetLevelStar already includes this result by then.
  SaveLevelStar(level);
  if (links_.openWinDialog) links_.openWinDialog();
  // Read before the reset below, which would otherwise lose the time to be reported.
  const float time = links_.boardUseTime ? links_.boardUseTime() : 0.0f;
  SendStat("Level_Success", {{"level", level}, {"time", time}});
  if (links_.resetBoardUseTime) links_.resetBoardUseTime();
}

void GameModule::OnGameLose() {
  // A loss takes two calls. The first offers a revival and returns without a statistic, leaving
  // the board time running on; the second opens the lose dialog, reports the failure and clears
  // the flag for the next board.
  if (!isShowProFailed_) {
    if (links_.openRevivalDialog) links_.openRevivalDialog();
    isShowProFailed_ = true;
    return;
  }
  if (links_.openLoseDialog) links_.openLoseDialog();
  isShowProFailed_ = false;
  const int level = links_.currentLevel ? links_.currentLevel() : nowLevel_;
  const float time = links_.boardUseTime ? links_.boardUseTime() : 0.0f;
  SendStat("Level_Failed", {{"level", level}, {"time", time}});
  if (links_.resetBoardUseTime) links_.resetBoardUseTime();
}

// --- Stars ---

void GameModule::SaveStarForNow(int star) {
  // Held in memory until OnGameWin stores it under the level that was won.
  levelStar_ = ClampStar(star, "SaveStarForNow");
}

int GameModule::GetLevelStar(int level) const {
  // Clamped on reading too, so a stored value outside 0..3 never reaches a caller.
  return std::clamp(PlayerPrefsAES::GetInt(LevelStarKey(level), 0), 0, kMaxStar);
}

void GameModule::SaveLevelStar(int level, int star) {
  star = ClampStar(star, "SaveLevelStar");
  // Keeps the best result: 2 stars after a stored 3 write nothing.
  if (star > GetLevelStar(level)) PlayerPrefsAES::SetInt(LevelStarKey(level), star);
}

void GameModule::SaveLevelStar(int level) {
  SaveLevelStar(level, levelStar_);
}

// --- Piggy bank ---

void GameModule::AddBankMoney() {
  addBankRandomBlockNum_ = SaturatingAdd(addBankRandomBlockNum_, 1);
  Engine::Random& random = Engine::Random::Global();
  // Drawn anew at every call, so the number of calls between two deposits varies. The deposit
  // varies around AddBankMoneyPerGet in the same way.
  const int threshold = AddBankRandomBlock + random.Range(-1, 2);
  if (addBankRandomBlockNum_ >= threshold) {
    const int deposit = AddBankMoneyPerGet + random.Range(-10, 10);
    addBankRandomBlockNum_ = 0;
    // The setter caps the bank, so the board never shows more than it can hold.
    SetAddBankMoneyNum(SaturatingAdd(AddBankMoneyNum(), deposit));
    if (links_.playBankCoinFlight) links_.playBankCoinFlight(0.0f, -6.0f, 0.0f);
  }
  if (links_.refreshBankText) links_.refreshBankText();
}

bool GameModule::WatchAdsOneTime() {
  // A negative stored count is taken as 0. The call that completes a round returns true and starts
  // the count again: with a round of 3 the answers would be false, false, true.
  const int times = SaturatingAdd(std::max(WatchAdsTimes(), 0), 1);
  if (times >= WatchAdsRound) {
    SetWatchAdsTimes(0);
    return true;
  }
  SetWatchAdsTimes(times);
  return false;
}

// --- Plays and adverts ---

void GameModule::OnReSetGame(const std::string& pageName) {
  AddPlayNum(1);
  if (links_.levelPassInter) links_.levelPassInter(playNum_, pageName);
}

void GameModule::AddPlayNum(int num) {
  playNum_ = SaturatingAdd(playNum_, num);
}

bool GameModule::IsNewPlayer() {
  // Once false is stored the answer stays false, whatever the limits say later.
  if (!PlayerPrefsAES::GetBool(kIsNewPlayerKey, true)) return false;
  const Client* client = Client::Ins();
  const bool hasClient = links_.hasClient ? links_.hasClient() : client != nullptr;
  // Without a client there are no limits to judge by, so the answer is true and nothing is stored.
  if (!hasClient) return true;
  // A callback takes precedence over the client's configuration. With neither, the limit is 0, and
  // since playNum_ < 0 fails for an ordinary count, the new-player state ends at once.
  const int safeLevel = links_.isSafeLevel ? links_.isSafeLevel()
                        : client           ? client->Config().is_safe_level
                                           : 0;
  const std::int64_t safeTime = links_.isSafeTime ? links_.isSafeTime()
                                : client          ? client->Config().is_safe_time
                                                  : 0;
  // Both limits must still hold. With a safe level of 3 and a safe time of 600, 2 plays after 599
  // s keep the state; a third play or the 600th second ends it for good.
  if (playNum_ < safeLevel && SUtility::Stamp_NowDateTime() - runAppTime_ < safeTime) return true;
  PlayerPrefsAES::SetBool(kIsNewPlayerKey, false);
  return false;
}

// --- Day change ---

bool GameModule::IsTomorrow() {
  // Compares today's midnight with the stored end of day. With 9 March 23:59:59 stored, 10 March
  // 00:00:00 is one second past it and counts as a change; a clock set back does not.
  if (SUtility::Stamp_Today_00_00_00() < todayTime235959_) return false;
  // Moved on before any listener runs, so a nested call returns false and does not trigger again.
  // Several days away count as one change, and playedDate_ grows by 1.
  todayTime235959_ = SUtility::Stamp_Today_23_59_59();
  // The module's own part of the day change runs first, as the first of the day's listeners
  // would: it must not depend on the event bus, which exists only inside a client.
  OnTomorrow();
  EventOnTomorrow().Trigger({});
  // Saved after the listeners, so that what they changed is part of the same save.
  Save();
  return true;
}

void GameModule::OnTomorrow() {
  SetIsFirstPraise(false);
  playedDate_ = SaturatingAdd(playedDate_, 1);
}

void GameModule::SaveForLeaving() {
  // Must come before the assignment below, which would overwrite the stored end of day and hide a
  // change that has not been noticed yet.
  IsTomorrow();
  // Also brings the stored value back to today if the clock was set back.
  todayTime235959_ = SUtility::Stamp_Today_23_59_59();
  Save();
}

void GameModule::OnApplicationQuit() {
  SaveForLeaving();
}

// --- Props and the native side ---

bool GameModule::RevertOpt() {
  // An unset callback gives false, as if the action had been refused; AutoDis and RePos behave
  // alike.
  return links_.revertOpt && links_.revertOpt();
}
bool GameModule::AutoDis() {
  return links_.autoDis && links_.autoDis();
}
bool GameModule::RePos() {
  return links_.rePos && links_.rePos();
}

void GameModule::Vibration(int duration, int amplitude) {
  // Vibration is on until the player's preference says otherwise.
  if (PlayerPrefsAES::GetBool(kSettingVibrationKey, true) && links_.vibrate)
    links_.vibrate(duration, amplitude);
}

std::string GameModule::ChangeWallpaper(const WallPaperInfo& info) {
  // Only looks up the texture name and changes no state; an entry without data gives an empty
  // string.
  return info.Data != nullptr ? info.Data->BigTexture : std::string();
}

void GameModule::RegisterWallPaper(const std::string& spriteName) {
  // Each name is kept once, in the order of its first registration.
  if (std::find(wallPapertoChange_.begin(), wallPapertoChange_.end(), spriteName) == wallPapertoChange_.end())
    wallPapertoChange_.push_back(spriteName);
}

void GameModule::BackToHome() {
  if (links_.backToHome) links_.backToHome();
}

// --- Preferences ---

int GameModule::UnlockedLevel() const {
  // The lower bound is applied on reading as well as on writing, so a stored 0 or negative level
  // still leaves level 1 open.
  return std::max(PlayerPrefsAES::GetInt(kUnlockedLevelKey, 1), 1);
}

void GameModule::SetUnlockedLevel(int level) {
  if (level < 1) {
    Engine::Log::Warning("[GameModule] Unlocked level {} is below 1; 1 is stored", level);
    level = 1;
  }
  PlayerPrefsAES::SetInt(kUnlockedLevelKey, level);
}

int GameModule::AddBankMoneyNum() const {
  return std::clamp(PlayerPrefsAES::GetInt(kBankMoneyKey, 0), 0, AddBankMoneyLimit);
}

void GameModule::SetAddBankMoneyNum(int coins) {
  PlayerPrefsAES::SetInt(kBankMoneyKey, std::clamp(coins, 0, AddBankMoneyLimit));
  // Runs after the store, so a callback that reads AddBankMoneyNum gets the new, capped amount.
  if (links_.refreshBankText) links_.refreshBankText();
}

int GameModule::WatchAdsTimes() const {
  return PlayerPrefsAES::GetInt(kWatchAdsTimesKey, 0);
}
void GameModule::SetWatchAdsTimes(int times) {
  PlayerPrefsAES::SetInt(kWatchAdsTimesKey, times);
}

bool GameModule::IsFirstPraise() const {
  return PlayerPrefsAES::GetBool(kIsFirstPraiseKey, true);
}
void GameModule::SetIsFirstPraise(bool value) {
  PlayerPrefsAES::SetBool(kIsFirstPraiseKey, value);
}

bool GameModule::IsAlreadyPraise() const {
  return PlayerPrefsAES::GetBool(kIsAlreadyPraiseKey, false);
}
void GameModule::SetIsAlreadyPraise(bool value) {
  PlayerPrefsAES::SetBool(kIsAlreadyPraiseKey, value);
}

std::string GameModule::FirstOpenGameTime() const {
  return PlayerPrefsAES::GetString(kFirstOpenGameTimeKey, kNeverOpened);
}

void GameModule::SetFirstOpenGameTime(const std::string& date) {
  // The first date wins. The statistic below is therefore sent only when a date is stored for the
  // first time.
  if (FirstOpenGameTime() != kNeverOpened) return;
  PlayerPrefsAES::SetString(kFirstOpenGameTimeKey, date);
  SendStat("UserProperty", {{"FirstOpen_Date", date}});
}

// --- Helpers ---

void GameModule::SendStat(std::string_view eventId, const StatParams& params) const {
  if (links_.sendStat) links_.sendStat(eventId, params);
}

void GameModule::Save() const {
  // The callback replaces the client's own save and does not run in addition to it. With neither,
  // nothing is written.
  if (links_.saveData) {
    links_.saveData();
  } else if (Client* client = Client::Ins()) {
    client->Save();  // writes only once the client is initialised
  }
}

}  // namespace GameClient
