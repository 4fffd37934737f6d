/*
 * Drives a real Runtime, InputState and EventSystem with scripted touches and checks which events
 * reach which objects, and in what order. Objects get screen rectangles in a RectRaycaster,
 * Recorder and PressOnly components append each event to the fixture's journal_, and a test
 * compares that journal after running a number of frames. Scripted input takes effect only as
 * frames run, so a test places its objects, scripts the touches, then calls Frames.
 */
#include "engine/events/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/pointer_handlers.h"
#include "engine/input/input.h"
#include "engine/input/input_scripted.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

// Hits whatever object owns a screen rectangle; a stand-in for the 3D and UI raycasters.
class RectRaycaster : public Raycaster {
 public:
  RectRaycaster(int priority, bool isInterface) : priority_(priority), interface_(isInterface) {}

  // The area belongs to the raycaster, not the object: an object never added here cannot be hit,
  // though it can still receive events as a parent of one that is.
  void Add(SceneObject* object, Rect area, float distance) {
    areas_.push_back({object->GetHandle(), area, distance});
  }
  // Appends in the order of Add and leaves sorting to the event system, which also fills in
  // module, screenPosition and index.
  void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) override {
    for (const auto& entry : areas_) {
      if (!entry.area.Contains(screenPosition) || entry.object.Get() == nullptr) continue;
      RaycastResult result;
      result.object = entry.object;
      result.distance = entry.distance;
      results.push_back(result);
    }
  }
  int Priority() const override { return priority_; }
  bool IsInterface() const override { return interface_; }

 private:
  struct Entry {
    // A handle, so an object destroyed during a test simply stops being hit.
    Handle<SceneObject> object;
    Rect area;
    float distance;
  };
  std::vector<Entry> areas_;
  int priority_;
  bool interface_;
};

// Writes every event it gets into a shared journal as "<object>:<event>".
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
 public:
  explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  // The count goes into the entry, so a journal tells "click1" from "click2".
  void OnPointerClick(PointerEventData& data) override { Note("click" + std::to_string(data.clickCount)); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }

 private:
  // Name() puts the receiving object in the entry, which lets many recorders share one journal.
  void Note(const std::string& event) { journal_.push_back(Name() + ":" + event); }
  std::vector<std::string>& journal_;
};

// Only presses and releases: the shape of a tappable board piece.
class PressOnly : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  // With no click, hover or drag handler, its journal stays short, and click and drag lookups pass
  // it by and climb to its parents.
  explicit PressOnly(std::vector<std::string>& journal) : journal_(journal) {}
  void OnPointerDown(PointerEventData&) override { journal_.push_back(Name() + ":down"); }
  void OnPointerUp(PointerEventData&) override { journal_.push_back(Name() + ":up"); }

 private:
  std::vector<std::string>& journal_;
};

class EventSystemTest : public ::testing::Test {
 protected:
  EventSystemTest() {
    input_.AddSource(script_);
    // Added before the EventSystem exists, so within the Input phase the touches are refreshed
    // before the event system reads them.
    runtime_.AddSystem(FramePhase::Input, [this] { input_.BeginFrame(); });
    events_ = runtime_.CreateObject("EventSystem")->AddComponent<EventSystem>();
    scene_ = runtime_.CreateObject("Camera")->AddComponent<RectRaycaster>(0, false);
  }
  // script_ is declared after input_ and so is destroyed first; removing it here keeps input_ from
  // holding a source that is gone.
  ~EventSystemTest() override { input_.RemoveSource(script_); }

  // A smaller distance is nearer. A parent needs its own area to be hit directly, but not to
  // receive what bubbles up from a child.
  SceneObject* Piece(const std::string& name, Rect area, float distance = 1.0f,
                     SceneObject* parent = nullptr) {
    SceneObject* object = runtime_.CreateObject(name);
    if (parent != nullptr) object->SetParent(parent);
    scene_->Add(object, area, distance);
    return object;
  }
  // Steps of 1/60 s, so the 0.3 s multi-click window spans 18 frames.
  void Frames(int count) { runtime_.RunFrames(count, 1.0f / 60.0f); }

  InputState input_;
  ScopedCurrentInput current_{input_};
  ScriptedInput script_;
  Runtime runtime_;
  EventSystem* events_ = nullptr;
  RectRaycaster* scene_ = nullptr;
  std::vector<std::string> journal_;
};

