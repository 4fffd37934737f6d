/*
 * Steps the frame counter through whole simulated runs of the app and checks what it samples,
 * sends and stores. The fixture gives each test its own preference folder and records the
 * statistics in sent_. Within a test, each inner scope or new runtime stands for one run, and the
 * preferences carry over from one to the next.
 */
#include "client/count_fps.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "client/stat_event.h"
#include "engine/object/scene_object.h"
#include "engine/platform/preferences.h"
#include "engine/runtime.h"
#include "engine/testing/temporary_folder.h"
#include "foundation/security/cipher_keys.h"
#include "foundation/storage/player_prefs_aes.h"

namespace GameClient {
namespace {

// Runs of the app on one preference store; the statistics sent are recorded.
class CountFPSTest : public testing::Test {
 protected:
  // Game seconds a run may take before a wait gives up.
  static constexpr float kDeadline = 200.0f;

  CountFPSTest() {
    Engine::Preferences::Default().Load(folder_.Path());
    TavPlugin::Security::CipherKeys::SetDefaultKeys("AESKey", {"test-key-16bytes", "test-iv-16-bytes"});
    StatEvent::SetSink(
        [this](const std::string& id, const StatMap* params) { sent_.emplace_back(id, *params); });
  }
  // The sink captures this fixture, so it is replaced before sent_ is destroyed.
  ~CountFPSTest() override {
    StatEvent::SetSink({});
    TavPlugin::Security::CipherKeys::ClearDefaultKeys();
  }

  // Frames of alternating lengths (a 40 fps average that the readings must follow), in a fresh
  // runtime, until done or the deadline.
  template <typename Condition>
  bool RunUntil(Engine::Runtime& runtime, Condition done) {
    // One pair lasts 1/30 + 1/60 = 0.05 s, and two frames in 0.05 s make 40 fps.
    static constexpr float kFrames[] = {1.0f / 30.0f, 1.0f / 60.0f};
    // The condition is asked between pairs only, so up to two frames run after it first holds.
    for (float ran = 0.0f; !done();) {
      if (ran > kDeadline) return false;
      for (const float frame : kFrames) {
        runtime.Step(frame);
        ran += frame;
      }
    }
    return true;
  }

  Engine::Testing::TemporaryFolder folder_{"count_fps"};
  std::vector<std::pair<std::string, StatMap>> sent_;
};

TEST_F(CountFPSTest, TheFirstRunReportsTheMeanOfThirtyOneSamplesOnceAfterSecondSixtyOne) {
  {
    Engine::Runtime runtime;
    CountFPS* counter = Engine::SceneObject::Create("Menu")->AddComponent<CountFPS>();
    // At 60 all the samples are taken, but the report waits for one more counted second.
    ASSERT_TRUE(RunUntil(runtime, [&] { return counter->SecondCount() == 60; }));
    EXPECT_TRUE(sent_.empty()) << "nothing before second 61";
    EXPECT_TRUE(counter->IsMeasuring());
    ASSERT_TRUE(RunUntil(runtime, [&] { return !sent_.empty(); }));
    EXPECT_EQ(counter->SecondCount(), 61);
    EXPECT_FALSE(counter->IsMeasuring());

    const std::vector<float>& samples = counter->Samples();
    ASSERT_EQ(samples.size(), 31u);
    // A reading over five frames holds three of one length: 5 / 0.1333 s = 37.5 or 5 / 0.1167 s =
    // 42.9, both within 4 of 40.
    for (const float sample : samples)
      EXPECT_NEAR(sample, 40.0f, 4.0f);
    // Summed in the same order and type as in Report, so the exact comparison below can hold.
    const float mean = std::accumulate(samples.begin(), samples.end(), 0.0f) / 31.0f;
    EXPECT_EQ(sent_,
              (std::vector<std::pair<std::string, StatMap>>{{"new_user_fps", {{"Newuserfps", mean}}},
                                                            {"UserProperty", {{"FirstOpen_FPS", mean}}}}));
    EXPECT_TRUE(TavPlugin::PlayerPrefsAES::GetBool("is_Done", false));
    RunUntil(runtime, [&] { return runtime.TimeValues().unscaledTime > 90.0; });
    EXPECT_EQ(sent_.size(), 2u) << "once";
  }
  sent_.clear();
  Engine::Runtime secondRun;
  CountFPS* counter = Engine::SceneObject::Create("Menu")->AddComponent<CountFPS>();
  RunUntil(secondRun, [&] { return secondRun.TimeValues().unscaledTime > 70.0; });
  EXPECT_FALSE(counter->IsMeasuring());
  EXPECT_TRUE(sent_.empty());
}

TEST_F(CountFPSTest, AFirstRunClosedEarlyNeverReports) {
  {
    Engine::Runtime firstRun;
    CountFPS* counter = Engine::SceneObject::Create("Menu")->AddComponent<CountFPS>();
    // 45 lies inside the sampling window: some samples exist when the run ends, but no mean has
    // been sent.
    ASSERT_TRUE(RunUntil(firstRun, [&] { return counter->SecondCount() == 45; }));
  }
  Engine::Runtime nextRun;
  CountFPS* counter = Engine::SceneObject::Create("Menu")->AddComponent<CountFPS>();
  // 70 s is past the point where a measuring run would have reported.
  RunUntil(nextRun, [&] { return nextRun.TimeValues().unscaledTime > 70.0; });
  EXPECT_FALSE(counter->IsMeasuring()) << "the next run is no longer a first run";
  EXPECT_EQ(counter->SecondCount(), 0);
  EXPECT_TRUE(sent_.empty());
  EXPECT_FALSE(TavPlugin::PlayerPrefsAES::GetBool("is_Done", false));
}

}  // namespace
}  // namespace GameClient
