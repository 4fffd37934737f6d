// How the app starts the game: the scene "Menu"'s boot starts a client whenever it loads without
// one (at the first load and after Client::RestartGame), and what the end of a start-up means
// for the game.

#include "app/app_bootstrap.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/testing/menu_world.h"
#include "client/client.h"
#include "client/word_filter_module.h"
#include "engine/object/handle.h"
#include "screens/board/board_host.h"
#include "screens/menu/menu_services.h"
#include "screens/menu/mod_menu.h"

namespace App::Testing {
namespace {

using AppBootstrapTest = MenuWorld;

// Three loads of the menu are told apart by two counters: starts rises when a load finds no
// client, readies at each end of a start-up. The expected pairs are 1 and 1, then 1 and 2 with the
// client kept, then 2 and 3 after the restart.
TEST_F(AppBootstrapTest, EveryLoadOfMenuWithoutAClientStartsOneAndARestartGetsANewOne) {
  int starts = 0;
  int readies = 0;
  BootThroughMenu([&readies](std::exception_ptr error) {
    EXPECT_FALSE(error);
    ++readies;
  });
  Screens::ModMenu::BootLinks links = Screens::ModMenu::GetBootLinks();
  // Wraps the start function that BootThroughMenu has just stored, so the real path still runs
  // underneath the counter.
  links.startClient = [&starts, start = links.startClient](std::function<void(std::exception_ptr)> onDone) {
    // Counted before start is called; afterwards the new client would already be there and nothing
    // would be counted.
    starts += GameClient::Client::Ins() == nullptr ? 1 : 0;
    return start(std::move(onDone));
  };
  // Replaces the update check with one that does nothing, so the boot does not depend on an update
  // answer.
  links.checkUpdate = [](TavPlugin::Data::Json::JObjectPtr,
                         std::shared_ptr<TavPlugin::Update::IUpdateListener>) {};
  Screens::ModMenu::SetBootLinks(std::move(links));
  runtime_.RegisterScene("Elsewhere", [](Engine::Scene&) {});

  runtime_.LoadScene("Elsewhere");
  runtime_.Step(kFrame);
  EXPECT_EQ(starts, 0) << "only the menu starts the game";
  runtime_.LoadScene("Menu");
  ASSERT_TRUE(StepUntil([&] { return readies == 1; })) << "the client did not start";
  EXPECT_EQ(starts, 1);
  GameClient::Client* first = GameClient::Client::Ins();
  ASSERT_NE(first, nullptr);
  // A handle, not a pointer, because the object is expected to be destroyed by the restart; the
  // handle can then be tested, where a pointer would dangle.
  const Engine::Handle<Engine::SceneObject> firstObject = first->GetSceneObject().GetHandle();

  runtime_.LoadScene("Menu");
  ASSERT_TRUE(StepUntil([&] { return readies == 2; })) << "the menu did not go on with the running client";
  EXPECT_EQ(starts, 1) << "a client is there: none is started";
  EXPECT_EQ(GameClient::Client::Ins(), first);
  EXPECT_TRUE(HomePageShown());

  first->RestartGame();
  ASSERT_TRUE(StepUntil([&] { return readies == 3; })) << "no client after the restart";
  EXPECT_EQ(starts, 2);
  EXPECT_FALSE(firstObject) << "the old client went with the restart";
  ASSERT_NE(GameClient::Client::Ins(), nullptr);
  EXPECT_TRUE(GameClient::Client::Ins()->Inited());
  EXPECT_EQ(runtime_.ActiveScene().Name(), "Menu");
  EXPECT_NE(GameManager::Ins(), nullptr) << "the menu's board is back";
  EXPECT_TRUE(StepUntil([] { return HomePageShown(); })) << "no home page after the restart";
}

// Ready asks for the word list; it comes from the shipped text resource a frame or so later.
TEST_F(AppBootstrapTest, TheShippedWordListArrivesAfterTheStartUp) {
  ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
  GameClient::WordFilterModule* filter = client_->WordFilter();
  ASSERT_NE(filter, nullptr);
  ASSERT_TRUE(StepUntil([&] { return filter->FilterWords().has_value(); })) << "no word list";
  std::string result;
  // The result is both trimmed and masked: the blanks at the ends go, the match ignores the
  // capital S, and the four letters become four stars.
  EXPECT_TRUE(filter->Filter(" what the Shit ", result, 0, false, true, "*"));
  EXPECT_EQ(result, "what the ****");
}

// Whether the start-up reported a failed save.
class AfterStartUpTest : public MenuWorld, public testing::WithParamInterface<bool> {};

// Runs once with a failed save and once without. Both must return true, since the client is
// initialised; the difference lies in the log.
TEST_P(AfterStartUpTest, AnInitialisedClientGoesOnToTheHomePageAndItsStartPlaysLevelOne) {
  const std::exception_ptr error =
      GetParam() ? std::make_exception_ptr(std::runtime_error("\"SaveData\" could not be written")) : nullptr;
  ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
  ASSERT_TRUE(client_->Inited());
  // Capturing begins after the start-up, so the search below sees what ClientStartedAfter logs and
  // not the boot's own lines.
  Engine::LogCapture log;
  EXPECT_TRUE(ClientStartedAfter(error));
  EXPECT_EQ(log.Contains("could not be written"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(SaveFailed, AfterStartUpTest, testing::Bool());

TEST_F(AppBootstrapTest, TheMenuBootsToTheHomePageWhoseStartPlaysLevelOne) {
  ASSERT_NO_FATAL_FAILURE(BootToHomePage());
  EXPECT_TRUE(Manager().AllMatchObjects().empty()) << "no level before the start button";
  ASSERT_NO_FATAL_FAILURE(TapStart());
  EXPECT_EQ(Manager().Level(), 1);
  // On level 1 every entry of MatchTypes has become one object on the board, so the two counts
  // agree.
  EXPECT_EQ(Manager().AllMatchObjects().size(), module_->FindLevel(1)->MatchTypes.size());
}

// The home page's statistics reach the game module's link (as the phone's record will), and its
// banner and videos go where the board's do.
TEST_F(AppBootstrapTest, TheHomePagesStatisticsBannerAndVideosReachTheServices) {
  std::vector<std::pair<std::string, GameClient::GameModule::StatParams>> stats;
  std::vector<bool> banner;
  int videos = 0;
  Screens::BoardHost host;
  host.showBanner = [&] { banner.push_back(true); };
  host.hideBanner = [&] { banner.push_back(false); };
  host.showVideo = [&](std::function<void()> onFinish) {
    ++videos;
    onFinish();
  };
  Screens::SetBoardHost(std::move(host));
  // Resets the host even when an ASSERT leaves the test early. It is declared after banner and
  // videos, so it is destroyed before them and the host's references to those locals never outlive
  // them.
  struct Restore {
    ~Restore() { Screens::SetBoardHost({}); }
  } restore;
  ASSERT_NO_FATAL_FAILURE(BootToHomePage());
  EXPECT_FALSE(banner.empty()) << "the home page asks for its banner";
  // Drops the home page's own banner request, so that the final comparison holds just the two
  // calls made below.
  banner.clear();
  GameClient::GameModule::Links links = module_->GetLinks();
  links.sendStat = [&](std::string_view id, const GameClient::GameModule::StatParams& params) {
    stats.emplace_back(std::string(id), params);
  };
  // The recorder goes in after the boot, so the statistics sent while booting are not in stats and
  // one entry is expected.
  module_->SetLinks(std::move(links));

  Screens::MenuServices::Stat("Level_Start", {{"level", 1}});
  using Params = GameClient::GameModule::StatParams;
  EXPECT_EQ(stats, (std::vector<std::pair<std::string, Params>>{{"Level_Start", Params{{"level", 1}}}}));
  bool finished = false;
  Screens::MenuServices::ShowVideo([&] { finished = true; });
  EXPECT_EQ(videos, 1);
  EXPECT_TRUE(finished);
  Screens::ScreenLinks::Banner(true);
  Screens::ScreenLinks::Banner(false);
  EXPECT_EQ(banner, (std::vector<bool>{true, false}));
}

TEST_F(AppBootstrapTest, AClientThatHasNotStartedLeavesTheBoardEmpty) {
  runtime_.LoadScene("Menu");
  runtime_.Step(kFrame);
  // An empty onDone is allowed here. No frame runs between this call and the check below, so the
  // client exists but is not yet initialised.
  ASSERT_NE(StartClient({}), nullptr);
  Engine::LogCapture log;
  EXPECT_FALSE(ClientStartedAfter(std::make_exception_ptr(std::runtime_error("a module did not finish"))));
  EXPECT_TRUE(log.Contains("the client did not start"));
  StepSeconds(1.0f);
  EXPECT_TRUE(Manager().AllMatchObjects().empty());
}

}  // namespace
}  // namespace App::Testing
