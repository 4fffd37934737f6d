/*
 * Plays whole levels on a small test board by stepping the runtime, and checks the manager through
 * its state, its log lines and the counters behind its links. Most tests set the kinds of a level,
 * let it drop and settle, tap objects and step until a condition holds. Between them they cover a
 * win, a loss, slot order, clearing and resetting, refused loads, and pauses during and after the
 * drop. The order of taps and steps matters: stepping until nothing flies separates settled
 * objects from those still in the air.
 */
#include "game/game_manager.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/spawn_space.h"
#include "game/testing/board_test_world.h"

namespace Game::Testing {
namespace {

constexpr MatchType A = MatchType::Apple;
constexpr MatchType B = MatchType::Blueberry;

using GameManagerTest = BoardTestWorld;

// One level from load to win, checking each stage on the way: the completion reports, the split
// among the spaces, the flight, the vanishing of a triple and the end.
TEST_F(GameManagerTest, ALevelDropsFromItsLayoutAndIsPlayedToAWin) {
  SetLevel({A, B});
  Engine::LogCapture log;
  int done = 0;
  ASSERT_TRUE(manager_->LoadLevel(1, [&] { ++done; }));
  // LoadLevel only starts the spaces; the level is not playable when it returns.
  EXPECT_EQ(manager_->State(), GameState::Spawning);
  ASSERT_TRUE(StepUntil([&] { return manager_->State() == GameState::Playing; }));
  // Two spaces finish, yet the completion and the levelSpawned link each run once.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(spawnedReports_, 1);
  EXPECT_TRUE(log.Contains("生成了 6 个物体"));

  // Weights 1 and 1 over six: three each; the layout's marker mesh is switched off.
  const std::vector<SpawnSpace*> spaces = root_->LiveSpawnSpaces();
  ASSERT_EQ(spaces.size(), 2u);
  EXPECT_EQ(spaces[0]->SpawnTypes.size(), 3u);
  EXPECT_EQ(spaces[1]->SpawnTypes.size(), 3u);
  EXPECT_FALSE(spaces[1]->GetComponentInChildren<Engine::MeshRenderer>(true)->Enabled());
  const std::vector<MatchObject*> all = manager_->AllMatchObjects();
  ASSERT_EQ(all.size(), 6u);
  for (const MatchObject* matchObject : all) {
    EXPECT_EQ(matchObject->GetSceneObject().Parent(), root_->MatchRoot.Get());
    EXPECT_EQ(matchObject->State(), MatchState::Normal);
    ASSERT_NE(matchObject->Rig(), nullptr);
    EXPECT_FALSE(matchObject->Rig()->IsKinematic());
  }
  // Gives the objects time to come to rest, so that the point computed next still lies over the
  // apple when the press arrives.
  StepSeconds(2.0f);

  // The first apple through the screen: press and release over it.
  std::vector<MatchObject*> apples = OfKind(A);
  ASSERT_EQ(apples.size(), 3u);
  // This one goes the whole way from a screen position to the object; the later taps use the
  // fixture's shortcut.
  const Engine::Vector3 onScreen = camera_->WorldToScreenPoint(apples[0]->GetTransform().Position());
  script_.Tap({onScreen.x, onScreen.y});
  ASSERT_TRUE(StepUntil([&] { return apples[0]->State() != MatchState::Normal; }));
  EXPECT_EQ(apples[0]->State(), MatchState::OnFly);
  // The collider is off only for the flight; the next test finds it on again for objects resting
  // on the table.
  EXPECT_FALSE(apples[0]->Collider()->Enabled());
  // The whole list is compared, so a second vibration for the same pick would fail as well.
  EXPECT_EQ(vibrations_, (std::vector<std::pair<int, int>>{{10, 1}}));
  EXPECT_EQ(Count("Audio/down"), 1);

  Tap(*apples[1]);
  Tap(*apples[2]);
  // The count rises on the landing that completes the triple; the objects themselves need the half
  // second further down to finish vanishing and reach the pool.
  ASSERT_TRUE(StepUntil([&] { return manager_->DisappearCount() == 3; }));
  EXPECT_TRUE(manager_->TableState().IsEmpty());
  EXPECT_EQ(Count("Audio/disappear"), 1);
  EXPECT_EQ(bankFeeds_, 1);
  EXPECT_EQ(wins_, 0);  // three blueberries still lie on the board
  StepSeconds(0.5f);
  for (const MatchObject* apple : apples) {
    EXPECT_EQ(apple->State(), MatchState::Gone);
    EXPECT_TRUE(apple->IsPooled());
    EXPECT_FALSE(apple->GetSceneObject().ActiveSelf());
  }

  for (MatchObject* blueberry : OfKind(B))
    Tap(*blueberry);
  ASSERT_TRUE(StepUntil([&] { return manager_->State() == GameState::End; }));
  EXPECT_TRUE(log.Contains("Game Win"));
  // A further second of play would bring out a win reported twice.
  StepSeconds(1.0f);
  EXPECT_EQ(wins_, 1);
  EXPECT_EQ(losses_, 0);
}

// The table goes from apple to apple, blueberry; the second apple is then inserted at index 1,
// behind its kind, and pushes the blueberry from index 1 to index 2.
TEST_F(GameManagerTest, ObjectsLandInTheSlotBehindTheirKind) {
  SetLevel({A, B});
  LoadAndSettle();
  const std::vector<MatchObject*> apples = OfKind(A);
  const std::vector<MatchObject*> blueberries = OfKind(B);
  Tap(*apples[0]);
  Tap(*blueberries[0]);
  // The blueberry has to be settled before the next tap: only settled objects are shifted at the
  // moment of an insertion.
  ASSERT_TRUE(StepUntil([&] { return NothingFlies(); }));
  Tap(*apples[1]);
  ASSERT_TRUE(StepUntil([&] { return NothingFlies(); }));
  // Time for the shifted blueberry to slide to its new slot before its position is read.
  StepSeconds(0.5f);

  const std::vector<MatchObject*> onTable = manager_->TableMatchObjects();
  ASSERT_EQ(onTable, (std::vector<MatchObject*>{apples[0], apples[1], blueberries[0]}));
  // The blueberry moved on to the third slot; all rest at slot height.
  const Engine::Vector3 third = blueberries[0]->GetTransform().Position();
  EXPECT_NEAR(third.x, -2.0f, 1e-3f);
  EXPECT_NEAR(third.y, 1.0f, 1e-3f);
  EXPECT_NEAR(third.z, -6.0f, 1e-3f);
  for (const MatchObject* settled : onTable) {
    EXPECT_EQ(settled->State(), MatchState::Table);
    EXPECT_TRUE(settled->Collider()->Enabled());
  }
}

// The loss is tied to the landing, not to the table filling up: seven taken slots decide nothing
// while their objects are in the air.
TEST_F(GameManagerTest, AFullTableLosesOnceWhenTheLastFlightLands) {
  // Eight different kinds, so seven taps fill the table without a triple that would empty it
  // again.
  std::vector<MatchType> kinds;
  for (int number = 0; number < 8; ++number)
    kinds.push_back(static_cast<MatchType>(number));
  SetLevel(kinds);
  LoadAndSettle();
  Engine::LogCapture log;
  for (int number = 0; number < 7; ++number)
    Tap(*OfKind(static_cast<MatchType>(number))[0]);
  // Flying objects count: a slot is taken at the tap, not at the landing.
  EXPECT_EQ(manager_->TableState().Count(), 7);

  // Full with all seven in the air: the eighth stays on the board, nothing is decided yet.
  MatchObject* eighth = OfKind(static_cast<MatchType>(7))[0];
  Tap(*eighth);
  EXPECT_TRUE(log.Contains("Table Full. Max Table MatchObject Count Is 7."));
  // The refused object keeps its state and can be picked again.
  EXPECT_EQ(eighth->State(), MatchState::Normal);
  EXPECT_EQ(losses_, 0);

  ASSERT_TRUE(StepUntil([&] { return NothingFlies(); }));
  EXPECT_EQ(losses_, 1);
  EXPECT_EQ(manager_->State(), GameState::End);
  EXPECT_TRUE(log.Contains("Game Over"));
  // Ended: taps do nothing.
  Tap(*OfKind(static_cast<MatchType>(0))[1]);
  StepSeconds(1.0f);
  EXPECT_EQ(losses_, 1);
  EXPECT_EQ(manager_->TableState().Count(), 7);
}

// A press can outlive the object it began on. The release here reaches an apple that is already
// back in the pool, and it must neither join the table nor log an error.
TEST_F(GameManagerTest, AReleaseOfAVanishingObjectSendsItNowhere) {
  SetLevel({A, B});
  LoadAndSettle();
  const std::vector<MatchObject*> apples = OfKind(A);
  // A finger held on the first apple while it flies, lands and vanishes.
  Engine::PointerEventData held;
  Tap(*apples[0]);
  ASSERT_TRUE(StepUntil([&] { return apples[0]->State() == MatchState::Table; }));
  // Pressed while settled on the table, just before the other two apples complete the triple.
  apples[0]->OnPointerDown(held);
  Tap(*apples[1]);
  Tap(*apples[2]);
  ASSERT_TRUE(StepUntil([&] { return apples[0]->State() == MatchState::Gone; }));
  EXPECT_FALSE(apples[0]->Collider()->Enabled());

  Engine::LogCapture log;
  apples[0]->OnPointerUp(held);
  StepSeconds(0.5f);
  EXPECT_TRUE(manager_->TableState().IsEmpty());
  EXPECT_TRUE(apples[0]->IsPooled());
  EXPECT_FALSE(log.Contains("Exception"));
  // These words belong to the error AddMatch2Table logs for an object it does not know; their
  // absence shows that the release never got that far.
  EXPECT_FALSE(log.Contains("not an object"));
}

TEST_F(GameManagerTest, ClearReturnsEveryObjectAndAResetLoadsAgain) {
  SetLevel({A, B});
  LoadAndSettle();
  const std::vector<MatchObject*> before = manager_->AllMatchObjects();
  // Leaves one object off the board when Clear comes, so that the return to the pool is tested for
  // more than resting objects.
  Tap(*before[0]);
  manager_->Clear();
  EXPECT_EQ(manager_->State(), GameState::Spawning);
  EXPECT_TRUE(manager_->TableState().IsEmpty());
  EXPECT_TRUE(manager_->AllMatchObjects().empty());
  // The pointers stay usable after Clear because the objects are parked, not destroyed.
  for (const MatchObject* matchObject : before) {
    EXPECT_TRUE(matchObject->IsPooled());
    EXPECT_FALSE(matchObject->GetSceneObject().ActiveSelf());
  }
  // The flight cut short never lands.
  StepSeconds(1.0f);
  EXPECT_EQ(wins_ + losses_, 0);

  // The board is already empty here; the reset relies on the level number, which Clear keeps.
  manager_->ResetGame();
  ASSERT_TRUE(StepUntil([&] { return manager_->State() == GameState::Playing; }));
  // The pool hands the same objects out again, and the old layout is gone.
  EXPECT_EQ(manager_->AllMatchObjects().size(), 6u);
  // One child only: the layout of the first load was removed before the second was instantiated.
  EXPECT_EQ(root_->SpawnSpaceRoot->ChildCount(), 1);
  for (const MatchObject* matchObject : manager_->AllMatchObjects())
    EXPECT_NE(std::find(before.begin(), before.end(), matchObject), before.end());
}

TEST_F(GameManagerTest, BadLevelsAndMissingTemplatesAreLogged) {
  Engine::LogCapture log;
  EXPECT_FALSE(manager_->LoadLevel(42));
  EXPECT_TRUE(log.Contains("Level 42 has no record"));

  SetLevel({A});
  level_.SpawnSpaceName = "Nowhere";
  EXPECT_FALSE(manager_->LoadLevel(1));
  EXPECT_TRUE(log.Contains("SpawnSpaces/Nowhere"));
  // No load was accepted, so the state is still the one the manager woke up with.
  EXPECT_EQ(manager_->State(), GameState::Spawning);

  folder_.Write("MatchObjects/Gone.json", "{}");
  // 99 stands for no kind, so there is no name to build a path from and the line shows the number.
  EXPECT_EQ(manager_->SpawnMatchObject(static_cast<MatchType>(99), true), nullptr);
  EXPECT_TRUE(log.Contains("99 Prefab not found."));
}

// Each case withholds one thing LoadLevel looks up before it clears. Level, state, object list,
// table and pool marks must then all read as they did before the call.
TEST_F(GameManagerTest, ARefusedLevelLeavesTheLevelInPlayAsItWas) {
  enum class Missing { Record, Layout, BoardRoot };
  const struct {
    const char* name;
    Missing missing;
    const char* logged;
  } cases[] = {{"no record", Missing::Record, "Level 2 has no record"},
               {"no layout", Missing::Layout, "no spawn layout \"SpawnSpaces/Nowhere\""},
               {"no board root", Missing::BoardRoot, "no GameRoot"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    SetLevel({A, B});
    LoadAndSettle();
    // Puts one object on the table, so that a board cleared by mistake would show in the table
    // count too.
    Tap(*OfKind(A)[0]);
    ASSERT_TRUE(StepUntil([&] { return NothingFlies(); }));
    const std::vector<MatchObject*> before = manager_->AllMatchObjects();

    // Level 2 is what the case lacks; level 1 stays the one in play.
    if (each.missing != Missing::Record) {
      // Renumbers the only record to 2, so the lookup succeeds and the load gets as far as the
      // layout or the root. In the first case it keeps its number and level 2 is not found.
      level_.ID = 2;
      if (each.missing == Missing::Layout) level_.SpawnSpaceName = "Nowhere";
    }
    // Taken while the root component still exists: the scene objects outlive it, and the new
    // component at the end of the loop is wired to them.
    Engine::SceneObject& board = root_->GetSceneObject();
    const Engine::Handle<Engine::SceneObject> matchRoot = root_->MatchRoot;
    const Engine::Handle<Engine::SceneObject> layoutRoot = root_->SpawnSpaceRoot;
    if (each.missing == Missing::BoardRoot) Engine::DestroyImmediate(root_);
    Engine::LogCapture log;
    EXPECT_FALSE(manager_->LoadLevel(2));
    EXPECT_TRUE(log.Contains(each.logged));

    EXPECT_EQ(manager_->Level(), 1);
    EXPECT_EQ(manager_->State(), GameState::Playing);
    // Compares pointers in order: the very same objects, not equal ones spawned anew.
    EXPECT_EQ(manager_->AllMatchObjects(), before);
    EXPECT_EQ(manager_->TableState().Count(), 1);
    for (const MatchObject* matchObject : before)
      EXPECT_FALSE(matchObject->IsPooled());
    if (each.missing != Missing::BoardRoot) {
      EXPECT_EQ(root_->LiveSpawnSpaces().size(), 2u);
    }

    // The next case starts from a fresh board.
    manager_->Clear();
    if (each.missing == Missing::BoardRoot) {
      root_ = board.AddComponent<GameRoot>();
      root_->MatchRoot = matchRoot;
      root_->SpawnSpaceRoot = layoutRoot;
    }
  }
}

TEST_F(GameManagerTest, APauseAndResumeWhileTheSpacesDropStillCompletesTheLoadOnce) {
  // Four entries give twelve objects, enough for the drop to be still running after the single
  // frame stepped below.
  SetLevel({A, B, A, B});
  Engine::LogCapture log;
  int done = 0;
  ASSERT_TRUE(manager_->LoadLevel(1, [&] { ++done; }));
  runtime_.Step(kFrame);
  ASSERT_EQ(manager_->State(), GameState::Spawning);
  ASSERT_FALSE(root_->LiveSpawnSpaces()[0]->SpawnDone) << "the drop finished before the pause";

  manager_->PauseGame(true);
  // Half a second of frames at time scale 0: the spaces must not advance.
  StepSeconds(0.5f);
  EXPECT_EQ(done, 0) << "the drop went on while paused";
  // This sets Playing although the spaces are still dropping, so the state can no longer show
  // whether the load has completed. The wait that follows therefore watches the callback's
  // counter.
  manager_->PauseGame(false);
  ASSERT_TRUE(StepUntil([&] { return done > 0; }));
  // Keeps running past the completion to catch a second one.
  StepSeconds(1.0f);

  EXPECT_EQ(done, 1);
  EXPECT_EQ(spawnedReports_, 1);
  const std::vector<Engine::LogLine> lines = log.Lines();
  // Counts exact lines, since finding the text once would not rule out a repeat.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const Engine::LogLine& line) { return line.text == "生成了 12 个物体"; }),
            1);
  EXPECT_EQ(manager_->State(), GameState::Playing);
  EXPECT_EQ(manager_->AllMatchObjects().size(), 12u);
}

TEST_F(GameManagerTest, PauseStopsTheGameClock) {
  SetLevel({A});
  LoadAndSettle();
  manager_->PauseGame(true);
  EXPECT_EQ(manager_->State(), GameState::Pause);
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
  MatchObject* apple = OfKind(A)[0];
  // The tap is made with the clock stopped; the object must stay on the board instead of waiting
  // to fly after the resume.
  Tap(*apple);
  EXPECT_EQ(apple->State(), MatchState::Normal);  // no input while paused
  manager_->PauseGame(false);
  EXPECT_EQ(manager_->State(), GameState::Playing);
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace Game::Testing
