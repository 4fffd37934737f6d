/*
 * Steps a runtime by fixed frame times and checks which frame a FlipbookPlayer shows, whether it
 * still plays and how often it reports the end of the clip. Most tests hand four small sprites
 * over in code at 8 frames a second, so the clip lasts 0.5 s and one kFrame step is one clip
 * frame. The last test goes the long way round instead: atlas, image and template are written to a
 * resource folder, loaded and instantiated. In each case the first step only runs Start and shows
 * frame 0; time counts from the second step on.
 */
#include "engine/ui/flipbook_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/ui/atlas_registration.h"
#include "engine/ui/png_texture.h"
#include "engine/ui/sprite_lookup.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_test_scene.h"

namespace Engine {
namespace {

// Steps of 1/8 and 1/16 second at 8 frames a second keep every sum exact in binary.
constexpr float kFrame = 0.125f;
constexpr float kHalfFrame = 0.0625f;

class FlipbookPlayerTest : public ::testing::Test {
 protected:
  FlipbookPlayerTest() {
    canvas_ = Testing::MakeCanvas(runtime_, "Canvas", 400, 400);
    texture_ = std::make_shared<Texture2D>(64, 16);
    for (int i = 0; i < 4; ++i) {
      // Four 16-pixel frames side by side fill the 64-pixel texture, so each covers a quarter of
      // its width; the names f0 to f3 let a test tell which one is on show.
      auto frame = std::make_shared<Sprite>(texture_, Rect{static_cast<float>(i * 16), 0, 16, 16});
      frame->name = "f" + std::to_string(i);
      frames_.push_back(frame);
    }
  }
  ~FlipbookPlayerTest() override { Screen::Reset(); }

  // A player on a new image, four frames at 8 a second.
  FlipbookPlayer* MakePlayer(bool looping, bool playOnAwake = true) {
    image_ = Testing::MakeImage(runtime_, "Video", &canvas_->GetSceneObject(), {0, 0, 100, 100});
    auto* player = image_->GetSceneObject().AddComponent<FlipbookPlayer>();
    // Everything is set before the first step, so Start already finds the frames and the
    // playOnAwake choice.
    player->SetFrames(frames_);
    player->SetFrameRate(8.0f);
    player->SetLooping(looping);
    player->SetPlayOnAwake(playOnAwake);
    player->loopPointReached.AddListener([this] { ++loopPoints_; });
    return player;
  }

  // Reads the image rather than the player, so a right index with a wrong picture is still caught.
  std::string Shown() const { return image_->GetSprite() ? image_->GetSprite()->name : "none"; }

  Runtime runtime_;
  Canvas* canvas_ = nullptr;
  Image* image_ = nullptr;
  std::shared_ptr<Texture2D> texture_;
  std::vector<std::shared_ptr<Sprite>> frames_;
  int loopPoints_ = 0;
};

TEST_F(FlipbookPlayerTest, FramesAdvanceAtTheFrameRateThenLoopOrStop) {
  struct Step {
    float seconds;
    int frame;
    bool playing;
  };
  // The looping hitch lasts 1.1875 s in a 0.5 s clip: two whole loops drop out, 0.1875 s remains
  // and floor(0.1875 * 8) gives frame 1. Two ends were passed, yet one loop point is expected,
  // since Update raises at most one. The half frame after it brings the time to 0.25 s, frame 2.
  struct Case {
    const char* label;
    bool looping;
    std::vector<Step> steps;
    int loopPoints;
  } cases[] = {
      {"once",
       false,
       {{kFrame, 0, true},  // starts: the first frame, time counts from the next frame
        {kFrame, 1, true},
        {kHalfFrame, 1, true},
        {kHalfFrame, 2, true},
        {kFrame, 3, true},
        {kFrame, 3, false},  // the last frame's time is over: stays on it, stopped
        {kFrame, 3, false}},
       1},
      {"looping",
       true,
       {{kFrame, 0, true},
        {kFrame, 1, true},
        {kHalfFrame, 1, true},
        {kHalfFrame, 2, true},
        {kFrame, 3, true},
        {kFrame, 0, true},  // around again
        {kFrame, 1, true}},
       1},
      {"once, a long hitch", false, {{kFrame, 0, true}, {1.0f, 3, false}, {kFrame, 3, false}}, 1},
      {"looping, a hitch of two loops and a bit",
       true,
       {{kFrame, 0, true}, {1.0f + kFrame + kHalfFrame, 1, true}, {kHalfFrame, 2, true}},
       1},
  };
  for (const Case& c : cases) {
    loopPoints_ = 0;
    FlipbookPlayer* player = MakePlayer(c.looping);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      runtime_.Step(c.steps[i].seconds);
      EXPECT_EQ(player->Frame(), c.steps[i].frame) << c.label << ", step " << i;
      EXPECT_EQ(Shown(), "f" + std::to_string(c.steps[i].frame)) << c.label << ", step " << i;
      EXPECT_EQ(player->IsPlaying(), c.steps[i].playing) << c.label << ", step " << i;
    }
    EXPECT_EQ(loopPoints_, c.loopPoints) << c.label;
    // The runtime is shared by the cases, and a looping player left alive would keep adding to
    // loopPoints_ during the next one.
    runtime_.DestroyImmediate(&image_->GetSceneObject());
  }
}

TEST_F(FlipbookPlayerTest, PauseHoldsStopRewindsAndPlayStartsOver) {
  FlipbookPlayer* player = MakePlayer(false);
  runtime_.Step(kFrame);
  runtime_.Step(kFrame);
  ASSERT_EQ(player->Frame(), 1);

  player->Pause();
  EXPECT_TRUE(player->IsPaused());
  EXPECT_FALSE(player->IsPlaying());
  // Five steps are 0.625 s, longer than the whole clip, so a clock that kept running could not go
  // unnoticed.
  runtime_.RunFrames(5, kFrame);
  EXPECT_EQ(player->Frame(), 1) << "paused";
  player->Play();
  EXPECT_TRUE(player->IsPlaying());
  // The time goes from the held 0.125 s to 0.25 s, which is frame 2.
  runtime_.Step(kFrame);
  EXPECT_EQ(player->Frame(), 2) << "goes on where it stood";

  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->Frame(), -1);
  EXPECT_EQ(player->Time(), 0.0);
  EXPECT_EQ(Shown(), "f2") << "the image keeps its picture";
  runtime_.Step(kFrame);
  EXPECT_EQ(player->Frame(), -1);

