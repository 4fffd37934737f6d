/*
 * Drives the desktop side as the game does, by method name through Call, and compares the answers,
 * events, records and log lines that result. The fixture writes a JSON script to a temporary file,
 * points the side at it and sets callbacks that keep everything they receive in order. Most tests
 * then follow one path: write a script, clear what was kept, call, compare. Answers arrive inside
 * the call itself, so nothing has to be waited for except a video with scripted seconds, which
 * needs a runtime to be stepped.
 */
#include "platform/desktop/desktop_native_side.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/runtime.h"

namespace Platform::Desktop {
namespace {

// The game's end of the callback interface, keeping what arrived.
class RecordedCallbacks final : public NativeCallbacks {
 public:
  // Repeats are kept as separate entries, which lets a test see an answer that came twice.
  void onCallback(int id, const std::string& content) override { answers.emplace_back(id, content); }
  void onEvent(const std::string& evt, const std::string& content) override {
    events.emplace_back(evt, content);
  }

  std::vector<std::pair<int, std::string>> answers;
  std::vector<std::pair<std::string, std::string>> events;
};

// A desktop side reading a script the test writes, with a fake browser.
class DesktopNativeSideTest : public testing::Test {
 protected:
  DesktopNativeSideTest() {
    // Stands in for the real launcher, so no browser starts; returning true reports a successful
    // launch.
    side_.SetProgramLauncher([this](const std::vector<std::string>& argv) {
      launched_.push_back(argv);
      return true;
    });
    // Comes before the first Call, because Call reads the script and would otherwise take it from
    // the default path.
    Script("{}");
    side_.Call("setCallback", {callbacks_});
  }
  ~DesktopNativeSideTest() override { std::filesystem::remove(scriptFile_); }

  void Script(const std::string& json) {
    // The stream is a temporary that closes at the end of this statement, so the text is written
    // out before the next line reads it. SetScriptPath reads it every time, which matters here:
    // two scripts written in quick succession may have the same file time.
    std::ofstream(scriptFile_) << json;
    side_.SetScriptPath(scriptFile_);
  }

