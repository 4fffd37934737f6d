// The falling decoration on the match game's test board: what it drops, when, where to, and that
// it stops with its object and never mixes with a level in play.

#include "screens/menu/demo_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <set>
#include <vector>

#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime.h"
#include "engine/scene/layer_mask.h"
#include "engine/time/time.h"
#include "game/testing/board_test_world.h"

namespace Screens {
namespace {

using Game::MatchObject;
using Game::MatchType;

// Far off the test board, whose floor ends 30 units out.
constexpr Engine::Vector3 kSpawn{100.0f, 20.0f, 0.0f};

class DemoManagerTest : public Game::Testing::BoardTestWorld {
 protected:
  // One object's time out of the pool.
  struct Drop {
    MatchObject* object = nullptr;
    MatchType kind = MatchType::Apple;
    float at = 0.0f;
    Engine::Vector3 start{0.0f};
    int layer = -1;
    bool kinematic = false;
    float back = -1.0f;  // when it was the pool's again; -1 while it falls
    float fall = 0.0f;   // how far it fell
    int backLayer = -1;
    bool backKinematic = true;
  };

  DemoManagerTest() {
    Engine::SceneObject* object = Engine::SceneObject::Create("DemoManager");
    Engine::SceneObject* spawn = Engine::SceneObject::Create("SpawnPos");
    spawn->SetParent(object);
    spawn->GetTransform().SetPosition(kSpawn);
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("DemoCamera");
    cameraObject->SetParent(object);
    // Fields first, then the wake-up, as the scene file does it.
    object->SetActive(false);
    demo_ = object->AddComponent<DemoManager>();
    demo_->SpawnPos = spawn->GetHandle();
    demoCamera_ = cameraObject->AddComponent<Engine::Camera>();
    demo_->DemoCamera = Engine::Handle<Engine::Camera>(demoCamera_);
    demo_->UseRandom(&random_);
    object->SetActive(true);
    start_ = Engine::Time::CurrentTime();
    for (Engine::SceneObject* root : runtime_.AllRootObjects())
      if (root->Name() == "Match Pool") pool_ = root;
  }

  // Runs frames for seconds of real frame time, noting every object that leaves and re-enters
  // the pool.
  void Watch(float seconds) {
    for (float waited = 0.0f; waited < seconds; waited += kFrame) {
      runtime_.Step(kFrame);
      Note();
    }
  }
  void Note() {
    ASSERT_NE(pool_, nullptr);
    const float now = Engine::Time::CurrentTime();
    for (int index = 0; index < pool_->ChildCount(); ++index) {
      const Engine::SceneObject* child = pool_->GetChild(index);
      MatchObject* object = child->GetComponent<MatchObject>();
      if (object == nullptr) continue;
      const bool out = !object->IsPooled();
      auto open = std::find_if(drops_.begin(), drops_.end(),
                               [&](const Drop& drop) { return drop.object == object && drop.back < 0.0f; });
      if (out && open == drops_.end()) {
        Drop drop{object, object->Type, now, object->GetTransform().Position(), child->Layer()};
        drop.kinematic = object->Rig() != nullptr && object->Rig()->IsKinematic();
        drops_.push_back(drop);
      } else if (!out && open != drops_.end()) {
        open->back = now;
        open->fall = kSpawn.y - object->GetTransform().Position().y;
        open->backLayer = child->Layer();
        open->backKinematic = object->Rig() != nullptr && object->Rig()->IsKinematic();
      }
    }
  }

  int DropsAfter(float t) const {
    return static_cast<int>(
        std::count_if(drops_.begin(), drops_.end(), [t](const Drop& drop) { return drop.at > t; }));
  }

  // Whole seconds, when t lies within two frames of one.
  static std::optional<int> Whole(float t) {
    const float rounded = std::round(t);
    if (std::abs(t - rounded) > 2.0f * kFrame) return std::nullopt;
    return static_cast<int>(rounded);
  }