  player->Play();
  EXPECT_EQ(player->Frame(), 0) << "the first frame at once";
  EXPECT_EQ(Shown(), "f0");
  // Play was called between steps, so this step is already a later engine frame and its time
  // counts.
  runtime_.Step(kFrame);
  EXPECT_EQ(player->Frame(), 1);
  EXPECT_EQ(loopPoints_, 0);

  // Playing to the end and calling Play again starts over.
  runtime_.RunFrames(4, kFrame);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(loopPoints_, 1);
  // A finished clip has playing_ false, so Play takes the full start path and not the resume path.
  player->Play();
  EXPECT_EQ(player->Frame(), 0);
  EXPECT_TRUE(player->IsPlaying());
}

TEST_F(FlipbookPlayerTest, WithoutPlayOnAwakeItWaitsForPlay) {
  FlipbookPlayer* player = MakePlayer(false, false);
  runtime_.RunFrames(3, kFrame);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->Frame(), -1);
  // The image was made without a sprite, and a player that never played must not give it one.
  EXPECT_EQ(Shown(), "none");
}

TEST_F(FlipbookPlayerTest, DisablingStopsAndEnablingPlaysAgain) {
  FlipbookPlayer* player = MakePlayer(true);
  runtime_.RunFrames(3, kFrame);
  ASSERT_EQ(player->Frame(), 2);
  player->SetEnabled(false);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->Frame(), -1);
  // Start has already run, so OnEnable plays at once and frame 0 is there without another step.
  player->SetEnabled(true);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(player->Frame(), 0);
}

TEST_F(FlipbookPlayerTest, UnscaledTimeRunsWhileTheGameIsFrozen) {
  struct Case {
    bool scaled;
    // Of the three steps the first runs Start and the other two count: unscaled time reaches 0.25
    // s, frame 2, while scaled time adds zero and stays on frame 0.
    int frame;
  } cases[] = {{false, 2}, {true, 0}};
  for (const Case& c : cases) {
    FlipbookPlayer* player = MakePlayer(false);
    player->SetUseScaledTime(c.scaled);
    Time::SetTimeScale(0.0f);
    runtime_.RunFrames(3, kFrame);
    EXPECT_EQ(player->Frame(), c.frame) << (c.scaled ? "scaled" : "unscaled");
    // The time scale is static state and not part of the player, so it is restored before the next
    // case.
    Time::SetTimeScale(1.0f);
    runtime_.DestroyImmediate(&image_->GetSceneObject());
  }
}

