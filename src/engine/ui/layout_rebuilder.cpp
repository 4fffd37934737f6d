/*
 * Turns marks on single rects into layout passes over whole subtrees. MarkLayoutForRebuild climbs
 * to the outermost group affected and queues it once in CanvasUpdateRegistry, which later calls
 * back into a pooled QueuedLayout. A pass measures children before parents and applies sizes
 * parents before children, first for widths and then for heights. ForceRebuildLayoutImmediate runs
 * the same pass at once, without the queue.
 */
#include "engine/ui/layout_rebuilder.h"

#include <memory>
#include <vector>

#include "engine/object/scene_object.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/layout_interfaces.h"

namespace Engine {
namespace {

SceneObject* ObjectOf(const RectTransform& rect) {
  return dynamic_cast<SceneObject*>(rect.Owner());
}

// A component that is not a Behaviour cannot be disabled, so it counts as live.
template <typename T>
bool IsLive(T* component) {
  const auto* behaviour = dynamic_cast<const Behaviour*>(component);
  return behaviour == nullptr || behaviour->IsActiveAndEnabled();
}

template <typename T>
std::vector<T*> LiveComponents(const SceneObject& object) {
  std::vector<T*> live;
  for (T* component : object.GetComponents<T>()) {
    if (IsLive(component)) live.push_back(component);
  }
  return live;
}

bool HasLiveGroup(const SceneObject& object) {
  return !LiveComponents<ILayoutGroup>(object).empty();
}

bool HasLiveController(const SceneObject& object) {
  return !LiveComponents<ILayoutController>(object).empty();
}

RectTransform* ChildRect(const SceneObject& object, int index) {
  SceneObject* child = object.GetChild(index);
  return child != nullptr ? child->GetRectTransform() : nullptr;
}

// Children first, so a group sums sizes its children have already computed. Only groups and
// elements look into their children: below a plain rect nothing asks.
void CalculateInputs(RectTransform& rect, int axis) {
  SceneObject* object = ObjectOf(rect);
  if (object == nullptr || !object->ActiveInHierarchy()) return;
  const auto elements = LiveComponents<ILayoutElement>(*object);
  // Stops the descent, so a group below a plain rect is not measured from above. It needs a mark
  // of its own, and MarkLayoutForRebuild makes it a separate root because its climb ends at the
  // same kind of parent.
  if (elements.empty() && !HasLiveGroup(*object)) return;
  for (int i = 0; i < object->ChildCount(); ++i) {
    if (RectTransform* child = ChildRect(*object, i)) CalculateInputs(*child, axis);
  }
  for (ILayoutElement* element : elements) {
    if (axis == 0) {
      element->CalculateLayoutInputHorizontal();
    } else {
      element->CalculateLayoutInputVertical();
    }
  }
}

// Parents first: a group gives its children their sizes before they place their own children.
void ApplyControllers(RectTransform& rect, int axis) {
  SceneObject* object = ObjectOf(rect);
  if (object == nullptr || !object->ActiveInHierarchy()) return;
  const auto controllers = LiveComponents<ILayoutController>(*object);
  if (controllers.empty()) return;
  auto apply = [axis](ILayoutController* controller) {
    if (axis == 0) {
      controller->SetLayoutHorizontal();
    } else {
      controller->SetLayoutVertical();
    }
  };
  // A fitter sizes the rect before a group on the same object spreads children across it.
  for (ILayoutController* controller : controllers) {
    if (dynamic_cast<ILayoutSelfController*>(controller) != nullptr) apply(controller);
  }
  for (ILayoutController* controller : controllers) {
    if (dynamic_cast<ILayoutSelfController*>(controller) == nullptr) apply(controller);
  }
  for (int i = 0; i < object->ChildCount(); ++i) {
    if (RectTransform* child = ChildRect(*object, i)) ApplyControllers(*child, axis);
  }
}

// The order of the four steps matters: heights may depend on final widths, as with wrapped text,
// so the widths are applied before any height is asked for.
void Rebuild(RectTransform& root) {
  CalculateInputs(root, 0);
  ApplyControllers(root, 0);
  CalculateInputs(root, 1);
  ApplyControllers(root, 1);
}

// One queued root. Kept in a pool rather than made per mark: the registry holds plain pointers,
// so an entry must outlive its time in the queue.
class QueuedLayout final : public ICanvasElement {
 public:
  Handle<SceneObject> root;
  bool queued = false;

  void Rebuild(CanvasUpdate phase) override {
    if (phase != CanvasUpdate::Layout) return;
    SceneObject* object = root.Get();
    // The object may be gone by the time the queue is served; the entry then does nothing.
    if (object == nullptr) return;
    // Fully qualified because the member Rebuild hides the free function of that name.
    if (RectTransform* rect = object->GetRectTransform()) ::Engine::Rebuild(*rect);
  }
  // Makes the entry available to Queue again; without this the pool would grow with each new mark,
  // and a later mark of the same root would be taken for a duplicate.
  void LayoutComplete() override {
    queued = false;
    root = Handle<SceneObject>();
  }
  const Transform* ElementTransform() const override {
    SceneObject* object = root.Get();
    return object != nullptr ? &object->GetTransform() : nullptr;
  }
};

// Holds entries by unique_ptr so that growing the vector does not move them while the registry
// points at them.
std::vector<std::unique_ptr<QueuedLayout>>& Pool() {
  static std::vector<std::unique_ptr<QueuedLayout>> pool;
  return pool;
}

void Queue(SceneObject& root) {
  QueuedLayout* free = nullptr;
  for (const auto& entry : Pool()) {
    // The scan goes on after finding a free entry, since a later one may already hold this root.
    // Ten marks under one root thus cost one pass.
    if (entry->queued && entry->root.Get() == &root) return;
    if (!entry->queued && free == nullptr) free = entry.get();
  }
  if (free == nullptr) free = Pool().emplace_back(std::make_unique<QueuedLayout>()).get();
  free->root = root.GetHandle();
  free->queued = true;
  CanvasUpdateRegistry::Instance().RegisterLayoutRebuild(*free);
}

}  // namespace

namespace LayoutRebuilder {

void MarkLayoutForRebuild(RectTransform& rect) {
  // Sizes set by the running pass would otherwise queue further passes.
  if (CanvasUpdateRegistry::Instance().IsRebuildingLayout()) return;
  SceneObject* object = ObjectOf(rect);
  if (object == nullptr || object->IsTemplate() || !object->ActiveInHierarchy()) return;
  // For a cell in a row in a column, both with live groups, root ends up as the column. The climb
  // ends at the first parent that is inactive, has no RectTransform or has no live group.
  SceneObject* root = object;
  for (SceneObject* parent = object->Parent(); parent != nullptr && parent->GetRectTransform() != nullptr &&
                                               parent->ActiveInHierarchy() && HasLiveGroup(*parent);
       parent = parent->Parent()) {
    root = parent;
  }
  // No group above and no controller on the object itself: a pass would have nothing to apply.
  if (root == object && !HasLiveController(*object)) return;
  Queue(*root);
}

// Starts at exactly this rect without climbing, so groups above it are not updated. A mark already
// queued for it stays queued.
void ForceRebuildLayoutImmediate(RectTransform& rect) {
  Rebuild(rect);
}

}  // namespace LayoutRebuilder

}  // namespace Engine
