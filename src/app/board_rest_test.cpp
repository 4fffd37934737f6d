// The board at rest: the heap a level drops comes to rest and sleeps soon after its last drop,
// so that a level left alone costs next to nothing a frame; and a tap that takes an object off
// the heap lets what lay on it fall. Time is simulated time: the physics world's fixed steps.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/testing/menu_world.h"
#include "engine/math/random.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace App::Testing {
namespace {

using Game::MatchObject;
using Game::MatchState;

// Drops are random (the kinds' order, the spawn points): a fixed seed makes the heap the same on
// every run.
constexpr std::uint64_t kSeed = 20270101;
// Centres closer than this: the two objects (about 0.9 across) touch.
constexpr float kTouching = 0.95f;

class BoardRestTest : public MenuWorld {
 protected:
  float SimulatedSeconds() {
    return static_cast<float>(Engine::PhysicsWorld::Of(runtime_).StepCount()) *
           runtime_.TimeValues().fixedDeltaTime;
  }

  // The level with the most objects of each layout, by layout.
  std::map<std::string, int> LargestLevelOfEachLayout() const {
    std::map<std::string, std::pair<std::size_t, int>> largest;
    for (const auto& [id, data] : module_->LevelDatas()) {
      auto& best = largest[data.SpawnSpaceName];
      if (data.MatchTypes.size() > best.first) best = {data.MatchTypes.size(), id};
    }
    std::map<std::string, int> levels;
    for (const auto& [layout, best] : largest)
      levels[layout] = best.second;
    return levels;
  }

  // Loads the level and runs until its last object has dropped (the level is Playing).
  bool Drop(int level) {
    if (module_->UnlockedLevel() < level) module_->SetUnlockedLevel(level);
    Engine::Random::Global().Seed(kSeed);
    return module_->LoadLevel(level) &&
           StepUntil([this] { return Manager().State() == Game::GameState::Playing; }, 1200);
  }

  int Awake() const {
    int awake = 0;
    for (const MatchObject* matchObject : Manager().AllMatchObjects()) {
      const Engine::Rigidbody* body = matchObject->Rig();
      if (matchObject->State() == MatchState::Normal && body != nullptr && !body->IsSleeping()) ++awake;
    }
    return awake;
  }

  // Runs until every object on the board sleeps, for at most seconds of simulated time; whether
  // they all did.
  bool SleepWithin(float seconds) {
    const float until = SimulatedSeconds() + seconds;
    while (Awake() > 0 && SimulatedSeconds() < until)
      runtime_.Step(kFrame);
    return Awake() == 0;
  }
};

TEST_F(BoardRestTest, TheLargestLevelOfEachLayoutSleepsWithinTenSecondsOfItsLastDrop) {
  StartGame();
  const std::map<std::string, int> levels = LargestLevelOfEachLayout();
  EXPECT_GE(levels.size(), 6u);
  for (const auto& [layout, level] : levels) {
    SCOPED_TRACE(layout + ", level " + std::to_string(level));
    ASSERT_TRUE(Drop(level));
    const float dropped = SimulatedSeconds();
    EXPECT_TRUE(SleepWithin(10.0f)) << Awake() << " of " << Manager().AllMatchObjects().size()
                                    << " objects still awake 10 s after the last drop";
    RecordProperty(layout, std::to_string(SimulatedSeconds() - dropped));
  }
}

TEST_F(BoardRestTest, ATapOnTheSleepingHeapWakesWhatTouchedTheObjectAndTheHeapSleepsAgain) {
  StartGame();
  ASSERT_TRUE(Drop(LargestLevelOfEachLayout().at("SpawnSpace_6")));
  ASSERT_TRUE(SleepWithin(10.0f));
  // The object in view with the most others touching it.
  MatchObject* tapped = nullptr;
  std::vector<MatchObject*> touching;
  for (const auto& [kind, objects] : VisibleByKind()) {
    for (MatchObject* candidate : objects) {
      std::vector<MatchObject*> near;
      for (MatchObject* other : Manager().AllMatchObjects()) {
        const float apart =
            glm::length(other->GetTransform().Position() - candidate->GetTransform().Position());
        if (other != candidate && apart < kTouching) near.push_back(other);
      }
      if (near.size() > touching.size()) {
        tapped = candidate;
        touching = std::move(near);
      }
    }
  }
  ASSERT_NE(tapped, nullptr) << "no object in view touches another";
  const std::optional<Engine::Vector2> point = VisiblePoint(*tapped);
  ASSERT_TRUE(point.has_value());

  script_.Tap(*point);
  runtime_.RunFrames(3, kFrame);
  ASSERT_NE(tapped->State(), MatchState::Normal) << "the tap did not take it";
  int woken = 0;
  for (const MatchObject* object : touching)
    woken += object->Rig()->IsSleeping() ? 0 : 1;
  EXPECT_GT(woken, 0) << "none of the " << touching.size() << " objects that touched it woke";
  EXPECT_TRUE(SleepWithin(10.0f)) << Awake() << " objects still awake";
}

}  // namespace
}  // namespace App::Testing
