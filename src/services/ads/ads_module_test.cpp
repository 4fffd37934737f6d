/*
 * Drives the advert module through the fixture's game module, a native module and the statistics
 * module, with a desktop phone that answers from a JSON script file. A test writes the script,
 * sets the play count and the last advert time, triggers a rule, and then compares the recorded
 * advert calls, events, toasts and counters. Native answers arrive over stepped frames, so a test
 * drains them before it checks callbacks or starts the next case. One test swaps in a fake bridge
 * to give answers that the script cannot express.
 */
#include "services/ads/ads_module.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/client_config.h"
#include "client/client_ui.h"
#include "client/game_module_test_fixture.h"
#include "client/stat_event.h"
#include "engine/log.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_screen.h"
#include "engine/resources/resources.h"
#include "foundation/localization/l_string.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_dict.h"
#include "foundation/localization/localized_util.h"
#include "foundation/storage/player_prefs_aes.h"
#include "platform/desktop/desktop_native_side.h"
#include "platform/native_bridge_locator.h"
#include "services/analytics/analytcs_module.h"
#include "services/native/fake_native_bridge.h"
#include "services/native/native_module.h"

namespace GameClient::Testing {
namespace {

using Platform::NativeMap;
using Platform::Desktop::AdvertCall;
using Platform::Desktop::ReportedEvent;

constexpr float kFrame = 1.0f / 60.0f;
// Game seconds a wait may take: far beyond the frame or two any answer here needs.
constexpr float kDeadline = 30.0f;

// The game module of the fixture with a native module on a phone (the desktop native side,
// reading a script the test writes), the statistics module reporting to it, and this advert
// module; toasts are recorded. is_level 3, is_time 60, is_sleep_time 300.
class AdsModuleTest : public GameModuleTest {
 protected:
  // The order matters: the bridge and the script are in place before the native module starts, and
  // that module is ready before the advert module's Init asks for it. The native module's ready
  // callback is waited for over frames, while the advert module's must have run by the time Init
  // returns.
  AdsModuleTest() {
    Platform::SetNativeBridge(phone_);
    Script(R"({"VideoReady": true, "Video": "finished", "Inter": "finished"})");
    ClientUi::Links ui;
    ui.tip = [this](const std::string& text) { tips_.push_back(text); };
    ClientUi::SetLinks(std::move(ui));
    StatEvent::SetSink(
        [this](const std::string& id, const StatMap* params) { analytcs_.Event(id, "", params); });
    config_.is_level = 3;
    config_.is_time = 60;
    config_.is_sleep_time = 300;

    GameModule::Links links = RecordingLinks();
    // OnReSetGame on the game module reaches the advert rule through this link, so a test that
    // calls it checks the two modules together.
    links.levelPassInter = [this](int playNum, const std::string& page) {
      ads_.LevelPassInter(playNum, page);
    };
    links.hasClient = [] { return true; };
    // Both limits are read through this at call time, so MakeNewPlayer can raise them after the
    // links are set.
    links.isSafeLevel = [this] { return safeLevel_; };
    links.isSafeTime = [this] { return safeTime_; };
    module_->SetLinks(std::move(links));
    Init(LevelTable(3));

    bool nativeReady = false;
    native_.Init(db_, nullptr, [&nativeReady] { nativeReady = true; });
    EXPECT_TRUE(StepUntil([&nativeReady] { return nativeReady; }));
    bool adsReady = false;
    ads_.Init(db_, nullptr, [&adsReady] { adsReady = true; });
    EXPECT_TRUE(adsReady);
  }
  // The sinks and links hold lambdas that capture this, so they are cleared while the members
  // still exist. The advert module is destroyed first, while the native bridge and the links are
  // still in place.
  ~AdsModuleTest() override {
    ads_.Destroy();
    StatEvent::SetSink({});
    ClientUi::SetLinks({});
    Platform::SetNativeBridge(nullptr);
    std::filesystem::remove(scriptFile_);
  }

  void Script(const std::string& json) {
    // The temporary stream is closed at the end of this statement, so the whole text is written
    // before the phone is given the path. Opening it truncates the file, so no part of an earlier
    // script remains.
    std::ofstream(scriptFile_) << json;
    phone_->SetScriptPath(scriptFile_);
  }

