/*
 * Exercises Pool through spawning, returning, bulk return and cleaning, plus the singleton
 * behaviour of a GenericPool subclass. The fixture supplies a runtime, two templates and a pool,
 * and the tests compare pointers and handles to tell a reused instance from a new one. Instances
 * are also destroyed behind the pool's back, with a log capture counting the resulting error
 * lines. Where an object may be freed, its handle is taken beforehand, because the raw pointer
 * would dangle.
 */
#include "foundation/util/pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object/transform.h"
#include "engine/runtime.h"
#include "foundation/util/generic_pool.h"
#include "foundation/util/pool_object.h"

namespace DovelUtility {
namespace {

using Engine::SceneObject;
using Engine::Vector3;

// Fragments of the error lines written by Spawn and Despawn in pool.cpp; a change of wording there
// has to be repeated here.
constexpr const char* kSpawnError = "回收池中的一个实例为空";
constexpr const char* kDespawnError = "没有找到回收实例对应的列表";

// Notes what the pool tells it, with the object's activity at that moment.
class PoolListener : public Engine::Behaviour, public IPoolObject {
 public:
  explicit PoolListener(std::shared_ptr<std::vector<std::string>> calls) : calls_(std::move(calls)) {}
  void OnPoolSpawn() override { Note("spawn"); }
  void OnPoolDespawn() override { Note("despawn"); }

 private:
  void Note(const std::string& what) {
    // The recorded activity proves the order of events: a message sent before SetActive would
    // carry the wrong suffix.
    calls_->push_back(what + (GetSceneObject().ActiveSelf() ? " active" : " inactive"));
  }
  // Shared, so the listener on the template and those on its copies write into one list that the
  // test can read.
  std::shared_ptr<std::vector<std::string>> calls_;
};

class PoolTest : public testing::Test {
 protected:
  PoolTest()
      : apple_(SceneObject::CreateTemplate("Apple")),
        pear_(SceneObject::CreateTemplate("Pear")),
        pool_(SceneObject::Create("Match Pool")->AddComponent<Pool>()) {}

  static bool Contains(const PoolObjList::Instances& list, const SceneObject* object) {
    for (const auto& handle : list) {
      if (handle.Get() == object) return true;
    }
    return false;
  }

  // Declared first so that it is constructed before the initialisers of the other members create
  // scene objects, and destroyed after them.
  Engine::Runtime runtime_;
  SceneObject* apple_;
  SceneObject* pear_;
  Pool* pool_;
};

TEST_F(PoolTest, ReusesAReturnedInstanceActiveAgainAtTheNewPlace) {
  SceneObject* first = pool_->Spawn(*apple_, {1.0f, 2.0f, 3.0f});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Parent(), &pool_->GetSceneObject());
  EXPECT_EQ(first->GetTransform().Position(), Vector3(1.0f, 2.0f, 3.0f));
  pool_->Despawn(first);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(pool_->HandedOutCount(), 0u);

  SceneObject* again = pool_->Spawn(*apple_, {5.0f, 0.0f, 0.0f});
  // The same pointer shows that the parked object came back instead of a fresh copy.
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->ActiveSelf());
  EXPECT_EQ(again->GetTransform().Position(), Vector3(5.0f, 0.0f, 0.0f));
}

TEST_F(PoolTest, TemplatesNeverShareInstances) {
  SceneObject* apple = pool_->Spawn(*apple_);
  pool_->Despawn(apple);
  SceneObject* pear = pool_->Spawn(*pear_);
  EXPECT_NE(pear, apple);
  EXPECT_EQ(pear->Name(), "Pear(Clone)");
  // The apple must still be parked, so the pear was not made by taking it.
  EXPECT_TRUE(Contains(pool_->ListOf(*apple_)->Despawned(), apple));
}

TEST_F(PoolTest, ParentingFollowsTheFlags) {
  pool_->SetAsParentWhenSpawn(false);
  pool_->SetAsParentAfterDespawn(false);
  SceneObject* apple = pool_->Spawn(*apple_);
  EXPECT_EQ(apple->Parent(), nullptr);
  pool_->Despawn(apple);
  EXPECT_EQ(apple->Parent(), nullptr);
}

TEST_F(PoolTest, SendsPoolMessagesOnlyWhenAskedAfterTheActivityChanged) {
  auto calls = std::make_shared<std::vector<std::string>>();
  // Added to the template before the first spawn, so the copies carry it. The second round reuses
  // the instance parked by the first.
  apple_->AddComponent<PoolListener>(calls);
  for (bool send : {false, true}) {
    SCOPED_TRACE(send);
    calls->clear();
    pool_->SetSendPoolMessages(send);
    pool_->Despawn(pool_->Spawn(*apple_));
    const std::vector<std::string> expected =
        send ? std::vector<std::string>{"spawn active", "despawn inactive"} : std::vector<std::string>{};
    EXPECT_EQ(*calls, expected);
  }
}

