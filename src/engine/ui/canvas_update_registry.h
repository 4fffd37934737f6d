#pragma once
// CanvasUpdateRegistry: the once-a-frame canvas update. Elements and graphics that changed queue
// themselves; PerformUpdate then, in this order:
//   1. places every root canvas from the screen and its scaler,
//   2. runs the layout queue: each element's Prelayout, then each one's Layout, then PostLayout,
//      elements nearer the root first (a parent's size is known before its children use it),
//   3. runs the graphic queue: the queued elements' PreRender, the queued graphics' mesh
//      rebuilds, the elements' LatePreRender,
//   4. calls the will-render listeners.
// An element or graphic queued while its queue runs waits for the next update; one queued twice
// runs once. Elements and graphics take themselves out of the queues before they go away.
//
// When it runs: CanvasUpdateSystem (canvas_update_system.h) hooks it into a runtime as an Update
// system, after every component's Update and before routines and LateUpdate, so both read
// laid-out positions; and as a Render system before the renderers, for what LateUpdate and
// tweens changed. Canvas::ForceUpdateCanvases runs it on demand. Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/canvas_element.h"

namespace Engine {

class Graphic;

class CanvasUpdateRegistry {
 public:
  static CanvasUpdateRegistry& Instance();

  void RegisterLayoutRebuild(ICanvasElement& element);
  void UnregisterLayoutRebuild(ICanvasElement& element);
  void RegisterGraphicRebuild(ICanvasElement& element);
  void UnregisterGraphicRebuild(ICanvasElement& element);
  void RegisterGraphicRebuild(Graphic& graphic);
  void UnregisterGraphicRebuild(Graphic& graphic);

  bool IsRebuildingLayout() const { return rebuildingLayout_; }
  bool IsRebuildingGraphics() const { return rebuildingGraphics_; }

  // Listeners called at the end of every update; the id removes one.
  int AddWillRenderListener(std::function<void()> listener);
  void RemoveWillRenderListener(int id);

  void PerformUpdate();
  // How many updates ran, for tests and diagnostics.
  std::uint64_t UpdateCount() const { return updateCount_; }
  std::size_t QueuedLayoutCount() const { return layoutQueue_.size(); }
  std::size_t QueuedGraphicCount() const { return graphicQueue_.size() + elementGraphicQueue_.size(); }

 private:
  CanvasUpdateRegistry() = default;
  bool WasRemoved(const void* item) const;
  void NoteRemoved(const void* item);

  std::vector<ICanvasElement*> layoutQueue_;
  std::vector<ICanvasElement*> elementGraphicQueue_;
  std::vector<Graphic*> graphicQueue_;
  // What was taken out of a queue while a pass over it runs: the pass skips it.
  std::vector<const void*> removedDuringPass_;
  std::vector<std::pair<int, std::function<void()>>> willRender_;
  int nextListenerId_ = 1;
  bool rebuildingLayout_ = false;
  bool rebuildingGraphics_ = false;
  bool updating_ = false;
  std::uint64_t updateCount_ = 0;
};

}  // namespace Engine
