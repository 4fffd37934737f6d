/*
 * Checks component queries by class and by interface, up and down a small tree with an inactive
 * part, then the hierarchy, layer limits, rect copies and the update list. The fixture builds the
 * tree for the query tests, and the later tests each make their own Runtime. The Runtime comes
 * before any SceneObject::Create, which is not handed one and places new objects in its active
 * scene.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/object/rect_transform.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

// Not a Component, so finding a Button through it shows that queries also match a plain interface.
class Clickable {
 public:
  virtual ~Clickable() = default;
};
class Button : public Behaviour, public Clickable {};
class Label : public Behaviour {};

// Root(Button) -> Middle(Label, inactive) -> Leaf(Button, Label)
class ComponentQueryTest : public ::testing::Test {
 protected:
  // Middle is switched off last, so every component is added to an active object. Leaf then counts
  // as inactive through its parent, though nothing was set on Leaf itself.
  void SetUp() override {
    root_ = SceneObject::Create("Root");
    middle_ = SceneObject::Create("Middle");
    leaf_ = SceneObject::Create("Leaf");
    middle_->SetParent(root_);
    leaf_->SetParent(middle_);
    rootButton_ = root_->AddComponent<Button>();
    middleLabel_ = middle_->AddComponent<Label>();
    leafButton_ = leaf_->AddComponent<Button>();
    leafLabel_ = leaf_->AddComponent<Label>();
    middle_->SetActive(false);
  }

  // A member, so it exists before SetUp creates the objects; the pointers below are not deleted
  // here.
  Runtime runtime_;
  SceneObject* root_ = nullptr;
  SceneObject* middle_ = nullptr;
  SceneObject* leaf_ = nullptr;
  Button* rootButton_ = nullptr;
  Label* middleLabel_ = nullptr;
  Button* leafButton_ = nullptr;
  Label* leafLabel_ = nullptr;
};

TEST_F(ComponentQueryTest, FindsByClassAndByInterface) {
  EXPECT_EQ(leaf_->GetComponent<Label>(), leafLabel_);
  // Clickable is Button's second base and may lie at another address inside it; the cast yields
  // the pointer the query should return.
  EXPECT_EQ(leaf_->GetComponent<Clickable>(), static_cast<Clickable*>(leafButton_));
  EXPECT_EQ(leaf_->GetComponents<Behaviour>().size(), 2u);
  EXPECT_EQ(root_->GetComponent<Label>(), nullptr);
  EXPECT_EQ(leafLabel_->GetComponent<Button>(), leafButton_);
}

TEST_F(ComponentQueryTest, InChildrenAndInParentSkipInactiveObjectsUnlessAsked) {
  struct Case {
    const char* name;
    std::size_t labelsInChildren;
    std::size_t clickablesInChildren;
    Label* labelInParentOfLeaf;
  };
  // Without inactive objects only Root counts, with one Clickable and no Label. With them, Middle
  // and Leaf give two labels, and Root and Leaf two clickables. The search upwards starts at Leaf
  // itself, so it meets leafLabel_ before Middle's label.
  const Case cases[] = {{"active only", 0, 1, nullptr}, {"include inactive", 2, 2, leafLabel_}};
  for (const bool includeInactive : {false, true}) {
    const Case& expected = cases[includeInactive ? 1 : 0];
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(root_->GetComponentsInChildren<Label>(includeInactive).size(), expected.labelsInChildren);
    EXPECT_EQ(root_->GetComponentsInChildren<Clickable>(includeInactive).size(),
              expected.clickablesInChildren);
    EXPECT_EQ(leaf_->GetComponentInParent<Label>(includeInactive), expected.labelInParentOfLeaf);
  }
  EXPECT_EQ(root_->GetComponentInChildren<Button>(), rootButton_);
  EXPECT_EQ(leaf_->GetComponentInParent<Button>(true), leafButton_);
  // Middle's own Label and Root's Button; Leaf lies below and is not counted.
  EXPECT_EQ(middle_->GetComponentsInParent<Behaviour>(true).size(), 2u);
}

TEST_F(ComponentQueryTest, HierarchyFollowsTheTransform) {
  EXPECT_EQ(leaf_->Parent(), middle_);
  // The path starts below the object asked, and inactive Middle does not block it.
  EXPECT_EQ(root_->Find("Middle/Leaf"), leaf_);
  EXPECT_EQ(root_->GetChild(0), middle_);
  EXPECT_EQ(root_->GetChild(5), nullptr);
  // Middle and Leaf were created without a parent, so this also shows that SetParent took them off
  // the root list.
  EXPECT_EQ(runtime_.ActiveScene().RootObjects(), std::vector<SceneObject*>{root_});
  EXPECT_EQ(leaf_->GetScene(), &runtime_.ActiveScene());
}

TEST(SceneObjectTest, LayerOutsideZeroToThirtyOneIsRefused) {
  Runtime runtime;
  LogCapture log;
  SceneObject* object = SceneObject::Create("Layered");
  const struct {
    int layer;
    int expected;
  } cases[] = {{5, 5}, {31, 31}, {32, 31}, {-1, 31}, {0, 0}};
  // The cases share one object and depend on their order: 32 and -1 are refused, which leaves the
  // 31 set just before.
  for (const auto& c : cases) {
    object->SetLayer(c.layer);
    EXPECT_EQ(object->Layer(), c.expected) << "layer " << c.layer;
  }
  EXPECT_TRUE(log.Contains("Layer 32"));
}

TEST(SceneObjectTest, RectObjectsGetARectTransformAndCopiesKeepIt) {
  Runtime runtime;
  SceneObject* panel = SceneObject::CreateTemplate("Panel", TransformKind::Rect);
  ASSERT_NE(panel->GetRectTransform(), nullptr);
  panel->GetRectTransform()->SetSizeDelta({300.0f, 40.0f});
  SceneObject* copy = Instantiate(*panel);
  ASSERT_NE(copy->GetRectTransform(), nullptr);
  EXPECT_EQ(copy->GetRectTransform()->SizeDelta(), Vector2(300.0f, 40.0f));
  EXPECT_EQ(SceneObject::Create("Plain")->GetRectTransform(), nullptr);
}

TEST(SceneObjectTest, OnlyUpdatingComponentsStayOnTheFrameList) {
  // Idle overrides nothing, so its first Update runs the base body, which drops it from the list.
  // Busy never calls that body and stays.
  struct Idle : Component {};
  struct Busy : Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
  };
  Runtime runtime;
  SceneObject* object = SceneObject::Create("Mixed");
  object->AddComponent<Idle>();
  Busy* busy = object->AddComponent<Busy>();
  runtime.RunFrames(3, 0.1f);
  EXPECT_EQ(busy->updates, 3);
  // CallbackList counts a removed entry until Compact closes the hole, so the size is read after
  // several frames.
  EXPECT_EQ(runtime.UpdateListSize(), 1u);
}

}  // namespace
}  // namespace Engine
