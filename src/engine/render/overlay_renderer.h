#pragma once
// What draws after the 3D scene: UI canvases and other screen-space layers, in rising sorting
// order. The renderer calls them once a frame after every camera has drawn, with the default
// framebuffer bound, the whole screen as viewport, depth testing off and blending on.

#include <vector>

namespace Engine {

struct OverlayContext {
  int width = 0;  // framebuffer pixels
  int height = 0;
};

class IOverlayRenderer {
 public:
  virtual ~IOverlayRenderer() = default;
  // Lower orders draw first, so higher ones end up on top.
  virtual int SortingOrder() const = 0;
  virtual void DrawOverlay(const OverlayContext& context) = 0;
};

// The registered overlays. Not owned: remove one before it is destroyed.
class RenderQueue {
 public:
  void Add(IOverlayRenderer& overlay);
  void Remove(IOverlayRenderer& overlay);
  // Every overlay in rising SortingOrder (ties in the order they were added).
  void Draw(const OverlayContext& context);
  std::size_t Size() const { return overlays_.size(); }

 private:
  std::vector<IOverlayRenderer*> overlays_;
};

}  // namespace Engine