  // The condition is tested before a frame is stepped, so one that already holds costs no game
  // time. At 1/60 s a frame the wait gives up after about 1800 frames and returns false.
  template <typename Condition>
  bool StepUntil(Condition done) {
    for (float waited = 0.0f; !done(); waited += kFrame) {
      if (waited > kDeadline) return false;
      runtime_.Step(kFrame);
    }
    return true;
  }

  // Every native answer asked for has been delivered, but `neverComing` more that the phone will
  // not give (the start of an advert that failed to show).
  bool AnswersDelivered(std::size_t neverComing = 0) {
    // The total is kept for the rest of the test, because an answer that does not come stays in
    // the waiting count. After one failed video it is 1, and later cases then wait for a count of
    // 1 instead of 0.
    neverAnswered_ += neverComing;
    return StepUntil([this] { return native_.Delegate()->WaitingCount() == neverAnswered_; });
  }

  // The methods of the advert calls since the set-up.
  std::vector<std::string> AdvertMethods() const {
    std::vector<std::string> methods;
    for (const AdvertCall& call : phone_->AdvertCalls())
      if (call.method != "initAds") methods.push_back(call.method);
    return methods;
  }

  // Nothing in this class undoes the flag or the two limits, so a table puts its new-player case
  // last.
  void MakeNewPlayer() {
    TavPlugin::PlayerPrefsAES::SetBool("IsNewPlayer", true);
    safeLevel_ = 100;
    safeTime_ = 100000;
  }