TEST_F(EventSystemTest, ATapOnAnObjectEntersPressesReleasesClicksAndExits) {
  Piece("A", {0, 0, 100, 100})->AddComponent<Recorder>(journal_);
  script_.Tap({50, 50});
  Frames(3);
  // Hover is updated before the press is delivered, so enter leads; the release ends hover last,
  // so exit closes the list.
  EXPECT_EQ(journal_, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click1", "A:exit"}));
}

TEST_F(EventSystemTest, ThePressGoesToTheNearestHitAndBubblesToTheNearestParentWithAHandler) {
  SceneObject* board = Piece("Board", {0, 0, 400, 400}, 10.0f);
  board->AddComponent<PressOnly>(journal_);
  SceneObject* group = runtime_.CreateObject("Group");
  group->SetParent(board);
  // All three areas cover the tap, at distances 2 (Leaf), 5 (Far) and 10 (Board). Leaf is the
  // front hit, and the search climbs from it through Group to Board without considering Far.
  Piece("Leaf", {0, 0, 100, 100}, 2.0f, group);  // no handler of its own
  Piece("Far", {0, 0, 100, 100}, 5.0f)->AddComponent<PressOnly>(journal_);
  script_.Tap({50, 50});
  Frames(3);
  // Leaf is nearest; its handler is two parents up, ahead of the farther object's own handler.
  EXPECT_EQ(journal_, (std::vector<std::string>{"Board:down", "Board:up"}));
}

TEST_F(EventSystemTest, TheReleaseGoesToThePressedObjectEvenOffItButIsNoClick) {
  Piece("A", {0, 0, 100, 100})->AddComponent<Recorder>(journal_);
  Piece("B", {200, 0, 100, 100})->AddComponent<Recorder>(journal_);
  events_->SetPixelDragThreshold(1000);  // no drag: only where the release happens matters
  script_.Press({50, 50}, 1);
  // Moves hover from A to B while the press stays with A. At the release the click handler under
  // the pointer is B, not the pressed A, so neither gets a click.
  script_.Move({250, 50}, 2);
  script_.Release({250, 50}, 3);
  Frames(4);
  EXPECT_EQ(journal_, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}));
}

TEST_F(EventSystemTest, DraggingPastTheThresholdBeginsDragsEndsAndSuppressesTheClick) {
  Piece("A", {0, 0, 400, 100})->AddComponent<Recorder>(journal_);
  script_.Press({10, 50}, 1);
  script_.Move({15, 50}, 2);  // 5 px: under the 10 px threshold
  // 20 px from the press: 400 is at least 100, so begin and the first drag arrive in the same
  // frame. The next move adds the second drag, and the release sends up, end and exit, with no
  // click because the drag ended eligibility.
  script_.Move({30, 50}, 3);
  script_.Move({40, 50}, 4);
  script_.Release({40, 50}, 5);
  Frames(6);
  EXPECT_EQ(journal_, (std::vector<std::string>{"A:enter", "A:down", "A:begin", "A:drag", "A:drag", "A:up",
                                                "A:end", "A:exit"}));
}

TEST_F(EventSystemTest, ADragTakenByAParentEndsTheChildsPress) {
  SceneObject* list = Piece("List", {0, 0, 400, 400}, 10.0f);
  // Has no begin or end handler, so the drag shows in the journal only as its drag entries.
  struct DragOnly : Behaviour, IDragHandler {
    explicit DragOnly(std::vector<std::string>& journal) : journal_(journal) {}
    void OnDrag(PointerEventData&) override { journal_.push_back("List:drag"); }
    std::vector<std::string>& journal_;
  };
  list->AddComponent<DragOnly>(journal_);
  // Item is in front (distance 1 against 10) and takes the press, but the drag lookup climbs from
  // it to List.
  Piece("Item", {0, 0, 100, 100}, 1.0f, list)->AddComponent<PressOnly>(journal_);
  script_.Drag({10, 10}, {60, 10}, 2);
  Frames(5);
  // Item hears up before List's first drag, and the release sends it no second one.
  EXPECT_EQ(journal_, (std::vector<std::string>{"Item:down", "Item:up", "List:drag", "List:drag"}));
}

TEST_F(EventSystemTest, TwoQuickTapsOnOneObjectCountTwoClicks) {
  Piece("A", {0, 0, 100, 100})->AddComponent<Recorder>(journal_);
  script_.Tap({50, 50});
  script_.Tap({50, 50}, 4);
  Frames(6);
  // Each tap writes five entries (enter, down, up, click, exit), so the clicks sit at indexes 3
  // and 8. The presses are a few frames apart, well inside the multi-click window.
  EXPECT_EQ(journal_.at(3), "A:click1");
  EXPECT_EQ(journal_.at(8), "A:click2");
}

TEST_F(EventSystemTest, OnlyActiveAndEnabledHandlersReceiveEvents) {
  SceneObject* parent = Piece("Parent", {0, 0, 100, 100}, 5.0f);
  parent->AddComponent<PressOnly>(journal_);
  auto* child = Piece("Child", {0, 0, 100, 100}, 1.0f, parent)->AddComponent<PressOnly>(journal_);
  // Disables the component, not the object: Child is still the front hit, but the handler search
  // skips it and finds Parent.
  child->SetEnabled(false);
  script_.Tap({50, 50});
  Frames(3);
  EXPECT_EQ(journal_, (std::vector<std::string>{"Parent:down", "Parent:up"}));
}

