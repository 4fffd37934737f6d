/*
 * Checks the language and throttle rules as tables, then the menu's boot and update handling in a
 * running scene. The fixture replaces the boot links with recorders that append to calls_, keeps
 * the client's callback in clientDone_ and the update listener in listener_, and gives out now_ as
 * the time. A test loads the menu, calls clientDone_ to end the start-up, feeds answers to the
 * listener and compares the recorded calls. Links, stamp, language and texts are shared by the
 * process, so the fixture resets them when it ends.
 */
#include "screens/menu/mod_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "engine/runtime.h"
#include "engine/testing/temporary_folder.h"
#include "foundation/json/j_object.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_dict.h"
#include "foundation/localization/localized_util.h"
#include "foundation/security/cipher_keys.h"
#include "foundation/storage/player_prefs_aes.h"
#include "screens/menu/menu_boot_rules.h"

namespace Screens {
namespace {

using TavPlugin::Localization::LanguageEnum;
using TavPlugin::Localization::Localization;

TEST(MenuBootRulesTest, TheLanguageComesFromTheStoredNameThenTheSystem) {
  struct Case {
    std::optional<std::string_view> stored;
    LanguageEnum system;
    LanguageEnum expected;
  };
  // In the zht row the system language is en, which has texts of its own, so only the stored name
  // can give the expected answer.
  const std::vector<Case> cases = {
      {"EN", LanguageEnum::jp, LanguageEnum::en},  // any letter case
      {"zht", LanguageEnum::en, LanguageEnum::zht},
      {"lang", LanguageEnum::zht, LanguageEnum::zht},   // names no language: the system's
      {"unkonwn", LanguageEnum::zh, LanguageEnum::zh},  // the "no language" value is none
      {"lang", LanguageEnum::fr, LanguageEnum::en},     // a system language without texts
      {std::nullopt, LanguageEnum::jp, LanguageEnum::en},
      {std::nullopt, LanguageEnum::zh, LanguageEnum::zh},
      {std::nullopt, LanguageEnum::unkonwn, LanguageEnum::en},
  };
  for (const Case& c : cases) {
    // A row without a stored name is traced as (none), since nullopt has no text to print.
    SCOPED_TRACE(std::string(c.stored.value_or("(none)")));
    EXPECT_EQ(ChooseMenuLanguage(c.stored, c.system), c.expected);
  }
}

// The comparison is strict: at pass + 10800 it asks 10800 > 10800, which is false, and one second
// later it is true. With a pass time of 0 the difference is the whole clock value, far beyond the
// interval.
TEST(MenuBootRulesTest, ACheckIsDueOnlyAfterTheIntervalSinceTheLastPass) {
  const std::int64_t pass = 1'800'000'000;
  EXPECT_TRUE(UpdateCheckDue(pass, 0)) << "no check has passed in this process";
  EXPECT_FALSE(UpdateCheckDue(pass, pass));
  EXPECT_FALSE(UpdateCheckDue(pass + 10800, pass));
  EXPECT_TRUE(UpdateCheckDue(pass + 10801, pass));
}

// A scene with the menu and links that record what the boot asks for; the client's start-up
// ends when the test says.
class MenuBootTest : public testing::Test {
 protected:
  MenuBootTest() {
    Engine::Application::SetResourcesFolder(GAME_RESOURCES_DIR);
    TavPlugin::Security::CipherKeys::SetResourcesDir(GAME_RESOURCES_DIR);
    // Preferences come from this fixture's temporary folder, so a language stored elsewhere does
    // not decide a case.
    Engine::Preferences::Default().Load(folder_.Path());
    // The stamp is static; one left over from an earlier test could throttle the first check here.
    ModMenu::ResetPassUpdateTimeForTests();
    ModMenu::BootLinks links;
    // Keeps the callback instead of calling it, so the menu stays at its loading view until a test
    // calls clientDone_. Returning true tells Start that a client is on its way, so it does not
    // finish the boot itself.
    links.startClient = [this](std::function<void(std::exception_ptr)> onDone) {
      calls_.push_back("startClient");
      clientDone_ = std::move(onDone);
      return true;
    };
    links.initUpdate = [this] { calls_.push_back("initUpdate"); };
    links.checkUpdate = [this](TavPlugin::Data::Json::JObjectPtr custom,
                               std::shared_ptr<TavPlugin::Update::IUpdateListener> listener) {
      calls_.push_back("checkUpdate");
      custom_ = std::move(custom);
      listener_ = std::move(listener);
    };
    links.gotoPatchUpdate = [this] { calls_.push_back("gotoPatchUpdate"); };
    links.goToMainUpdate = [this] { calls_.push_back("goToMainUpdate"); };
    links.restartGame = [this] { calls_.push_back("restartGame"); };
    // The recorded text tells whether the loading view was still up, which makes hiding it before
    // showing the home page part of the compared sequence.
    links.showHome = [this] { calls_.push_back(loading_->ActiveSelf() ? "showHome(loading)" : "showHome"); };
    links.now = [this] { return now_; };
    ModMenu::SetBootLinks(std::move(links));
  }
  ~MenuBootTest() override {
    // The stored lambdas capture this fixture, so they must not outlive it.
    ModMenu::SetBootLinks({});
    ModMenu::ResetPassUpdateTimeForTests();
    Localization::SetLanguage(LanguageEnum::unkonwn);
    TavLocalization::LocalizedDict::Ins().UnLoad();
    Engine::Application::ResetSystemLanguage();
    Engine::Application::SetResourcesFolder({});
  }

