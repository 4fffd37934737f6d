/*
 * Drives the manager's three props on a simulated board and checks both when they are refused and
 * what they change. The tests choose two kinds, let the level settle, tap objects towards the
 * table and step simulated time until nothing flies, since a prop may be refused while an object
 * is in the air. The last two follow a reposition over several frames, once to its end and once
 * cut short by Clear.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/game_manager.h"
#include "game/testing/board_test_world.h"

namespace Game::Testing {
namespace {

// A level of {A, B} puts six objects on the board, three of each kind; the counts expected below
// rest on that.
constexpr MatchType A = MatchType::Apple;
constexpr MatchType B = MatchType::Blueberry;

using GamePropsTest = BoardTestWorld;

// Pairs a prop with its name so that a failure inside a loop tells which prop was accepted.
struct PropCall {
  const char* name;
  std::function<bool(GameManager&)> call;
};

TEST_F(GamePropsTest, PropsActOnlyWhilePlayingWithoutAReposition) {
  const PropCall props[] = {{"RevertLastOpt", [](GameManager& manager) { return manager.RevertLastOpt(); }},
                            {"AutoDis", [](GameManager& manager) { return manager.AutoDis(); }},
                            {"RePos", [](GameManager& manager) { return manager.RePos(); }}};
  SetLevel({A, B});
  ASSERT_TRUE(manager_->LoadLevel(1));
  EXPECT_FALSE(manager_->RePos()) << "while Spawning";
  LoadAndSettle();
  // A settled pair: revert and auto-dismiss could act on it, and a reposition always could.
  Tap(*OfKind(A)[0]);
  // Two apples are one short of a triple, so both stay on the table for the rest of the test.
  Tap(*OfKind(A)[1]);
  ASSERT_TRUE(StepUntil([&] { return NothingFlies(); }));

  manager_->PauseGame(true);
  for (const PropCall& prop : props)
    EXPECT_FALSE(prop.call(*manager_)) << prop.name << " while paused";
  manager_->PauseGame(false);

  // Success here shows that the refusals above came from the pause and not from the state of the
  // board.
  ASSERT_TRUE(manager_->RePos());
  EXPECT_TRUE(manager_->IsRepositioning());
  for (const PropCall& prop : props)
    EXPECT_FALSE(prop.call(*manager_)) << prop.name << " during a reposition";
  // The refused calls must leave no trace: the two apples are still on the table.
  EXPECT_EQ(manager_->TableState().Count(), 2);
}

TEST_F(GamePropsTest, RevertTakesBackOnlyASettledLastObject) {
  SetLevel({A, B});
  LoadAndSettle();
  EXPECT_FALSE(manager_->RevertLastOpt());  // empty table
  MatchObject* apple = OfKind(A)[0];
  Tap(*apple);
  EXPECT_FALSE(manager_->RevertLastOpt());  // still flying
  ASSERT_TRUE(StepUntil([&] { return NothingFlies(); }));

  ASSERT_TRUE(manager_->RevertLastOpt());
  EXPECT_TRUE(manager_->TableState().IsEmpty());
  // The state turns Normal at once, but the collider stays off until the turn back has ended, so
  // the object cannot be tapped on its way.
  EXPECT_EQ(apple->State(), MatchState::Normal);
  EXPECT_FALSE(apple->Collider()->Enabled());
  // The growth starts only after the move has ended, so the wait has to cover those two in
  // sequence as well as the turn.
  StepSeconds(2.0f);
  // Back on the board: dynamic, tappable, grown to 1.2 x its template scale.
  EXPECT_TRUE(apple->Collider()->Enabled());
  EXPECT_FALSE(apple->Rig()->IsKinematic());
  EXPECT_NEAR(apple->GetTransform().LocalScale().x, 1.2f, 1e-3f);
  Tap(*apple);
  EXPECT_EQ(apple->State(), MatchState::OnFly);
}

TEST_F(GamePropsTest, AutoDismissCompletesATripleFromTheBoard) {
  SetLevel({A, B});
  LoadAndSettle();
  Tap(*OfKind(A)[0]);
  Tap(*OfKind(B)[0]);
  ASSERT_TRUE(StepUntil([&] { return NothingFlies(); }));

  // Table [A, B]: the last node, B, needs two blueberries.
  ASSERT_TRUE(manager_->AutoDis());
  // Two tapped objects plus two blueberries fetched from the board make 4; they count as soon as
  // they are sent, before they land.
  EXPECT_EQ(manager_->TableState().Count(), 4);
  for (const MatchObject* blueberry : OfKind(B))
    EXPECT_NE(blueberry->State(), MatchState::Normal);
  // Three objects vanish but the bank is fed once, for the triple as a whole. The apple had no
  // part in it and must remain.
  ASSERT_TRUE(StepUntil([&] { return manager_->DisappearCount() == 3; }));
  EXPECT_EQ(manager_->TableMatchObjects(), std::vector<MatchObject*>{OfKind(A)[0]});
  EXPECT_EQ(bankFeeds_, 1);
}

TEST_F(GamePropsTest, RepositionRedropsTheBoardOneByOne) {
  SetLevel({A, B});
  LoadAndSettle();
  MatchObject* onTable = OfKind(A)[0];
  Tap(*onTable);
  ASSERT_TRUE(StepUntil([&] { return NothingFlies(); }));

  ASSERT_TRUE(manager_->RePos());
  // The first re-drop happens at once; the other four wait hidden.
  int hidden = 0;
  for (const MatchObject* matchObject : manager_->AllMatchObjects())
    hidden += matchObject->GetSceneObject().ActiveSelf() ? 0 : 1;
  EXPECT_EQ(hidden, 4);
  // Objects on the table take no part in the re-drop: six in all, less one on the table and one
  // dropped at once, leaves the four hidden.
  EXPECT_EQ(onTable->State(), MatchState::Table);

  ASSERT_TRUE(StepUntil([&] { return !manager_->IsRepositioning(); }));
  for (const MatchObject* matchObject : manager_->AllMatchObjects())
    EXPECT_TRUE(matchObject->GetSceneObject().ActiveSelf());
  EXPECT_EQ(manager_->TableMatchObjects(), std::vector<MatchObject*>{onTable});
}

TEST_F(GamePropsTest, ClearCancelsARepositionAndReturnsTheHiddenObjects) {
  SetLevel({A, B});
  LoadAndSettle();
  // A copy of the list, so the objects can still be inspected whatever Clear does to the manager's
  // own list.
  const std::vector<MatchObject*> all = manager_->AllMatchObjects();
  ASSERT_TRUE(manager_->RePos());
  // One frame puts the routine under way, so Clear has to deal with both dropped and waiting
  // objects.
  runtime_.Step(kFrame);
  manager_->Clear();
  EXPECT_FALSE(manager_->IsRepositioning());
  for (const MatchObject* matchObject : all) {
    EXPECT_TRUE(matchObject->IsPooled());
    EXPECT_FALSE(matchObject->GetSceneObject().ActiveSelf());
  }
  // The cancelled routine re-drops nothing later.
  StepSeconds(1.0f);
  for (const MatchObject* matchObject : all)
    EXPECT_FALSE(matchObject->GetSceneObject().ActiveSelf());
}

}  // namespace
}  // namespace Game::Testing
