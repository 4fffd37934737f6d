/*
 * Drives the frame loop and owns the objects, scenes and component life cycle. Step advances the
 * clock, runs systems, callbacks, routines and delayed calls in a fixed order, and then does the
 * work put off during the frame: queued destruction, a pending scene load and a quit. Changes of
 * activity pass through RefreshActivity and RefreshComponent, which decide on Awake, OnEnable and
 * OnDisable. User callbacks may create, destroy or move objects at nearly any point, so loops work
 * on handles or copies, and destroyed memory waits in a graveyard until the outermost
 * CallbackScope closes.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/log.h"
#include "engine/object/rect_transform.h"
#include "engine/object/transform.h"
#include "engine/safe_invoke.h"
#include "engine/templates/template_remap.h"

namespace Engine {

namespace {

// The runtime the free task functions work on. A new Runtime puts itself here, and its destructor
// puts the previous one back.
Runtime* g_current = nullptr;

// Bounds for loops whose callbacks could keep feeding them (a Start that adds a component that
// adds a component...): past these the rest waits for the next frame.
constexpr int kMaxRounds = 100;
// Also ends the loop when fixedDeltaTime is zero, where the accumulator would never fall below one
// step.
constexpr int kMaxFixedStepsPerFrame = 1000;
// Lets a step run when rounding leaves the accumulator a hair short: with a step of 0.02,
// 0.0199995 + 0.000001 still passes. The accumulator may then go slightly negative, which the next
// frame's time makes up for.
constexpr double kFixedStepEpsilon = 1e-6;

// Runs one user callback and logs what it throws, so that an exception cannot leave the caller's
// life-cycle work half done, such as a subtree marked as destroying but not yet unregistered.
template <typename F>
void Call(Component& component, const char* callbackName, F&& callback) {
  try {
    callback();
  } catch (...) {
    LogCurrentException(
        fmt::format("{} of {} on '{}'", callbackName, TypeName(typeid(component)), component.Name()));
  }
}

// A snapshot to loop over while callbacks run: they may add or remove components, which would
// invalidate iterators into the object's own vector. A component destroyed meanwhile shows up as a
// null handle.
std::vector<Handle<Component>> ComponentHandles(const std::vector<std::unique_ptr<Component>>& components) {
  std::vector<Handle<Component>> handles;
  handles.reserve(components.size());
  for (const auto& component : components)
    handles.emplace_back(component.get());
  return handles;
}

// The casts rely on both sides being rects. CloneTree gives the copy the original's kind, so there
// the else branch serves plain transforms.
void CopyPlacement(const Transform& from, Transform& to) {
  if (from.IsRect() && to.IsRect()) {
    const auto& source = static_cast<const RectTransform&>(from);
    auto& target = static_cast<RectTransform&>(to);
    target.SetAnchorMin(source.AnchorMin());
    target.SetAnchorMax(source.AnchorMax());
    target.SetPivot(source.Pivot());
    target.SetSizeDelta(source.SizeDelta());
    target.SetAnchoredPosition3D(source.AnchoredPosition3D());
  } else {
    to.SetLocalPosition(from.LocalPosition());
  }
  to.SetLocalRotation(from.LocalRotation());
  to.SetLocalScale(from.LocalScale());
}

}  // namespace

// Scopes nest, and the outermost one to close frees the graveyard. Until then raw pointers to
// destroyed objects and components still point at live memory, which DestroyImmediate and the
// callback loops depend on.
Runtime::CallbackScope::~CallbackScope() {
  if (--runtime_.callbackDepth_ == 0) runtime_.FreeGraveyard();
}

// Runtimes can be stacked: the newest is current and remembers the one before it. Destroying them
// in reverse order of creation walks g_current back down the stack.
Runtime::Runtime()
    : previous_(g_current),
      activeScene_(std::make_unique<Scene>("")),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad", true)),
      routines_(time_),
      delayed_(time_) {
  g_current = this;
}

Runtime::~Runtime() {
  shuttingDown_ = true;
  {
    CallbackScope scope(*this);
    DestroyEverything();
  }
  // The scope above has already freed the graveyard once; this pass takes what its bounded rounds
  // may have left.
  FreeGraveyard();
  objects_.clear();  // only left when destruction callbacks kept making objects
  // A runtime destroyed while a newer one is current leaves g_current alone.
  if (g_current == this) g_current = previous_;
}

Runtime* Runtime::Current() {
  return g_current;
}

// --- Frames ---

void Runtime::Step(float dt) {
  if (inFrame_) {
    Log::Error("[Engine] Step called from inside a frame; ignored");
    return;
  }
  // After a quit the objects are gone, so further frames do nothing.
  if (hasQuit_) return;
  if (!std::isfinite(dt) || dt < 0.0f) {
    Log::Warning("[Engine] Frame delta {} is not a valid duration; 0 is used", dt);
    dt = 0.0f;
  }
  inFrame_ = true;
  // Held until Step returns, past the sweep, the scene load and the quit, so nothing destroyed
  // during the frame is freed while a callback further up the stack may still be using it.
  CallbackScope scope(*this);
  // The flag is still true from the end of the previous Step; a routine that waits for the end of
  // the frame from here on means this one.
  routines_.SetPastEndOfFrame(false);

  ++time_.frameCount;
  time_.unscaledDeltaTime = dt;
  time_.unscaledTime += dt;
  time_.realtime += dt;
  // The cap applies before the scale, and only to scaled time. With dt 0.5, a maximum of 0.1 and a
  // scale of 2, deltaTime is 0.2 while unscaledDeltaTime stays 0.5.
  time_.deltaTime = std::min(dt, time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;

  RunSystems(FramePhase::Input);

  time_.fixedAccumulator += time_.deltaTime;
  int fixedSteps = 0;
  // Runs as many fixed steps as the scaled time has paid for, possibly none, and carries the rest
  // over. With a step of 0.02 and 0.05 in the accumulator, two steps run and 0.01 remains.
  while (time_.fixedAccumulator + kFixedStepEpsilon >= time_.fixedDeltaTime) {
    if (++fixedSteps > kMaxFixedStepsPerFrame) {
      // Time beyond the bound is dropped, not carried over, or the next frame would start with the
      // same backlog.
      time_.fixedAccumulator = 0.0;
      break;
    }
    time_.fixedAccumulator -= time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    ++time_.fixedStepCount;
    time_.inFixedStep = true;
    // Inside the loop, so that a component enabled during one fixed step has its Start before its
    // first FixedUpdate in the next.
    RunPendingStarts();
    RunCallbackList(detail::FrameCallback::FixedUpdate);
    RunSystems(FramePhase::FixedStep);
    routines_.ResumeDue(ResumePoint::FixedStep);
    time_.inFixedStep = false;
  }

  // Needed even after fixed steps: their callbacks may have enabled more components, and a frame
  // may have had no fixed step at all.
  RunPendingStarts();
  RunCallbackList(detail::FrameCallback::Update);
  RunSystems(FramePhase::Update);

  // Between Update and LateUpdate, so LateUpdate sees what routines and delayed calls changed this
  // frame.
  routines_.ResumeDue(ResumePoint::Routines);
  delayed_.RunDue();

  RunCallbackList(detail::FrameCallback::LateUpdate);
  RunSystems(FramePhase::LateUpdate);
  RunSystems(FramePhase::Web);
  RunSystems(FramePhase::Render);

  // Set first, so that a routine waiting for the end of the frame again waits for the next one.
  routines_.SetPastEndOfFrame(true);
  routines_.ResumeDue(ResumePoint::EndOfFrame);

  // Objects passed to Destroy keep running until here, through rendering and the end-of-frame
  // routines. The sweep comes before the scene load, so their OnDestroy still runs with the old
  // scene active.
  SweepDestroyed();
  if (pendingScene_) {
    // Taken out and cleared before the load, so that a LoadScene call made by a builder or
    // listener is kept as a new request for the next frame.
    const std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    PerformSceneLoad(name);
  }
  inFrame_ = false;
  // A Quit made during the frame waits for this point, where no phase is running any more.
  if (quitRequested_) PerformQuit();
}

void Runtime::RunFrames(int count, float dt) {
  for (int i = 0; i < count && !hasQuit_; ++i)
    Step(dt);
}

// Paces frames by the steady clock, which does not jump when the system time is changed.
void Runtime::RunUntilQuit(float targetFrameRate) {
  using Clock = std::chrono::steady_clock;
  // A rate below 1, zero and negative ones included, counts as 1, which also avoids dividing by
  // zero. A rate of 60 gives about 16.7 ms.
  const auto frameLength = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / std::max(targetFrameRate, 1.0f)));
  auto last = Clock::now();
  while (!hasQuit_) {
    const auto now = Clock::now();
    // The measured time since the previous frame began, not the target length; the first frame
    // gets almost zero.
    Step(std::chrono::duration<float>(now - last).count());
    last = now;
    // Counted from the frame's start, so its own work is part of the length: 5 ms of work at 60
    // frames per second leaves about 11.7 ms of sleep. A frame that overran does not sleep.
    std::this_thread::sleep_until(now + frameLength);
  }
}

// --- Systems ---

SystemId Runtime::AddSystem(FramePhase phase, std::function<void()> system) {
  const SystemId id = nextSystemId_++;
  systems_.push_back(System{id, phase, std::move(system)});
  return id;
}

void Runtime::RemoveSystem(SystemId id) {
  // Emptying the function instead of erasing the entry keeps the indices of a pass in progress
  // valid.
  for (System& system : systems_) {
    if (system.id == id) system.run = nullptr;  // the slot goes at the next pass's end
  }
}

void Runtime::RunSystems(FramePhase phase) {
  // Fixed before the loop, so a system added by another one first runs in a later pass. That can
  // be in the same frame if its phase is still to come.
  const std::size_t count = systems_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (systems_[i].phase != phase || !systems_[i].run) continue;
    const std::function<void()> run = systems_[i].run;  // the system may remove itself
    SafeInvoke("frame system", run);
  }
  // Drops removed systems of whatever phase, after the loop has finished with its indices.
  std::erase_if(systems_, [](const System& system) { return !system.run; });
}

// --- Objects ---

SceneObject* Runtime::NewObject(std::string name, TransformKind kind, bool isTemplate) {
  // Shared by CreateObject and CreateTemplate. A plain object becomes an active root of the active
  // scene; a template joins no scene, which keeps it out of root lists and scene unloads.
  std::unique_ptr<SceneObject> object(new SceneObject(*this, std::move(name), kind));
  SceneObject* raw = object.get();
  raw->isTemplate_ = isTemplate;
  Register(std::move(object));
  if (!isTemplate) {
    raw->scene_ = activeScene_.get();
    activeScene_->AddRoot(raw);
    raw->isRoot_ = true;
    raw->activeInHierarchy_ = true;
  }
  // Last, since RefreshComponent does nothing for an object still being built.
  raw->building_ = false;
  return raw;
}

SceneObject* Runtime::CreateObject(std::string name, TransformKind kind) {
  return NewObject(std::move(name), kind, false);
}

SceneObject* Runtime::CreateTemplate(std::string name, TransformKind kind) {
  return NewObject(std::move(name), kind, true);
}

// Takes ownership. Each object stores its own position in objects_, which lets Unregister find it
// without a search.
void Runtime::Register(std::unique_ptr<SceneObject> object) {
  object->registryIndex_ = objects_.size();
  objects_.push_back(std::move(object));
}

// Fills the gap with the last object: removing index 1 of 5 moves the object at 4 to slot 1 and
// sets its index to 1. Removal takes constant time, but objects_ does not stay in creation order.
std::unique_ptr<SceneObject> Runtime::Unregister(SceneObject& object) {
  const std::size_t index = object.registryIndex_;
  std::unique_ptr<SceneObject> owned = std::move(objects_[index]);
  // When the object is itself the last one, its slot was just emptied, and writing registryIndex_
  // through it would dereference null.
  if (index + 1 != objects_.size()) {
    objects_[index] = std::move(objects_.back());
    objects_[index]->registryIndex_ = index;
  }
  objects_.pop_back();
  return owned;
}

void Runtime::FreeGraveyard() {
  // Destructors of game components may destroy more; keep going until nothing is left.
  for (int round = 0; round < kMaxRounds && (!deadObjects_.empty() || !deadComponents_.empty()); ++round) {
    // Moved out first, because a destructor that destroys something appends to these same members
    // while the old contents are being cleared. What it adds is taken in the next round.
    auto objects = std::move(deadObjects_);
    auto components = std::move(deadComponents_);
    deadObjects_.clear();
    deadComponents_.clear();
    ++callbackDepth_;  // a destructor that destroys must not free re-entrantly
    // Components first: one destroyed on its own may point to an owner in the same batch, which
    // must outlive it.
    components.clear();
    objects.clear();
    --callbackDepth_;
  }
}

// Copies an object with its components and then its children, registering each copy at once. The
// copies stay in the building state, so no life-cycle callback runs on them; InstantiateWith ends
// that state once the references have been remapped.
SceneObject* Runtime::CloneTree(const SceneObject& original, SceneObject* parent, bool isTemplate,
                                ReferenceRemap& remap) {
  const TransformKind kind = original.transform_->IsRect() ? TransformKind::Rect : TransformKind::Plain;
  std::unique_ptr<SceneObject> owned(new SceneObject(*this, original.name_, kind));
  SceneObject* copy = owned.get();
  Register(std::move(owned));
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  copy->activeSelf_ = original.activeSelf_;
  copy->isTemplate_ = isTemplate;
  remap.Add(original, *copy);
  // Left null for a copy without a parent, to which InstantiateWith gives the active scene, and
  // for templates, which belong to none.
  copy->scene_ = (parent != nullptr && !isTemplate) ? parent->scene_ : nullptr;
  // Parent first: a rect's anchored position means something only inside its parent's rect.
  if (parent != nullptr) copy->transform_->SetParent(&parent->GetTransform(), false);
  CopyPlacement(*original.transform_, *copy->transform_);

  for (const auto& component : original.components_) {
    if (component->destroying_) continue;
    // A component is copied through its stored cloner_ function. Without one, or when it returns
    // null, the rest of the object is still copied.
    std::unique_ptr<Component> clone =
        component->cloner_ != nullptr ? component->cloner_(*component) : nullptr;
    if (!clone) {
      Log::Error("[Engine] Instantiate: {} on '{}' cannot be copied; the copy goes without it",
                 TypeName(typeid(*component)), original.name_);
      continue;
    }
    clone->sceneObject_ = copy;
    // Passed on so that the copy can be instantiated in its turn.
    clone->cloner_ = component->cloner_;
    remap.Add(*component, *clone);
    copy->components_.push_back(std::move(clone));
  }
  for (const SceneObject* child : original.Children()) {
    if (!child->destroying_) CloneTree(*child, copy, isTemplate, remap);
  }
  return copy;
}

SceneObject* Runtime::Instantiate(const SceneObject& original, SceneObject* parent) {
  return InstantiateWith(original, parent, nullptr);
}

// With worldPositionStays the copy gets the original's world placement; otherwise it keeps the
// local values and so moves with the new parent.
SceneObject* Runtime::Instantiate(const SceneObject& original, SceneObject* parent, bool worldPositionStays) {
  if (!worldPositionStays || parent == nullptr) return InstantiateWith(original, parent, nullptr);
  const Transform& source = original.GetTransform();
  const Vector3 position = source.Position();
  const Quaternion rotation = source.Rotation();
  const Vector3 scale = source.LossyScale();
  // Runs once the copy is in the hierarchy. It asks the copy for its parent instead of using the
  // argument, because InstantiateWith may have turned that parent down.
  return InstantiateWith(original, parent, [&](Transform& copy) {
    copy.SetPositionAndRotation(position, rotation);
    // The parent's world scale divided out, axis by axis; a zero axis cannot be undone.
    const Vector3 parentScale = copy.Parent() != nullptr ? copy.Parent()->LossyScale() : kVector3One;
    Vector3 local = scale;
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 2 under a parent of scale 4 becomes a local 0.5. An axis where the
      // parent's scale is zero keeps the world value.
      if (parentScale[axis] != 0.0f) local[axis] /= parentScale[axis];
    }
    copy.SetLocalScale(local);
  });
}

SceneObject* Runtime::Instantiate(const SceneObject& original, Vector3 position, const Quaternion& rotation,
                                  SceneObject* parent) {
  return InstantiateWith(original, parent,
                         [&](Transform& copy) { copy.SetPositionAndRotation(position, rotation); });
}

// The common path of the Instantiate overloads. The order matters: copy the tree, place it, remap
// references, make it a root if it has no parent, and only then wake it, so that Awake finds a
// complete object. Returns null when the original is destroyed or a callback destroys the copy.
SceneObject* Runtime::InstantiateWith(const SceneObject& original, SceneObject* parent,
                                      const std::function<void(Transform&)>& place) {
  if (original.destroying_) {
    Log::Error("[Engine] Instantiate: '{}' is destroyed; nothing is copied", original.name_);
    return nullptr;
  }
  if (parent != nullptr && (parent->destroying_ || parent->runtime_ != this)) {
    Log::Error("[Engine] Instantiate: the parent '{}' cannot take children; the copy of '{}' becomes a root",
               parent->name_, original.name_);
    parent = nullptr;
  }
  CallbackScope scope(*this);
  // A copy made under a template becomes part of that template, so its components are not woken.
  const bool isTemplate = parent != nullptr && parent->isTemplate_;
  ReferenceRemap remap;
  SceneObject* clone = CloneTree(original, parent, isTemplate, remap);
  clone->name_ += "(Clone)";
  // Before the callbacks, so Awake and OnEnable read the final position.
  if (place) place(*clone->transform_);
  // Every copy exists now, so a reference from any copied component to any copied object can be
  // pointed at its copy; Awake below then sees the copy's own references.
  for (SceneObject* object : Subtree(*clone)) {
    for (const auto& component : object->components_) {
      Call(*component, "RemapReferences", [&] { component->RemapReferences(remap); });
    }
  }
  if (parent == nullptr) {
    clone->scene_ = activeScene_.get();
    activeScene_->AddRoot(clone);
    clone->isRoot_ = true;
  }
  // Awake or OnEnable may destroy the new object; the handle then returns null instead of a dead
  // pointer.
  const Handle<SceneObject> handle = clone->GetHandle();
  // Cleared on the whole subtree before the refresh, since a callback on one member may touch
  // another that must already react normally.
  for (SceneObject* object : Subtree(*clone))
    object->building_ = false;
  // Sets the activity flags and runs Awake and OnEnable on the copies.
  RefreshActivity(*clone);
  return handle.Get();
}

// A flat list taken in advance, so the hierarchy may change while a caller walks it. The pointers
// are raw: use them where no callback runs or under a CallbackScope, and SubtreeHandles otherwise.
std::vector<SceneObject*> Runtime::Subtree(SceneObject& root) const {
  std::vector<SceneObject*> result;
  root.VisitSubtree(
      [&](const SceneObject& object) {
        result.push_back(const_cast<SceneObject*>(&object));
        return true;
      },
      true);
  return result;
}

std::vector<Handle<SceneObject>> Runtime::SubtreeHandles(SceneObject& root) const {
  std::vector<Handle<SceneObject>> result;
  for (SceneObject* object : Subtree(root))
    result.push_back(object->GetHandle());
  return result;
}

// Only queues the object; SweepDestroyed does the work at the end of the frame. The mark makes a
// second call a no-op, so the object is queued once.
void Runtime::Destroy(SceneObject* object) {
  if (object == nullptr || object->destroying_ || object->markedForDestroy_) return;
  object->markedForDestroy_ = true;
  destroyQueue_.emplace_back(object);
}

void Runtime::Destroy(Component* component) {
  if (component == nullptr || component->destroying_ || component->markedForDestroy_) return;
  component->markedForDestroy_ = true;
  destroyQueue_.emplace_back(component);
}

// Destroys an object and its subtree now, in passes: mark, disable, OnDestroy, late children,
// detach, unregister. Memory is released later, when the outermost CallbackScope closes, so the
// raw pointers in subtree stay usable throughout.
void Runtime::DestroyImmediate(SceneObject* object) {
  if (object == nullptr || object->destroying_) return;
  CallbackScope scope(*this);

  const std::vector<SceneObject*> subtree = Subtree(*object);
  // Marked before the first callback, so that a nested destroy of a member returns at once and
  // RefreshComponent leaves the members alone.
  for (SceneObject* member : subtree)
    member->destroying_ = true;

  // Disable everything first, then destroy: OnDestroy may still find its siblings enabled-off.
  for (SceneObject* member : subtree) {
    for (const auto& handle : ComponentHandles(member->components_)) {
      Component* component = handle.Get();
      if (component == nullptr) continue;
      routines_.StopOwnedBy(component);
      if (!component->live_) continue;
      // Cleared before the callback, so OnDisable is not run a second time for the same enabling.
      component->live_ = false;
      DisableCallbacks(*component);
      Call(*component, "OnDisable", [&] { component->OnDisable(); });
    }
  }
  for (SceneObject* member : subtree) {
    for (const auto& handle : ComponentHandles(member->components_)) {
      Component* component = handle.Get();
      if (component == nullptr || component->destroying_) continue;
      component->destroying_ = true;
      // Again, because callbacks since the first pass may have started new routines.
      routines_.StopOwnedBy(component);
      delayed_.CancelOwnedBy(component);
      // OnDestroy is paired with Awake: a component whose object was never active gets neither.
      if (component->awoken_) Call(*component, "OnDestroy", [&] { component->OnDestroy(); });
    }
  }
  // Children attached by the callbacks above go with their new parent.
  std::vector<SceneObject*> latecomers;
  // Collected first, since destroying a child detaches it and so changes the Children list being
  // read.
  for (SceneObject* member : subtree) {
    for (SceneObject* child : member->Children()) {
      if (!child->destroying_) latecomers.push_back(child);
    }
  }
  for (SceneObject* child : latecomers)
    DestroyImmediate(child);

  object->building_ = true;  // the detach below is bookkept here
  if (object->Parent() != nullptr) object->transform_->SetParent(nullptr, true);
  if (object->isRoot_ && object->scene_ != nullptr) object->scene_->RemoveRoot(object);
  object->isRoot_ = false;

  // Handles are cut only now, so the callbacks above could still reach their siblings through
  // them. Ownership moves from objects_ to the graveyard.
  for (SceneObject* member : subtree) {
    for (const auto& component : member->components_)
      component->ReleaseHandles();
    member->ReleaseHandles();
    member->activeInHierarchy_ = false;
    deadObjects_.push_back(Unregister(*member));
  }
}

// Destroys one component and leaves its object alive. If the object is itself being destroyed,
// that destruction handles the component, so this returns.
void Runtime::DestroyImmediate(Component* component) {
  if (component == nullptr || component->destroying_ || component->sceneObject_->destroying_) return;
  CallbackScope scope(*this);
  routines_.StopOwnedBy(component);
  if (component->live_) {
    component->live_ = false;
    DisableCallbacks(*component);
    Call(*component, "OnDisable", [&] { component->OnDisable(); });
    if (component->destroying_) return;  // its object went with it inside OnDisable
  }
  component->destroying_ = true;
  // OnDisable may have started routines after the first stop.
  routines_.StopOwnedBy(component);
  delayed_.CancelOwnedBy(component);
  if (component->awoken_) Call(*component, "OnDestroy", [&] { component->OnDestroy(); });
  component->ReleaseHandles();
  SceneObject& owner = *component->sceneObject_;
  if (owner.destroying_) return;  // the object's destruction owns it now
  auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                         [&](const auto& owned) { return owned.get() == component; });
  if (it != owner.components_.end()) {
    // Kept in the graveyard because a component may destroy itself from one of its own methods,
    // which still has to return.
    deadComponents_.push_back(std::move(*it));
    owner.components_.erase(it);
  }
}

// Works in batches: what the callbacks queue while one batch is destroyed forms the next. Anything
// left after the last round stays queued for the next frame.
void Runtime::SweepDestroyed() {
  for (int round = 0; round < kMaxRounds && !destroyQueue_.empty(); ++round) {
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (const auto& handle : batch) {
      EngineObject* target = handle.Get();
      // A target that is already gone gives null, both casts fail, and the entry is skipped.
      if (auto* object = dynamic_cast<SceneObject*>(target)) {
        DestroyImmediate(object);
      } else if (auto* component = dynamic_cast<Component*>(target)) {
        DestroyImmediate(component);
      }
    }
  }
}

// Moves a root to the persistent scene, whose roots PerformSceneLoad leaves alone. The object's
// children follow it.
void Runtime::DontDestroyOnLoad(SceneObject* object) {
  if (object == nullptr || object->destroying_) return;
  if (object->isTemplate_) {
    Log::Warning("[Engine] DontDestroyOnLoad: '{}' is a template; ignored", object->name_);
    return;
  }
  if (object->Parent() != nullptr) {
    Log::Warning("[Engine] DontDestroyOnLoad only works for root objects; '{}' has a parent", object->name_);
    return;
  }
  // Already there; adding it again would list the root twice.
  if (object->scene_ == persistentScene_.get()) return;
  if (object->scene_ != nullptr) object->scene_->RemoveRoot(object);
  persistentScene_->AddRoot(object);
  object->isRoot_ = true;
  SetSceneOfSubtree(*object, persistentScene_.get(), false);
}

// --- Life cycle ---

void Runtime::RefreshComponent(Component& component) {
  // Brings one component in line with its flags, and does nothing when they already agree. Awake
  // runs once, the first time the object is active, even if the component is disabled; OnEnable
  // and OnDisable then alternate as live_ changes.
  SceneObject& object = *component.sceneObject_;
  if (component.destroying_ || object.destroying_ || object.building_) return;
  if (!object.activeInHierarchy_) {
    if (component.live_) {
      component.live_ = false;
      DisableCallbacks(component);
      Call(component, "OnDisable", [&] { component.OnDisable(); });
    }
    return;
  }
  if (!component.awoken_) {
    // Set before the call, so a refresh triggered from inside Awake does not run it again.
    component.awoken_ = true;
    Call(component, "Awake", [&] { component.Awake(); });
    if (component.destroying_ || object.destroying_) return;
  }
  // Read after Awake, which may have disabled the component or deactivated its object; OnEnable is
  // then skipped.
  const bool wanted = component.enabled_ && object.activeInHierarchy_;
  if (wanted && !component.live_) {
    component.live_ = true;
    // Registered before OnEnable, so that an OnEnable which disables its own component takes it
    // out of the lists again for good.
    EnableCallbacks(component);
    Call(component, "OnEnable", [&] { component.OnEnable(); });
  } else if (!wanted && component.live_) {
    component.live_ = false;
    DisableCallbacks(component);
    Call(component, "OnDisable", [&] { component.OnDisable(); });
  }
}

void Runtime::RefreshComponents(SceneObject& object) {
  for (const auto& handle : ComponentHandles(object.components_)) {
    if (Component* component = handle.Get()) RefreshComponent(*component);
  }
}

// Recomputes activity for a subtree after a change of parent, state or creation, then lets the
// components react. An object is active if it is switched on itself, its parent is active, and it
// is neither a template nor being destroyed.
void Runtime::RefreshActivity(SceneObject& root) {
  CallbackScope scope(*this);
  const std::vector<Handle<SceneObject>> subtree = SubtreeHandles(root);
  // Every flag first, so that callbacks see the final state of the whole subtree.
  std::vector<bool> wasActive;
  wasActive.reserve(subtree.size());
  // Parents have to come before their children here, as each child reads the flag its parent has
  // just been given. No callback runs between the two subtree walks, so wasActive[i] belongs to
  // subtree[i].
  for (SceneObject* object : Subtree(root)) {
    wasActive.push_back(object->activeInHierarchy_);
    const SceneObject* parent = object->Parent();
    const bool parentActive = parent == nullptr || parent->activeInHierarchy_;
    object->activeInHierarchy_ =
        !object->isTemplate_ && !object->destroying_ && object->activeSelf_ && parentActive;
  }
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    SceneObject* object = subtree[i].Get();
    if (object == nullptr || object->destroying_) continue;
    // An object that goes inactive ends the routines of its components; disabling just a component
    // does not end them here.
    if (wasActive[i] && !object->activeInHierarchy_) {
      for (const auto& component : object->components_) {
        if (component->routineCount_ > 0) routines_.StopOwnedBy(component.get());
      }
    }
    RefreshComponents(*object);
  }
}

void Runtime::EnableCallbacks(Component& component) {
  // A component that has not started goes to the Start queue and gets no frame callbacks yet;
  // RunPendingStarts calls back here after Start to add it to the lists.
  if (!component.started_) {
    if (!component.startQueued_) {
      component.startQueued_ = true;
      pendingStarts_.emplace_back(&component);
    }
    return;
  }
  for (int i = 0; i < detail::kFrameCallbackCount; ++i) {
    if (component.usesCallback_[i]) lists_[i].Add(&component, component.listIndex_[i]);
  }
}

void Runtime::DisableCallbacks(Component& component) {
  // Cancels a Start still waiting. The handle stays in pendingStarts_, and RunPendingStarts skips
  // it because this flag is off.
  component.startQueued_ = false;
  for (int i = 0; i < detail::kFrameCallbackCount; ++i)
    lists_[i].Remove(component.listIndex_[i]);
}

// Clearing the flag as well as the list entry keeps a later EnableCallbacks from adding the
// component back.
void Runtime::DropCallback(Component& component, detail::FrameCallback callback) {
  const int i = static_cast<int>(callback);
  component.usesCallback_[i] = false;
  lists_[i].Remove(component.listIndex_[i]);
}

// Runs the waiting Starts in the order they were queued. Components enabled by a Start get theirs
// in a following round of the same call, so they are ready for the callbacks that come next in
// this frame.
void Runtime::RunPendingStarts() {
  for (int round = 0; round < kMaxRounds && !pendingStarts_.empty(); ++round) {
    auto batch = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (const auto& handle : batch) {
      Component* component = handle.Get();
      // A component disabled and enabled again before its Start is queued twice; the first entry
      // clears startQueued_, so the second is passed over.
      if (component == nullptr || !component->startQueued_ || component->destroying_) continue;
      component->startQueued_ = false;
      // Set before Start, so that being switched off and on inside it leads to the frame lists and
      // not to a second Start.
      component->started_ = true;
      Call(*component, "Start", [&] { component->Start(); });
      if (component->live_ && !component->destroying_) EnableCallbacks(*component);
    }
  }
}

void Runtime::RunCallbackList(detail::FrameCallback callback) {
  // Indexed by the value of FrameCallback, so the enum, this table and kNames must keep the same
  // order.
  static constexpr void (Component::*kMethods[])() = {&Component::Update, &Component::LateUpdate,
                                                      &Component::FixedUpdate};
  static constexpr const char* kNames[] = {"Update", "LateUpdate", "FixedUpdate"};
  const int which = static_cast<int>(callback);
  detail::CallbackList& list = lists_[which];
  // Closes gaps before the pass begins; the function gives the list access to the stored index of
  // a component it moves.
  list.Compact([](Component& component, int index) -> int& { return component.listIndex_[index]; });
  const auto method = kMethods[which];
  std::vector<Component*>& items = list.Items();
  const std::size_t count = items.size();  // components enabled meanwhile start next frame
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = items[i];
    // A component removed earlier in this pass leaves a null slot, so the ones after it keep their
    // places and none is skipped.
    if (component == nullptr) continue;
    try {
      (component->*method)();
    } catch (...) {
      LogCurrentException(
          fmt::format("{} of {} on '{}'", kNames[which], TypeName(typeid(*component)), component->Name()));
    }
  }
}

// Keeps the rule that a template has no scene, whatever scene is passed in.
void Runtime::SetSceneOfSubtree(SceneObject& root, Scene* scene, bool isTemplate) {
  for (SceneObject* object : Subtree(root)) {
    object->isTemplate_ = isTemplate;
    object->scene_ = isTemplate ? nullptr : scene;
  }
}

// Updates root lists, scene membership and activity after a change of parent, then tells the
// components. Root status must be settled first, since the callbacks may look at the scene.
void Runtime::ObjectParentChanged(SceneObject& object) {
  CallbackScope scope(*this);
  if (SceneObject* parent = object.Parent()) {
    if (object.isRoot_ && object.scene_ != nullptr) object.scene_->RemoveRoot(&object);
    object.isRoot_ = false;
    // The subtree takes over the parent's scene and its template state. Under a template, the
    // refresh below then switches the whole subtree off.
    SetSceneOfSubtree(object, parent->scene_, parent->isTemplate_);
  } else if (!object.isRoot_ && !object.isTemplate_) {
    // A former part of a template has no scene, so it joins the active one if it becomes a root.
    if (object.scene_ == nullptr) SetSceneOfSubtree(object, activeScene_.get(), false);
    object.scene_->AddRoot(&object);
    object.isRoot_ = true;
  }
  const Handle<SceneObject> handle = object.GetHandle();
  RefreshActivity(object);
  // The refresh runs callbacks that may have destroyed the object, so it must not be touched
  // without this check.
  if (!handle) return;
  for (const auto& member : SubtreeHandles(object)) {
    SceneObject* target = member.Get();
    if (target == nullptr || !target->activeInHierarchy_ || target->destroying_) continue;
    for (const auto& componentHandle : ComponentHandles(target->components_)) {
      Component* component = componentHandle.Get();
      if (component == nullptr || !component->awoken_ || component->destroying_) continue;
      Call(*component, "OnTransformParentChanged", [&] { component->OnTransformParentChanged(); });
    }
  }
}

void Runtime::NotifyDimensionsChanged(SceneObject& object) {
  if (!object.activeInHierarchy_) return;
  CallbackScope scope(*this);
  for (const auto& handle : ComponentHandles(object.components_)) {
    Component* component = handle.Get();
    if (component == nullptr || !component->awoken_ || component->destroying_) continue;
    Call(*component, "OnRectTransformDimensionsChange",
         [&] { component->OnRectTransformDimensionsChange(); });
  }
}

// --- Scenes ---

std::vector<SceneObject*> Runtime::AllRootObjects() const {
  // A fresh list, so callers may change the scenes while walking it. Roots of the active scene
  // come first, then the persistent ones; templates are in neither.
  std::vector<SceneObject*> roots = activeScene_->RootObjects();
  const auto& persistent = persistentScene_->RootObjects();
  roots.insert(roots.end(), persistent.begin(), persistent.end());
  return roots;
}

void Runtime::RegisterScene(std::string name, std::function<void(Scene&)> builder) {
  // Registering a name again replaces its builder.
  sceneBuilders_[std::move(name)] = std::move(builder);
}

int Runtime::AddSceneSource(SceneSource source) {
  // Sources, scene-loaded listeners and application listeners draw on one counter, so an id given
  // out for one kind does not match an entry of another.
  const int id = nextListenerId_++;
  sceneSources_.emplace_back(id, std::move(source));
  return id;
}

void Runtime::RemoveSceneSource(int id) {
  std::erase_if(sceneSources_, [id](const auto& entry) { return entry.first == id; });
}

// Asks the sources from newest to oldest and takes the first builder offered, so a later source
// can override an earlier one. A source that throws leaves builder empty, and the search goes on.
SceneBuilder Runtime::SourcedScene(std::string_view name) const {
  const auto sources = sceneSources_;  // a source may add or remove sources
  for (auto source = sources.rbegin(); source != sources.rend(); ++source) {
    SceneBuilder builder;
    SafeInvoke(fmt::format("scene source for '{}'", name), [&] { builder = source->second(name); });
    if (builder) return builder;
  }
  return {};
}

bool Runtime::CanLoadScene(std::string_view name) const {
  if (SourcedScene(name) || sceneBuilders_.contains(std::string(name))) return true;
  if (!sceneLoader_) return false;
  // A loader without a check is taken to know the name, so the answer can be true although the
  // load later fails.
  if (!sceneLoaderKnows_) return true;
  bool knows = false;
  SafeInvoke(fmt::format("scene loader's check of '{}'", name), [&] { knows = sceneLoaderKnows_(name); });
  return knows;
}

// Only notes the name; the load happens at the end of the current Step, or of the next one when
// called between frames. A single request is kept, and the latest wins.
void Runtime::LoadScene(std::string name) {
  if (!sceneBuilders_.contains(name) && !sceneLoader_ && !SourcedScene(name)) {
    Log::Error("[Engine] Scene '{}' cannot be loaded: no builder or loader knows it", name);
    return;
  }
  if (pendingScene_)
    Log::Warning("[Engine] Loading scene '{}' replaces the pending load of '{}'", name, *pendingScene_);
  pendingScene_ = std::move(name);
}

// Unloads the active scene, installs an empty one and fills it from the first match: a source, a
// registered builder, then the loader. Persistent roots and templates are left alone.
void Runtime::PerformSceneLoad(const std::string& name) {
  CallbackScope scope(*this);
  // Repeated because OnDestroy may create new roots in the scene being emptied.
  for (int round = 0; round < kMaxRounds && activeScene_->RootCount() > 0; ++round) {
    std::vector<Handle<SceneObject>> roots;
    for (SceneObject* root : activeScene_->RootObjects())
      roots.push_back(root->GetHandle());
    for (const auto& root : roots)
      DestroyImmediate(root.Get());
  }
  auto scene = std::make_unique<Scene>(name);
  for (SceneObject* straggler : activeScene_->RootObjects()) {  // only when destruction kept adding roots
    scene->AddRoot(straggler);
    // Has to happen before the old Scene is freed by the assignment below, or these objects would
    // keep a dangling scene pointer.
    SetSceneOfSubtree(*straggler, scene.get(), false);
  }
  activeScene_ = std::move(scene);

  bool loaded = false;
  if (const SceneBuilder sourced = SourcedScene(name)) {
    loaded = SafeInvoke(fmt::format("builder of scene '{}'", name), [&] { sourced(*activeScene_); });
  } else if (auto builder = sceneBuilders_.find(name); builder != sceneBuilders_.end()) {
    // A copy, as the builder may register its own name again while it runs.
    const auto build = builder->second;
    loaded = SafeInvoke(fmt::format("builder of scene '{}'", name), [&] { build(*activeScene_); });
  } else if (sceneLoader_) {
    const SceneLoader loader = sceneLoader_;
    // A loader reports success by its result, while the builders above succeed by not throwing. A
    // loader that throws leaves loaded false.
    SafeInvoke(fmt::format("loader of scene '{}'", name), [&] { loaded = loader(name, *activeScene_); });
  }
  if (!loaded) {
    Log::Error("[Engine] Scene '{}' could not be loaded; it stays empty", name);
    return;
  }
  // A copy, so a listener can add or remove listeners; the changes count from the next load.
  const auto listeners = sceneLoadedListeners_;
  for (const auto& [id, listener] : listeners) {
    SafeInvoke(fmt::format("scene-loaded listener of '{}'", name), [&] { listener(*activeScene_); });
  }
}

int Runtime::AddSceneLoadedListener(SceneLoadedListener listener) {
  const int id = nextListenerId_++;
  sceneLoadedListeners_.emplace_back(id, std::move(listener));
  return id;
}

void Runtime::RemoveSceneLoadedListener(int id) {
  std::erase_if(sceneLoadedListeners_, [id](const auto& entry) { return entry.first == id; });
}

// --- Tasks ---

RoutineHandle Runtime::StartTask(Task<void> task, CancellationToken token) {
  CallbackScope scope(*this);
  // Without an owning component, the task does not end when some object is deactivated or
  // destroyed; DestroyEverything stops it with the rest.
  return routines_.Start(std::move(task), nullptr, std::move(token));
}

// --- Application ---

void Runtime::ForEachActiveComponent(const std::function<void(Component&)>& visit, const char* callbackName) {
  CallbackScope scope(*this);
  // Gathered before the first call, so that a visit may change the hierarchy. Components that have
  // not had their Awake are left out.
  std::vector<Handle<Component>> targets;
  for (SceneObject* root : AllRootObjects()) {
    root->VisitSubtree(
        [&](const SceneObject& object) {
          for (const auto& component : object.components_) {
            if (component->awoken_ && !component->destroying_) targets.emplace_back(component.get());
          }
          return true;
        },
        false);
  }
  for (const auto& handle : targets) {
    Component* component = handle.Get();
    // Checked again, since an earlier visit may have destroyed the component or deactivated its
    // object.
    if (component == nullptr || component->destroying_ || !component->sceneObject_->activeInHierarchy_)
      continue;
    Call(*component, callbackName, [&] { visit(*component); });
  }
}

// Components hear of it before the application listeners do.
void Runtime::Pause(bool paused) {
  ForEachActiveComponent([paused](Component& component) { component.OnApplicationPause(paused); },
                         "OnApplicationPause");
  NotifyApplicationListeners(paused ? ApplicationEvent::Pause : ApplicationEvent::Resume);
}

int Runtime::AddApplicationListener(ApplicationListener listener) {
  int id = nextListenerId_++;
  applicationListeners_.emplace_back(id, std::move(listener));
  return id;
}

void Runtime::RemoveApplicationListener(int id) {
  std::erase_if(applicationListeners_, [id](const auto& entry) { return entry.first == id; });
}

void Runtime::NotifyApplicationListeners(ApplicationEvent event) {
  // A copy: a listener may remove itself.
  auto listeners = applicationListeners_;
  for (auto& [id, listener] : listeners) {
    SafeInvoke("application listener", [&] { listener(event); });
  }
}

void Runtime::Focus(bool focused) {
  ForEachActiveComponent([focused](Component& component) { component.OnApplicationFocus(focused); },
                         "OnApplicationFocus");
}

// Inside a frame the quit is put off until the end of Step, so that the running phase does not
// lose its objects halfway.
void Runtime::Quit() {
  if (hasQuit_) return;
  if (inFrame_) {
    quitRequested_ = true;
    return;
  }
  PerformQuit();
}

void Runtime::PerformQuit() {
  // Set first, so a Quit or Step called from the callbacks below returns at once.
  hasQuit_ = true;
  quitRequested_ = false;
  CallbackScope scope(*this);
  ForEachActiveComponent([](Component& component) { component.OnApplicationQuit(); }, "OnApplicationQuit");
  // Comes before the destruction, so listeners can still reach the objects.
  NotifyApplicationListeners(ApplicationEvent::Quit);
  DestroyEverything();
}

void Runtime::DestroyEverything() {
  // In rounds: destruction callbacks may make new objects, up to a bound.
  for (int round = 0; round < kMaxRounds && !objects_.empty(); ++round) {
    std::vector<Handle<SceneObject>> roots;
    // Goes through the registry and not the scenes, so templates, which are in no root list, are
    // destroyed too.
    for (const auto& object : objects_) {
      if (object->Parent() == nullptr && !object->destroying_) roots.push_back(object->GetHandle());
    }
    // By handle, since destroying one root may take another with it; DestroyImmediate accepts the
    // null that results.
    for (const auto& root : roots)
      DestroyImmediate(root.Get());
  }
  // After the objects, so that tasks and delayed calls without an owner, or started by the last
  // callbacks, end as well.
  routines_.StopAll();
  delayed_.CancelAll();
}

// --- Object statics ---

namespace {
Runtime* CurrentOrLog(const char* what) {
  Runtime* runtime = Runtime::Current();
  if (runtime == nullptr) Log::Error("[Engine] {} without a runtime; ignored", what);
  return runtime;
}
}  // namespace

// These functions use the runtime the object belongs to, not the current one, so they stay correct
// when several runtimes exist.
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent) {
  return original.GetRuntime().Instantiate(original, parent);
}

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent, bool worldPositionStays) {
  return original.GetRuntime().Instantiate(original, parent, worldPositionStays);
}

SceneObject* Instantiate(const SceneObject& original, Vector3 position, const Quaternion& rotation,
                         SceneObject* parent) {
  return original.GetRuntime().Instantiate(original, position, rotation, parent);
}

void Destroy(SceneObject* object) {
  if (object != nullptr) object->GetRuntime().Destroy(object);
}

void Destroy(Component* component) {
  if (component != nullptr) component->GetSceneObject().GetRuntime().Destroy(component);
}

void DestroyImmediate(SceneObject* object) {
  if (object != nullptr) object->GetRuntime().DestroyImmediate(object);
}

void DestroyImmediate(Component* component) {
  if (component != nullptr) component->GetSceneObject().GetRuntime().DestroyImmediate(component);
}

void DontDestroyOnLoad(SceneObject* object) {
  if (object != nullptr) object->GetRuntime().DontDestroyOnLoad(object);
}

// A task has no object to lead to a runtime, so it goes to the current one. Without a runtime the
// problem is logged and an empty handle is returned.
RoutineHandle RunTask(Task<void> task, CancellationToken token) {
  Runtime* runtime = CurrentOrLog("RunTask");
  if (runtime == nullptr) return {};
  return runtime->StartTask(std::move(task), std::move(token));
}

// Unlike RunTask, this is silent without a runtime: there is no task to stop, and false says so.
bool StopTask(RoutineHandle handle) {
  Runtime* runtime = Runtime::Current();
  return runtime != nullptr && runtime->Routines().Stop(handle);
}

bool IsTaskRunning(RoutineHandle handle) {
  Runtime* runtime = Runtime::Current();
  return runtime != nullptr && runtime->Routines().IsRunning(handle);
}

}  // namespace Engine
