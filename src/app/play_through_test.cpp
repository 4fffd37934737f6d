// The game played through the screen, headless: the scene "Menu" booted by its menu, the real
// levels and templates, the client from its start-up, the home page, the board page and its
// dialogs. Every tap is a press and a release at the projected centre of an object the player
// can see.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/testing/desktop_phone.h"
#include "app/testing/menu_world.h"
#include "client/level_data.h"
#include "client/testing/vibration_setting_cases.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/table.h"
#include "platform/desktop/desktop_native_side.h"

namespace App::Testing {
namespace {

using Game::GameState;
using Game::MatchObject;
using Game::MatchState;

// The board's floor, inside its walls.
constexpr float kFloorHalfWidth = 3.5f;
constexpr float kFloorNear = -2.75f;
constexpr float kFloorFar = 4.75f;
constexpr float kLidHeight = 6.0f;

class PlayThroughTest : public MenuWorld {
 protected:
  // Where the objects of the board are that are not where a player could reach them.
  std::vector<std::string> OffTheBoard() const {
    std::vector<std::string> problems;
    // The table's row, on screen: the heap must stay above it.
    const Engine::Vector3 slot =
        BoardCamera().WorldToScreenPoint(*Game::Table::Ins()->SlotPosition(0) + Engine::Vector3(0, 0.5f, 0));
    for (const MatchObject* matchObject : Manager().AllMatchObjects()) {
      if (matchObject->State() != MatchState::Normal) continue;
      const Engine::Vector3 at = matchObject->GetTransform().Position();
      const Engine::Vector3 onScreen = BoardCamera().WorldToScreenPoint(at);
      const std::string name = matchObject->GetSceneObject().Name();
      if (std::abs(at.x) > kFloorHalfWidth || at.z < kFloorNear || at.z > kFloorFar || at.y < 0.0f ||
          at.y > kLidHeight)
        problems.push_back(name + " is off the floor");
      else if (onScreen.x < 0.0f || onScreen.x > kScreenWidth || onScreen.y > kScreenHeight)
        problems.push_back(name + " is out of view");
      else if (onScreen.y < slot.y)  // screen y counts up from the bottom
        problems.push_back(name + " lies over the table's row");
    }
    return problems;
  }

