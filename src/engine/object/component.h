#pragma once
// Component: a piece of behaviour attached to a SceneObject, with the engine's life cycle.
//
// Life cycle, in the order the engine calls it (docs/engine.md has the whole frame):
//   Awake          once, when the object is (or first becomes) active: inside AddComponent and
//                  Instantiate, before they return; for an inactive object when it is activated
//   OnEnable       after Awake and whenever it becomes active and enabled again
//   Start          once, before its first FixedUpdate or Update: in the same frame when it was
//                  enabled before the frame's Update step, else in the next frame
//   FixedUpdate    each fixed step (0.02 s of scaled time), before physics
//   Update         each frame
//   (routines and delayed calls resume here)
//   LateUpdate     each frame, after every Update
//   OnDisable      when deactivated, disabled or before OnDestroy
//   OnDestroy      once, when destroyed (only if Awake ran)
// Outside the frame: OnApplicationPause, OnApplicationFocus, OnApplicationQuit, and the hierarchy
// notices OnTransformParentChanged, OnRectTransformDimensionsChange.
//
// Components override what they need; nothing calls a callback by hand. An exception leaving a
// callback is logged with the object's name and the frame goes on.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/engine_object.h"
#include "engine/object/handle.h"
#include "engine/time/delayed_calls.h"
#include "engine/time/routine.h"

namespace Engine {

class Component;
class SceneObject;
class Transform;
class Runtime;
class RoutineScheduler;
class ReferenceRemap;

namespace detail {
enum class FrameCallback { Update = 0, LateUpdate = 1, FixedUpdate = 2 };
inline constexpr int kFrameCallbackCount = 3;
// Copies a component for Instantiate; null when its class cannot be copied.
using ComponentCloner = std::unique_ptr<Component> (*)(const Component&);
}  // namespace detail

class Component : public EngineObject {
 public:
  ~Component() override;

  // --- Owner ---
  SceneObject& GetSceneObject() const { return *sceneObject_; }
  Transform& GetTransform() const;
  // The owning object's name.
  const std::string& Name() const;
  Handle<Component> GetHandle() const { return Handle<Component>(const_cast<Component*>(this)); }

  // --- State ---
  // Always true for components that are not Behaviours.
  bool Enabled() const { return enabled_; }
  // Enabled and on an object active in the hierarchy (OnEnable has run, OnDisable not since).
  bool IsActiveAndEnabled() const { return live_; }
  // Destroy() was called on it or its object, or its destruction has run.
  bool IsMarkedForDestroy() const;

  // --- Queries on the owning object (see SceneObject) ---
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // --- Routines owned by this component ---
  // Runs the routine at once up to its first wait (like Unity's StartCoroutine). Refused with an
  // error line (null handle) while the object is inactive or being destroyed. The routine stops
  // when the object is deactivated or the component destroyed; disabling the component does not
  // stop it.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  int RunningRoutineCount() const { return routineCount_; }

  // --- Delayed calls owned by this component (dropped when it is destroyed) ---
  InvokeId Invoke(std::function<void()> call, float seconds, TimeKind kind = TimeKind::Scaled);
  InvokeId InvokeRepeating(std::function<void()> call, float firstDelay, float interval,
                           TimeKind kind = TimeKind::Scaled);
  void CancelInvoke(InvokeId id);
  void CancelAllInvokes();

 protected:
  Component() = default;
  // A copy (for Instantiate) keeps the derived class's fields and the enabled flag; it is a new,
  // unattached component with its own handle. Handles it holds still name the original's targets
  // until Instantiate calls RemapReferences.
  Component(const Component& other);
  Component& operator=(const Component&) = delete;

  // --- Copying ---
  // Runs on a copy inside Instantiate, after the whole tree is copied and before Awake: points the
  // handles that name objects or components inside the copied tree at their copies
  // (engine/templates/template_remap.h). ENGINE_COMPONENT implements it for the described fields; a
  // hand-written override calls its base class's.
  virtual void RemapReferences(const ReferenceRemap& /*remap*/) {}

  // --- Life cycle (order above) ---
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base bodies of the three per-frame callbacks take the component off that frame list: a
  // component that does not override them costs nothing per frame. Overrides need not call them.
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // --- Application and hierarchy notices ---
  // Pause, focus and quit reach the components of every active object, enabled or not.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // After this object or one of its ancestors changed parent.
  virtual void OnTransformParentChanged() {}
  // After this object's RectTransform rect changed size.
  virtual void OnRectTransformDimensionsChange() {}

  void SetEnabledFlag(bool enabled);  // for Behaviour

 private:
  friend class SceneObject;
  friend class Runtime;
  friend class RoutineScheduler;

  void DropFrameCallback(detail::FrameCallback callback);
  Runtime& OwnerRuntime() const;

  SceneObject* sceneObject_ = nullptr;
  detail::ComponentCloner cloner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not since
  bool started_ = false;
  bool startQueued_ = false;
  bool destroying_ = false;
  bool markedForDestroy_ = false;
  bool usesCallback_[detail::kFrameCallbackCount] = {true, true, true};
  int listIndex_[detail::kFrameCallbackCount] = {-1, -1, -1};
  int routineCount_ = 0;
};

// A component that can be switched off: a disabled Behaviour gets no OnEnable, Start or
// per-frame callbacks (it still gets Awake and the application notices).
class Behaviour : public Component {
 public:
  // Fires OnEnable/OnDisable when the object is active.
  void SetEnabled(bool enabled) { SetEnabledFlag(enabled); }

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour&) = default;
};

}  // namespace Engine

// The query templates above need SceneObject; they are defined at its end.
#include "engine/object/scene_object.h"
