#pragma once
// Runtime: one instance of the engine. It owns every scene object, runs the frame loop, keeps the
// scenes, the time, the routines, tasks and delayed calls, and the systems other parts of the
// engine hook into the frame. One runtime is current at a time (the last one made that still
// lives); the static facades (Time, SceneObject::Create, Destroy ...) use it.
//
// One frame, Step(dt):
//   1. Input systems
//   2. Fixed steps, as many as the accumulated scaled time holds (0.02 s each): pending Starts,
//      FixedUpdate, FixedStep systems (physics), then routines waiting for the fixed update
//   3. Pending Starts, Update, Update systems
//   4. Routines (NextFrame, timed and condition waits), then delayed calls
//   5. LateUpdate, LateUpdate systems (tweens)
//   6. Web systems (the web request pump)
//   7. Render systems
//   8. Routines waiting for the end of the frame
//   9. Deferred destroys, then a requested scene load, then a requested quit
// Objects destroyed with DestroyImmediate inside a callback are freed when the outermost callback
// returns, so code that destroys its own object may still return through its members.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/callback_list.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/time/cancellation.h"
#include "engine/time/delayed_calls.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/task.h"
#include "engine/time/time.h"

namespace Engine {

// Where in the frame a system runs (see the frame above).
enum class FramePhase { Input, FixedStep, Update, LateUpdate, Web, Render };

using SystemId = int;
// Builds the named scene into the (new, empty, already active) scene; false when it has none.
using SceneLoader = std::function<bool(std::string_view name, Scene& scene)>;
// Whether the loader has a scene of that name (without building it).
using SceneLoaderKnows = std::function<bool(std::string_view name)>;
using SceneBuilder = std::function<void(Scene&)>;
// A builder for the name, or an empty function when the source has no such scene.
using SceneSource = std::function<SceneBuilder(std::string_view name)>;
using SceneLoadedListener = std::function<void(Scene& scene)>;
// Application events for engine services that are not components (preferences, audio).
enum class ApplicationEvent { Pause, Resume, Quit };
using ApplicationListener = std::function<void(ApplicationEvent event)>;

class Runtime {
 public:
  // Becomes the current runtime.
  Runtime();
  // Destroys every object (OnDisable, OnDestroy) and every routine and task, then gives the
  // current place back to the runtime that was current before.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime* Current();

  // --- Frames ---
  // Runs one frame of dt real seconds. Negative or non-finite dt counts as 0 (log line). Refused
  // inside a frame and after Quit.
  void Step(float dt);
  void RunFrames(int count, float dt);
  // Runs frames against the steady clock until Quit, aiming at the frame rate.
  void RunUntilQuit(float targetFrameRate = 60.0f);
  bool IsInFrame() const { return inFrame_; }

  // --- Systems: engine parts hooked into the frame ---
  SystemId AddSystem(FramePhase phase, std::function<void()> system);
  void RemoveSystem(SystemId id);

  // --- Objects ---
  SceneObject* CreateObject(std::string name, TransformKind kind = TransformKind::Plain);
  SceneObject* CreateTemplate(std::string name, TransformKind kind = TransformKind::Plain);
  // Copies original with its children and components (a component class must be copyable to be
  // copied; one that is not is left out with an error line). The copy is named "<name>(Clone)",
  // placed under parent (null: a root of the active scene) with the original's local placement,
  // and woken like a new object: Awake and OnEnable run inside this call. Null when the copy
  // destroyed itself meanwhile, or when original is being destroyed.
  // Handles the copied components hold that name objects or components inside the copied tree are
  // pointed at their copies (Component::RemapReferences) before Awake; handles to anything
  // outside the tree stay.
  SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
  // As above; with worldPositionStays the copy keeps the original's world position, rotation and
  // scale under its new parent instead of its local placement.
  SceneObject* Instantiate(const SceneObject& original, SceneObject* parent, bool worldPositionStays);
  // As above, the copy placed at a world position and rotation (its local scale is the original's).
  SceneObject* Instantiate(const SceneObject& original, Vector3 position, const Quaternion& rotation,
                           SceneObject* parent = nullptr);
  // Deferred to the end of the frame; the object reports IsMarkedForDestroy until then.
  void Destroy(SceneObject* object);
  void Destroy(Component* component);
  // At once: OnDisable of every enabled component below, then OnDestroy of every awoken one
  // (parents before children), then every handle to them reads null.
  void DestroyImmediate(SceneObject* object);
  void DestroyImmediate(Component* component);
  // Moves a root object into the persistent scene. Only root objects (error line otherwise).
  void DontDestroyOnLoad(SceneObject* object);

  // --- Scenes ---
  Scene& ActiveScene() { return *activeScene_; }
  Scene& PersistentScene() { return *persistentScene_; }
  // The roots of the active scene, then those of the persistent scene.
  std::vector<SceneObject*> AllRootObjects() const;
  // A builder for one scene name; consulted before the loader.
  void RegisterScene(std::string name, std::function<void(Scene&)> builder);
  // Consulted after the builders. Without knows the loader is taken to have every scene.
  void SetSceneLoader(SceneLoader loader, SceneLoaderKnows knows = {}) {
    sceneLoader_ = std::move(loader);
    sceneLoaderKnows_ = std::move(knows);
  }
  // Sources come before the builders and the loader, latest first: scenes that replace the
  // built-in ones for a while (downloaded copies). Asked when the scene is built.
  int AddSceneSource(SceneSource source);
  void RemoveSceneSource(int id);
  // Whether LoadScene(name) would find the scene now.
  bool CanLoadScene(std::string_view name) const;
  // At the end of this frame (or the next one when called between frames): destroys the active
  // scene's roots, makes a new active scene of that name, builds it and tells the listeners.
  // A name no builder or loader knows is refused at once with an error line.
  void LoadScene(std::string name);
  int AddSceneLoadedListener(SceneLoadedListener listener);
  void RemoveSceneLoadedListener(int id);

