/*
 * Ties a transform, a list of components and a runtime together as one object. The hierarchy is
 * kept in the transforms alone: parent, child and path queries go to the transform and come back
 * to objects through its owner. Changes of activity, parent or dimensions are passed on to the
 * runtime, except while the object is being built or destroyed.
 */
#include "engine/object/scene_object.h"

#include "engine/log.h"
#include "engine/object/rect_transform.h"
#include "engine/object/transform.h"
#include "engine/runtime.h"

namespace Engine {

namespace {
std::unique_ptr<Transform> MakeTransform(TransformOwner* owner, TransformKind kind) {
  if (kind == TransformKind::Rect) return std::make_unique<RectTransform>(owner);
  return std::make_unique<Transform>(owner);
}
}  // namespace

SceneObject::SceneObject(Runtime& runtime, std::string name, TransformKind kind)
    : runtime_(&runtime), name_(std::move(name)), transform_(MakeTransform(this, kind)) {}

SceneObject::~SceneObject() {
  // Components go first, so the transform still exists while their destructors run.
  components_.clear();
  transform_.reset();
}

SceneObject* SceneObject::Create(std::string name, TransformKind kind) {
  Runtime* runtime = Runtime::Current();
  if (runtime == nullptr) {
    Log::Error("[Engine] SceneObject '{}' cannot be created without a runtime", name);
    return nullptr;
  }
  return runtime->CreateObject(std::move(name), kind);
}

SceneObject* SceneObject::CreateTemplate(std::string name, TransformKind kind) {
  Runtime* runtime = Runtime::Current();
  if (runtime == nullptr) {
    Log::Error("[Engine] Template '{}' cannot be created without a runtime", name);
    return nullptr;
  }
  return runtime->CreateTemplate(std::move(name), kind);
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("[Engine] Layer {} of '{}' is outside 0..31; it stays {}", layer, name_, layer_);
    return;
  }
  layer_ = layer;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active || destroying_) return;
  activeSelf_ = active;
  // During building only the flag is recorded; the runtime is not asked to refresh anything yet.
  if (building_) return;
  runtime_->RefreshActivity(*this);
}

RectTransform* SceneObject::GetRectTransform() const {
  return transform_->IsRect() ? static_cast<RectTransform*>(transform_.get()) : nullptr;
}

SceneObject* SceneObject::Parent() const {
  const Transform* parent = transform_->Parent();
  // A transform may belong to another kind of owner, or to none; the dynamic_cast then yields
  // null, the same answer as for a root.
  return parent != nullptr ? dynamic_cast<SceneObject*>(parent->Owner()) : nullptr;
}

int SceneObject::ChildCount() const {
  return transform_->ChildCount();
}

SceneObject* SceneObject::GetChild(int index) const {
  if (index < 0 || index >= transform_->ChildCount()) return nullptr;
  return dynamic_cast<SceneObject*>(transform_->GetChild(index)->Owner());
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> children;
  const int count = transform_->ChildCount();
  children.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Children whose owner is not a SceneObject are left out, so the result can be shorter than
    // ChildCount() and its indices can differ from those of GetChild.
    if (auto* child = dynamic_cast<SceneObject*>(transform_->GetChild(i)->Owner())) children.push_back(child);
  }
  return children;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
  // A null parent skips these checks and detaches the object. A rejected parent leaves the
  // hierarchy as it was.
  if (parent != nullptr && (parent->runtime_ != runtime_ || parent->destroying_)) {
    Log::Error("[Engine] '{}' cannot be parented to '{}': it is destroyed or in another runtime", name_,
               parent->name_);
    return;
  }
  transform_->SetParent(parent != nullptr ? &parent->GetTransform() : nullptr, worldPositionStays);
}

SceneObject* SceneObject::Find(std::string_view nameOrPath) const {
  const Transform* found = transform_->Find(nameOrPath);
  return found != nullptr ? dynamic_cast<SceneObject*>(found->Owner()) : nullptr;
}

int SceneObject::ComponentCount() const {
  int count = 0;
  // Components marked as destroying can still be in the list, so its size would count too many.
  for (const auto& component : components_)
    count += component->destroying_ ? 0 : 1;
  return count;
}

bool SceneObject::CanAttach(std::string_view typeName) const {
  if (!destroying_) return true;
  Log::Error("[Engine] {} cannot be added to '{}': the object is being destroyed", typeName, name_);
  return false;
}

void SceneObject::Attach(std::unique_ptr<Component> component, detail::ComponentCloner cloner) {
  // Taken before the move below empties the unique_ptr; the component itself does not move, so the
  // pointer stays valid. Its back pointer and cloner are set before the runtime gets to see it.
  Component* raw = component.get();
  raw->sceneObject_ = this;
  raw->cloner_ = cloner;
  components_.push_back(std::move(component));
  Runtime& runtime = *runtime_;
  Runtime::CallbackScope scope(runtime);
  runtime.RefreshComponent(*raw);
}

void SceneObject::OnTransformParentChanged() {
  // This also covers parent changes made while the object is still being set up, which the runtime
  // is not told about.
  if (building_ || destroying_) return;
  runtime_->ObjectParentChanged(*this);
}

void SceneObject::OnRectTransformDimensionsChange() {
  if (building_ || destroying_) return;
  runtime_->NotifyDimensionsChanged(*this);
}

}  // namespace Engine