  Engine::Random random_{7};
  DemoManager* demo_ = nullptr;
  Engine::Camera* demoCamera_ = nullptr;
  Engine::SceneObject* pool_ = nullptr;
  float start_ = 0.0f;
  std::vector<Drop> drops_;
};

TEST_F(DemoManagerTest, DropsARandomKindAtSpawnPosEveryOneToThreeSecondsAfterTwo) {
  EXPECT_FALSE(demoCamera_->Enabled()) << "the demo camera is switched off";
  Watch(70.0f);
  ASSERT_GE(drops_.size(), 20u);

  std::set<int> waits;
  std::set<int> falls;
  std::set<int> durations;
  float last = start_ + DemoManager::kFirstDelay;
  for (const Drop& drop : drops_) {
    SCOPED_TRACE(drop.at);
    const std::optional<int> wait = Whole(drop.at - last);
    ASSERT_TRUE(wait.has_value()) << "waited " << drop.at - last << " s";
    EXPECT_GE(*wait, 1);
    EXPECT_LE(*wait, 3);
    waits.insert(*wait);
    last = drop.at;
    EXPECT_GE(static_cast<int>(drop.kind), 0);
    EXPECT_LT(static_cast<int>(drop.kind), 30);
    // Seen a frame after the drop, once its fall has begun: straight down from SpawnPos.
    EXPECT_NEAR(drop.start.x, kSpawn.x, 1e-3f);
    EXPECT_NEAR(drop.start.z, kSpawn.z, 1e-3f);
    EXPECT_LE(drop.start.y, kSpawn.y);
    EXPECT_GT(drop.start.y, kSpawn.y - 1.0f);
    EXPECT_EQ(drop.layer, Engine::LayerMask::NameToLayer("Demo"));
    EXPECT_TRUE(drop.kinematic);
    if (drop.back < 0.0f) continue;
    // It falls a whole 20..29 units in a whole 3..5 seconds, then is an ordinary board object again.
    const std::optional<int> fall = Whole(drop.fall);
    ASSERT_TRUE(fall.has_value()) << drop.fall;
    falls.insert(*fall);
    const std::optional<int> duration = Whole(drop.back - drop.at);
    ASSERT_TRUE(duration.has_value()) << drop.back - drop.at;
    durations.insert(*duration);
    EXPECT_EQ(drop.backLayer, Engine::LayerMask::NameToLayer("Match"));
    EXPECT_FALSE(drop.backKinematic);
  }
  EXPECT_EQ(waits, (std::set<int>{1, 2, 3}));
  EXPECT_GE(*falls.begin(), 20);
  EXPECT_LE(*falls.rbegin(), 29);
  EXPECT_EQ(durations, (std::set<int>{3, 4, 5}));
  std::set<MatchType> kinds;
  for (const Drop& drop : drops_)
    kinds.insert(drop.kind);
  EXPECT_GE(kinds.size(), 10u) << "random kinds, not one";
  EXPECT_TRUE(manager_->AllMatchObjects().empty()) << "no drop is listed with the game manager";
}

TEST_F(DemoManagerTest, TheSameSeedDropsTheSameKindsAtTheSameTimes) {
  Watch(20.0f);
  const std::vector<Drop> first = drops_;
  ASSERT_GE(first.size(), 3u);
  demo_->GetSceneObject().SetActive(false);
  random_.Seed(7);
  demo_->GetSceneObject().SetActive(true);
  const float restart = Engine::Time::CurrentTime();
  Watch(20.0f);
  std::vector<Drop> again;
  std::copy_if(drops_.begin(), drops_.end(), std::back_inserter(again),
               [restart](const Drop& drop) { return drop.at > restart; });
  ASSERT_GE(again.size() + 1, first.size());
  for (std::size_t k = 0; k + 1 < first.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(again[k].kind, first[k].kind);
    EXPECT_NEAR(again[k].at - restart, first[k].at - start_, 2.0f * kFrame);
  }
}

// The global source deals the levels' heaps: a seed must deal the same ones with the decoration on.
TEST_F(DemoManagerTest, ItsOwnSourceLeavesTheGlobalOneAlone) {
  demo_->UseRandom(nullptr);
  Engine::Random expected = Engine::Random::Global();
  Watch(20.0f);
  ASSERT_GE(drops_.size(), 3u);
  EXPECT_EQ(Engine::Random::Global().NextU64(), expected.NextU64());
}

TEST_F(DemoManagerTest, WaitsRunOnGameTime) {
  Engine::Time::SetTimeScale(0.0f);
  Watch(15.0f);
  EXPECT_TRUE(drops_.empty()) << "a paused game drops nothing";
  Engine::Time::SetTimeScale(1.0f);
  Watch(6.0f);
  EXPECT_FALSE(drops_.empty());
}

// Stopped by either way of switching it off; on again, it waits the first two seconds afresh.
TEST_F(DemoManagerTest, SwitchedOffItStopsAndSwitchedOnItStartsAgainFromTheFirstDelay) {
  struct Case {
    const char* name;
    void (*off)(DemoManager&);
    void (*on)(DemoManager&);
  };
  const Case cases[] = {
      {"object deactivated", [](DemoManager& d) { d.GetSceneObject().SetActive(false); },
       [](DemoManager& d) { d.GetSceneObject().SetActive(true); }},
      {"component disabled", [](DemoManager& d) { d.SetEnabled(false); },
       [](DemoManager& d) { d.SetEnabled(true); }},
      {"StopDemo, then reactivated", [](DemoManager& d) { d.StopDemo(); },
       [](DemoManager& d) {
         d.GetSceneObject().SetActive(false);
         d.GetSceneObject().SetActive(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Mid-way through a wait: 2 s, then at least one more.
    Watch(2.5f);
    c.off(*demo_);
    const float off = Engine::Time::CurrentTime();
    Watch(12.0f);
    EXPECT_EQ(DropsAfter(off), 0);
    c.on(*demo_);
    const float on = Engine::Time::CurrentTime();
    Watch(6.0f);
    ASSERT_GT(DropsAfter(on), 0);
    const auto next =
        std::find_if(drops_.begin(), drops_.end(), [on](const Drop& drop) { return drop.at > on; });
    const std::optional<int> first = Whole(next->at - on);
    ASSERT_TRUE(first.has_value()) << next->at - on;
    EXPECT_GE(*first, 3);
    EXPECT_LE(*first, 5);
  }
}

TEST_F(DemoManagerTest, NothingDropsOnceItIsDestroyedAndWhatFellGoesBackToThePool) {
  Watch(8.0f);
  ASSERT_FALSE(drops_.empty());
  const std::size_t before = drops_.size();
  Engine::Destroy(&demo_->GetSceneObject());
  Watch(12.0f);
  EXPECT_EQ(drops_.size(), before);
  for (const Drop& drop : drops_)
    EXPECT_GE(drop.back, 0.0f) << "every drop fell and went back";
}

// A listed drop would count as one of the level's objects: the level could never be cleared.
TEST_F(DemoManagerTest, ALevelPlayedWhileItDropsIsWonWithItsOwnObjects) {
  SetLevel({MatchType::Apple});
  ASSERT_NO_FATAL_FAILURE(LoadAndSettle());
  Watch(6.0f);
  ASSERT_FALSE(drops_.empty());
  const std::vector<MatchObject*> apples = manager_->AllMatchObjects();
  ASSERT_EQ(apples.size(), 3u);
  for (MatchObject* apple : apples) {
    Tap(*apple);
    ASSERT_TRUE(StepUntil([this] { return NothingFlies(); }));
  }
  ASSERT_TRUE(StepUntil([this] { return wins_ == 1; })) << "the level is won";
  EXPECT_EQ(manager_->AllMatchObjects().size(), 3u);
}

}  // namespace
}  // namespace Screens
