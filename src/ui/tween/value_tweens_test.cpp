/*
 * Checks the slider, text and volume tweens on objects made by a runtime that belongs to the
 * fixture. The slider and text tweens are driven by calling Sample directly with a fraction, with
 * no frames run, and the result is read from the tween and from the component it writes to. The
 * volume tests go through value() and Begin instead and watch the enabled flags of the tween and
 * its source.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/runtime.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/tween/tween_slider.h"
#include "ui/tween/tween_text.h"
#include "ui/tween/tween_volume.h"

namespace TavUI {
namespace {

class ValueTweensTest : public testing::Test {
 protected:
  Engine::SceneObject& Ui(const char* name = "ui") {
    return *runtime_.CreateObject(name, Engine::TransformKind::Rect);
  }

  Engine::Runtime runtime_;
};

TEST_F(ValueTweensTest, SliderWrapsAtOneOnlyWithCarry) {
  struct Case {
    float to;
    bool carry;
    float expected;
  };
  // At fraction 1 the tween lands on its end value. Exactly 1 turns into 0 only with carry, while
  // 1.5 loses its whole part either way and gives 0.5.
  const Case cases[] = {
      {1.0f, true, 0.0f}, {1.0f, false, 1.0f}, {1.5f, false, 0.5f}, {1.5f, true, 0.5f}, {0.25f, true, 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.to) + (c.carry ? " carry" : " no carry"));
    // Each case gets its own object, so no slider or tween carries state over from the case
    // before.
    Engine::SceneObject& object = Ui();
    auto* slider = object.AddComponent<Engine::Slider>();
    auto* tween = object.AddComponent<TweenSlider>();
    tween->to = c.to;
    tween->NeedCarry = c.carry;
    tween->Sample(1.0f, true);
    EXPECT_FLOAT_EQ(tween->value, c.expected);
    EXPECT_FLOAT_EQ(slider->Value(), c.expected);
  }
}

TEST_F(ValueTweensTest, SliderAndTextWithoutTheirTargetLogAtEveryWrite) {
  Engine::SceneObject& object = Ui();
  auto* slider = object.AddComponent<TweenSlider>();
  auto* text = object.AddComponent<TweenText>();
  Engine::LogCapture log;
  slider->Sample(0.5f, false);
  text->Sample(0.5f, false);
  EXPECT_TRUE(log.Contains("Slider null"));
  EXPECT_TRUE(log.Contains("Text null"));
}

TEST_F(ValueTweensTest, TextRoundsHalvesToEven) {
  struct Case {
    float number;
    int digits;
    const char* shown;
  };
  // A tie goes to the even neighbour: 2.5 gives 2, but 3.5 gives 4. 0.25 is exact in binary, so at
  // one digit it is a real tie and gives 0.2. Trailing zeros are dropped (1.5 at two digits), and
  // -0.4 shows no minus sign.
  const Case cases[] = {{2.5f, 0, "2"},   {3.5f, 0, "4"},    {4.5f, 0, "4"},   {2.6f, 0, "3"},
                        {10.0f, 0, "10"}, {0.25f, 1, "0.2"}, {1.5f, 2, "1.5"}, {-0.4f, 0, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + " digits " + std::to_string(c.digits));
    EXPECT_EQ(TweenText::Format(c.number, c.digits), c.shown);
  }
  // 0 -> 10 counted to 2.5 shows the even neighbour on the text element.
  Engine::SceneObject& object = Ui();
  auto* label = object.AddComponent<Engine::Text>();
  auto* tween = object.AddComponent<TweenText>();
  tween->to = 10.0f;
  tween->Sample(0.25f, false);
  EXPECT_EQ(label->GetText(), "2");
  EXPECT_FLOAT_EQ(tween->value, 2.5f);
}

TEST_F(ValueTweensTest, VolumeWithoutASourceLogsDisablesAndReadsZero) {
  Engine::SceneObject& object = Ui();
  auto* tween = object.AddComponent<TweenVolume>();
  Engine::LogCapture log;
  // The capture starts after the component was added, so the message has to come from this read.
  EXPECT_EQ(tween->value(), 0.0f);
  EXPECT_TRUE(log.Contains("TweenVolume needs an AudioSource to work with"));
  EXPECT_FALSE(tween->Enabled());
}

TEST_F(ValueTweensTest, VolumeBeginWithNoDurationSetsItAtOnceAndSilenceDisablesTheSource) {
  Engine::SceneObject& object = Ui();
  auto* source = object.AddComponent<Engine::AudioSource>();
  source->SetPlayOnAwake(false);
  TweenVolume* tween = TweenVolume::Begin(object, 0.0f, 0.4f);
  ASSERT_NE(tween, nullptr);
  EXPECT_FLOAT_EQ(source->Volume(), 0.4f);
  EXPECT_TRUE(source->Enabled());
  EXPECT_FALSE(tween->Enabled());
  // The same source is used again: volume 0 switches it off, and the Begin after it must switch it
  // back on.
  TweenVolume::Begin(object, 0.0f, 0.0f);
  EXPECT_FALSE(source->Enabled()) << "a silent source is switched off";
  TweenVolume::Begin(object, 0.0f, 0.5f);
  EXPECT_TRUE(source->Enabled());
}

}  // namespace
}  // namespace TavUI
