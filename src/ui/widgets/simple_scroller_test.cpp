/*
 * Tests the scroller on a small scene, with cells that record the item they were given. Most of
 * the tests build their list through Make, bind items with SetDatas and then read the recorded
 * notes back from the cells the grid reports as shown. The demo test assembles its own list
 * instead, so that MyController and MyCell run together with a real scroller. Both ways keep the
 * list inactive until it is fully set up.
 */
#include "ui/widgets/simple_scroller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_components_test_scene.h"
#include "ui/widgets/grid_demo.h"
#include "ui/widgets/ui_widget_components.h"

// A cell that notes what it was handed.
class NoteCell final : public Lumo::SimpleCellView {
  ENGINE_COMPONENT(NoteCell)

 public:
  static void Describe(Engine::ComponentDescriptor<NoteCell>& d) { d.Inherit<Lumo::SimpleCellView>(); }
  void UpdateCell(Engine::GridCellHolder& holder, const std::any& data) override {
    index = holder.ItemIndex();
    // This form of any_cast throws std::bad_any_cast unless the item holds exactly a std::string,
    // so a list bound to this cell must contain nothing else.
    text = std::any_cast<std::string>(data);
  }
  // No item has index -1, so a cell that was never filled can be told from one that was given item
  // 0.
  int index = -1;
  std::string text;
};

// A second view on the same cell, as a focus item of a grid cell is: it only wants the index.
class IndexCell final : public Engine::Behaviour, public Lumo::ISimpleCellView {
  ENGINE_COMPONENT(IndexCell)

 public:
  static void Describe(Engine::ComponentDescriptor<IndexCell>& /*d*/) {}
  void UpdateCell(Engine::GridCellHolder& holder, const std::any& /*data*/) override {
    index = holder.ItemIndex();
  }
  int index = -1;
};

namespace Lumo {
namespace {

using Engine::SceneObject;

// A 200 x 300 list of 100 x 100 cells, two to a line: three lines, six items on show.
class SimpleScrollerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs before each test while the registry is global, so a run with several tests
    // registers the same classes repeatedly.
    TavUI::RegisterUiWidgetComponents();
    Engine::ComponentRegistry::Global().Register<NoteCell>();
    Engine::ComponentRegistry::Global().Register<IndexCell>();
  }
  // The scroller is added while the list is inactive, so its Awake waits for the final
  // SetActive(true) and finds the template and, if given, the viewport and content. With
  // withViewport false it has to make that pair itself.
  SimpleScroller* Make(bool withViewport) {
    list = scene.AddRect("List", {0, 0, 200, 300});
    list->SetActive(false);
    if (withViewport) {
      viewport = scene.AddRect("View", {0, 0, 200, 300}, list);
      content = scene.AddRect("Items", {0, 0, 10, 10}, viewport);
    }
    cellTemplate = scene.AddRect("Cell", {0, 0, 100, 100}, list);
    // The uneven scale turns 100 x 100 into 50 x 200, so a preferred size that ignored the scale,
    // or swapped the axes, would show up.
    cellTemplate->GetRectTransform()->SetLocalScale({0.5f, 2.0f, 1.0f});
    cellTemplate->AddComponent<NoteCell>();
    SimpleScroller* scroller = list->AddComponent<SimpleScroller>();
    scroller->SetCellTemplate(cellTemplate);
    scroller->SetConstraintCount(2);
    if (withViewport) {
      scroller->SetViewport(viewport);
      scroller->SetContent(content);
    }
    list->SetActive(true);
    return scroller;
  }
  static std::shared_ptr<ItemList> Items(int count) {
    // The items hold std::string because that is the type NoteCell casts to; a const char* inside
    // the std::any would not match.
    auto items = std::make_shared<ItemList>();
    for (int i = 0; i < count; ++i)
      items->push_back(std::string("item ") + std::to_string(i));
    return items;
  }
  // The notes of the cells active under the content.
  std::vector<std::string> ShownTexts(SimpleScroller& scroller) const {
    std::vector<std::string> texts;
    for (int index : scroller.ShownIndices()) {
      SceneObject* root = scroller.CellFor(index)->Root();
      // The grid still counts a cell past the list's end as shown although FillCell has made its
      // root inactive, so the active flag decides which notes are collected.
      if (root->ActiveSelf()) texts.push_back(root->GetComponent<NoteCell>()->text);
    }
    return texts;
  }

  Engine::Testing::WidgetScene scene;
  // Set by Make or by a test that builds its own list; viewport and content stay null when the
  // scroller is left to create them.
  SceneObject* list = nullptr;
  SceneObject* viewport = nullptr;
  SceneObject* content = nullptr;
  SceneObject* cellTemplate = nullptr;
};

TEST_F(SimpleScrollerTest, SetUpHidesTheTemplateSizesItAndMakesViewAndContentOnlyWhenMissing) {
  SimpleScroller* scroller = Make(false);
  EXPECT_FALSE(cellTemplate->ActiveSelf());
  auto* element = cellTemplate->GetComponent<Engine::LayoutElement>();
  ASSERT_NE(element, nullptr);
  EXPECT_FLOAT_EQ(element->PreferredWidth(), 50.0f);
  EXPECT_FLOAT_EQ(element->PreferredHeight(), 200.0f);
  ASSERT_NE(scroller->Viewport(), nullptr);
  EXPECT_EQ(scroller->Viewport()->Name(), "ViewPort");
  EXPECT_EQ(scroller->Viewport()->Parent(), list);
  ASSERT_NE(scroller->Content(), nullptr);
  EXPECT_EQ(scroller->Content()->Name(), "Content");
  EXPECT_EQ(scroller->Content()->Parent(), scroller->Viewport());
}

