/*
 * Checks when a Handle resolves and when it reads null, using real objects made and destroyed
 * through a Runtime. DestroyImmediate ends the target inside the call, so no frame has to be
 * stepped before the handles are checked again.
 */
#include "engine/object/handle.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"

namespace Engine {
namespace {

// Not an EngineObject, so Handle<Scorer> has to find the slot by dynamic_cast, which needs a
// polymorphic type.
class Scorer {
 public:
  virtual ~Scorer() = default;
  virtual int Score() const = 0;
};

class Gem : public Behaviour, public Scorer {
 public:
  int Score() const override { return 7; }
};

TEST(HandleTest, NullHandlesResolveToNothing) {
  const Handle<SceneObject> empty;
  EXPECT_EQ(empty.Get(), nullptr);
  EXPECT_FALSE(empty);
  EXPECT_TRUE(empty == nullptr);
  EXPECT_FALSE(Handle<SceneObject>(nullptr));
}

TEST(HandleTest, ResolvesUntilItsTargetIsDestroyed) {
  Runtime runtime;
  SceneObject* object = SceneObject::Create("Gem");
  Gem* gem = object->AddComponent<Gem>();
  const Handle<SceneObject> objectHandle = object->GetHandle();
  const Handle<Gem> gemHandle(gem);
  // Copies the index and generation along with the converted pointer, so it goes null together
  // with gemHandle.
  const Handle<Component> asComponent = gemHandle;  // converts like the pointers do
  EXPECT_EQ(objectHandle.Get(), object);
  EXPECT_EQ(gemHandle.Get(), gem);
  EXPECT_EQ(asComponent.Get(), gem);
  EXPECT_EQ(gemHandle->Score(), 7);

  runtime.DestroyImmediate(object);
  EXPECT_FALSE(objectHandle);
  EXPECT_FALSE(gemHandle);
  EXPECT_FALSE(asComponent);
  EXPECT_TRUE(gemHandle == nullptr);
}

TEST(HandleTest, AnInterfaceHandleFollowsTheComponentThatImplementsIt) {
  Runtime runtime;
  SceneObject* object = SceneObject::Create("Gem");
  object->AddComponent<Gem>();
  const Handle<Scorer> scorer(object->GetComponent<Scorer>());
  ASSERT_TRUE(scorer);
  EXPECT_EQ(scorer->Score(), 7);
  runtime.DestroyImmediate(object);
  EXPECT_FALSE(scorer);
}

TEST(HandleTest, ANewObjectInARecycledSlotDoesNotResolveAnOldHandle) {
  Runtime runtime;
  SceneObject* first = SceneObject::Create("First");
  const Handle<SceneObject> old = first->GetHandle();
  runtime.DestroyImmediate(first);
  SceneObject* second = SceneObject::Create("Second");
  const Handle<SceneObject> fresh = second->GetHandle();
  // Freed slots are handed out last in, first out. If the old handle held generation 1, the
  // release raised the slot to 2, and the new object gets the same index with 2.
  EXPECT_EQ(fresh.Index(), old.Index());  // the slot was reused...
  EXPECT_NE(fresh.Generation(), old.Generation());
  EXPECT_FALSE(old);  // ...and the old handle still reads null
  EXPECT_FALSE(old == fresh);
  EXPECT_EQ(fresh.Get(), second);
}

}  // namespace
}  // namespace Engine