TEST_F(EventSystemTest, APressedObjectDestroyedBeforeTheReleaseIsSkipped) {
  SceneObject* piece = Piece("A", {0, 0, 100, 100});
  piece->AddComponent<PressOnly>(journal_);
  script_.Tap({50, 50});
  // Runs far enough to deliver the press only, so the object is destroyed while the pointer's
  // record still refers to it.
  Frames(1);
  runtime_.DestroyImmediate(piece);
  Frames(2);
  EXPECT_EQ(journal_, (std::vector<std::string>{"A:down"}));
}

TEST_F(EventSystemTest, TheUserInterfaceTakesThePointerAheadOfNearerSceneObjects) {
  auto* ui = runtime_.CreateObject("Canvas")->AddComponent<RectRaycaster>(1, true);
  SceneObject* button = runtime_.CreateObject("Button");
  button->AddComponent<PressOnly>(journal_);
  // Placed at distance 100 behind a piece at distance 1, so only the raycaster's priority can
  // bring the button to the front.
  ui->Add(button, {0, 0, 100, 100}, 100.0f);
  Piece("Piece", {0, 0, 400, 400}, 1.0f)->AddComponent<PressOnly>(journal_);

  struct Case {
    Vector2 point;
    bool overInterface;
    const char* pressed;
  };
  // The first point lies in both areas, the second only in the piece's, so the same press lands on
  // the interface in one case and on the scene in the other.
  const Case cases[] = {{{50, 50}, true, "Button:down"}, {{300, 300}, false, "Piece:down"}};
  for (const Case& c : cases) {
    journal_.clear();
    script_.Press(c.point);
    Frames(1);
    EXPECT_EQ(events_->IsPointerOverGameObject(0), c.overInterface) << c.pressed;
    ASSERT_FALSE(journal_.empty());
    EXPECT_EQ(journal_.front(), c.pressed);
    script_.Release(c.point);
    // Runs the release through before the next case presses, so each case begins with a new press.
    Frames(2);
  }
  EXPECT_FALSE(events_->IsPointerOverGameObject(0)) << "no pointer is down";
}

TEST_F(EventSystemTest, WithoutAnInterfaceRaycasterNothingCountsAsOverTheInterface) {
  SceneObject* piece = Piece("Piece", {0, 0, 400, 400});
  script_.Press({50, 50});
  Frames(1);
  EXPECT_FALSE(events_->IsPointerOverGameObject(0));
  // The record shows that the pointer did hit the piece, so the false above comes from the kind of
  // raycaster and not from a miss.
  const PointerEventData* data = events_->GetPointerData(0);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->pointerCurrentRaycast.object, piece->GetHandle());
}

TEST_F(EventSystemTest, EachFingerHasItsOwnPress) {
  Piece("A", {0, 0, 100, 100})->AddComponent<PressOnly>(journal_);
  Piece("B", {200, 0, 100, 100})->AddComponent<PressOnly>(journal_);
  script_.FingerDown(0, {50, 50});
  script_.FingerDown(1, {250, 50});
  // The fingers lift over each other's object, yet each up goes to the object its own finger
  // pressed, because every finger id has its own record.
  script_.FingerUp(0, {250, 50}, 3);
  script_.FingerUp(1, {50, 50}, 3);
  Frames(4);
  EXPECT_EQ(journal_, (std::vector<std::string>{"A:down", "B:down", "A:up", "B:up"}));
}

TEST_F(EventSystemTest, OnlyTheFirstEnabledEventSystemWorksAndANegativeThresholdFallsBack) {
  auto* second = runtime_.CreateObject("Second")->AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::Current(), events_);
  // Disabling takes the first system off the list, which makes the second one current at once,
  // with no frame run in between.
  events_->SetEnabled(false);
  EXPECT_EQ(EventSystem::Current(), second);

  LogCapture log;
  second->SetPixelDragThreshold(-3);
  EXPECT_EQ(second->PixelDragThreshold(), EventSystem::kDefaultDragThreshold);
  EXPECT_TRUE(log.Contains("Drag threshold -3"));
}

TEST_F(EventSystemTest, DisablingTheEventSystemMidPressReleasesWithoutAClick) {
  Piece("A", {0, 0, 100, 100})->AddComponent<Recorder>(journal_);
  script_.Press({50, 50});
  Frames(1);
  // No frame runs after this: disabling itself delivers up and exit. The pointer is still over A,
  // so only the cancelled release keeps a click out of the journal.
  events_->SetEnabled(false);
  EXPECT_EQ(journal_, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:exit"}));
}

}  // namespace
}  // namespace Engine
