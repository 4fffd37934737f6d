/*
 * Pins down which callbacks a component receives, and in what order, as objects are created,
 * copied, switched on and off, reparented and destroyed. Recorder components append a labelled
 * line per callback to a log shared with the fixture. A test acts on the objects or steps a frame,
 * then takes the log and compares the whole sequence, so an extra callback fails as surely as a
 * missing one. Hooks on Recorder let a test act from inside Awake or Update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

using Calls = std::vector<std::string>;

// Writes "<label>.<Callback>" for every callback it receives.
class Recorder : public Behaviour {
 public:
  Recorder(std::shared_ptr<Calls> calls, std::string label)
      : calls_(std::move(calls)), label_(std::move(label)) {}

  // Hooks are copied along with the component, so one set on a template runs in its instances.
  std::function<void(Recorder&)> onAwake;
  std::function<void(Recorder&)> onUpdate;

 protected:
  void Awake() override {
    // Noted before the hook runs, since the hook may destroy this very component.
    Note("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // Noted first, so the call is on record even when the hook throws.
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationQuit() override { Note("Quit"); }
  void OnTransformParentChanged() override { Note("ParentChanged"); }

 private:
  void Note(const char* what) { calls_->push_back(label_ + "." + what); }
  // Shared, so that a component destroyed late can still write, and copies made by Instantiate
  // write to the same log.
  std::shared_ptr<Calls> calls_;
  std::string label_;
};

class LifeCycleTest : public ::testing::Test {
 protected:
  // Returns the log and leaves it empty, so each check sees only what happened since the last one.
  Calls Take() { return std::exchange(*calls_, {}); }
  Recorder* Add(SceneObject* object, const std::string& label) {
    return object->AddComponent<Recorder>(calls_, label);
  }

  // Declared before calls_ and therefore destroyed after it. Recorders still alive at that point
  // keep the log alive through their own shared pointers.
  Runtime runtime_;
  std::shared_ptr<Calls> calls_ = std::make_shared<Calls>();
};

TEST_F(LifeCycleTest, AwakeAndOnEnableRunInsideAddComponentStartBeforeFirstUpdate) {
  SceneObject* object = SceneObject::Create("Hero");
  Add(object, "a");
  EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
  runtime_.Step(0.1f);
  EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
  runtime_.Step(0.1f);
  EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifeCycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  SceneObject* object = SceneObject::Create("Spawner");
  Recorder* spawner = Add(object, "a");
  spawner->onUpdate = [this](Recorder& self) {
    self.onUpdate = nullptr;
    Add(SceneObject::Create("Child"), "b");
  };
  Take();
  runtime_.Step(0.1f);
  // b wakes in the middle of a's Update, but gets neither Start nor LateUpdate in the frame that
  // created it.
  EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
  runtime_.Step(0.1f);
  // Start runs ahead of all updates of the frame, so b.Start comes even before a.Update.
  EXPECT_EQ(Take(), (Calls{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifeCycleTest, InstantiateWakesTheCopyInsideTheCallAndNotTheTemplate) {
  SceneObject* prefab = SceneObject::CreateTemplate("Coin");
  Add(prefab, "t");
  SceneObject* child = runtime_.CreateTemplate("Shine");
  child->SetParent(prefab);
  Add(child, "c");
  // Adding components to a template wakes nothing, unlike AddComponent on an active object.
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(prefab->ActiveInHierarchy());

  SceneObject* copy = Instantiate(*prefab);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "Coin(Clone)");
  EXPECT_EQ(copy->ChildCount(), 1);
  EXPECT_EQ(copy->GetChild(0)->Name(), "Shine");
  EXPECT_TRUE(copy->ActiveInHierarchy());
  EXPECT_EQ(copy->GetScene(), &runtime_.ActiveScene());
  // The labels are copied too, so "t" and "c" here are the copies. The parent's components wake
  // fully before the child's.
  EXPECT_EQ(Take(), (Calls{"t.Awake", "t.OnEnable", "c.Awake", "c.OnEnable"}));
  runtime_.Step(0.1f);
  EXPECT_EQ(Take(), (Calls{"t.Start", "c.Start", "t.Update", "c.Update", "t.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifeCycleTest, AwakeWaitsUntilAnInactiveObjectIsFirstActivated) {
  SceneObject* object = SceneObject::Create("Dialog");
  object->SetActive(false);
  Add(object, "a");
  runtime_.Step(0.1f);
  EXPECT_TRUE(Take().empty());
  object->SetActive(true);
  // No Start yet: it waits for the next frame, which this test does not step.
  EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifeCycleTest, DeactivatingAParentDisablesEveryComponentBelowAndReactivatingEnablesThem) {
  SceneObject* parent = SceneObject::Create("Panel");
  SceneObject* child = SceneObject::Create("Button");
  child->SetParent(parent);
  Add(parent, "p");
  Add(child, "c");
  runtime_.Step(0.1f);
  Take();

  parent->SetActive(false);
  // Callbacks run inside SetActive, parent first. The child's own flag stays true; only its state
  // in the hierarchy changes.
  EXPECT_EQ(Take(), (Calls{"p.OnDisable", "c.OnDisable"}));
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  runtime_.Step(0.1f);
  EXPECT_TRUE(Take().empty());

  parent->SetActive(true);
  EXPECT_EQ(Take(), (Calls{"p.OnEnable", "c.OnEnable"}));
  runtime_.Step(0.1f);  // Start ran once already
  EXPECT_EQ(Take(), (Calls{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifeCycleTest, ReparentingUnderAnInactiveObjectDisablesAndNotifies) {
  SceneObject* hidden = SceneObject::Create("Hidden");
  hidden->SetActive(false);
  SceneObject* object = SceneObject::Create("Item");
  Add(object, "a");
  Take();
  object->SetParent(hidden);
  // No ParentChanged here, as the object is already inactive when the move is done. Moving it back
  // enables it first and then notifies it.
  EXPECT_EQ(Take(), (Calls{"a.OnDisable"}));
  // Only Hidden is left as a root, since a child does not count.
  EXPECT_EQ(runtime_.ActiveScene().RootCount(), 1);
  object->SetParent(nullptr);
  EXPECT_EQ(Take(), (Calls{"a.OnEnable", "a.ParentChanged"}));
  EXPECT_EQ(runtime_.ActiveScene().RootCount(), 2);
}

TEST_F(LifeCycleTest, DisabledBehaviourGetsNoFrameCallbacksUntilEnabled) {
  SceneObject* object = SceneObject::Create("Hero");
  Recorder* recorder = Add(object, "a");
  recorder->SetEnabled(false);
  // The object was active, so Awake and OnEnable had already run inside Add. Start had not, and it
  // waits until the behaviour is enabled again.
  EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  runtime_.Step(0.1f);
  EXPECT_TRUE(Take().empty());
  recorder->SetEnabled(true);
  runtime_.Step(0.1f);
  EXPECT_EQ(Take(), (Calls{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifeCycleTest, DestroyIsDeferredToTheEndOfTheFrameWithOnDisableBeforeOnDestroy) {
  SceneObject* parent = SceneObject::Create("Board");
  SceneObject* child = SceneObject::Create("Tile");
  child->SetParent(parent);
  Recorder* recorder = Add(parent, "p");
  Add(child, "c");
  const Handle<SceneObject> parentHandle = parent->GetHandle();
  const Handle<SceneObject> childHandle = child->GetHandle();
  const Handle<Recorder> recorderHandle(recorder);
  runtime_.Step(0.1f);
  Take();

  // Marks the parent during its own Update. Both objects still finish the frame, and the child
  // goes with its parent.
  recorder->onUpdate = [](Recorder& self) { Destroy(&self.GetSceneObject()); };
  runtime_.Step(0.1f);
  // The whole subtree is disabled before the first OnDestroy runs, so no OnDestroy sees a sibling
  // or child still enabled.
  EXPECT_EQ(Take(), (Calls{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable",
                           "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_FALSE(parentHandle);
  EXPECT_FALSE(childHandle);
  EXPECT_FALSE(recorderHandle);
  EXPECT_EQ(runtime_.ActiveScene().RootCount(), 0);
  EXPECT_EQ(runtime_.ObjectCount(), 0u);
}

TEST_F(LifeCycleTest, AnObjectMarkedForDeferredDestroyReportsIt) {
  SceneObject* object = SceneObject::Create("Tile");
  Recorder* recorder = Add(object, "a");
  Destroy(object);
  EXPECT_TRUE(object->IsMarkedForDestroy());
  // Marking the object marks its components as well, though only the object was passed to Destroy.
  EXPECT_TRUE(recorder->IsMarkedForDestroy());
  EXPECT_FALSE(object->IsDestroyed());
  EXPECT_TRUE(object->GetHandle());
  runtime_.Step(0.1f);
  EXPECT_EQ(runtime_.ObjectCount(), 0u);
}

TEST_F(LifeCycleTest, DestroyingOneComponentLeavesItsSiblings) {
  SceneObject* object = SceneObject::Create("Hero");
  Recorder* first = Add(object, "a");
  Add(object, "b");
  Take();
  // Marked before its first frame, the component still gets Start, Update and LateUpdate before it
  // goes.
  Destroy(first);
  runtime_.Step(0.1f);
  EXPECT_EQ(Take(), (Calls{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
                           "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(object->ComponentCount(), 1);
  EXPECT_EQ(object->GetComponents<Recorder>().size(), 1u);
}

TEST_F(LifeCycleTest, DestroyImmediateInsideAwakeGivesTheCallerNullAndStopsTheRest) {
  SceneObject* prefab = SceneObject::CreateTemplate("SelfDestroying");
  Recorder* first = Add(prefab, "a");
  // self is the copy being woken, so the template itself survives.
  first->onAwake = [](Recorder& self) { DestroyImmediate(&self.GetSceneObject()); };
  Add(prefab, "b");

  EXPECT_EQ(Instantiate(*prefab), nullptr);
  // No OnEnable or OnDisable, because a was destroyed before it was enabled. b never woke, so it
  // gets no OnDestroy either.
  EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnDestroy"}));
  EXPECT_EQ(runtime_.ActiveScene().RootCount(), 0);

  // A component that destroys only itself in Awake (woken late, on activation).
  SceneObject* host = SceneObject::Create("Host");
  host->SetActive(false);
  Recorder* selfDestroying = Add(host, "d");
  selfDestroying->onAwake = [](Recorder& self) { DestroyImmediate(&self); };
  // Taken before activation, because the raw pointer dangles once Awake has destroyed the
  // component.
  const Handle<Recorder> handle(selfDestroying);
  host->SetActive(true);
  EXPECT_FALSE(handle);
  EXPECT_EQ(host->ComponentCount(), 0);
  EXPECT_EQ(Take(), (Calls{"d.Awake", "d.OnDestroy"}));
}

TEST_F(LifeCycleTest, AThrowingUpdateIsLoggedWithItsObjectAndTheFrameGoesOn) {
  LogCapture log;
  Recorder* thrower = Add(SceneObject::Create("Broken"), "a");
  Add(SceneObject::Create("Fine"), "b");
  thrower->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
  Take();
  runtime_.Step(0.1f);
  // The exception ends only that one Update call: b still updates, and a still gets its LateUpdate
  // in the same frame.
  EXPECT_EQ(Take(), (Calls{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  EXPECT_TRUE(log.Contains("'Broken'"));
  EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(LifeCycleTest, PauseResumeAndQuitReachEveryActiveComponent) {
  Add(SceneObject::Create("InScene"), "a");
  SceneObject* persistent = SceneObject::Create("Client");
  // Moves b's object out of the active scene; it is still reached, after the objects in the scene.
  DontDestroyOnLoad(persistent);
  Add(persistent, "b");
  SceneObject* inactive = SceneObject::Create("Hidden");
  Add(inactive, "c");
  inactive->SetActive(false);
  Take();

  runtime_.Pause(true);
  runtime_.Pause(false);
  EXPECT_EQ(Take(), (Calls{"a.Pause(true)", "b.Pause(true)", "a.Pause(false)", "b.Pause(false)"}));
  runtime_.Quit();
  const Calls quit = Take();
  // Quitting also destroys the objects, which may log more, so only the first two entries are
  // compared.
  ASSERT_GE(quit.size(), 2u);
  EXPECT_EQ(quit[0], "a.Quit");
  EXPECT_EQ(quit[1], "b.Quit");
  EXPECT_TRUE(runtime_.HasQuit());
  EXPECT_EQ(runtime_.ObjectCount(), 0u);
}

TEST_F(LifeCycleTest, QuitInsideAFrameHappensAtItsEnd) {
  Recorder* recorder = Add(SceneObject::Create("BackKey"), "a");
  // Quit is asked for in the middle of Update, yet LateUpdate still runs before the Quit callback.
  recorder->onUpdate = [this](Recorder&) { runtime_.Quit(); };
  Take();
  runtime_.Step(0.1f);
  const Calls calls = Take();
  // The first two entries are a.Start and a.Update; four are needed before indexing up to 3.
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls[2], "a.LateUpdate");
  EXPECT_EQ(calls[3], "a.Quit");
  runtime_.Step(0.1f);
  // After quitting, a step reaches no component.
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifeCycleTest, RuntimeDestructionDestroysWhatIsLeft) {
  auto calls = std::make_shared<Calls>();
  {
    // Becomes the current runtime while it lives, so the object created next belongs to it and is
    // destroyed at the end of the block.
    Runtime inner;
    SceneObject::Create("Left")->AddComponent<Recorder>(calls, "a");
  }
  EXPECT_EQ(*calls, (Calls{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
  // The fixture's runtime is current again once the inner one is gone.
  EXPECT_EQ(Runtime::Current(), &runtime_);
}

}  // namespace
}  // namespace Engine
