#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/widget_components_test_scene.h"

namespace Engine {
namespace {

// A vertical list: a 200 x 200 view at (100, 100) on the screen; its content is 200 x 600,
// pivot and anchors at the view's top, with three 200 x 200 cells holding a button each.
class ScrollRectTest : public ::testing::Test {
 protected:
  ScrollRectTest() {
    Image* view = scene_.AddImage("View", {100, 100, 200, 200});
    view->GetSceneObject().AddComponent<RectMask2D>();
    scroll_ = view->GetSceneObject().AddComponent<ScrollRect>();
    content_ = scene_.AddRect("Content", {0, 0, 200, 600}, &view->GetSceneObject());
    RectTransform* rect = content_->GetRectTransform();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({0, 0});
    for (int i = 0; i < 3; ++i) {
      Image* cell = scene_.AddImage("Cell" + std::to_string(i),
                                    {0, 400.0f - 200.0f * static_cast<float>(i), 200, 200}, content_);
      auto* button = cell->GetSceneObject().AddComponent<Button>();
      button->OnClick().AddListener([this, i] { clicks_.push_back(i); });
    }
    scroll_->SetContent(content_);
    scroll_->SetHorizontal(false);
  }

  float ContentY() const { return content_->GetRectTransform()->AnchoredPosition().y; }

  Testing::WidgetScene scene_;
  ScrollRect* scroll_ = nullptr;
  SceneObject* content_ = nullptr;
  std::vector<int> clicks_;
};

TEST_F(ScrollRectTest, NormalizedPositionIsOneAtTheStartAndZeroAtTheEnd) {
  struct Case {
    float contentY;
    float normalized;
  } cases[] = {{0, 1.0f}, {200, 0.5f}, {400, 0.0f}, {100, 0.75f}};
  for (const Case& c : cases) {
    content_->GetRectTransform()->SetAnchoredPosition({0, c.contentY});
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), c.normalized) << c.contentY;
  }
  for (const Case& c : cases) {
    scroll_->SetVerticalNormalizedPosition(c.normalized);
    EXPECT_NEAR(ContentY(), c.contentY, 0.01f) << c.normalized;
  }
  // A content no taller than the view cannot scroll: it stays at the start.
  content_->GetRectTransform()->SetSizeDelta({200, 150});
  content_->GetRectTransform()->SetAnchoredPosition({0, 0});
  EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectTest, ATapClicksTheCellsButtonAndADragScrollsWithoutAClick) {
  scene_.Frames(1);
  scene_.Tap({200, 200});
  EXPECT_EQ(clicks_, std::vector<int>{0});
  EXPECT_FLOAT_EQ(ContentY(), 0);

  clicks_.clear();
  scroll_->SetMovementType(ScrollRect::MovementType::Clamped);
  scroll_->SetInertia(false);
  scene_.Drag({200, 150}, {200, 250}, 5);
  EXPECT_TRUE(clicks_.empty());
  // The list follows the finger from where the drag began (its first move of 20 past the
  // threshold), so it does not jump when the drag starts.
  EXPECT_NEAR(ContentY(), 80, 0.5f);
  EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), 0.8f, 0.01f);
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEdgeAndElasticSpringsBack) {
  scroll_->SetInertia(false);
  scene_.Frames(1);
  scroll_->SetMovementType(ScrollRect::MovementType::Clamped);
  scene_.Drag({200, 250}, {200, 150}, 5);  // pulling the top of the list down
  EXPECT_FLOAT_EQ(ContentY(), 0);

  scroll_->SetMovementType(ScrollRect::MovementType::Elastic);
  const std::int64_t start = scene_.Script().LastFrame() + 1;
  scene_.Script().Press({200, 250}, start);
  for (int i = 1; i <= 5; ++i)
    scene_.Script().Move({200, 250.0f - 20.0f * static_cast<float>(i)}, start + i);
  scene_.PlayScript();
  const float pulled = ContentY();
  EXPECT_LT(pulled, -10.0f);   // gave way past the edge ...
  EXPECT_GT(pulled, -100.0f);  // ... but less than the finger moved
  scene_.Script().Release({200, 150}, scene_.Script().LastFrame() + 1);
  scene_.Frames(60);
  EXPECT_NEAR(ContentY(), 0, 0.5f);
}

TEST_F(ScrollRectTest, InertiaGlidesOnAndDecays) {
  scroll_->SetMovementType(ScrollRect::MovementType::Unrestricted);
  scene_.Frames(1);
  scroll_->SetVelocity({0, 300});
  scene_.Frames(1);
  const float first = ContentY();
  EXPECT_NEAR(first, 300.0f * std::pow(0.135f, Testing::WidgetScene::kFrame) * Testing::WidgetScene::kFrame,
              0.01f);
  scene_.Frames(59);
  const float speedAfterASecond = scroll_->Velocity().y;
  EXPECT_NEAR(speedAfterASecond, 300.0f * 0.135f, 1.0f);
  scene_.Frames(600);
  EXPECT_EQ(scroll_->Velocity().y, 0.0f);
  const float rest = ContentY();
  scene_.Frames(5);
  EXPECT_EQ(ContentY(), rest);
}

TEST_F(ScrollRectTest, ContentMovedByOtherCodeIsWhereTheViewCarriesOn) {
  std::vector<Vector2> positions;
  scroll_->OnValueChanged().AddListener([&](const Vector2& value) { positions.push_back(value); });
  scroll_->SetMovementType(ScrollRect::MovementType::Clamped);
  scene_.Frames(1);
  positions.clear();
  content_->GetRectTransform()->SetAnchoredPosition({0, 200});
  scene_.Frames(1);
  EXPECT_FLOAT_EQ(ContentY(), 200);
  ASSERT_EQ(positions.size(), 1u);
  EXPECT_FLOAT_EQ(positions[0].y, 0.5f);
  content_->GetRectTransform()->SetAnchoredPosition({0, 900});  // past the end: clamped back
  scene_.Frames(1);
  EXPECT_FLOAT_EQ(ContentY(), 400);
}

TEST_F(ScrollRectTest, TheWheelScrollsTheViewUnderTheMouse) {
  scroll_->SetMovementType(ScrollRect::MovementType::Clamped);
  scroll_->SetScrollSensitivity(30);
  scene_.Frames(1);
  scene_.Script().Add(MouseMoveEvent{{200, 200}});
  scene_.Script().Scroll({0, -2});  // towards the user: on down the list
  scene_.PlayScript();
  EXPECT_FLOAT_EQ(ContentY(), 60);
  scene_.Script().Scroll({0, 5});
  scene_.PlayScript();
  EXPECT_FLOAT_EQ(ContentY(), 0);
}

}  // namespace
}  // namespace Engine