  // The process id in the name keeps test processes that run at the same time from overwriting
  // each other's script.
  std::filesystem::path scriptFile_ =
      std::filesystem::temp_directory_path() / ("native_script_" + std::to_string(::getpid()) + ".json");
  DesktopNativeSide side_;
  std::shared_ptr<RecordedCallbacks> callbacks_ = std::make_shared<RecordedCallbacks>();
  std::vector<std::vector<std::string>> launched_;
};

TEST_F(DesktopNativeSideTest, NamesItsMethodsByFunctionId) {
  // The cases take in both ends of the table and the gap: 43 is the last name, 44 and -1 lie
  // outside, 7 and 9 are the edges of the unnamed ids.
  const std::vector<std::pair<int, std::string>> cases = {{0, "ins"},
                                                          {1, "setCallback"},
                                                          {2, "reportEvent"},
                                                          {5, "getDeviceID"},
                                                          {6, "getDeviceInfo"},
                                                          {7, ""},
                                                          {9, ""},
                                                          {10, "init"},
                                                          {17, "openWebView"},
                                                          {22, "showVideoAds"},
                                                          {34, "vibrator"},
                                                          {36, "localNotification"},
                                                          {40, "checkSubscription"},
                                                          {43, "cameraScan"},
                                                          {44, ""},
                                                          {-1, ""}};
  for (const auto& [id, name] : cases)
    EXPECT_EQ(side_.getFunc(id), name) << id;
  // Every named id is a method this side runs; those with arguments refuse an empty list, but
  // not as an unknown method.
  for (int id = 0; id <= 43; ++id) {
    const std::string name = side_.getFunc(id);
    if (name.empty() || name == "setCallback") continue;
    try {
      // This runs "quit" as well, which has no effect as the test makes no runtime.
      side_.Call(name, {});
    } catch (const std::invalid_argument& error) {
      // A missing argument and an unknown method throw the same type, so only the message tells
      // them apart.
      EXPECT_EQ(std::string(error.what()).find("no method"), std::string::npos) << name;
    }
  }
}

TEST_F(DesktopNativeSideTest, RefusesUnknownMethodsAndWrongArguments) {
  // One case for each way to be refused: a name not in the table, a string where a number belongs,
  // and a list that ends before the callback id.
  EXPECT_THROW(side_.Call("fly", {}), std::invalid_argument);
  EXPECT_THROW(side_.Call("vibrator", {std::string("10"), std::int32_t{1}}), std::invalid_argument);
  EXPECT_THROW(side_.Call("order", {std::string("{}")}), std::invalid_argument);
}

TEST_F(DesktopNativeSideTest, AdvertsEndAsScripted) {
  // One script and the answers it must lead to, in order. The start id is 1 and the finish id 2,
  // so a list without a 1 means the advert never began.
  struct Case {
    std::string script;
    std::vector<std::pair<int, std::string>> answers;
  };
  const std::vector<Case> cases = {
      {R"({"VideoReady": true, "Video": "finished"})",
       {{1, R"({"Status":true})"}, {2, R"({"Status":true})"}}},
      {R"({"VideoReady": true, "Video": "cancelled"})",
       {{1, R"({"Status":true})"}, {2, R"({"Status":false})"}}},
      {R"({"VideoReady": true, "Video": "failed"})", {{2, R"({"Status":false})"}}},
      {R"({"VideoReady": false, "Video": "finished"})", {{2, R"({"Status":false})"}}},
  };
  for (const Case& c : cases) {
    Script(c.script);
    callbacks_->answers.clear();
    // No seconds are scripted, so start and finish have both been answered when this returns.
    side_.Call("showVideoAds", {std::string(""), std::int32_t{1}, std::int32_t{2}});
    EXPECT_EQ(callbacks_->answers, c.answers) << c.script;
  }
  Script(R"({"Inter": "finished"})");
  callbacks_->answers.clear();
  // The start id is -1, so of the two answers of a finished advert only the finish, for id 4, may
  // arrive.
  side_.Call("showInterAds", {std::string(""), std::int32_t{-1}, std::int32_t{4}});
  EXPECT_EQ(callbacks_->answers, (std::vector<std::pair<int, std::string>>{{4, R"({"Status":true})"}}))
      << "no answer goes to the id -1";
}

TEST_F(DesktopNativeSideTest, DuplicateAnswersAnswerEveryCallbackTwice) {
  using Answers = std::vector<std::pair<int, std::string>>;
  // The login call after each video shows that doubling is not special to adverts; with no login
  // scripted it answers "null". In the last case the video is not ready, so the finish id is
  // answered twice and the start id not once.
  const struct {
    const char* script;
    Answers answers;
  } cases[] = {
      {R"({"VideoReady": true, "Video": "finished"})",
       {{1, R"({"Status":true})"}, {2, R"({"Status":true})"}, {5, "null"}}},
      {R"({"VideoReady": true, "Video": "finished", "DuplicateAnswers": true})",
       {{1, R"({"Status":true})"},
        {1, R"({"Status":true})"},
        {2, R"({"Status":true})"},
        {2, R"({"Status":true})"},
        {5, "null"},
        {5, "null"}}},
      {R"({"VideoReady": false, "DuplicateAnswers": true})",
       {{2, R"({"Status":false})"}, {2, R"({"Status":false})"}, {5, "null"}, {5, "null"}}},
  };
  for (const auto& each : cases) {
    Script(each.script);
    callbacks_->answers.clear();
    side_.Call("showVideoAds", {std::string(""), std::int32_t{1}, std::int32_t{2}});
    side_.Call("login", {std::string("{}"), std::int32_t{5}});
    EXPECT_EQ(callbacks_->answers, each.answers) << each.script;
  }
}

TEST_F(DesktopNativeSideTest, VideoSecondsFinishAVideoThatLongAfterItStarted) {
  // Has to exist before the video is shown, because the side looks for the current runtime at that
  // moment and finishes at once without one.
  Engine::Runtime runtime;
  Script(R"({"VideoReady": true, "Video": "finished", "VideoSeconds": 2, "DuplicateAnswers": true})");
  side_.Call("showVideoAds", {std::string(""), std::int32_t{1}, std::int32_t{2}});
  using Answers = std::vector<std::pair<int, std::string>>;
  const Answers started = {{1, R"({"Status":true})"}, {1, R"({"Status":true})"}};
  EXPECT_EQ(callbacks_->answers, started) << "the start answer comes at once";
  // One second of the two has passed, so nothing new may have arrived.
  runtime.Step(1.0f);
  EXPECT_EQ(callbacks_->answers, started);
  // Brings the total to 2.1 seconds, past the scripted 2. The short step after it means the test
  // asks for both answers by 2.2 seconds, without saying which of the two steps delivers them.
  runtime.Step(1.1f);
  runtime.Step(0.1f);
  Answers finished = started;
  // Two equal entries, since the script doubles the waiting answer as well.
  finished.insert(finished.end(), 2, {2, R"({"Status":true})"});
  EXPECT_EQ(callbacks_->answers, finished);

  // An interstitial never waits.
  callbacks_->answers.clear();
  // This script no longer asks for duplicates, so each id is answered once, and the finish comes
  // within the call although 2 seconds are scripted.
  Script(R"({"Inter": "finished", "VideoSeconds": 2})");
  side_.Call("showInterAds", {std::string(""), std::int32_t{3}, std::int32_t{4}});
  EXPECT_EQ(callbacks_->answers, (Answers{{3, R"({"Status":true})"}, {4, R"({"Status":true})"}}));
}

TEST_F(DesktopNativeSideTest, KeepsARecordOfStatisticsAndAdvertCalls) {
  side_.Call("reportEvent",
             {std::string("Level_Success"), NativeMap{{"level", 1.0}, {"time", std::string("2.5")}}});
  // An event with an empty map is recorded like any other.
  side_.Call("reportEvent", {std::string("Ad_Is_Play"), NativeMap{}});
  EXPECT_EQ(side_.ReportedEvents(),
            (std::vector<ReportedEvent>{{"Level_Success", {{"level", 1.0}, {"time", std::string("2.5")}}},
                                        {"Ad_Is_Play", {}}}));

  side_.Call("showBannerAds", {std::string("home")});
  side_.Call("showNativeAds", {std::string(""), std::string("0|0|1|1")});
  side_.Call("showFloatAds", {std::string("f"), std::string("0.5|0|0.5|0.5")});
  side_.Call("showBoxAds", {std::string("b"), std::string("0|0.5|1|0.5")});
  side_.Call("hideBoxAds", {});
  side_.Call("isVideoAdsReady", {std::string("v")});
  side_.Call("hideBannerAds", {});
  // The list mixes shows, hides and the readiness question in the order they were called. Calls
  // without a placement or corners leave those texts empty, and "showNativeAds" has an empty
  // placement because it was passed one.
  EXPECT_EQ(side_.AdvertCalls(), (std::vector<AdvertCall>{{"showBannerAds", "home", ""},
                                                          {"showNativeAds", "", "0|0|1|1"},
                                                          {"showFloatAds", "f", "0.5|0|0.5|0.5"},
                                                          {"showBoxAds", "b", "0|0.5|1|0.5"},
                                                          {"hideBoxAds", "", ""},
                                                          {"isVideoAdsReady", "v", ""},
                                                          {"hideBannerAds", "", ""}}));
  // The banner was shown first and hidden last; the other adverts in between do not touch the
  // flag.
  EXPECT_FALSE(side_.BannerShown());
}

TEST_F(DesktopNativeSideTest, PurchasesSucceedOrFailAsScripted) {
  // The entry for "coins_1" goes before "*", which covers every other product: "gems_9" falls to
  // it, and false there counts as failed.
  Script(R"({"Purchases": {"coins_1": true, "*": false}})");
  side_.Call("order", {std::string(R"({"storeID":"coins_1","count":1})"), std::int32_t{7}});
  side_.Call("order", {std::string(R"({"storeID":"gems_9"})"), std::int32_t{8}});
  ASSERT_EQ(callbacks_->answers.size(), 2u);
  EXPECT_EQ(callbacks_->answers[0].first, 7);
  // Compared as text, so the order of the keys matters too. The number is 1 because each test has
  // a new side whose counter starts at zero.
  EXPECT_EQ(callbacks_->answers[0].second, R"({"Status":true,"storeID":"coins_1","orderId":"desktop-1"})");
  EXPECT_EQ(callbacks_->answers[1], (std::pair<int, std::string>{8, "null"}));
  ASSERT_EQ(callbacks_->events.size(), 1u) << "only the finished payment is told";
  EXPECT_EQ(callbacks_->events[0].first, "IAP.Result");
}

TEST_F(DesktopNativeSideTest, PurchasesAndRestoresAnswerEachScriptedOutcome) {
  // The outcome is kept with its JSON quotes, so it can be pasted into the script as it stands.
  struct Case {
    std::string outcome;
    std::string order;
    std::string restore;
    bool told;
  };
  // The finished order is "desktop-1"; a second finished case in this list would have to expect
  // "desktop-2", since all cases share one side.
  const std::vector<Case> cases = {
      {R"("finished")", R"({"Status":true,"storeID":"coins_1","orderId":"desktop-1"})", R"({"Status":true})",
       true},
      {R"("cancelled")", R"({"Status":false})", R"({"Status":false})", false},
      {R"("failed")", "null", "null", false},
  };
  for (const Case& c : cases) {
    callbacks_->answers.clear();
    callbacks_->events.clear();
    Script(R"({"Purchases": {"*": )" + c.outcome + R"(}, "Restore": )" + c.outcome + "}");
    side_.Call("order", {std::string(R"({"storeID":"coins_1"})"), std::int32_t{1}});
    side_.Call("restore", {std::string(R"({"storeID":"coins_1"})"), std::int32_t{2}});
    EXPECT_EQ(callbacks_->answers, (std::vector<std::pair<int, std::string>>{{1, c.order}, {2, c.restore}}))
        << c.outcome;
    // In the finished case both calls succeed and still one event is expected: the restore raises
    // none.
    EXPECT_EQ(callbacks_->events.size(), c.told ? 1u : 0u)
        << c.outcome << ": only a finished payment is told";
  }
}

TEST_F(DesktopNativeSideTest, SubscriptionsAnswerTheScriptedAvailability) {
  // Both values are scripted, so neither result can come from a default alone.
  for (const bool available : {true, false}) {
    callbacks_->answers.clear();
    Script(std::string(R"({"SubscriptionAvailable": )") + (available ? "true" : "false") + "}");
    side_.Call("checkSubscription", {std::string("{}"), std::int32_t{3}});
    EXPECT_EQ(callbacks_->answers,
              (std::vector<std::pair<int, std::string>>{
                  {3, std::string(R"({"IsAvailable":)") + (available ? "true}" : "false}")}}));
  }
}

TEST_F(DesktopNativeSideTest, PricesArePushedForTheProductsAsked) {
  // Of the products here, "coins_1" is asked for and has a text price, "bad" is asked for but
  // priced with a number, and "gems_9" is not asked for. With "unknown", which has no price, that
  // leaves one entry in the event.
  Script(R"({"Prices": {"coins_1": "$0.99", "gems_9": "$9.99", "bad": 3}})");
  side_.Call("updatePrice", {std::string(R"({"coins_1": 0, "bad": 0, "unknown": 0})")});
  ASSERT_EQ(callbacks_->events.size(), 1u);
  EXPECT_EQ(callbacks_->events[0],
            (std::pair<std::string, std::string>{"IAP.Update", R"({"coins_1":"$0.99"})"}));
}

TEST_F(DesktopNativeSideTest, InitAnswersWithTheScriptedConfigAndLoginData) {
  Script(R"({"Config": {"is_level": 4}, "LoginData": {"uid": "u1"}})");
  side_.Call("init", {std::int32_t{3}});
  // The second script has no login data, and the answer to id 4 must not have any either: reading
  // a script replaces the earlier one whole.
  Script(R"({"Config": {"is_level": 4}})");
  side_.Call("init", {std::int32_t{4}});
  EXPECT_EQ(callbacks_->answers, (std::vector<std::pair<int, std::string>>{
                                     {3, R"({"Config":{"is_level":4},"LoginData":{"uid":"u1"}})"},
                                     {4, R"({"Config":{"is_level":4}})"}}));
}

TEST_F(DesktopNativeSideTest, KeepsARecordOfVibrationsAndNotifications) {
  side_.Call("vibrator", {std::int32_t{10}, std::int32_t{1}});
  side_.Call("vibrator", {std::int32_t{200}, std::int32_t{255}});
  side_.Call("localNotification",
             {std::string("Come back"), std::string("Coins wait"), std::int64_t{1700000000000}, true});
  // Records compare field by field, so a swapped duration and amplitude would fail here.
  EXPECT_EQ(side_.Vibrations(), (std::vector<VibrationRecord>{{10, 1}, {200, 255}}));
  EXPECT_EQ(side_.Notifications(),
            (std::vector<NotificationRecord>{{"Come back", "Coins wait", 1700000000000, true}}));
  // Empties the list and raises the count, which is how a test can tell a cleaned list from one
  // that was never filled.
  side_.Call("cleanNotification", {});
  EXPECT_TRUE(side_.Notifications().empty());
  EXPECT_EQ(side_.CleanNotificationCount(), 1);
}

TEST_F(DesktopNativeSideTest, OpensWebPagesThroughTheSystemOpener) {
  side_.Call("openWebView", {std::string("https://example.com/feedback?uid=5")});
  side_.Call("openWebView", {std::string("file:///etc/passwd")});
  // One launch for two calls: the web page is passed on as a single argument, query included, and
  // the page with the file scheme starts nothing.
  EXPECT_EQ(launched_,
            (std::vector<std::vector<std::string>>{{"xdg-open", "https://example.com/feedback?uid=5"}}));
}

TEST_F(DesktopNativeSideTest, LogsCallsWithoutTheirSecrets) {
  // Made before the calls, so that their log lines are captured.
  Engine::LogCapture log;
  side_.Call("login", {std::string(R"({"user":"ann","password":"hunter2","nested":{"token":"t0k"}})"),
                       std::int32_t{5}});
  side_.Call("openWebView", {std::string("https://example.com/my.html?data=s3cr3t")});
  side_.Call("reportEvent",
             {std::string("Level_Start"), NativeMap{{"level", 3.0}, {"session_id", std::string("x9")}}});
  // Masking reaches into nested objects and replaces just the value: the keys and the user name
  // stay readable, and so does the callback id.
  EXPECT_TRUE(log.Contains(R"(login({"user":"ann","password":"*","nested":{"token":"*"}}, 5))"));
  // Map values are masked by key in the same way, and the number 3.0 is written as 3.
  EXPECT_TRUE(log.Contains("reportEvent(\"Level_Start\", {level: 3, session_id: *})"));
  // Looks through everything captured, so a secret in any other line fails too. This is also the
  // check for the web address, whose log line is not compared above.
  for (const std::string secret : {"hunter2", "t0k", "s3cr3t", "x9"})
    EXPECT_FALSE(log.Contains(secret)) << secret;
}

TEST_F(DesktopNativeSideTest, AnswersWithoutAccountOrScannerAreNull) {
  // The script is the empty object from the fixture. "login" and "restore" answer "null" because
  // nothing is scripted for them; "connectSNS" and "cameraScan" do so under any script.
  side_.Call("login", {std::string("{}"), std::int32_t{1}});
  side_.Call("connectSNS", {std::string("facebook"), std::int32_t{2}});
  side_.Call("cameraScan", {std::int32_t{3}});
  side_.Call("restore", {std::string("{}"), std::int32_t{4}});
  EXPECT_EQ(callbacks_->answers,
            (std::vector<std::pair<int, std::string>>{{1, "null"}, {2, "null"}, {3, "null"}, {4, "null"}}));
}

TEST_F(DesktopNativeSideTest, DeviceInfoLaysTheScriptOverTheMachine) {
  Script(R"({"DeviceInfo": {"model": "Pixel Test", "ram": 4}})");
  const NativeResult result = side_.Call("getDeviceInfo", {});
  // Stops the test here if another kind came back, since std::get below would throw.
  ASSERT_TRUE(std::holds_alternative<std::string>(result));
  // The scripted model takes the place of the machine's, "os" stays because the script does not
  // name it, and "ram" is added at the end.
  EXPECT_EQ(std::get<std::string>(result), R"({"model":"Pixel Test","os":"Linux","ram":4})");
}

}  // namespace
}  // namespace Platform::Desktop
