/*
 * Drives scripted taps through a running runtime and checks which object receives the pointer
 * events. The fixture begins the input frame in the Input phase, adds an EventSystem and puts a
 * PhysicsRaycaster on a camera tagged MainCamera. Pieces append their name and the event to one
 * shared journal, which the tests read after three frames.
 */
#include "engine/physics/physics_raycaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/event_system.h"
#include "engine/events/pointer_handlers.h"
#include "engine/input/input.h"
#include "engine/input/input_scripted.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/platform_screen.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

class Piece : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  explicit Piece(std::vector<std::string>& journal) : journal_(journal) {}
  void OnPointerDown(PointerEventData&) override { journal_.push_back(Name() + ":down"); }
  void OnPointerUp(PointerEventData&) override { journal_.push_back(Name() + ":up"); }

 private:
  std::vector<std::string>& journal_;
};

// A camera at z = -10 looking along +Z at a board of pieces; the screen's centre looks at x = y = 0.
class PhysicsRaycasterTest : public ::testing::Test {
 protected:
  PhysicsRaycasterTest() {
    Screen::Reset();
    input_.AddSource(script_);
    runtime_.AddSystem(FramePhase::Input, [this] { input_.BeginFrame(); });
    runtime_.CreateObject("EventSystem")->AddComponent<EventSystem>();
    SceneObject* cameraObject = runtime_.CreateObject("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    camera_ = cameraObject->AddComponent<Camera>();
    raycaster_ = cameraObject->AddComponent<PhysicsRaycaster>();
  }
  // Runs before the members are destroyed, so input_ and script_ both still exist when the source
  // is taken out.
  ~PhysicsRaycasterTest() override { input_.RemoveSource(script_); }

  SceneObject* AddPiece(const char* name, Vector3 position, int layer = 0) {
    SceneObject* object = runtime_.CreateObject(name);
    object->SetLayer(layer);
    object->GetTransform().SetPosition(position);
    object->AddComponent<BoxCollider>();
    // Kinematic, so that gravity does not pull a piece off the ray while the frames run.
    object->AddComponent<Rigidbody>()->SetIsKinematic(true);
    object->AddComponent<Piece>(journal_);
    return object;
  }
  static Vector2 Centre() { return {Screen::Width() / 2.0f, Screen::Height() / 2.0f}; }

  InputState input_;
  // Declared after input_, which it refers to, and therefore destroyed before it.
  ScopedCurrentInput current_{input_};
  ScriptedInput script_;
  Runtime runtime_;
  Camera* camera_ = nullptr;
  PhysicsRaycaster* raycaster_ = nullptr;
  std::vector<std::string> journal_;
};

TEST_F(PhysicsRaycasterTest, APressThroughTheScreenReachesTheNearerOfTwoObjects) {
  AddPiece("far", {0, 0, 5});
  AddPiece("near", {0, 0, 0});
  script_.Tap(Centre());
  runtime_.RunFrames(3, 1.0f / 60.0f);
  EXPECT_EQ(journal_, (std::vector<std::string>{"near:down", "near:up"}));
}

TEST_F(PhysicsRaycasterTest, TheCameraCullingMaskAndTheEventMaskHideLayers) {
  AddPiece("far", {0, 0, 5}, 9);
  AddPiece("near", {0, 0, 0}, 8);
  struct Case {
    LayerMask culling;
    LayerMask events;
    const char* pressed;  // null: nothing
  };
  // The near piece is on layer 8, the far one on layer 9. Clearing bit 8 in either mask lets the
  // press through to the far piece. In the last case the masks share no bit, so their intersection
  // is 0 and nothing is hit.
  const Case cases[] = {
      {kAllLayers, kAllLayers, "near:down"},
      {~(1u << 8), kAllLayers, "far:down"},
      {kAllLayers, ~(1u << 8), "far:down"},
      {1u << 8, 1u << 9, nullptr},
  };
  for (const Case& c : cases) {
    // The cases share one runtime and journal, so entries of the previous tap must go first.
    journal_.clear();
    camera_->cullingMask = c.culling;
    raycaster_->SetEventMask(c.events);
    script_.Tap(Centre());
    runtime_.RunFrames(3, 1.0f / 60.0f);
    if (c.pressed == nullptr) {
      EXPECT_TRUE(journal_.empty());
    } else {
      ASSERT_FALSE(journal_.empty());
      EXPECT_EQ(journal_.front(), c.pressed);
    }
  }
}

TEST_F(PhysicsRaycasterTest, AnObjectMovedByCodeIsPressedAtItsNewPlace) {
  SceneObject* piece = AddPiece("piece", {3, 0, 0});
  // Only the transform is written, so the press lands only if the new pose reaches the body before
  // the cast; RaycastAll sees to that through SyncTransforms().
  piece->GetTransform().SetPosition({0, 0, 0});  // like a tween in the last frame's late update
  script_.Tap(Centre());
  runtime_.RunFrames(3, 1.0f / 60.0f);
  EXPECT_EQ(journal_, (std::vector<std::string>{"piece:down", "piece:up"}));
}

}  // namespace
}  // namespace Engine
