/*
 * Turns a triggered event into an id and an ordered list of parameters and passes both to a single
 * process-wide sink. Both Trigger overloads end in Send, which calls the sink directly, or leaves
 * a debug line while none is set. Pairs go through Param first, where keys become text and values
 * keep their type. The reward-button table supplies ready-made parameters for one click and finish
 * pair of events, and the event constants and their catalogue close the file.
 */
#include "client/stat_event.h"

#include <fmt/format.h>

#include <array>
#include <type_traits>

#include "engine/log.h"

namespace GameClient {
namespace {

// The sink lives inside the function so that it is constructed on first use, even if that use
// comes from another file's static initialiser. The reference lets SetSink replace the same object
// that Send reads.
StatEvent::Sink& CurrentSink() {
  static StatEvent::Sink sink;
  return sink;
}

// Runs the sink on the caller's thread before returning. The sink gets a pointer to the caller's
// map, valid only during the call, so a sink that wants the parameters later has to copy them.
void Send(const std::string& id, const StatMap* params) {
  const StatEvent::Sink& sink = CurrentSink();
  // Calling an empty std::function throws std::bad_function_call, so the check has to come before
  // the call.
  if (!sink) {
    Engine::Log::Debug("[StatEvent] " + id + ": no statistics module yet");
    return;
  }
  sink(id, params);
}

// The rewarded-video buttons: which key names the scene, its value on the click and on the
// finish (they differ only for the wheel), by the dialog that shows the button.
struct RewardButton {
  // The views point at string literals, which live as long as the program, so the table owns no
  // text.
  std::string_view local;
  std::string_view key;
  std::string_view click;
  std::string_view finish;
};

// The key is "scene" in some rows and "scenes" in others, so it belongs to the row and cannot be a
// shared constant. The array size is written out and has to grow with the rows, or the table does
// not compile.
constexpr std::array<RewardButton, 9> kRewardButtons = {{
    {"GameFailedProDialog", "scene", "WatchAds", "WatchAds"},
    {"GameWinDialog", "scenes", "addCoin", "addCoin"},
    {"LuckTurnDialog", "scenes", "LuckTurn", "addDiamond"},
    {"BuyPronDialog", "scene", "GetPron", "GetPron"},
    {"CoinDialog", "scenes", "addCoin", "addCoin"},
    {"DailySignDialog", "scene", "DoubleSign", "DoubleSign"},
    {"PauseDialog", "scenes", "addCoin", "addCoin"},
    {"PiggyBankDialog", "scenes", "GetCoin", "GetCoin"},
    {"SettingDialog", "scenes", "addCoin", "addCoin"},
}};

}  // namespace

std::string StatValueText(const StatValue& value) {
  return std::visit(
      [](const auto& item) -> std::string {
        using T = std::decay_t<decltype(item)>;
        // Resolved at compile time for each type the variant can hold. A new alternative in
        // StatValue falls through to the number format unless it gets a branch of its own.
        if constexpr (std::is_same_v<T, std::string>) {
          return item;
        } else if constexpr (std::is_same_v<T, bool>) {
          // Needs its own branch because fmt writes a bool in lower case, "true" or "false".
          return item ? "True" : "False";
        } else {
          // fmt gives the shortest text that reads back as the same number: 2.5f becomes "2.5" and
          // 1.0f becomes "1". std::to_string would give "2.500000".
          return fmt::format("{}", item);
        }
      },
      value);
}

// The map is a local that outlives the call to Send, which is as long as the sink may use it.
void StatEvent::Trigger(const std::vector<StatValue>& pairs) const {
  const StatMap params = Param(pairs);
  Send(id_, &params);
}

// Passes the caller's map on without a copy. Its keys are already text, so Param and its check for
// an odd count are not involved.
void StatEvent::Trigger(const StatMap& params) const {
  Send(id_, &params);
}

// An odd count is logged but does not stop the event; the complete pairs are still sent. A key
// given twice stays in the list twice, because the map is a vector that does not look for
// duplicates.
StatMap StatEvent::Param(const std::vector<StatValue>& pairs) {
  if (pairs.size() % 2 != 0) Engine::Log::Error("Param should be pair!");
  StatMap params;
  params.reserve(pairs.size() / 2);
  // For {"level", 3, "time"} the loop runs once, at i = 0, and stops at i = 2 because 3 < 3 is
  // false. Writing the bound as i + 1 also keeps an empty list out, where size() - 1 would wrap to
  // a huge number.
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
    params.emplace_back(StatValueText(pairs[i]), pairs[i + 1]);
  return params;
}

// Replaces the previous sink, so there is one at a time. An empty sink brings back the debug line.
// Whatever a sink captures by reference must outlive it or be released by setting another sink
// first.
void StatEvent::SetSink(Sink sink) {
  CurrentSink() = std::move(sink);
}

// Looks for an exact match of the dialog name. For "LuckTurnDialog" the click gives "scenes":
// "LuckTurn" and the finish gives "scenes": "addDiamond", each followed by "local":
// "LuckTurnDialog".
StatMap StatEvent::AdRewardAnyParams(std::string_view dialog, bool finish) {
  for (const RewardButton& button : kRewardButtons) {
    if (button.local != dialog) continue;
    // The texts are copied into strings because the map owns its values.
    return {{std::string(button.key), std::string(finish ? button.finish : button.click)},
            {"local", std::string(button.local)}};
  }
  Engine::Log::Warning("[StatEvent] no rewarded-video button in {}: only its name is sent", dialog);
  return {{"local", std::string(dialog)}};
}

// The quoted id is what the sink receives, so changing it changes the event that is reported,
// while the constant's name matters only to the code. These objects are built during static
// initialisation, in no fixed order relative to other files, so another file's static initialiser
// must not rely on them.
const StatEvent StatEvent::LevelStart("Level_Start");
const StatEvent StatEvent::LevelSuccess("Level_Success");
const StatEvent StatEvent::LevelFailed("Level_Failed");
const StatEvent StatEvent::UseBackRune("Use_Back_Rune");
const StatEvent StatEvent::UseSeekRune("Use_Seek_Rune");
const StatEvent StatEvent::UseTransformRune("Use_Transform_Rune");
const StatEvent StatEvent::AdRewardAnyClick("Ad_Reward_Any_Click");
const StatEvent StatEvent::AdRewardAnyFinish("Ad_Reward_Any_Finish");
const StatEvent StatEvent::AdRewardDoubleSignClick("Ad_Reward_DoubleSign_Click");
const StatEvent StatEvent::AdRewardDoubleSignFinish("Ad_Reward_DoubleSign_Finish");
const StatEvent StatEvent::AdRewardLuckyTurnClick("Ad_Reward_LuckyTurn_Click");
const StatEvent StatEvent::AdRewardLuckyTurnFinish("Ad_Reward_LuckyTurn_Finish");
const StatEvent StatEvent::AdRewardGetCoinClick("Ad_Reward_GetCoin_Click");
const StatEvent StatEvent::AdRewardGetCoinFinish("Ad_Reward_GetCoin_Finish");
const StatEvent StatEvent::AdRewardRevivalClick("Ad_Reward_Revival_Click");
const StatEvent StatEvent::AdRewardRevivalFinish("Ad_Reward_Revival_Finish");
const StatEvent StatEvent::AdRewardTrySkinClick("Ad_Reward_TrySkin_Click");
const StatEvent StatEvent::AdRewardTrySkinFinish("Ad_Reward_TrySkin_Finish");
const StatEvent StatEvent::AdRewardGetRuneClick("Ad_Reward_GetRune_Click");
const StatEvent StatEvent::AdRewardGetRuneFinish("Ad_Reward_GetRune_Finish");
const StatEvent StatEvent::AdRewardPiggyBankClick("Ad_Reward_PiggyBank_Click");
const StatEvent StatEvent::AdRewardPiggyBankFinish("Ad_Reward_PiggyBank_Finish");
const StatEvent StatEvent::AdIsPlay("Ad_Is_Play");
const StatEvent StatEvent::AdIsLevelPlay("Ad_Is_Level_Play");
const StatEvent StatEvent::AdIsResumePlay("Ad_Is_Resume_Play");
const StatEvent StatEvent::RateGameGood("Rate_Game_Good");
const StatEvent StatEvent::RateGameBad("Rate_Game_Bad");
const StatEvent StatEvent::Newuserfps("new_user_fps");
const StatEvent StatEvent::VIPWeekBuyFinish("VIP_Week_Buy_Finish");
const StatEvent StatEvent::VIPMonthBuyFinish("VIP_Month_Buy_Finish");
const StatEvent StatEvent::GiftPackBuyFinish("Gift_Pack_Buy_Finish");
const StatEvent StatEvent::UserProperty("UserProperty");

// Kept by hand: a new event needs its declaration, its definition and an entry here. The pointers
// refer to static objects and are not owned by the list, which is built once, on the first call.
const std::vector<const StatEvent*>& StatEvent::Catalogue() {
  static const std::vector<const StatEvent*> all = {&LevelStart,
                                                    &LevelSuccess,
                                                    &LevelFailed,
                                                    &UseBackRune,
                                                    &UseSeekRune,
                                                    &UseTransformRune,
                                                    &AdRewardAnyClick,
                                                    &AdRewardAnyFinish,
                                                    &AdRewardDoubleSignClick,
                                                    &AdRewardDoubleSignFinish,
                                                    &AdRewardLuckyTurnClick,
                                                    &AdRewardLuckyTurnFinish,
                                                    &AdRewardGetCoinClick,
                                                    &AdRewardGetCoinFinish,
                                                    &AdRewardRevivalClick,
                                                    &AdRewardRevivalFinish,
                                                    &AdRewardTrySkinClick,
                                                    &AdRewardTrySkinFinish,
                                                    &AdRewardGetRuneClick,
                                                    &AdRewardGetRuneFinish,
                                                    &AdRewardPiggyBankClick,
                                                    &AdRewardPiggyBankFinish,
                                                    &AdIsPlay,
                                                    &AdIsLevelPlay,
                                                    &AdIsResumePlay,
                                                    &RateGameGood,
                                                    &RateGameBad,
                                                    &Newuserfps,
                                                    &VIPWeekBuyFinish,
                                                    &VIPMonthBuyFinish,
                                                    &GiftPackBuyFinish,
                                                    &UserProperty};
  return all;
}

}  // namespace GameClient