  // The scene's objects as "Menu" has them, and its first frame.
  ModMenu* LoadMenu() {
    loading_ = Engine::SceneObject::Create("Loading");
    // Starts hidden, so that a test that finds it active knows the boot showed it.
    loading_->SetActive(false);
    Engine::SceneObject* root = Engine::SceneObject::Create("ModMenu", Engine::TransformKind::Rect);
    ModMenu* menu = root->AddComponent<ModMenu>();
    // Must be set before the step below, because Start reads the handle.
    menu->goLoading = Engine::Handle<Engine::SceneObject>(loading_);
    // Start has run by the end of this step, so callers can look at the boot's effects at once.
    runtime_.Step(1.0f / 60.0f);
    return menu;
  }

  Engine::Testing::TemporaryFolder folder_{"menu_boot"};
  Engine::Runtime runtime_;
  std::vector<std::string> calls_;
  std::function<void(std::exception_ptr)> clientDone_;
  TavPlugin::Data::Json::JObjectPtr custom_;
  std::shared_ptr<TavPlugin::Update::IUpdateListener> listener_;
  // Far above the interval, so the first check is due against a stamp of 0.
  std::int64_t now_ = 1'800'000'000;
  Engine::SceneObject* loading_ = nullptr;
};

TEST_F(MenuBootTest, BootsInTheChosenLanguageWithItsTexts) {
  struct Case {
    const char* stored;  // "" for none
    Engine::SystemLanguage system;
    LanguageEnum expected;
    const char* addCoin;  // the text of one key of the chosen language's dictionaries
  };
  const std::vector<Case> cases = {
      {"EN", Engine::SystemLanguage::ChineseSimplified, LanguageEnum::en, "+{0} coins"},
      {"lang", Engine::SystemLanguage::ChineseSimplified, LanguageEnum::zh, nullptr},
      {"", Engine::SystemLanguage::Japanese, LanguageEnum::en, "+{0} coins"},
  };
  // Each case boots a scene of its own and ends it again, so the next one starts from emptied
  // texts.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    TavPlugin::PlayerPrefsAES::SetString("lang", c.stored);
    Engine::Application::SetSystemLanguage(c.system);
    ModMenu* menu = LoadMenu();
    EXPECT_TRUE(menu->Booted());
    EXPECT_EQ(Localization::Language(), c.expected);
    const std::string text = TavLocalization::LocalizedUtil::T("UI_PLAYERMODULE_ADDCOIN");
    // A null addCoin asks only that the text is neither the bare key, which is what a lookup
    // without texts gives back, nor the English text.
    if (c.addCoin != nullptr) {
      EXPECT_EQ(text, c.addCoin);
    } else {
      EXPECT_NE(text, "UI_PLAYERMODULE_ADDCOIN") << "the dictionaries were loaded";
      EXPECT_NE(text, "+{0} coins");
    }
    runtime_.Destroy(&menu->GetSceneObject());
    // The extra step lets the destroyed menu's OnDestroy finish before the texts are looked up.
    runtime_.Step(1.0f / 60.0f);
    EXPECT_EQ(TavLocalization::LocalizedUtil::T("UI_PLAYERMODULE_ADDCOIN"), "UI_PLAYERMODULE_ADDCOIN")
        << "the menu's end empties the texts";
  }
}

TEST_F(MenuBootTest, TheHomePageShowsOnceTheClientIsDoneAndTheFirstCheckRuns) {
  ModMenu* menu = LoadMenu();
  // Nothing beyond startClient may be recorded yet: the home page and the check both wait for
  // clientDone_.
  EXPECT_EQ(calls_, (std::vector<std::string>{"initUpdate", "startClient"}));
  EXPECT_TRUE(loading_->ActiveSelf()) << "the loading view shows while the client starts";
  ASSERT_TRUE(clientDone_);
  // A failed start-up still ends in the home page.
  clientDone_(std::make_exception_ptr(std::runtime_error("save failed")));
  EXPECT_EQ(calls_, (std::vector<std::string>{"initUpdate", "startClient", "showHome", "checkUpdate"}));
  EXPECT_FALSE(loading_->ActiveSelf());
  ASSERT_NE(custom_, nullptr);
  for (const char* key : {"appId", "pkgType", "udid"})
    EXPECT_TRUE(custom_->Contains(key)) << key;
  // Sending a check leaves the state at 0; it takes OnFindPatchUpdate to move it to 1.
  EXPECT_EQ(menu->HasPatch(), 0);
}

TEST_F(MenuBootTest, ChecksAreThrottledForThreeHoursAfterAPassAndOnResume) {
  ModMenu* menu = LoadMenu();
  // The app comes back before any check passed: nothing.
  runtime_.Pause(false);
  clientDone_(nullptr);
  ASSERT_NE(listener_, nullptr);
  listener_->OnPassUpdate();
  EXPECT_EQ(ModMenu::PassUpdateTime(), now_);
  calls_.clear();

  struct Step {
    std::int64_t after;  // seconds since the pass
    bool checks;
  };
  // Fixed before the loop, because now_ is overwritten in each step. The recorded checkUpdate
  // gives no answer, so the stamp stays the same for all three steps.
  const std::int64_t pass = now_;
  for (const Step& step : {Step{0, false}, Step{10800, false}, Step{10801, true}}) {
    SCOPED_TRACE(step.after);
    now_ = pass + step.after;
    calls_.clear();
    menu->CheckUpdateIfNeed();
    EXPECT_EQ(calls_.size(), step.checks ? 1U : 0U);
  }
}

TEST_F(MenuBootTest, AResumeBeforeTheClientIsReadyChecksNothing) {
  LoadMenu();
  clientDone_(nullptr);
  listener_->OnPassUpdate();
  // A pass is stamped and its throttle is over, so the client not being ready is the one thing
  // left to hold the check back.
  now_ += 10801;
  calls_.clear();
  // No client has finished its start-up in this test: the resume waits for one.
  runtime_.Pause(false);
  EXPECT_TRUE(calls_.empty());
}

TEST_F(MenuBootTest, APatchFoundThenPassedRestartsOnceAndKeepsTheStamp) {
  ModMenu* menu = LoadMenu();
  clientDone_(nullptr);
  ASSERT_NE(listener_, nullptr);
  listener_->OnPassUpdate();  // without a patch found first: no restart
  EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "restartGame"), 0);

  calls_.clear();
  // 20000 seconds is past the 10800 of the throttle, so this second check is sent.
  now_ += 20000;
  menu->CheckUpdateIfNeed();
  listener_->OnFindPatchUpdate("1.0.3", 2.5f);
  EXPECT_EQ(menu->HasPatch(), 1);
  listener_->OnPassUpdate();
  // The patch is fetched when it is found and the restart waits for the pass; hasPatch_ goes 0, 1,
  // 2 and back to 0 on the way.
  EXPECT_EQ(calls_, (std::vector<std::string>{"checkUpdate", "gotoPatchUpdate", "restartGame"}));
  EXPECT_EQ(menu->HasPatch(), 0);
  listener_->OnPassUpdate();
  EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "restartGame"), 1) << "one restart";

  // The restart reloads the scene: a new menu, the stamp of the pass kept.
  const std::int64_t stamp = ModMenu::PassUpdateTime();
  // The recorded restartGame reloads nothing, so the test plays the reload itself by ending this
  // menu and loading another.
  runtime_.Destroy(&menu->GetSceneObject());
  runtime_.Step(1.0f / 60.0f);
  calls_.clear();
  LoadMenu();
  clientDone_(nullptr);
  EXPECT_EQ(ModMenu::PassUpdateTime(), stamp);
  // The clock has not moved since the last pass, so the check that OnClientDone asks for is not
  // due and goes unrecorded.
  EXPECT_EQ(calls_, (std::vector<std::string>{"initUpdate", "startClient", "showHome"}))
      << "no check at once";
}

TEST_F(MenuBootTest, AnswersAfterTheMenuIsGoneAreDropped) {
  ModMenu* menu = LoadMenu();
  clientDone_(nullptr);
  // Keeps the listener alive after its menu, as a check still waiting for its answer would.
  std::shared_ptr<TavPlugin::Update::IUpdateListener> listener = listener_;
  runtime_.Destroy(&menu->GetSceneObject());
  runtime_.Step(1.0f / 60.0f);
  calls_.clear();
  // With a living menu this would record gotoPatchUpdate, and the pass after it restartGame; the
  // listener's empty handle drops both.
  listener->OnFindPatchUpdate("late", 1.0f);
  listener->OnPassUpdate();
  EXPECT_TRUE(calls_.empty());
}

TEST_F(MenuBootTest, WithoutAClientLinkTheSceneBootsNothing) {
  // Takes away the fixture's links before the scene loads, so Start finds no startClient and
  // returns.
  ModMenu::SetBootLinks({});
  ModMenu* menu = LoadMenu();
  EXPECT_FALSE(menu->Booted());
  // Start returned before Localization::Init, so no language was chosen.
  EXPECT_EQ(Localization::Language(), LanguageEnum::unkonwn);
}

}  // namespace
}  // namespace Screens