  // --- Time ---
  const TimeState& TimeValues() const { return time_; }
  TimeState& MutableTimeValues() { return time_; }

  // --- Routines, tasks, delayed calls ---
  RoutineScheduler& Routines() { return routines_; }
  DelayedCalls& Delayed() { return delayed_; }
  RoutineHandle StartTask(Task<void> task, CancellationToken token = {});

  // --- Application ---
  // OnApplicationPause(paused) to the components of every active object, then the application
  // listeners (Pause or Resume).
  void Pause(bool paused);
  void Focus(bool focused);
  // OnApplicationQuit to every such component, then every object is destroyed and frames stop.
  // Inside a frame this happens at its end.
  void Quit();
  // Told after the components: of a pause or resume, and of the quit before any object is destroyed.
  int AddApplicationListener(ApplicationListener listener);
  void RemoveApplicationListener(int id);
  bool IsQuitRequested() const { return quitRequested_ || hasQuit_; }
  bool HasQuit() const { return hasQuit_; }

  // --- Counts, for tests and diagnostics ---
  std::size_t ObjectCount() const { return objects_.size(); }
  std::size_t UpdateListSize() const { return lists_[0].Size(); }

 private:
  friend class SceneObject;
  friend class Component;

  // Keeps freed objects alive until the outermost callback has returned.
  class CallbackScope {
   public:
    explicit CallbackScope(Runtime& runtime) : runtime_(runtime) { ++runtime_.callbackDepth_; }
    ~CallbackScope();
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

   private:
    Runtime& runtime_;
  };

  struct System {
    SystemId id;
    FramePhase phase;
    std::function<void()> run;
  };

  SceneObject* NewObject(std::string name, TransformKind kind, bool isTemplate);
  SceneObject* CloneTree(const SceneObject& original, SceneObject* parent, bool isTemplate,
                         ReferenceRemap& remap);
  // The common path of the Instantiate overloads; place adjusts the root copy before Awake.
  SceneObject* InstantiateWith(const SceneObject& original, SceneObject* parent,
                               const std::function<void(Transform&)>& place);
  void Register(std::unique_ptr<SceneObject> object);
  std::unique_ptr<SceneObject> Unregister(SceneObject& object);
  void FreeGraveyard();

  // Life cycle.
  void RefreshComponent(Component& component);
  void RefreshComponents(SceneObject& object);
  void RefreshActivity(SceneObject& root);
  void EnableCallbacks(Component& component);
  void DisableCallbacks(Component& component);
  void DropCallback(Component& component, detail::FrameCallback callback);
  void RunPendingStarts();
  void RunCallbackList(detail::FrameCallback callback);
  void RunSystems(FramePhase phase);
  void SweepDestroyed();
  void PerformSceneLoad(const std::string& name);
  // The builder of the latest scene source that has the name; empty when none has.
  SceneBuilder SourcedScene(std::string_view name) const;
  void PerformQuit();
  // Destroys every root object and so every object, then stops the routines and cancels the
  // delayed calls.
  void DestroyEverything();
  void NotifyApplicationListeners(ApplicationEvent event);
  void ForEachActiveComponent(const std::function<void(Component&)>& visit, const char* callbackName);
  void SetSceneOfSubtree(SceneObject& root, Scene* scene, bool isTemplate);
  void ObjectParentChanged(SceneObject& object);
  void NotifyDimensionsChanged(SceneObject& object);
  // Parents before children. Raw pointers only while no callback can run.
  std::vector<SceneObject*> Subtree(SceneObject& root) const;
  std::vector<Handle<SceneObject>> SubtreeHandles(SceneObject& root) const;

  Runtime* previous_;
  TimeState time_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<std::unique_ptr<SceneObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  int callbackDepth_ = 0;

  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;
  std::unordered_map<std::string, std::function<void(Scene&)>> sceneBuilders_;
  SceneLoader sceneLoader_;
  SceneLoaderKnows sceneLoaderKnows_;
  std::vector<std::pair<int, SceneSource>> sceneSources_;
  std::vector<std::pair<int, SceneLoadedListener>> sceneLoadedListeners_;
  std::vector<std::pair<int, ApplicationListener>> applicationListeners_;
  int nextListenerId_ = 1;
  std::optional<std::string> pendingScene_;

  detail::CallbackList lists_[detail::kFrameCallbackCount] = {
      detail::CallbackList(detail::FrameCallback::Update),
      detail::CallbackList(detail::FrameCallback::LateUpdate),
      detail::CallbackList(detail::FrameCallback::FixedUpdate)};
  std::vector<Handle<Component>> pendingStarts_;
  std::vector<Handle<EngineObject>> destroyQueue_;
  std::vector<System> systems_;
  SystemId nextSystemId_ = 1;

  RoutineScheduler routines_;
  DelayedCalls delayed_;

  bool inFrame_ = false;
  bool quitRequested_ = false;
  bool hasQuit_ = false;
  bool shuttingDown_ = false;
};

// --- Unity's Object statics, on the current runtime ---
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent, bool worldPositionStays);
SceneObject* Instantiate(const SceneObject& original, Vector3 position, const Quaternion& rotation,
                         SceneObject* parent = nullptr);
void Destroy(SceneObject* object);
void Destroy(Component* component);
void DestroyImmediate(SceneObject* object);
void DestroyImmediate(Component* component);
void DontDestroyOnLoad(SceneObject* object);

}  // namespace Engine
