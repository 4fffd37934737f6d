#pragma once
// StatEvent: the catalogue of the game's statistics events. Each is a fixed instance holding the
// id the native side receives; a caller triggers one with alternating keys and values, and the
// statistics module (in the services layer, which sets the sink) hands the id and the map on.
// Until a sink is set a trigger only leaves a debug line, so modules and tests run alone.
//
//   StatEvent::LevelStart.Trigger({"level", 3});
//   StatEvent::AdRewardAnyClick.Trigger(StatEvent::AdRewardAnyParams("GameWinDialog", false));

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace GameClient {

// One parameter value as the game passes it; the statistics module keeps texts and numbers and
// turns anything else (a bool) into its text.
using StatValue = std::variant<std::string, bool, int, std::int64_t, float, double>;
// Keys in the order they were given.
using StatMap = std::vector<std::pair<std::string, StatValue>>;

// The text of a value: texts as they are, "True"/"False", numbers in their shortest form ("2.5").
std::string StatValueText(const StatValue& value);

class StatEvent {
 public:
  // Receives every triggered event; params is null only for an event sent without a map.
  using Sink = std::function<void(const std::string& id, const StatMap* params)>;

  explicit StatEvent(std::string id) : id_(std::move(id)) {}

  const std::string& Id() const { return id_; }

  // Alternating keys and values (see Param).
  void Trigger(const std::vector<StatValue>& pairs) const;
  void Trigger(const StatMap& params) const;

  // The map of alternating keys and values: key = the text of the even item, value = the odd
  // item unchanged. An odd count logs the error "Param should be pair!" and drops the last item.
  static StatMap Param(const std::vector<StatValue>& pairs);

  // Where triggered events go; an empty sink drops them. Set by the app once the client exists.
  static void SetSink(Sink sink);

  // The parameters of the rewarded-video pair (AdRewardAnyClick, AdRewardAnyFinish) for the
  // button of the named dialog ("GameWinDialog" ...): its "scene" or "scenes" value and "local".
  // An unknown dialog gives only {"local": dialog}, logged.
  static StatMap AdRewardAnyParams(std::string_view dialog, bool finish);

  // --- The catalogue (parameters as the game sends them) ---
  static const StatEvent LevelStart;        // "level": int
  static const StatEvent LevelSuccess;      // "level": int, "time": float seconds
  static const StatEvent LevelFailed;       // "level": int, "time": float seconds
  static const StatEvent UseBackRune;       // "level=": int, "have=": int
  static const StatEvent UseSeekRune;       // "level=": int, "have=": int
  static const StatEvent UseTransformRune;  // "level=": int, "have=": int
  static const StatEvent AdRewardAnyClick;  // AdRewardAnyParams
  static const StatEvent AdRewardAnyFinish;
  static const StatEvent AdRewardDoubleSignClick;  // "AdRewardDoubleSignClick": 1
  static const StatEvent AdRewardDoubleSignFinish;
  static const StatEvent AdRewardLuckyTurnClick;  // "AdRewardLuckyTurnClick": 1
  static const StatEvent AdRewardLuckyTurnFinish;
  static const StatEvent AdRewardGetCoinClick;  // "local": the dialog's name
  static const StatEvent AdRewardGetCoinFinish;
  static const StatEvent AdRewardRevivalClick;  // "local": "GameFailedProDialog"
  static const StatEvent AdRewardRevivalFinish;
  static const StatEvent AdRewardTrySkinClick;
  static const StatEvent AdRewardTrySkinFinish;
  static const StatEvent AdRewardGetRuneClick;  // "Runename": the item type's name
  static const StatEvent AdRewardGetRuneFinish;
  static const StatEvent AdRewardPiggyBankClick;  // "Ad_Reward_PiggyBank_Click": 1
  static const StatEvent AdRewardPiggyBankFinish;
  static const StatEvent AdIsPlay;        // the page name, or "OnApplicationPause": 1
  static const StatEvent AdIsLevelPlay;   // "Ad_Is_Level_Play": 1
  static const StatEvent AdIsResumePlay;  // "AdIsResumePlay": 1
  static const StatEvent RateGameGood;    // "RateGameGood": 1
  static const StatEvent RateGameBad;     // "RateGameBad": 1
  static const StatEvent Newuserfps;      // "Newuserfps": float mean frame rate
  static const StatEvent VIPWeekBuyFinish;
  static const StatEvent VIPMonthBuyFinish;
  static const StatEvent GiftPackBuyFinish;
  // "FirstOpen_Date": "yyyy-MM-dd", "PlayDays": int, "FirstOpen_FPS": float.
  static const StatEvent UserProperty;

  // Every event of the catalogue, in the order above.
  static const std::vector<const StatEvent*>& Catalogue();

 private:
  std::string id_;
};

}  // namespace GameClient
