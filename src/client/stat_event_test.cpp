/*
 * Checks how events are put together and where they go: pairing and text conversion, the
 * catalogue's ids, the reward-button parameters and delivery to the sink. Most tests call static
 * functions on a table of cases and need no set-up. The last one changes the process-wide sink, so
 * it has to put back the empty one before it ends.
 */
#include "client/stat_event.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/log.h"

namespace GameClient {
namespace {

// Odd counts keep their complete pairs and raise the complaint, while an empty list is valid and
// silent. In the row with keys that are no text, 7 becomes "7" and true becomes "True", but the
// value 1.5 stays a double.
TEST(StatEventTest, ParamPairsKeysWithValuesThatKeepTheirKind) {
  const struct {
    const char* name;
    std::vector<StatValue> pairs;
    StatMap map;
    bool complains;
  } cases[] = {
      {"two pairs", {"level", 3, "time", 2.5f}, {{"level", 3}, {"time", 2.5f}}, false},
      {"three items", {"level", 3, "time"}, {{"level", 3}}, true},
      {"one item", {"level"}, {}, true},
      {"nothing", {}, {}, false},
      {"keys that are no text", {7, "seven", true, 1.5}, {{"7", std::string("seven")}, {"True", 1.5}}, false},
      {"a text value", {"local", "GameWinDialog"}, {{"local", std::string("GameWinDialog")}}, false},
  };
  for (const auto& each : cases) {
    // A new capture for each case keeps the complaint of one row from being seen by the next.
    Engine::LogCapture log;
    // Comparing variants compares the held type as well as the value, so an int 3 turned into 3.0f
    // or "3" would fail.
    EXPECT_EQ(StatEvent::Param(each.pairs), each.map) << each.name;
    EXPECT_EQ(log.Contains("Param should be pair!"), each.complains) << each.name;
  }
}

// Covers the types where a default conversion would differ: a bool is capitalised, and 1.0f has
// neither a decimal point nor trailing zeros.
TEST(StatEventTest, ValuesReadAsTextTheWayTheNativeSideShowsThem) {
  const struct {
    StatValue value;
    const char* text;
  } cases[] = {{true, "True"}, {false, "False"}, {12, "12"},     {std::int64_t{-5}, "-5"},
               {2.5f, "2.5"},  {1.0f, "1"},      {0.25, "0.25"}, {std::string("x y"), "x y"}};
  for (const auto& each : cases)
    EXPECT_EQ(StatValueText(each.value), each.text);
}

TEST(StatEventTest, TheCatalogueHoldsEachIdOnce) {
  std::set<std::string> ids;
  // insert reports false for an id already in the set, so the failure message names the repeated
  // one.
  for (const StatEvent* event : StatEvent::Catalogue())
    EXPECT_TRUE(ids.insert(event->Id()).second) << event->Id();
  // Has to be raised along with the catalogue when an event is added; it also catches an event
  // that was dropped from the list.
  EXPECT_EQ(ids.size(), 32u);
  for (const char* id :
       {"Level_Start", "Level_Success", "Level_Failed", "Use_Back_Rune", "Ad_Reward_Any_Click",
        "Ad_Reward_PiggyBank_Finish", "Ad_Is_Level_Play", "new_user_fps", "UserProperty"})
    EXPECT_TRUE(ids.contains(id)) << id;
}

// LuckTurnDialog is tried as click and as finish because it is the one button whose two values
// differ. The unknown dialog must still give its own name under "local".
TEST(StatEventTest, RewardedVideoButtonsNameTheirSceneAndDialog) {
  const struct {
    const char* dialog;
    bool finish;
    StatMap params;
  } cases[] = {
      {"GameFailedProDialog",
       false,
       {{"scene", std::string("WatchAds")}, {"local", std::string("GameFailedProDialog")}}},
      {"GameWinDialog", true, {{"scenes", std::string("addCoin")}, {"local", std::string("GameWinDialog")}}},
      {"LuckTurnDialog",
       false,
       {{"scenes", std::string("LuckTurn")}, {"local", std::string("LuckTurnDialog")}}},
      {"LuckTurnDialog",
       true,
       {{"scenes", std::string("addDiamond")}, {"local", std::string("LuckTurnDialog")}}},
      {"BuyPronDialog", true, {{"scene", std::string("GetPron")}, {"local", std::string("BuyPronDialog")}}},
      {"CoinDialog", false, {{"scenes", std::string("addCoin")}, {"local", std::string("CoinDialog")}}},
      {"DailySignDialog",
       false,
       {{"scene", std::string("DoubleSign")}, {"local", std::string("DailySignDialog")}}},
      {"PauseDialog", true, {{"scenes", std::string("addCoin")}, {"local", std::string("PauseDialog")}}},
      {"PiggyBankDialog",
       false,
       {{"scenes", std::string("GetCoin")}, {"local", std::string("PiggyBankDialog")}}},
      {"SettingDialog", true, {{"scenes", std::string("addCoin")}, {"local", std::string("SettingDialog")}}},
      {"NoSuchDialog", false, {{"local", std::string("NoSuchDialog")}}},
  };
  for (const auto& each : cases)
    EXPECT_EQ(StatEvent::AdRewardAnyParams(each.dialog, each.finish), each.params)
        << each.dialog << (each.finish ? " finish" : " click");
}

// Relies on no sink being set when it starts. Of the three LevelStart triggers only the one with
// level 2 may arrive, since the first comes before the sink is set and the last after it is
// removed.
TEST(StatEventTest, TriggersGoToTheSinkOnceOneIsSet) {
  std::vector<std::pair<std::string, StatMap>> sent;
  StatEvent::LevelStart.Trigger({"level", 1});  // no sink yet: dropped
  StatEvent::SetSink([&sent](const std::string& id, const StatMap* params) {
    // Copies the map, because the pointer is good only during the call.
    sent.emplace_back(id, params != nullptr ? *params : StatMap{});
  });
  StatEvent::LevelStart.Trigger({"level", 2});
  // Naming StatMap selects the overload that takes a finished map, so both ways of triggering are
  // covered.
  StatEvent::AdIsPlay.Trigger(StatMap{{"NextLevel", 1}});
  // Also needed as clean-up: the sink holds a reference to the local list, which is gone once the
  // test returns.
  StatEvent::SetSink({});
  StatEvent::LevelStart.Trigger({"level", 3});
  EXPECT_EQ(sent, (std::vector<std::pair<std::string, StatMap>>{{"Level_Start", {{"level", 2}}},
                                                                {"Ad_Is_Play", {{"NextLevel", 1}}}}));
}

}  // namespace
}  // namespace GameClient
