/*
 * Drives the waiting indicator frame by frame through its static Show and Hide and checks when it
 * becomes visible. Each test builds its own runtime, and all but the last build a WaitRig, whose
 * object is the instance that the static calls reach. RunTo advances the engine and the rig's
 * clock together and records the highest alpha, so a brief flash between two checks is still
 * caught.
 */
#include "ui/tip/wait_tip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine_services.h"
#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"

namespace TavUI {
namespace {

constexpr float kFrame = 0.05F;

// An indicator on the engine's stepped clock, watched every frame.
struct WaitRig {
  // Must stay above services, which is constructed from it and is destroyed before it.
  Engine::Runtime runtime;
  Engine::EngineServices services{runtime};
  Engine::SceneObject* object = nullptr;
  Engine::CanvasGroup* group = nullptr;
  float clock = 0.0F;
  // The highest alpha any frame showed while the indicator was active.
  float mostSeen = 0.0F;

  WaitRig() {
    // Set up inactive, so the indicator wakes with its fields set, as from the scene file.
    object = Engine::SceneObject::Create("WaitTip", Engine::TransformKind::Rect);
    object->SetActive(false);
    group = object->AddComponent<Engine::CanvasGroup>();
    WaitTip* tip = object->AddComponent<WaitTip>();
    tip->canvasGroup = Engine::Handle<Engine::CanvasGroup>(group);
    object->SetActive(true);
  }
  void RunTo(float seconds) {
    // Half a frame of margin keeps rounding in the summed clock from adding or losing a step: for
    // 0.95 the loop still runs at 0.90 (0.925 < 0.95) and stops at 0.95 (0.975).
    while (clock + kFrame * 0.5F < seconds) {
      runtime.Step(kFrame);
      clock += kFrame;
      if (object->ActiveInHierarchy()) mostSeen = std::max(mostSeen, group->Alpha());
    }
  }
  bool Visible() const { return object->ActiveInHierarchy() && group->Alpha() > 0.0F; }
};

TEST(WaitTipTest, HiddenUntilItIsShown) {
  WaitRig rig;
  EXPECT_EQ(WaitTip::Ins(), rig.object->GetComponent<WaitTip>());
  EXPECT_FALSE(rig.object->ActiveSelf());
  EXPECT_FLOAT_EQ(rig.group->Alpha(), 0.0F);
}

// The fade used to run on game time, so under a paused game the indicator stayed invisible.
TEST(WaitTipTest, AppearsOnlyAfterASecondAtEveryTimeScale) {
  for (const float timeScale : {1.0F, 0.0F}) {
    SCOPED_TRACE("time scale " + std::to_string(timeScale));
    WaitRig rig;
    Engine::Time::SetTimeScale(timeScale);
    WaitTip::Show();
    EXPECT_TRUE(rig.object->ActiveSelf());
    rig.RunTo(0.95F);
    EXPECT_FLOAT_EQ(rig.mostSeen, 0.0F) << "nothing shows within the first second";
    rig.RunTo(1.5F);
    EXPECT_TRUE(rig.object->ActiveSelf());
    EXPECT_FLOAT_EQ(rig.group->Alpha(), 1.0F);
  }
}

TEST(WaitTipTest, ARequestThatAnswersWithinASecondShowsNothing) {
  WaitRig rig;
  WaitTip::Show();
  rig.RunTo(0.5F);
  WaitTip::Hide();
  EXPECT_FALSE(rig.object->ActiveSelf());
  // Well past the one-second delay, so a wait that outlived Hide would show up in mostSeen.
  rig.RunTo(3.0F);
  EXPECT_FLOAT_EQ(rig.mostSeen, 0.0F);
  EXPECT_FALSE(rig.Visible());
}

TEST(WaitTipTest, HiddenOnceShownItWaitsASecondAgainNextTime) {
  WaitRig rig;
  WaitTip::Show();
  rig.RunTo(1.5F);
  ASSERT_TRUE(rig.Visible());
  WaitTip::Hide();
  EXPECT_FALSE(rig.object->ActiveSelf());
  EXPECT_FLOAT_EQ(rig.group->Alpha(), 0.0F);

  // RunTo counts from the rig's clock, and mostSeen still holds the first appearance, so both
  // restart with the second Show.
  rig.clock = 0.0F;
  rig.mostSeen = 0.0F;
  WaitTip::Show();
  rig.RunTo(0.95F);
  EXPECT_FLOAT_EQ(rig.mostSeen, 0.0F);
  rig.RunTo(1.5F);
  EXPECT_TRUE(rig.Visible());
}

TEST(WaitTipTest, ASecondShowWhileWaitingKeepsTheFirstOnesSecond) {
  WaitRig rig;
  WaitTip::Show();
  rig.RunTo(0.6F);
  // Had this call restarted the wait, only 0.9 s of it would have passed by 1.5 s and nothing
  // would be visible.
  WaitTip::Show();
  rig.RunTo(1.5F);
  EXPECT_TRUE(rig.Visible());
}

TEST(WaitTipTest, WithoutAnIndicatorShowAndHideDoNothing) {
  Engine::Runtime runtime;
  Engine::EngineServices services(runtime);
  ASSERT_EQ(WaitTip::Ins(), nullptr);
  Engine::LogCapture log;
  WaitTip::Show();
  WaitTip::Hide();
  runtime.Step(kFrame);
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace TavUI
