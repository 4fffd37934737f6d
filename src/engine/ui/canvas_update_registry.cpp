#include "engine/ui/canvas_update_registry.h"

#include <algorithm>

#include "engine/object/transform.h"
#include "engine/safe_invoke.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

template <typename T>
void AddOnce(std::vector<T*>& queue, T* item) {
  if (std::find(queue.begin(), queue.end(), item) == queue.end()) queue.push_back(item);
}

template <typename T>
void RemoveFrom(std::vector<T*>& queue, T* item) {
  queue.erase(std::remove(queue.begin(), queue.end(), item), queue.end());
}

int ParentCount(const Transform* transform) {
  int count = 0;
  for (const Transform* t = transform != nullptr ? transform->Parent() : nullptr; t != nullptr;
       t = t->Parent())
    ++count;
  return count;
}

}  // namespace

CanvasUpdateRegistry& CanvasUpdateRegistry::Instance() {
  static CanvasUpdateRegistry registry;
  return registry;
}

void CanvasUpdateRegistry::RegisterLayoutRebuild(ICanvasElement& element) {
  AddOnce(layoutQueue_, &element);
}

void CanvasUpdateRegistry::UnregisterLayoutRebuild(ICanvasElement& element) {
  // While the queue runs it is a copy that is walked, so removal here cannot invalidate it; the
  // running pass skips what was removed meanwhile (it may be gone).
  RemoveFrom(layoutQueue_, &element);
  NoteRemoved(&element);
}

void CanvasUpdateRegistry::RegisterGraphicRebuild(ICanvasElement& element) {
  AddOnce(elementGraphicQueue_, &element);
}

void CanvasUpdateRegistry::UnregisterGraphicRebuild(ICanvasElement& element) {
  RemoveFrom(elementGraphicQueue_, &element);
  NoteRemoved(&element);
}

void CanvasUpdateRegistry::RegisterGraphicRebuild(Graphic& graphic) {
  AddOnce(graphicQueue_, &graphic);
}

void CanvasUpdateRegistry::UnregisterGraphicRebuild(Graphic& graphic) {
  RemoveFrom(graphicQueue_, &graphic);
  NoteRemoved(&graphic);
}

bool CanvasUpdateRegistry::WasRemoved(const void* item) const {
  return std::find(removedDuringPass_.begin(), removedDuringPass_.end(), item) != removedDuringPass_.end();
}

void CanvasUpdateRegistry::NoteRemoved(const void* item) {
  if (updating_) removedDuringPass_.push_back(item);
}

int CanvasUpdateRegistry::AddWillRenderListener(std::function<void()> listener) {
  const int id = nextListenerId_++;
  willRender_.emplace_back(id, std::move(listener));
  return id;
}

void CanvasUpdateRegistry::RemoveWillRenderListener(int id) {
  std::erase_if(willRender_, [id](const auto& entry) { return entry.first == id; });
}

void CanvasUpdateRegistry::PerformUpdate() {
  // A listener or element that forces an update from inside one would run the queues
  // re-entrantly over themselves; the outer update finishes the work instead.
  if (updating_) return;
  updating_ = true;
  ++updateCount_;

  for (Canvas* canvas : Canvas::AllCanvases()) {
    if (canvas->IsRootCanvas()) canvas->RefreshRootPlacement();
  }

  // Layout: taken out of the member so that elements queued while it runs wait for the next
  // update, and so that removals during the pass are seen through the membership set below.
  std::vector<ICanvasElement*> layout;
  layout.swap(layoutQueue_);
  std::stable_sort(layout.begin(), layout.end(), [](const ICanvasElement* a, const ICanvasElement* b) {
    return ParentCount(a->ElementTransform()) < ParentCount(b->ElementTransform());
  });
  rebuildingLayout_ = true;
  removedDuringPass_.clear();
  for (const CanvasUpdate phase : {CanvasUpdate::Prelayout, CanvasUpdate::Layout, CanvasUpdate::PostLayout}) {
    for (ICanvasElement* element : layout) {
      if (WasRemoved(element)) continue;
      SafeInvoke("canvas layout rebuild", [&] { element->Rebuild(phase); });
    }
  }
  for (ICanvasElement* element : layout) {
    if (!WasRemoved(element)) element->LayoutComplete();
  }
  rebuildingLayout_ = false;

  std::vector<ICanvasElement*> elements;
  elements.swap(elementGraphicQueue_);
  std::vector<Graphic*> graphics;
  graphics.swap(graphicQueue_);
  rebuildingGraphics_ = true;
  removedDuringPass_.clear();
  for (ICanvasElement* element : elements) {
    if (!WasRemoved(element))
      SafeInvoke("canvas graphic rebuild", [&] { element->Rebuild(CanvasUpdate::PreRender); });
  }
  for (Graphic* graphic : graphics) {
    if (!WasRemoved(graphic)) SafeInvoke("graphic rebuild", [&] { graphic->Rebuild(); });
  }
  for (ICanvasElement* element : elements) {
    if (WasRemoved(element)) continue;
    SafeInvoke("canvas graphic rebuild", [&] { element->Rebuild(CanvasUpdate::LatePreRender); });
    element->GraphicUpdateComplete();
  }
  rebuildingGraphics_ = false;
  removedDuringPass_.clear();

  const auto listeners = willRender_;
  for (const auto& [id, listener] : listeners)
    SafeInvoke("will render canvases", listener);
  updating_ = false;
}

}  // namespace Engine
