#pragma once
// SceneObject: the engine's game object. A name, a tag, a layer, an active flag, a transform (a
// plain Transform or a RectTransform, chosen at creation) and an ordered list of components.
//
// Objects belong to the current Runtime, which owns them; code keeps Handles or observing
// pointers. The hierarchy is the transforms' hierarchy; an object's children are destroyed with
// it. A template (CreateTemplate) lives outside every scene, never runs callbacks and is only
// copied by Instantiate, like a prefab.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/engine_object.h"
#include "engine/object/handle.h"
#include "engine/object/transform_owner.h"
#include "engine/safe_invoke.h"

namespace Engine {

class Transform;
class RectTransform;
class Runtime;
class Scene;

enum class TransformKind { Plain, Rect };

class SceneObject final : public EngineObject, public TransformOwner {
 public:
  // --- Creation (on the current runtime; null and an error line without one) ---
  // Active, a root of the active scene.
  static SceneObject* Create(std::string name = "GameObject", TransformKind kind = TransformKind::Plain);
  // Outside every scene and never active in the hierarchy: a source for Instantiate.
  static SceneObject* CreateTemplate(std::string name, TransformKind kind = TransformKind::Plain);
  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;

  // --- Identity ---
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  // 0..31; anything else is refused with an error line.
  void SetLayer(int layer);
  Handle<SceneObject> GetHandle() const { return Handle<SceneObject>(const_cast<SceneObject*>(this)); }
  bool IsTemplate() const { return isTemplate_; }
  // The scene whose roots hold this object's root; null for templates.
  Scene* GetScene() const { return scene_; }
  Runtime& GetRuntime() const { return *runtime_; }

  // --- Activity ---
  bool ActiveSelf() const { return activeSelf_; }
  // Active itself and every ancestor active (never for templates).
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Deactivating disables (OnDisable) every component below and stops their routines;
  // activating re-enables them, first running Awake where it has not run yet.
  void SetActive(bool active);

  // --- Hierarchy (kept by the transform) ---
  Transform& GetTransform() const { return *transform_; }
  // Null for an object made with a plain transform.
  RectTransform* GetRectTransform() const;
  SceneObject* Parent() const;
  int ChildCount() const;
  // Null for an index out of range.
  SceneObject* GetChild(int index) const;
  // Null parent: to a root of the parent's scene. Same rules as Transform::SetParent.
  void SetParent(SceneObject* parent, bool worldPositionStays = true);
  // A child by name or a descendant by path "a/b", as Transform::Find.
  SceneObject* Find(std::string_view nameOrPath) const;

  // --- Components ---
  // Creates a T with the arguments and attaches it. On an active object Awake and OnEnable run
  // before this returns; null when the component (or the object) destroyed itself inside them.
  // Refused (null, error line) on an object being destroyed.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);
  // Queries. T may be any class or interface a component derives from. The in-parent and
  // in-children forms include this object and, unless includeInactive, skip inactive objects.
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  int ComponentCount() const;

  // --- Destruction (see Runtime::Destroy) ---
  // Destroy() was called on it (deferred to the end of the frame) or its destruction has begun.
  bool IsMarkedForDestroy() const { return markedForDestroy_ || destroying_; }
  // Its destruction has run; only observable from code that kept a raw pointer within a callback.
  bool IsDestroyed() const { return destroying_; }

  // --- TransformOwner ---
  const std::string& TransformOwnerName() const override { return name_; }
  void OnTransformParentChanged() override;
  void OnRectTransformDimensionsChange() override;

 private:
  friend class Runtime;
  friend class Component;

  SceneObject(Runtime& runtime, std::string name, TransformKind kind);

  template <typename T>
  static std::unique_ptr<Component> CloneComponent(const Component& original);
  bool CanAttach(std::string_view typeName) const;
  void Attach(std::unique_ptr<Component> component, detail::ComponentCloner cloner);
  // Walks this object and its descendants, depth first, parents before children.
  template <typename F>
  void VisitSubtree(F&& visit, bool includeInactive) const;
  std::vector<SceneObject*> Children() const;

  Runtime* runtime_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isTemplate_ = false;
  bool isRoot_ = false;   // listed among its scene's roots
  bool building_ = true;  // parent changes are bookkept by the builder, not by the notice
  bool destroying_ = false;
  bool markedForDestroy_ = false;
  Scene* scene_ = nullptr;
  std::size_t registryIndex_ = 0;
  std::unique_ptr<Transform> transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

// --- Template definitions ---

template <typename T>
std::unique_ptr<Component> SceneObject::CloneComponent(const Component& original) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return std::make_unique<T>(static_cast<const T&>(original));
  } else {
    return nullptr;
  }
}

template <typename T, typename... Args>
T* SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component class");
  if (!CanAttach(TypeName(typeid(T)))) return nullptr;
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  const Handle<T> handle(component.get());
  Attach(std::move(component), &SceneObject::CloneComponent<T>);
  // Attach may have run Awake, which may have destroyed this object: touch only the handle now.
  return handle.Get();
}

template <typename T>
T* SceneObject::GetComponent() const {
  for (const auto& component : components_) {
    if (component->destroying_) continue;
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (component->destroying_) continue;
    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  return found;
}

template <typename T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const SceneObject* object = this; object != nullptr; object = object->Parent()) {
    if (!includeInactive && !object->activeInHierarchy_) continue;
    if (T* match = object->GetComponent<T>()) return match;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> found;
  for (const SceneObject* object = this; object != nullptr; object = object->Parent()) {
    if (!includeInactive && !object->activeInHierarchy_) continue;
    for (T* match : object->GetComponents<T>())
      found.push_back(match);
  }
  return found;
}

template <typename F>
void SceneObject::VisitSubtree(F&& visit, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  if (!visit(*this)) return;
  for (const SceneObject* child : Children())
    child->VisitSubtree(visit, includeInactive);
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitSubtree(
      [&](const SceneObject& object) {
        if (found == nullptr) found = object.GetComponent<T>();
        return found == nullptr;
      },
      includeInactive);
  return found;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  VisitSubtree(
      [&](const SceneObject& object) {
        for (T* match : object.GetComponents<T>())
          found.push_back(match);
        return true;
      },
      includeInactive);
  return found;
}

template <typename T>
T* Component::GetComponent() const {
  return sceneObject_->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
  return sceneObject_->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return sceneObject_->GetComponentInParent<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return sceneObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return sceneObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace Engine
