/*
 * Runs the shortcuts against a standalone manager, stepping time by hand, to check the written
 * values, the key and the liveness predicate.
 */
#include "engine/tween/tween_shortcuts.h"

#include <gtest/gtest.h>

#include "engine/tween/tween_manager.h"

namespace Engine {
namespace {

TEST(TweenShortcutsTest, AnimateTheTransformAndAreKeyedByIt) {
  TweenManager manager;
  Transform transform(nullptr);
  transform.SetLocalPosition({1.0f, 2.0f, 3.0f});
  // Linear makes the halfway value easy to check: 1 + (5 - 1) * 0.5 = 3, where the default OutQuad
  // would give 4.
  Tweens::LocalMoveX(manager, transform, 5.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::Scale(manager, transform, {2.0f, 2.0f, 2.0f}, 1.0f).SetEase(Ease::Linear);
  EXPECT_TRUE(manager.IsTweening(&transform));
  manager.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(transform.LocalPosition().x, 3.0f);
  EXPECT_FLOAT_EQ(transform.LocalPosition().y, 2.0f);
  EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.5f);
  EXPECT_EQ(manager.Kill(&transform, true), 2);
  EXPECT_FLOAT_EQ(transform.LocalPosition().x, 5.0f);
  EXPECT_FLOAT_EQ(transform.LocalScale().z, 2.0f);
}

TEST(TweenShortcutsTest, StopsQuietlyWhenTheObjectIsGone) {
  TweenManager manager;
  auto transform = std::make_unique<Transform>(nullptr);
  bool alive = true;
  TweenHandle move = Tweens::Move(manager, *transform, {0.0f, 10.0f, 0.0f}, 1.0f, [&] { return alive; });
  manager.Update(0.25f, 0.25f);
  // The predicate has to answer false before the next Update, which then kills the tween without
  // calling its setter and sweeps its id.
  alive = false;
  transform.reset();
  manager.Update(0.25f, 0.25f);  // must not touch the destroyed transform
  EXPECT_FALSE(move.IsActive());
}

}  // namespace
}  // namespace Engine