  std::filesystem::path scriptFile_ =
      std::filesystem::temp_directory_path() / ("ads_script_" + std::to_string(::getpid()) + ".json");
  std::shared_ptr<Platform::Desktop::DesktopNativeSide> phone_ =
      std::make_shared<Platform::Desktop::DesktopNativeSide>();
  // native_ is declared before the two modules whose hosts return its address, so it is built
  // before them and destroyed after them.
  NativeModule native_{NativeModuleHost{}};
  AnalytcsModule analytcs_{[this] { return &native_; }};
  ClientConfig config_;
  AdsModule ads_{
      AdsModule::Host{[this] { return &native_; }, [this] { return module_; }, [this] { return &config_; }}};
  std::vector<std::string> tips_;
  int safeLevel_ = 0;
  std::int64_t safeTime_ = 0;
  std::size_t neverAnswered_ = 0;
};

TEST_F(AdsModuleTest, InitCallsBackBeforeTheNativeAdvertSetUp) {
  std::vector<std::string> order;
  // The provider notes the moment it is asked, which puts the callback and the native request in
  // one list. The other two providers are empty functions, and calling one would throw, so this
  // also holds Init to the native side alone.
  AdsModule ads(AdsModule::Host{[this, &order] {
                                  order.push_back("native");
                                  return &native_;
                                },
                                {},
                                {}});
  ads.Init(db_, nullptr, [&order] { order.push_back("cb"); });
  EXPECT_EQ(order, (std::vector<std::string>{"cb", "native"}));
  EXPECT_EQ(phone_->AdvertCalls().back().method, "initAds");
  ads.Destroy();
}

TEST_F(AdsModuleTest, LevelPassInterstitialFollowsPlaysAndTimeThroughTheGameModule) {
  struct Case {
    const char* name;
    bool newPlayer;
    int playsBefore;  // OnReSetGame counts one more
    std::int64_t secondsSinceLast;
    const char* page;
    bool shows;
  };
  // Either limit is enough. Two plays before plus the one that OnReSetGame counts make 3, which
  // meets is_level although just 30 s have passed. With a single play the time decides: 60 s meets
  // is_time and 59 s does not. A new player gets no advert even with 10 plays and 600 s.
  const Case cases[] = {
      {"two plays, 30 s", false, 1, 30, "NextLevel", false},
      {"three plays, 30 s", false, 2, 30, "RestartLevel", true},
      {"one play, 61 s", false, 0, 61, "NextLevel", true},
      {"one play, exactly is_time", false, 0, 60, "MainBoard", true},
      {"one play, 59 s", false, 0, 59, "RePlay", false},
      {"a new player, many plays and long ago", true, 9, 600, "NextLevel", false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    if (each.newPlayer) MakeNewPlayer();
    // The phone's lists keep growing through the test, so their sizes now mark where this case's
    // entries begin.
    const std::size_t advertsBefore = phone_->AdvertCalls().size();
    const std::size_t eventsBefore = phone_->ReportedEvents().size();
    module_->SetPlayNum(each.playsBefore);
    module_->SetLastShowInterAdsTime(clock_.NowUnixMilliseconds() / 1000 - each.secondsSinceLast);
    const std::int64_t lastBefore = module_->LastShowInterAdsTime();

    module_->OnReSetGame(each.page);

    const std::vector<AdvertCall> adverts(phone_->AdvertCalls().begin() + advertsBefore,
                                          phone_->AdvertCalls().end());
    const std::vector<ReportedEvent> events(phone_->ReportedEvents().begin() + eventsBefore,
                                            phone_->ReportedEvents().end());
    if (each.shows) {
      EXPECT_EQ(adverts, (std::vector<AdvertCall>{{"showInterAds", "", ""}}));
      EXPECT_EQ(events,
                (std::vector<ReportedEvent>{{"Ad_Is_Level_Play", NativeMap{{"Ad_Is_Level_Play", 1.0}}},
                                            {"Ad_Is_Play", NativeMap{{each.page, 1.0}}}}));
      EXPECT_EQ(module_->PlayNum(), 0);
      EXPECT_EQ(module_->LastShowInterAdsTime(), clock_.NowUnixMilliseconds() / 1000);
    } else {
      EXPECT_TRUE(adverts.empty());
      EXPECT_TRUE(events.empty());
      // A refused advert keeps its progress: with 1 play before, the count stays at 2 and the old
      // time stands, so later plays add to it.
      EXPECT_EQ(module_->PlayNum(), each.playsBefore + 1);
      EXPECT_EQ(module_->LastShowInterAdsTime(), lastBefore);
    }
    ASSERT_TRUE(AnswersDelivered());
  }
}

TEST_F(AdsModuleTest, RewardedVideoPaysOncePerFinishedVideo) {
  struct Case {
    const char* script;
    int rewardSwitch;
    bool pays;
    std::optional<std::string> tip;
    std::size_t neverAnswered;  // the start of a video that failed to show
    bool countersReset;
  };
  // The first two rows differ just in the switch, which decides whether a paid video also resets
  // the interstitial counters. A doubled answer must not pay or toast twice. A cancelled and a
  // failed video share one toast, and a video that is not ready has its own.
  const Case cases[] = {
      {R"({"VideoReady": true, "Video": "finished"})", 0, true, std::nullopt, 0, false},
      {R"({"VideoReady": true, "Video": "finished"})", 1, true, std::nullopt, 0, true},
      {R"({"VideoReady": true, "Video": "finished", "DuplicateAnswers": true})", 1, true, std::nullopt, 0,
       true},
      {R"({"VideoReady": true, "Video": "cancelled"})", 1, false, "UTILITY_ADSSHOWVIDEO_1", 0, false},
      {R"({"VideoReady": true, "Video": "cancelled", "DuplicateAnswers": true})", 1, false,
       "UTILITY_ADSSHOWVIDEO_1", 0, false},
      {R"({"VideoReady": true, "Video": "failed"})", 1, false, "UTILITY_ADSSHOWVIDEO_1", 1, false},
      {R"({"VideoReady": false, "Video": "finished"})", 1, false, "UTILITY_ADSSHOWVIDEO_2", 0, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.script) + " switch " + std::to_string(each.rewardSwitch));
    Script(each.script);
    config_.Reward_IS_Switch = each.rewardSwitch;
    tips_.clear();
    module_->SetPlayNum(2);
    const std::int64_t lastBefore = clock_.NowUnixMilliseconds() / 1000 - 30;
    module_->SetLastShowInterAdsTime(lastBefore);
    int rewards = 0;
    int starts = 0;
    ads_.PlayVideo([&rewards] { ++rewards; }, "", [&starts] { ++starts; });
    ASSERT_TRUE(AnswersDelivered(each.neverAnswered));
    // Moving the clock after the answers separates the time of the reset from the time of the
    // check: a reset made when the video ended reads as now minus 5.
    clock_.AdvanceSeconds(5);

    EXPECT_EQ(rewards, each.pays ? 1 : 0);
    // The expected toast is looked up from its key here, so the table does not depend on the
    // loaded language.
    EXPECT_EQ(tips_, each.tip ? std::vector<std::string>{TavLocalization::LocalizedUtil::T(*each.tip)}
                              : std::vector<std::string>{});
    if (each.countersReset) {
      EXPECT_EQ(module_->PlayNum(), 0);
      EXPECT_EQ(module_->LastShowInterAdsTime(), clock_.NowUnixMilliseconds() / 1000 - 5);
    } else {
      EXPECT_EQ(module_->PlayNum(), 2);
      EXPECT_EQ(module_->LastShowInterAdsTime(), lastBefore);
    }
  }
}

TEST_F(AdsModuleTest, TheVideoToastsShipInEveryLanguage) {
  using TavPlugin::Localization::LanguageEnum;
  using TavPlugin::Localization::Localization;
  Engine::Application::SetResourcesFolder(GAME_RESOURCES_DIR);
  for (const LanguageEnum language : {LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en}) {
    Localization::SetLanguage(language);
    TavLocalization::LocalizedDict::Ins().UnLoad();
    TavLocalization::LString::Load_ScriptText();
    tips_.clear();
    for (const char* script : {R"({"VideoReady": false})", R"({"VideoReady": true, "Video": "cancelled"})"}) {
      Script(script);
      ads_.PlayVideo([] {}, "", {});
      ASSERT_TRUE(AnswersDelivered());
    }
    ASSERT_EQ(tips_.size(), 2u);
    // A toast equal to its key would mean that the language has no text for it.
    EXPECT_NE(tips_[0], "UTILITY_ADSSHOWVIDEO_2");
    EXPECT_NE(tips_[1], "UTILITY_ADSSHOWVIDEO_1");
    EXPECT_NE(tips_[0], tips_[1]);
  }
  // Language, dictionary and resources folder are shared by the whole process, so the test puts
  // them back for those that follow.
  TavLocalization::LocalizedDict::Ins().UnLoad();
  Localization::SetLanguage(LanguageEnum::unkonwn);
  Engine::Resources::UnloadAll();
  Engine::Application::SetResourcesFolder({});
}

TEST_F(AdsModuleTest, AWatchedVideoPostponesTheNextInterstitialOnlyWithTheRewardSwitch) {
  for (const int rewardSwitch : {0, 1}) {
    SCOPED_TRACE(rewardSwitch);
    config_.Reward_IS_Switch = rewardSwitch;
    module_->SetPlayNum(2);
    // With 2 plays and 61 s the next OnReSetGame is due by both limits. With the switch off the
    // video leaves that alone; with it on, the count restarts at 0 and becomes 1, and the time is
    // fresh, so no advert comes.
    module_->SetLastShowInterAdsTime(clock_.NowUnixMilliseconds() / 1000 - 61);
    ads_.PlayVideo([] {}, "", {});
    ASSERT_TRUE(AnswersDelivered());
    const std::size_t before = phone_->AdvertCalls().size();
    module_->OnReSetGame("NextLevel");
    const bool shown = phone_->AdvertCalls().size() > before;
    EXPECT_EQ(shown, rewardSwitch == 0);
    ASSERT_TRUE(AnswersDelivered());
  }
}

// A finish answer the desktop side cannot give: the test answers through a recording bridge.
TEST_F(AdsModuleTest, AMissingOrMalformedFinishAnswerPaysNothing) {
  const auto bridge = std::make_shared<FakeNativeBridge>();
  bridge->results["m21"] = true;  // isVideoAdsReady
  Platform::SetNativeBridge(bridge);
  NativeModule native{NativeModuleHost{}};
  native.Init(db_, nullptr, [] {});
  bridge->callbacks->onCallback(bridge->IdOf("m10", 0), "{}");
  ASSERT_TRUE(StepUntil([&native] { return native.Delegate()->WaitingCount() == 0; }));
  AdsModule ads(AdsModule::Host{[&native] { return &native; }, [this] { return module_; },
                                [this] { return &config_; }});
  // Just a JSON true under Status pays. The text "true", the number 1, an array holding true, an
  // empty object and unreadable text all count as not finished, and each brings one toast.
  const struct {
    const char* answer;
    bool pays;
  } cases[] = {{R"({"Status":true})", true},
               {R"({"Status":false})", false},
               {"null", false},
               {"{}", false},
               {R"({"Status":"true"})", false},
               {R"({"Status":1})", false},
               {"[true]", false},
               {"not json", false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.answer);
    tips_.clear();
    int rewards = 0;
    ads.PlayVideo([&rewards] { ++rewards; }, "", {});
    bridge->callbacks->onCallback(bridge->IdOf("m22", 2), each.answer);
    // The finish answer is used up while the start answer still waits, so the count to wait for is
    // 1 here and 0 after the second callback.
    ASSERT_TRUE(StepUntil([&native] { return native.Delegate()->WaitingCount() == 1; }));
    EXPECT_EQ(rewards, each.pays ? 1 : 0);
    EXPECT_EQ(tips_.size(), each.pays ? 0u : 1u);
    // The start answer, which the case does not give, is let go.
    bridge->callbacks->onCallback(bridge->IdOf("m22", 1), "{}");
    ASSERT_TRUE(StepUntil([&native] { return native.Delegate()->WaitingCount() == 0; }));
  }
  Platform::SetNativeBridge(phone_);
}

TEST_F(AdsModuleTest, InterstitialHandlersRunOnAnyAnswerAndTheCountersResetEvenWhenNoneShows) {
  for (const char* inter : {"finished", "cancelled", "failed"}) {
    SCOPED_TRACE(inter);
    Script(std::string(R"({"Inter": ")") + inter + "\"}");
    module_->SetPlayNum(4);
    module_->SetLastShowInterAdsTime(0);
    int finishes = 0;
    ads_.PlayInter("", {}, [&finishes] { ++finishes; });
    // No frame has been stepped since PlayInter, so these checks show that the counters reset on
    // the request and not on its answer.
    EXPECT_EQ(module_->PlayNum(), 0);
    EXPECT_EQ(module_->LastShowInterAdsTime(), clock_.NowUnixMilliseconds() / 1000);
    // A failed advert gives no start answer, so one callback stays waiting for good, yet the
    // finish handler still runs once.
    ASSERT_TRUE(AnswersDelivered(std::string_view(inter) == "failed" ? 1 : 0));
    EXPECT_EQ(finishes, 1);
  }
}

TEST_F(AdsModuleTest, ReturnFromPauseShowsAnInterstitialAfterTheSleepTime) {
  struct Case {
    const char* name;
    bool newPlayer;
    std::int64_t exitSecondsAgo;  // 0: no pause noted
    bool shows;
  };
  const Case cases[] = {
      {"no pause noted", false, 0, false},
      {"away 299 s", false, 299, false},
      {"away exactly is_sleep_time", false, 300, true},
      {"away an hour", false, 3600, true},
      {"a new player away an hour", true, 3600, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    if (each.newPlayer) MakeNewPlayer();
    const std::size_t advertsBefore = phone_->AdvertCalls().size();
    const std::size_t eventsBefore = phone_->ReportedEvents().size();
    std::int64_t exitTime =
        each.exitSecondsAgo == 0 ? 0 : clock_.NowUnixMilliseconds() / 1000 - each.exitSecondsAgo;
    Engine::LogCapture log;
    ads_.OnGamePauseInterAds(exitTime);
    // The method takes the time by reference and clears it whether or not an advert shows, so one
    // pause is judged once.
    EXPECT_EQ(exitTime, 0);
    const std::vector<ReportedEvent> events(phone_->ReportedEvents().begin() + eventsBefore,
                                            phone_->ReportedEvents().end());
    if (each.shows) {
      EXPECT_EQ(phone_->AdvertCalls().size(), advertsBefore + 1);
      EXPECT_EQ(phone_->AdvertCalls().back().method, "showInterAds");
      EXPECT_EQ(events, (std::vector<ReportedEvent>{{"Ad_Is_Resume_Play", NativeMap{{"AdIsResumePlay", 1.0}}},
                                                    {"Ad_Is_Play", NativeMap{{"OnApplicationPause", 1.0}}}}));
      EXPECT_TRUE(log.Contains("弹出插屏广告"));
    } else {
      EXPECT_EQ(phone_->AdvertCalls().size(), advertsBefore);
      EXPECT_TRUE(events.empty());
    }
    ASSERT_TRUE(AnswersDelivered());
  }
}

TEST_F(AdsModuleTest, PlacedAdvertsGoWithTheirCornersAndANullRectCallsNothing) {
  Engine::Screen::SetSize(720, 1280);
  Engine::SceneObject* whole = Engine::SceneObject::Create("Whole", Engine::TransformKind::Rect);
  Engine::RectTransform* rect = whole->GetRectTransform();
  ASSERT_NE(rect, nullptr);
  rect->SetSizeDelta({720.0f, 1280.0f});
  // Centred here with a size of 720 x 1280, the rect spans 0 to 720 and 0 to 1280. Without a
  // camera those are pixels, which gives 0|0|1|1.
  rect->SetPosition({360.0f, 640.0f, 0.0f});  // the pivot, in the middle: the screen's pixels
  ads_.ShowNative(rect, nullptr, "");
  ads_.ShowFloat(rect, nullptr, "float");
  ads_.ShowBox(rect, nullptr, "box");
  ads_.HideBox();
  EXPECT_EQ(std::vector<AdvertCall>(phone_->AdvertCalls().end() - 4, phone_->AdvertCalls().end()),
            (std::vector<AdvertCall>{{"showNativeAds", "", "0|0|1|1"},
                                     {"showFloatAds", "float", "0|0|1|1"},
                                     {"showBoxAds", "box", "0|0|1|1"},
                                     {"hideBoxAds", "", ""}}));

  const std::size_t before = phone_->AdvertCalls().size();
  const struct {
    void (AdsModule::*show)(const Engine::RectTransform*, const Engine::Camera*, const std::string&);
    const char* line;
  } cases[] = {{&AdsModule::ShowNative, "[AdModule]:ShowNative Rect is NULL"},
               {&AdsModule::ShowFloat, "[AdModule]:ShowFloat Rect is NULL"},
               {&AdsModule::ShowBox, "[AdModule]:ShowBox Rect is NULL"}};
  for (const auto& each : cases) {
    Engine::LogCapture log;
    (ads_.*each.show)(nullptr, nullptr, "");
    EXPECT_TRUE(log.Contains(each.line)) << each.line;
  }
  EXPECT_EQ(phone_->AdvertCalls().size(), before);
  Engine::Screen::Reset();
}

TEST_F(AdsModuleTest, TheTimerUtilityHandsTheResumeToTheRule) {
  // Pausing makes the timer utility note the exit time, and resuming hands it to the advert rule.
  // With is_sleep_time 300, 100 s away adds no call and 400 s adds one.
  for (const std::int64_t away : {100, 400}) {
    SCOPED_TRACE(away);
    const std::size_t before = phone_->AdvertCalls().size();
    runtime_.Pause(true);
    clock_.AdvanceSeconds(away);
    runtime_.Pause(false);
    EXPECT_EQ(phone_->AdvertCalls().size(), before + (away >= 300 ? 1 : 0));
    EXPECT_EQ(utility_->ExitTime(), 0) << "the rule clears the pause it has seen";
    ASSERT_TRUE(AnswersDelivered());
  }
  // A 400 s pause showed an advert above, so an unchanged count now means that Destroy detached
  // the handler. The fixture's destructor calls Destroy again, so it has to stand a second call.
  ads_.Destroy();
  const std::size_t before = phone_->AdvertCalls().size();
  runtime_.Pause(true);
  clock_.AdvanceSeconds(400);
  runtime_.Pause(false);
  EXPECT_EQ(phone_->AdvertCalls().size(), before) << "a destroyed module gives the handler back";
}

}  // namespace
}  // namespace GameClient::Testing
