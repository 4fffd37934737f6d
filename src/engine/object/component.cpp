/*
 * Passes a component's requests on: questions about the object go to the owning SceneObject, while
 * routines, delayed calls and frame lists go to the Runtime reached through it. Most calls
 * therefore need an attached component. Once destruction has begun new work is refused, but
 * stopping and cancelling still go through.
 */
#include "engine/object/component.h"

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/runtime.h"

namespace Engine {

Component::~Component() = default;

// Members not named here take their in-class defaults, so the copy has no owner, has not awoken
// and holds no list position or routine count from the original.
Component::Component(const Component& other) : EngineObject(other), enabled_(other.enabled_) {}

Transform& Component::GetTransform() const {
  return sceneObject_->GetTransform();
}

const std::string& Component::Name() const {
  return sceneObject_->Name();
}

bool Component::IsMarkedForDestroy() const {
  return markedForDestroy_ || destroying_ || sceneObject_->IsMarkedForDestroy();
}

Runtime& Component::OwnerRuntime() const {
  return sceneObject_->GetRuntime();
}

// An override that calls this base body takes its component off the list as well.
void Component::FixedUpdate() {
  OwnerRuntime().DropCallback(*this, detail::FrameCallback::FixedUpdate);
}
void Component::Update() {
  OwnerRuntime().DropCallback(*this, detail::FrameCallback::Update);
}
void Component::LateUpdate() {
  OwnerRuntime().DropCallback(*this, detail::FrameCallback::LateUpdate);
}

void Component::SetEnabledFlag(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before the refresh, so whatever that runs reads the new value from Enabled().
  enabled_ = enabled;
  if (sceneObject_ == nullptr) return;  // still being constructed
  Runtime& runtime = OwnerRuntime();
  Runtime::CallbackScope scope(runtime);
  runtime.RefreshComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Asked before activity, so a component both inactive and being destroyed gets the message about
  // destruction.
  if (destroying_ || sceneObject_->IsDestroyed()) {
    Log::Error("[Engine] A routine cannot start on '{}': the component is being destroyed", Name());
    return {};
  }
  if (!sceneObject_->ActiveInHierarchy()) {
    Log::Error("[Engine] A routine cannot start because the object '{}' is inactive", Name());
    return {};
  }
  Runtime& runtime = OwnerRuntime();
  Runtime::CallbackScope scope(runtime);
  return runtime.Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
  // A null handle, which a refused StartRoutine returns, is ignored.
  if (handle) OwnerRuntime().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
  // The count spares the scheduler a search when this component runs no routine.
  if (routineCount_ > 0) OwnerRuntime().Routines().StopOwnedBy(this);
}

InvokeId Component::Invoke(std::function<void()> call, float seconds, TimeKind kind) {
  // Unlike StartRoutine, this refuses without a log line and does not ask whether the object is
  // active.
  if (destroying_) return {};
  return OwnerRuntime().Delayed().After(seconds, kind, std::move(call), this);
}

InvokeId Component::InvokeRepeating(std::function<void()> call, float firstDelay, float interval,
                                    TimeKind kind) {
  if (destroying_) return {};
  return OwnerRuntime().Delayed().Repeating(firstDelay, interval, kind, std::move(call), this);
}

void Component::CancelInvoke(InvokeId id) {
  OwnerRuntime().Delayed().Cancel(id);
}

void Component::CancelAllInvokes() {
  OwnerRuntime().Delayed().CancelOwnedBy(this);
}

}  // namespace Engine
