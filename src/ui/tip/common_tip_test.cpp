#include "ui/tip/common_tip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_services.h"
#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "engine/ui/atlas_registration.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_components.h"
#include "engine/ui/ui_components.h"
#include "ui/tip/mod_tip.h"
#include "ui/tip/ui_tip_components.h"

namespace TavUI {
namespace {

constexpr float kFrame = 0.05F;

// A tip stack of its own on the engine's stepped clock; the clock restarts at every Show.
struct TipRig {
  Engine::Runtime runtime;
  Engine::EngineServices services{runtime};
  ModTip* tips = nullptr;
  float clock = 0.0F;

  TipRig() {
    Engine::SceneObject* root = Engine::SceneObject::Create("ModTip", Engine::TransformKind::Rect);
    root->AddComponent<Engine::Canvas>();
    tips = root->AddComponent<ModTip>();
  }
  void Show(const std::string& text) {
    CommonTip::Show(text);
    clock = 0.0F;
  }
  // Steps frames until `seconds` have passed since the last Show.
  void RunTo(float seconds) {
    while (clock + kFrame * 0.5F < seconds) {
      runtime.Step(kFrame);
      clock += kFrame;
    }
  }
};

float Alpha() {
  return CommonTip::Ins()->canvasGroup->Alpha();
}
bool Up() {
  return CommonTip::Ins()->GetSceneObject().ActiveInHierarchy();
}
std::string Text() {
  return CommonTip::Ins()->content->GetText();
}

// The shipped toast template.
class CommonTipTest : public ::testing::Test {
 protected:
  CommonTipTest() {
    Engine::RegisterUiComponents();
    Engine::RegisterUiTextComponents();
    Engine::RegisterUiAssetLoaders();
    RegisterUiTipComponents();
    Engine::Application::SetResourcesFolder(GAME_RESOURCES_DIR);
  }
  ~CommonTipTest() override {
    Engine::Resources::UnloadAll();
    Engine::Application::SetResourcesFolder({});
  }
};

TEST_F(CommonTipTest, FadesInHoldsFadesOutAndHidesAtEveryTimeScale) {
  enum class Seen { Rising, Full, Falling, Hidden };
  struct Sample {
    float at;
    Seen seen;
  };
  // One frame of slack on each side of 0.2 s in, 1.2 s held and 0.6 s out.
  const std::vector<Sample> samples = {
      {0.1F, Seen::Rising},  {0.3F, Seen::Full},    {0.8F, Seen::Full},   {1.35F, Seen::Full},
      {1.5F, Seen::Falling}, {1.9F, Seen::Falling}, {2.1F, Seen::Hidden},
  };
  for (const float timeScale : {1.0F, 0.0F}) {
    SCOPED_TRACE("time scale " + std::to_string(timeScale));
    TipRig rig;
    Engine::Time::SetTimeScale(timeScale);
    rig.Show("金币不足");
    ASSERT_NE(CommonTip::Ins(), nullptr);
    EXPECT_EQ(Text(), "金币不足");
    EXPECT_TRUE(Up());
    EXPECT_FLOAT_EQ(Alpha(), 0.0F);
    for (const Sample& sample : samples) {
      rig.RunTo(sample.at);
      SCOPED_TRACE("at " + std::to_string(sample.at) + " s");
      switch (sample.seen) {
        case Seen::Rising:
        case Seen::Falling:
          EXPECT_TRUE(Up());
          EXPECT_GT(Alpha(), 0.0F);
          EXPECT_LT(Alpha(), 1.0F);
          break;
        case Seen::Full:
          EXPECT_TRUE(Up());
          EXPECT_FLOAT_EQ(Alpha(), 1.0F);
          break;
        case Seen::Hidden:
          EXPECT_FALSE(Up());
          EXPECT_FLOAT_EQ(Alpha(), 0.0F);
          break;
      }
    }
  }
}

// The first toast's fade used to go on and hide the second text 0.5 s into it.
TEST_F(CommonTipTest, ASecondToastStaysItsWholeTimeAndReusesTheFirst) {
  TipRig rig;
  rig.Show("first");
  rig.RunTo(0.5F);
  const CommonTip* first = CommonTip::Ins();
  rig.Show("second");
  EXPECT_EQ(CommonTip::Ins(), first);
  EXPECT_EQ(rig.tips->GetSceneObject().ChildCount(), 1);
  EXPECT_EQ(Text(), "second");
  EXPECT_FLOAT_EQ(Alpha(), 0.0F) << "the second toast starts over from clear";

  rig.RunTo(1.3F);  // the first fade would be well into its fade-out here
  EXPECT_TRUE(Up());
  EXPECT_FLOAT_EQ(Alpha(), 1.0F);
  rig.RunTo(1.6F);  // and would have hidden the toast by now
  EXPECT_TRUE(Up());
  EXPECT_GT(Alpha(), 0.0F);
  rig.RunTo(1.9F);
  EXPECT_TRUE(Up()) << "still up until 2.0 s after the second Show";
  EXPECT_EQ(Text(), "second");
  rig.RunTo(2.1F);
  EXPECT_FALSE(Up());
}

TEST_F(CommonTipTest, WithoutATipStackTheTextIsLoggedAndNothingShows) {
  Engine::Runtime runtime;
  Engine::EngineServices services(runtime);
  Engine::LogCapture log;
  CommonTip::Show("网络错误");
  EXPECT_TRUE(log.Contains("no tip stack for the toast \"网络错误\""));
  EXPECT_EQ(CommonTip::Ins(), nullptr);
  runtime.Step(kFrame);
}

}  // namespace
}  // namespace TavUI