TEST_F(FlipbookPlayerTest, ARawImageGetsTheAtlasTextureAndTheFramesRect) {
  SceneObject* object = Testing::MakeRect(runtime_, "Raw", &canvas_->GetSceneObject(), {0, 0, 50, 50});
  // No target is set and the object has no Image, so the player has to fall back to this RawImage.
  auto* rawImage = object->AddComponent<RawImage>();
  auto* player = object->AddComponent<FlipbookPlayer>();
  player->SetFrames(frames_);
  player->SetFrameRate(8.0f);
  runtime_.Step(kFrame);
  runtime_.Step(kFrame);
  EXPECT_EQ(rawImage->GetTexture(), texture_);
  // Frame 1 starts at pixel 16 of 64 and is 16 wide, which makes both x and width 0.25.
  EXPECT_EQ(rawImage->UvRect(), (Rect{0.25f, 0.0f, 0.25f, 1.0f})) << "the second quarter: frame 1";
}

TEST_F(FlipbookPlayerTest, BadSettingsAreLoggedAndIgnored) {
  FlipbookPlayer* player = MakePlayer(false, false);
  for (const float rate : {0.0f, -3.0f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
    // A new capture for each rate, so a message logged for an earlier one can't satisfy the check.
    LogCapture log;
    player->SetFrameRate(rate);
    EXPECT_EQ(player->FrameRate(), 8.0f) << rate;
    EXPECT_TRUE(log.Contains("is not a positive number")) << rate;
  }
  LogCapture log;
  player->SetFrames({frames_[0], nullptr, frames_[1]});
  EXPECT_EQ(player->FrameCount(), 2);
  EXPECT_TRUE(log.Contains("1 empty frames dropped"));
  // An empty list is accepted without complaint; it is Play that warns and stays stopped.
  player->SetFrames({});
  log.Clear();
  player->Play();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_TRUE(log.Contains("Play without frames"));
}

TEST(FlipbookPlayerTemplateTest, ATemplatePlaysNumberedFramesOfAnAtlasOnItsImage) {
  Runtime runtime;
  TestResourceFolder folder;
  // The registrations come before the load, because the template names its components by class and
  // the player names its atlas.
  RegisterUiComponents();
  RegisterUiAssetComponents();
  RegisterUiAssetLoaders();
  ASSERT_NE(ComponentRegistry::Global().Find("FlipbookPlayer"), nullptr);
  // The sprites are listed out of order and mixed with one that lacks the prefix, so the frames
  // must be picked by name and sorted by number.
  folder.Write("Atlases/Clips.atlas.json", R"({"atlas": {"width": 32, "height": 8}, "sprites": [
      {"name": "tap_1", "rect": [8, 0, 8, 8]}, {"name": "tap_0", "rect": [0, 0, 8, 8]},
      {"name": "tap_2", "rect": [16, 0, 8, 8]}, {"name": "other", "rect": [24, 0, 8, 8]}]})");
  folder.Write("Atlases/Clips.png", PngTexture::Encode(Texture2D(32, 8)));
  folder.Write("UI/Clip.json",
               R"({"template": {"name": "Clip", "rect": {"sizeDelta": [80, 80]}, "components": [
      {"class": "Image", "id": "picture"},
      {"class": "FlipbookPlayer", "fields": {"atlas": "Clips", "clip": "tap_", "frameRate": 4, "isLooping": true,
        "targetImage": {"ref": "picture"}}}]}})");
  // Opened before the template is loaded, so that complaints about its fields are captured too.
  LogCapture log;
  const SceneObject* clip = Resources::Load<SceneObject>("UI/Clip");
  ASSERT_NE(clip, nullptr);
  SceneObject* copy = runtime.Instantiate(*clip);
  auto* player = copy->GetComponent<FlipbookPlayer>();
  auto* image = copy->GetComponent<Image>();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->AtlasName(), "Clips");
  EXPECT_EQ(player->ClipName(), "tap_");
  EXPECT_EQ(player->FrameRate(), 4.0f);
  EXPECT_TRUE(player->IsLooping());
  EXPECT_EQ(player->FrameCount(), 3) << "'other' is no frame";
  std::vector<std::string> shown;
  for (int i = 0; i < 5; ++i) {
    // At 4 frames a second each step is one frame. The fourth step brings the time to 0.75 s, the
    // full length of three frames, so it wraps to tap_0.
    runtime.Step(0.25f);
    shown.push_back(image->GetSprite() ? image->GetSprite()->name : "none");
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"tap_0", "tap_1", "tap_2", "tap_0", "tap_1"}));
  EXPECT_FALSE(log.Contains("[Templates]")) << "every field was understood";

  // The new prefix only marks the frames stale; the FrameCount call below does the lookup and logs
  // the error, hence the log is cleared in between.
  player->SetClipName("walk_");
  log.Clear();
  EXPECT_EQ(player->FrameCount(), 0);
  EXPECT_TRUE(log.Contains("atlas 'Clips' has no frames named 'walk_'"));
  // The lookup belongs to neither the runtime nor the folder, so it is emptied here and not left
  // to later tests.
  SetSpriteLookup({});
}

}  // namespace
}  // namespace Engine
