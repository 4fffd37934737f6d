#pragma once
// ICanvasElement: something the canvas update rebuilds in one of its phases: layout groups and
// layout roots in the layout queue (Prelayout, Layout, PostLayout), anything else that must be
// current before drawing in the graphic queue (PreRender, LatePreRender). Graphics need not
// implement it: they sit in the graphic queue themselves.

namespace Engine {

class Transform;

enum class CanvasUpdate { Prelayout = 0, Layout = 1, PostLayout = 2, PreRender = 3, LatePreRender = 4 };

class ICanvasElement {
 public:
  virtual ~ICanvasElement() = default;
  virtual void Rebuild(CanvasUpdate phase) = 0;
  // After every phase of the queue ran for every element.
  virtual void LayoutComplete() {}
  virtual void GraphicUpdateComplete() {}
  // Where the element sits: the layout queue runs elements nearer the root first.
  virtual const Transform* ElementTransform() const = 0;
};

}  // namespace Engine
