/*
 * Checks the slider's value rules, event and pointer handling in a small widget scene. The fixture
 * builds a slider 200 units wide with separate parents for fill and handle, and a listener records
 * raised values in values_, so a test can tell silent changes from notified ones.
 */
#include "engine/ui/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/widget_components_test_scene.h"

namespace Engine {
namespace {

class SliderTest : public ::testing::Test {
 protected:
  SliderTest() {
    Image* background = scene_.AddImage("Slider", {100, 100, 200, 20});
    slider_ = background->GetSceneObject().AddComponent<Slider>();
    SceneObject* fillArea = scene_.AddRect("Fill Area", {0, 0, 200, 20}, &background->GetSceneObject());
    fill_ = scene_.AddRect("Fill", {0, 0, 0, 0}, fillArea);
    SceneObject* handleArea = scene_.AddRect("Handle Area", {0, 0, 200, 20}, &background->GetSceneObject());
    handle_ = scene_.AddImage("Handle", {0, 0, 0, 0}, handleArea);
    // The slider joins the handle's horizontal anchors at one point, so this delta makes it 20
    // wide; vertically the anchors stretch and a delta of 0 keeps the parent's height.
    handle_->GetRectTransform().SetSizeDelta({20, 0});
    handle_->GetRectTransform().SetPivot({0.5f, 0.5f});
    handle_->GetRectTransform().SetAnchoredPosition({0, 0});
    slider_->SetFillRect(fill_);
    slider_->SetHandleRect(&handle_->GetSceneObject());
    slider_->OnValueChanged().AddListener([this](const float& value) { values_.push_back(value); });
  }

  Testing::WidgetScene scene_;
  Slider* slider_ = nullptr;
  SceneObject* fill_ = nullptr;
  Image* handle_ = nullptr;
  std::vector<float> values_;
};

TEST_F(SliderTest, ValueIsClampedRoundedAndNormalizedForATableOfRanges) {
  struct Case {
    float min, max;
    bool whole;
    float set;
    float value, normalized;
  } cases[] = {
      {0, 1, false, 0.25f, 0.25f, 0.25f}, {0, 1, false, 2.0f, 1.0f, 1.0f}, {0, 1, false, -1.0f, 0.0f, 0.0f},
      {10, 20, false, 15, 15, 0.5f},      {0, 10, true, 3.4f, 3.0f, 0.3f}, {0, 10, true, 3.6f, 4.0f, 0.4f},
      {5, 5, false, 7, 5, 0.0f},          {20, 10, false, 12, 12, 0.8f},
  };
  // One slider serves all rows, so each row sets the range, rounding and value again. The 5..5 row
  // covers the empty range, and 20..10 an upside-down one, where 12 lies 0.8 of the way from 20 to
  // 10.
  for (const Case& c : cases) {
    slider_->SetValueWithoutNotify(c.min);
    slider_->SetMinValue(c.min);
    slider_->SetMaxValue(c.max);
    slider_->SetWholeNumbers(c.whole);
    slider_->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider_->Value(), c.value) << c.min << ".." << c.max << " set " << c.set;
    EXPECT_FLOAT_EQ(slider_->NormalizedValue(), c.normalized) << c.min << ".." << c.max << " set " << c.set;
  }
}

TEST_F(SliderTest, TheEventCarriesNewValuesOnlyAndTheFillAndHandleFollow) {
  slider_->SetValue(0.5f);
  slider_->SetValue(0.5f);
  // Moves the value silently, so 0.7 must be missing from values_, as must the repeated 0.5 above.
  slider_->SetValueWithoutNotify(0.7f);
  slider_->SetNormalizedValue(0.25f);
  EXPECT_EQ(values_, (std::vector<float>{0.5f, 0.25f}));
  EXPECT_EQ(fill_->GetRectTransform()->AnchorMax(), Vector2(0.25f, 1.0f));
  EXPECT_EQ(handle_->GetRectTransform().AnchorMin(), Vector2(0.25f, 0.0f));

  // The value stays 0.25, but measured from the right end the anchors move to 1 - 0.25 = 0.75.
  slider_->SetDirection(Slider::Direction::RightToLeft);
  EXPECT_EQ(fill_->GetRectTransform()->AnchorMin(), Vector2(0.75f, 0.0f));
  EXPECT_EQ(handle_->GetRectTransform().AnchorMin(), Vector2(0.75f, 0.0f));
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueUnderThePointer) {
  scene_.Frames(1);
  scene_.Tap({150, 110});  // a quarter along the 200 wide slider
  EXPECT_FLOAT_EQ(slider_->Value(), 0.25f);
  // The handle's centre is now at 100 + 0.25 * 200 = 150, so this press lands on it with no
  // horizontal offset; ending at 250 gives 150 / 200 = 0.75.
  scene_.Drag({150, 110}, {250, 110}, 4);
  EXPECT_FLOAT_EQ(slider_->Value(), 0.75f);
  // The end point lies 300 from the slider's left edge, which is 1.5 before clamping.
  scene_.Drag({250, 110}, {400, 110}, 4);  // past the end: clamped
  EXPECT_FLOAT_EQ(slider_->Value(), 1.0f);
}

}  // namespace
}  // namespace Engine
