/*
 * Exercises the cover through its static fades, on a real runtime and engine services stepped in
 * frames of 0.05 s. The fixture builds one cover, and each test then watches its active flag, its
 * alpha and the callbacks.
 */
#include "ui/screen/black.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine_services.h"
#include "engine/object/scene_object.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"

namespace TavUI {
namespace {

using Engine::SceneObject;

class BlackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cover_ = SceneObject::Create("Black", Engine::TransformKind::Rect);
    group_ = cover_->AddComponent<Engine::CanvasGroup>();
    black_ = cover_->AddComponent<Black>();
    // Set after AddComponent has already run Awake, which is enough because the group is first
    // needed when a fade starts.
    black_->canvasGroup = Engine::Handle<Engine::CanvasGroup>(group_);
  }
  // One test pauses the game through the static time scale, so it is put back after each.
  void TearDown() override { Engine::Time::SetTimeScale(1.0F); }

  // Steps frames until done holds, for at most a generous number of simulated seconds.
  bool RunUntil(const std::function<bool()>& done) {
    for (float elapsed = 0.0F; elapsed < 30.0F; elapsed += 0.05F) {
      if (done()) return true;
      runtime_.Step(0.05F);
    }
    // Checks once more, since the last step may be the one that met the condition.
    return done();
  }

  Engine::Runtime runtime_;
  Engine::EngineServices services_{runtime_};
  SceneObject* cover_ = nullptr;
  Engine::CanvasGroup* group_ = nullptr;
  Black* black_ = nullptr;
};

TEST_F(BlackTest, HiddenUntilAFadeRunsAndHiddenAgainAfter) {
  EXPECT_FALSE(cover_->ActiveSelf());
  bool faded = false;
  Black::FadeIn(0.5F, [&] { faded = true; });
  // No frame has run yet: the call itself shows the cover and makes it opaque.
  EXPECT_TRUE(cover_->ActiveSelf());
  EXPECT_FLOAT_EQ(group_->Alpha(), 1.0F);
  ASSERT_TRUE(RunUntil([&] { return faded; }));
  EXPECT_FALSE(cover_->ActiveSelf());
  EXPECT_FLOAT_EQ(group_->Alpha(), 0.0F);
}

TEST_F(BlackTest, ANewFadeReplacesTheRunningOneWhoseCallbacksNeverRun) {
  std::string calls;
  Black::FadeOutIn(
      0.4F, [&] { calls += "first-out "; }, [&] { calls += "first-in "; });
  Black::FadeOutIn(
      0.4F, [&] { calls += "second-out "; }, [&] { calls += "second-in "; });
  ASSERT_TRUE(RunUntil([&] { return !cover_->ActiveSelf(); }));
  // Longer than a whole 0.4 s fade, so a callback left over from the first one would have had time
  // to add to the string.
  runtime_.Step(1.0F);
  EXPECT_EQ(calls, "second-out second-in ");
}

TEST_F(BlackTest, FadesFinishWhileTheGameIsPaused) {
  Engine::Time::SetTimeScale(0.0F);
  bool faded = false;
  Black::FadeIn(0.5F, [&] { faded = true; });
  EXPECT_TRUE(RunUntil([&] { return faded; }));
}

}  // namespace
}  // namespace TavUI