  int CountIn(MatchState state) const {
    int count = 0;
    for (const MatchObject* matchObject : Manager().AllMatchObjects())
      count += matchObject->State() == state ? 1 : 0;
    return count;
  }
};

TEST_F(PlayThroughTest, WinningLevelOneRecordsItAndTheNextLevelFollows) {
  StartGame();
  EXPECT_EQ(Manager().Level(), 1);
  EXPECT_EQ(module_->NowLevel(), 1);
  EXPECT_EQ(Manager().AllMatchObjects().size(), module_->FindLevel(1)->MatchTypes.size());
  EXPECT_EQ(OffTheBoard(), std::vector<std::string>{});

  ASSERT_TRUE(PlayToWin(40));
  EXPECT_EQ(Manager().DisappearCount(), 9);
  EXPECT_EQ(module_->UnlockedLevel(), 2);
  // Played in seconds of an 85-second star time.
  EXPECT_EQ(module_->GetLevelStar(1), 3);

  // The won board stays under the win dialog until its next button drops level 2.
  ASSERT_TRUE(StepUntil([] { return MenuTop<Screens::GameWinDialog>() != nullptr; }));
  StepSeconds(2.0f);
  EXPECT_EQ(Manager().Level(), 1);
  EXPECT_EQ(Manager().State(), GameState::End);
  ASSERT_NO_FATAL_FAILURE(TapNextLevel());
  EXPECT_EQ(Manager().Level(), 2);
  EXPECT_EQ(module_->NowLevel(), 2);
  EXPECT_EQ(Manager().AllMatchObjects().size(), module_->FindLevel(2)->MatchTypes.size());
}

TEST_F(PlayThroughTest, TheObjectsOfAKindShareOneMeshAndOneMaterial) {
  // So the renderer keeps one GPU copy a kind and draws a kind's objects as one instanced call.
  StartGame();
  std::map<Game::MatchType, const Engine::MeshRenderer*> looks;
  for (const MatchObject* matchObject : Manager().AllMatchObjects()) {
    const auto* look = matchObject->GetComponentInChildren<Engine::MeshRenderer>();
    ASSERT_NE(look, nullptr);
    ASSERT_NE(look->GetMesh(), nullptr);
    const auto [first, added] = looks.emplace(matchObject->Type, look);
    EXPECT_EQ(look->GetMesh(), first->second->GetMesh()) << Game::MatchTypeName(matchObject->Type);
    EXPECT_EQ(look->SharedMaterial(), first->second->SharedMaterial())
        << Game::MatchTypeName(matchObject->Type);
  }
  EXPECT_LT(looks.size(), Manager().AllMatchObjects().size());
}

TEST_F(PlayThroughTest, SevenDifferentKindsFillTheTableLoseAndTheRevivalsReplayStartsTheLevelAgain) {
  StartGame();
  constexpr int kLevel = 18;  // eight kinds
  ASSERT_TRUE(PlayLevel(kLevel));

  std::set<Game::MatchType> taken;
  while (static_cast<int>(taken.size()) < GameClient::GameModule::MaxTableCount) {
    MatchObject* pick = nullptr;
    for (const auto& [kind, objects] : VisibleByKind()) {
      if (!taken.contains(kind)) {
        pick = objects.front();
        break;
      }
    }
    ASSERT_NE(pick, nullptr) << "no new kind in view after " << taken.size();
    taken.insert(pick->Type);
    ASSERT_TRUE(TapAndLand(*pick));
  }
  EXPECT_EQ(Manager().State(), GameState::End);
  EXPECT_EQ(Manager().TableState().Count(), GameClient::GameModule::MaxTableCount);
  EXPECT_TRUE(module_->IsShowProFailed()) << "the first loss offers the revival";
  EXPECT_EQ(module_->UnlockedLevel(), kLevel);

  ASSERT_TRUE(StepUntil([] { return MenuTop<Screens::GameFailedProDialog>() != nullptr; }));
  Engine::SceneObject* replay =
      MenuTop<Screens::GameFailedProDialog>()->GetSceneObject().Find("Content/ReplayBtn");
  ASSERT_NE(replay, nullptr);
  ASSERT_TRUE(TapUiUntil(*replay, [] { return MenuTop<Screens::GameFailedProDialog>() == nullptr; }));
  ASSERT_TRUE(StepUntil([this] { return Manager().State() == GameState::Spawning; }));
  EXPECT_EQ(Manager().Level(), kLevel);
  EXPECT_TRUE(Manager().TableState().IsEmpty());
  ASSERT_TRUE(WaitPlaying());
  EXPECT_EQ(CountIn(MatchState::Normal), static_cast<int>(module_->FindLevel(kLevel)->MatchTypes.size()));
}

TEST_F(PlayThroughTest, EachPropActsThroughTheGameModuleAndTheLevelCanStillBeWon) {
  StartGame();

  // Revert: nothing to take back, then the last settled object goes back onto the board.
  EXPECT_FALSE(module_->RevertOpt());
  MatchObject* first = VisibleByKind().begin()->second.front();
  ASSERT_TRUE(TapAndLand(*first));
  ASSERT_TRUE(module_->RevertOpt());
  EXPECT_TRUE(Manager().TableState().IsEmpty());
  EXPECT_EQ(first->State(), MatchState::Normal);
  StepSeconds(2.0f);
  EXPECT_TRUE(first->Collider()->Enabled());
  EXPECT_FALSE(first->Rig()->IsKinematic());

  // Auto-dismiss: one object on the table, the other two of its kind come from the board.
  auto visible = VisibleByKind();
  MatchObject* second = visible.begin()->second.front();
  const Game::MatchType kind = second->Type;
  ASSERT_TRUE(TapAndLand(*second));
  ASSERT_TRUE(module_->AutoDis());
  EXPECT_EQ(Manager().TableState().Count(), 3);
  ASSERT_TRUE(StepUntil([this] { return Manager().DisappearCount() == 3; }));
  EXPECT_TRUE(Manager().TableState().IsEmpty());
  for (const MatchObject* matchObject : Manager().AllMatchObjects()) {
    if (matchObject->Type == kind) {
      EXPECT_EQ(matchObject->State(), MatchState::Gone);
    }
  }

  // Reposition: every board object is dropped again, one by one; a second one waits its turn.
  ASSERT_TRUE(module_->RePos());
  EXPECT_TRUE(Manager().IsRepositioning());
  EXPECT_FALSE(module_->RePos());
  ASSERT_TRUE(StepUntil([this] { return !Manager().IsRepositioning(); }));
  StepSeconds(1.5f);
  EXPECT_EQ(CountIn(MatchState::Normal), 6);
  for (const MatchObject* matchObject : Manager().AllMatchObjects()) {
    if (matchObject->State() == MatchState::Normal) {
      EXPECT_TRUE(matchObject->GetSceneObject().ActiveSelf());
    }
  }
  EXPECT_EQ(OffTheBoard(), std::vector<std::string>{});

  ASSERT_TRUE(PlayToWin(30));
  EXPECT_EQ(module_->UnlockedLevel(), 2);
}

// The phone is the desktop native side: what the game asks of it, it records.
TEST_F(PlayThroughTest, ATapVibratesThePhoneWhileTheVibrationSettingIsOn) {
  const DesktopPhone phone;
  StartGame();

  for (const auto& each : GameClient::Testing::kVibrationSettingCases) {
    SCOPED_TRACE(each.name);
    each.Store();
    const std::vector<Platform::Desktop::VibrationRecord> before = phone->Vibrations();
    const auto visible = VisibleByKind();
    ASSERT_FALSE(visible.empty());
    ASSERT_TRUE(TapAndLand(*visible.begin()->second.front()));
    std::vector<Platform::Desktop::VibrationRecord> expected = before;
    if (each.vibrates) expected.push_back({10, 1});
    EXPECT_EQ(phone->Vibrations(), expected);
  }
}

// What the phone hears of a first play: the player's properties at the start, the start button's
// level, the won level with its play time, the next level's start; the win dialog's next button
// ends the play, and a new player gets no interstitial for it.
TEST_F(PlayThroughTest, ThePhoneHearsTheStatisticsOfAWonLevelAndTheNext) {
  using Platform::Desktop::ReportedEvent;
  const DesktopPhone phone;
  StartGame();
  std::vector<std::string> endedOn;
  GameClient::GameModule::Links links = module_->GetLinks();
  links.levelPassInter = [&endedOn, passOn = links.levelPassInter](int playNum, const std::string& page) {
    endedOn.push_back(page);
    passOn(playNum, page);
  };
  module_->SetLinks(std::move(links));

  ASSERT_TRUE(PlayToWin(40));
  ASSERT_NO_FATAL_FAILURE(TapNextLevel());
  ASSERT_EQ(module_->NowLevel(), 2);

  const auto find = [&phone](const std::string& id, const std::string& key) -> const ReportedEvent* {
    for (const ReportedEvent& event : phone->ReportedEvents()) {
      for (const auto& value : event.values)
        if (event.id == id && value.first == key) return &event;
    }
    return nullptr;
  };
  const ReportedEvent* firstOpen = find("UserProperty", "FirstOpen_Date");
  ASSERT_NE(firstOpen, nullptr);
  ASSERT_TRUE(std::holds_alternative<std::string>(firstOpen->values.at(0).second));
  EXPECT_EQ(std::get<std::string>(firstOpen->values.at(0).second).size(), 10u) << "yyyy-MM-dd";
  const ReportedEvent* playDays = find("UserProperty", "PlayDays");
  ASSERT_NE(playDays, nullptr);
  EXPECT_EQ(playDays->values, (Platform::NativeMap{{"PlayDays", 1.0}}));

  const ReportedEvent* success = find("Level_Success", "level");
  ASSERT_NE(success, nullptr);
  ASSERT_EQ(success->values.size(), 2u);
  EXPECT_EQ(success->values.at(0), (std::pair<std::string, Platform::NativeMapValue>{"level", 1.0}));
  EXPECT_EQ(success->values.at(1).first, "time");
  ASSERT_TRUE(std::holds_alternative<double>(success->values.at(1).second)) << "the play time is a number";
  // The board page kept the seconds the level was played.
  EXPECT_GT(std::get<double>(success->values.at(1).second), 0.0);
  std::vector<const ReportedEvent*> starts;
  for (const ReportedEvent& event : phone->ReportedEvents())
    if (event.id == "Level_Start") starts.push_back(&event);
  ASSERT_EQ(starts.size(), 2u) << "the start button's level and the next";
  EXPECT_EQ(starts[0]->values, (Platform::NativeMap{{"level", 1.0}}));
  EXPECT_EQ(starts[1]->values, (Platform::NativeMap{{"level", 2.0}}));
  EXPECT_LT(starts[0], success);
  EXPECT_LT(success, starts[1]) << "the win is told before the next level's start";

  EXPECT_EQ(endedOn, std::vector<std::string>{"NextLevel"});
  EXPECT_EQ(module_->PlayNum(), 1);
  for (const Platform::Desktop::AdvertCall& call : phone->AdvertCalls())
    EXPECT_NE(call.method, "showInterAds") << "a new player gets no interstitial";
}

// A second loss, after the revival's replay, brings the lose dialog, whose restart ends the play
// as a restart.
TEST_F(PlayThroughTest, ALostLevelEndsItsPlayAsARestart) {
  StartGame();
  std::vector<std::string> endedOn;
  GameClient::GameModule::Links links = module_->GetLinks();
  links.levelPassInter = [&endedOn](int, const std::string& page) { endedOn.push_back(page); };
  module_->SetLinks(std::move(links));
  const auto tap = [this](const Engine::Component& dialog, const char* path) {
    Engine::SceneObject* button = dialog.GetSceneObject().Find(path);
    return button != nullptr && TapUiUntil(*button, [] {
             return MenuTop<Screens::GameFailedProDialog>() == nullptr &&
                    MenuTop<Screens::GameLoseDialog>() == nullptr;
           });
  };

  module_->OnGameLose();
  ASSERT_TRUE(StepUntil([] { return MenuTop<Screens::GameFailedProDialog>() != nullptr; })) << "no revival";
  ASSERT_TRUE(tap(*MenuTop<Screens::GameFailedProDialog>(), "Content/ReplayBtn"));
  ASSERT_TRUE(WaitPlaying());
  module_->OnGameLose();
  ASSERT_TRUE(StepUntil([] { return MenuTop<Screens::GameLoseDialog>() != nullptr; })) << "no lose dialog";
  ASSERT_TRUE(tap(*MenuTop<Screens::GameLoseDialog>(), "Content/Btn_Restart"));
  ASSERT_TRUE(StepUntil([&] { return endedOn.size() == 2; }));
  EXPECT_EQ(endedOn, (std::vector<std::string>{"RePlay", "RestartLevel"}));
  EXPECT_EQ(module_->PlayNum(), 2);
  EXPECT_TRUE(WaitPlaying()) << "the level starts again";
  EXPECT_EQ(Manager().Level(), 1);
}

// The largest level of each layout: everything dropped lands on the floor, in view, above the
// table's row.
TEST_F(PlayThroughTest, EveryLayoutKeepsItsLargestLevelOnTheBoardAndInView) {
  struct Case {
    const char* layout;
    int level;
  };
  const Case cases[] = {{"SpawnSpace_1", 4},  {"SpawnSpace_2", 45}, {"SpawnSpace_3", 38},
                        {"SpawnSpace_4", 64}, {"SpawnSpace_5", 99}, {"SpawnSpace_6", 119}};
  StartGame();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.layout);
    const GameClient::LevelData* level = module_->FindLevel(each.level);
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->SpawnSpaceName, each.layout);
    ASSERT_TRUE(PlayLevel(each.level));
    StepSeconds(2.0f);
    EXPECT_EQ(CountIn(MatchState::Normal), static_cast<int>(level->MatchTypes.size()));
    EXPECT_EQ(OffTheBoard(), std::vector<std::string>{});
    EXPECT_FALSE(VisibleByKind().empty());
    const std::string shown =
        Screens::GameBoard::Ins()->GetSceneObject().GetComponentInChildren<Engine::Text>()->GetText();
    EXPECT_NE(shown.find(std::to_string(each.level)), std::string::npos) << "the board page shows " << shown;
  }
}

}  // namespace
}  // namespace App::Testing