TEST_F(SimpleScrollerTest, AGivenViewAndContentAreKept) {
  SimpleScroller* scroller = Make(true);
  EXPECT_EQ(scroller->Viewport(), viewport);
  EXPECT_EQ(scroller->Content(), content);
  // The single child is the test's own content object, so the scroller added no second one.
  EXPECT_EQ(viewport->ChildCount(), 1);
  EXPECT_EQ(list->ChildCount(), 2) << "the view and the template, nothing made";
}

TEST_F(SimpleScrollerTest, CellsGetTheirItemsAndClearActiveEmptiesTheCallersList) {
  SimpleScroller* scroller = Make(true);
  // Twenty items are more than fit: two columns by three lines show items 0 to 5.
  const std::shared_ptr<ItemList> items = Items(20);
  scroller->SetDatas(items);
  EXPECT_EQ(scroller->Data(), items) << "the caller's list, not a copy";
  EXPECT_EQ(ShownTexts(*scroller),
            (std::vector<std::string>{"item 0", "item 1", "item 2", "item 3", "item 4", "item 5"}));
  EXPECT_EQ(scroller->CellFor(3)->Root()->GetComponent<NoteCell>()->index, 3);

  scroller->ClearActive();
  EXPECT_TRUE(items->empty());
  EXPECT_TRUE(scroller->ShownIndices().empty());

  // An empty list is bound as well, which must give no cells.
  scroller->SetDatas(Items(0));
  EXPECT_TRUE(scroller->ShownIndices().empty());
}

TEST_F(SimpleScrollerTest, CellsPastAShortenedListAreHidden) {
  SimpleScroller* scroller = Make(true);
  const std::shared_ptr<ItemList> items = Items(20);
  scroller->SetDatas(items);
  // The list is shortened without a new SetDatas, so the grid still works with 20 items. The
  // refresh fills six cells again, and indices 3 to 5 now lie past the end.
  items->resize(3);
  scroller->RefreshVisible();
  EXPECT_EQ(ShownTexts(*scroller), (std::vector<std::string>{"item 0", "item 1", "item 2"}));
  for (int index = 3; index < 6; ++index)
    EXPECT_FALSE(scroller->CellFor(index)->Root()->ActiveSelf()) << index;
}

TEST_F(SimpleScrollerTest, TheDemoControllerBindsItsColoursAndCellsShowTheirNumbers) {
  list = scene.AddRect("Demo", {0, 0, 200, 300});
  list->SetActive(false);
  viewport = scene.AddRect("View", {0, 0, 200, 300}, list);
  content = scene.AddRect("Items", {0, 0, 10, 10}, viewport);
  cellTemplate = &scene.AddImage("Cell", {0, 0, 100, 100}, list)->GetSceneObject();
  SceneObject* title = scene.AddRect("Title", {0, 0, 100, 20}, cellTemplate);
  auto* cell = cellTemplate->AddComponent<MyCell>();
  cell->titleText = Engine::Handle<Engine::Text>(title->AddComponent<Engine::Text>());
  cell->backgroundImage = Engine::Handle<Engine::Image>(cellTemplate->GetComponent<Engine::Image>());
  auto* scroller = list->AddComponent<SimpleScroller>();
  scroller->SetCellTemplate(cellTemplate);
  scroller->SetViewport(viewport);
  scroller->SetContent(content);
  scroller->SetConstraintCount(2);
  // Start reads count, so it is set before the list becomes active. Five items fit into the six
  // places, so the last one, index 4, has a cell to look at.
  list->AddComponent<MyController>()->count = 5;
  list->SetActive(true);
  // Running a frame lets the controller's Start bind its colours before the results are read.
  scene.Frames(1);

  ASSERT_NE(scroller->Data(), nullptr);
  ASSERT_EQ(scroller->Data()->size(), 5u);
  ASSERT_NE(scroller->CellFor(4), nullptr);
  auto* shown = scroller->CellFor(4)->Root()->GetComponent<MyCell>();
  EXPECT_EQ(shown->titleText.Get()->GetText(), " Item 4");
  // The colours are random, so the expected one is read back from the bound list.
  EXPECT_EQ(shown->backgroundImage.Get()->GetColor(), std::any_cast<Engine::Color>((*scroller->Data())[4]));
}

TEST_F(SimpleScrollerTest, EveryViewOfACellHearsItsItem) {
  SimpleScroller* scroller = Make(true);
  list->SetActive(false);
  // The second view joins the template before SetDatas, so the cells made for these items carry
  // both views.
  cellTemplate->AddComponent<IndexCell>();
  list->SetActive(true);
  scroller->SetDatas(Items(20));
  // These indices cover the first and last of the six places on show and one between them.
  for (int index : {0, 3, 5}) {
    SceneObject* root = scroller->CellFor(index)->Root();
    EXPECT_EQ(root->GetComponent<NoteCell>()->text, "item " + std::to_string(index));
    EXPECT_EQ(root->GetComponent<IndexCell>()->index, index) << "the later view heard too";
  }
}

}  // namespace
}  // namespace Lumo
