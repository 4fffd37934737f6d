/*
 * Drives the shared CanvasUpdateRegistry and compares what ran, in which order, with an expected
 * list. Small elements write to a journal owned by the fixture whenever they are rebuilt, so a
 * wrong order, a double run or a missing skip shows up as a different list. One test instead steps
 * a whole runtime, with CanvasUpdateSystem hooked in, to see where in the frame the update falls.
 * The registry is a singleton used by all the tests, so nothing queued may be left behind when a
 * test's local elements go away.
 */
#include "engine/ui/canvas_update_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_update_system.h"
#include "engine/ui/ui_test_scene.h"

namespace Engine {
namespace {

// Records the phases it is rebuilt in.
class Element : public ICanvasElement {
 public:
  Element(std::string name, const Transform* transform, std::vector<std::string>& journal)
      : name_(std::move(name)), transform_(transform), journal_(journal) {}
  void Rebuild(CanvasUpdate phase) override {
    // The phase is journalled as its number: 0 to 2 are the layout phases, 3 and 4 the graphic
    // ones.
    journal_.push_back(name_ + ":" + std::to_string(static_cast<int>(phase)));
  }
  const Transform* ElementTransform() const override { return transform_; }

 private:
  std::string name_;
  const Transform* transform_;
  std::vector<std::string>& journal_;
};

class CanvasUpdateRegistryTest : public ::testing::Test {
 protected:
  ~CanvasUpdateRegistryTest() override { Screen::Reset(); }
  CanvasUpdateRegistry& registry_ = CanvasUpdateRegistry::Instance();
  Runtime runtime_;
  std::vector<std::string> journal_;
};

TEST_F(CanvasUpdateRegistryTest, LayoutRunsParentsFirstPhaseByPhaseThenGraphics) {
  Canvas* canvas = Testing::MakeCanvas(runtime_, "Canvas", 400, 400);
  SceneObject* parent = Testing::MakeRect(runtime_, "Parent", &canvas->GetSceneObject(), {0, 0, 10, 10});
  SceneObject* child = Testing::MakeRect(runtime_, "Child", parent, {0, 0, 10, 10});
  // The child is made and registered before its parent, so the parent-first result can't come from
  // registration order.
  Element childLayout("child", &child->GetTransform(), journal_);
  Element parentLayout("parent", &parent->GetTransform(), journal_);
  Element late("late", &child->GetTransform(), journal_);
  registry_.RegisterLayoutRebuild(childLayout);
  registry_.RegisterLayoutRebuild(parentLayout);
  registry_.RegisterLayoutRebuild(parentLayout);  // twice: runs once
  // Only in the graphic queue, so it must show up in phases 3 and 4 and in no layout phase.
  registry_.RegisterGraphicRebuild(late);
  Image* image = Testing::MakeImage(runtime_, "Image", parent, {0, 0, 10, 10});
  EXPECT_TRUE(image->IsVerticesDirty());

  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(journal_, (std::vector<std::string>{"parent:0", "child:0", "parent:1", "child:1", "parent:2",
                                                "child:2", "late:3", "late:4"}));
  EXPECT_FALSE(image->IsVerticesDirty()) << "queued graphics are rebuilt in the same update";
  journal_.clear();
  Canvas::ForceUpdateCanvases();
  EXPECT_TRUE(journal_.empty()) << "the queues are empty again";
}

TEST_F(CanvasUpdateRegistryTest, RunsInTheFrameAfterUpdateAndBeforeLateUpdate) {
  struct Probe : Behaviour {
    Image* image = nullptr;
    // Starts true, so the test also fails if LateUpdate never runs.
    bool dirtyInLateUpdate = true;
    void Update() override { image->SetColor(Color::red); }
    void LateUpdate() override { dirtyInLateUpdate = image->IsVerticesDirty(); }
  };
  // A local, so it is destroyed, and unhooked, before the fixture's runtime_ that it refers to.
  CanvasUpdateSystem system(runtime_);
  Canvas* canvas = Testing::MakeCanvas(runtime_, "Canvas", 400, 400);
  auto* probe = runtime_.CreateObject("Probe")->AddComponent<Probe>();
  probe->image = Testing::MakeImage(runtime_, "Image", &canvas->GetSceneObject(), {0, 0, 10, 10});
  runtime_.Step(1.0f / 60.0f);
  EXPECT_FALSE(probe->dirtyInLateUpdate);
}

TEST_F(CanvasUpdateRegistryTest, AnElementTakenOutDuringTheUpdateIsSkipped) {
  struct Remover : ICanvasElement {
    ICanvasElement* victim = nullptr;
    std::vector<std::string>* journal = nullptr;
    void Rebuild(CanvasUpdate phase) override {
      // The removal happens in the first layout phase, before the victim's turn, so the victim
      // must miss that phase as well as the later two.
      if (phase == CanvasUpdate::Prelayout) CanvasUpdateRegistry::Instance().UnregisterLayoutRebuild(*victim);
      journal->push_back("remover");
    }
    const Transform* ElementTransform() const override { return nullptr; }
  };
  // Deeper than the remover, so it comes after it in the layout order.
  SceneObject* object = runtime_.CreateObject("Deep", TransformKind::Rect);
  object->SetParent(runtime_.CreateObject("Parent", TransformKind::Rect));
  Element victim("victim", &object->GetTransform(), journal_);
  Remover remover;
  remover.victim = &victim;
  remover.journal = &journal_;
  // The victim goes in first; only sorting by depth puts the remover ahead of it.
  registry_.RegisterLayoutRebuild(victim);
  registry_.RegisterLayoutRebuild(remover);
  registry_.PerformUpdate();
  // One entry for each of the three layout phases, and none from the victim.
  EXPECT_EQ(journal_, (std::vector<std::string>{"remover", "remover", "remover"}));
}

}  // namespace
}  // namespace Engine