TEST_F(PoolTest, ReturningTwiceDestroysTheInstanceAndTheNextSpawnMakesANewOne) {
  Engine::LogCapture log;
  SceneObject* apple = pool_->Spawn(*apple_);
  const Engine::Handle<SceneObject> handle = apple->GetHandle();
  pool_->Despawn(apple);
  // The first return erased the handed-out record, so this one finds no list and destroys the
  // object, although its handle is still in the parked list. The next Spawn meets that handle and
  // drops it.
  pool_->Despawn(apple);
  EXPECT_TRUE(log.Contains(kDespawnError));
  EXPECT_TRUE(apple->IsMarkedForDestroy());
  // Marked for destruction counts as dead at once, before the frame's end frees it.
  SceneObject* next = pool_->Spawn(*apple_);
  EXPECT_TRUE(log.Contains(kSpawnError));
  EXPECT_NE(next, apple);
  // Ends the frame, which frees the marked object; the handle stops resolving while the new
  // instance lives on.
  runtime_.Step(0.02f);
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_NE(next->GetHandle().Get(), nullptr);
}

TEST_F(PoolTest, SpawnDropsEveryParkedInstanceDestroyedByHandWithOneLineEach) {
  std::vector<SceneObject*> apples{pool_->Spawn(*apple_), pool_->Spawn(*apple_), pool_->Spawn(*apple_)};
  for (SceneObject* apple : apples)
    pool_->Despawn(apple);
  // Immediate destruction makes the handles of the two longest-parked apples resolve to null, so
  // Spawn passes both, logging a line for each, before it reaches the third.
  Engine::DestroyImmediate(apples[0]);
  Engine::DestroyImmediate(apples[1]);
  Engine::LogCapture log;
  EXPECT_EQ(pool_->Spawn(*apple_), apples[2]);
  EXPECT_EQ(log.Lines().size(), 2u);
  log.Clear();
  SceneObject* fresh = pool_->Spawn(*apple_);
  EXPECT_EQ(log.Lines().size(), 0u);
  // The two are apples[2] and fresh; the dead entries were never put back.
  EXPECT_EQ(pool_->ListOf(*apple_)->Spawned().size(), 2u);
  EXPECT_NE(fresh, apples[2]);
}

TEST_F(PoolTest, DespawnAllParksTheLivingAndSkipsTheDeadWithALogLine) {
  SceneObject* kept = pool_->Spawn(*apple_);
  SceneObject* lost = pool_->Spawn(*apple_);
  SceneObject* pear = pool_->Spawn(*pear_);
  // Destroy merely marks the object here, as no frame ends before DespawnAll; the mark alone must
  // be enough to skip it.
  Engine::Destroy(lost);
  Engine::LogCapture log;
  pool_->DespawnAll(*apple_);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_FALSE(kept->ActiveSelf());
  EXPECT_TRUE(pear->ActiveSelf());
  // What remains is the pear: kept was parked, and the record of lost was erased along with its
  // list entry.
  EXPECT_EQ(pool_->HandedOutCount(), 1u);
  EXPECT_TRUE(pool_->ListOf(*apple_)->Spawned().empty());
}

TEST_F(PoolTest, CallerErrorsThrowWithTheirTexts) {
  // Caught by hand rather than with EXPECT_THROW, so that the text can be compared as well.
  try {
    pool_->Despawn(nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "ins回收实例不能为空");
  }
  try {
    pool_->DespawnAll(*pear_);
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& error) {
    EXPECT_EQ(std::string(error.what()), "没有找到prefab对应的实例池Pear");
  }
}

TEST_F(PoolTest, CleanForgetsEverythingAndDestroysOnlyWhenAsked) {
  // The second round starts from an empty pool, since Clean(false) forgot the instances of the
  // first.
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy);
    const Engine::Handle<SceneObject> out = pool_->Spawn(*apple_)->GetHandle();
    SceneObject* parked = pool_->Spawn(*apple_);
    pool_->Despawn(parked);
    const Engine::Handle<SceneObject> parkedHandle = parked->GetHandle();
    pool_->Clean(destroy);
    runtime_.Step(0.02f);
    // Compares "is gone" with the flag, so one line covers both rounds: the handle must resolve
    // after Clean(false) and not after Clean(true).
    EXPECT_EQ(out.Get() == nullptr, destroy);
    EXPECT_EQ(parkedHandle.Get() == nullptr, destroy);
    EXPECT_EQ(pool_->ListOf(*apple_), nullptr);
    EXPECT_EQ(pool_->HandedOutCount(), 0u);
  }
}

class EffectPool : public GenericPool<EffectPool> {};

TEST(GenericPoolTest, IsASceneSingletonThatStillPools) {
  Engine::Runtime runtime;
  EXPECT_EQ(EffectPool::Ins(), nullptr);
  auto* older = SceneObject::Create("Old")->AddComponent<EffectPool>();
  auto* newer = SceneObject::Create("New")->AddComponent<EffectPool>();
  // The newest instance takes over Ins. Destroying the older one must not clear it, while
  // destroying the newer one leaves null.
  EXPECT_EQ(EffectPool::Ins(), newer);
  Engine::DestroyImmediate(&older->GetSceneObject());
  EXPECT_EQ(EffectPool::Ins(), newer);
  SceneObject* spark = SceneObject::CreateTemplate("Spark");
  EXPECT_EQ(newer->Spawn(*spark)->Parent(), &newer->GetSceneObject());
  Engine::DestroyImmediate(&newer->GetSceneObject());
  EXPECT_EQ(EffectPool::Ins(), nullptr);
}

}  // namespace
}  // namespace DovelUtility
