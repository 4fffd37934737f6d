#pragma once
// The interfaces of the layout system (see layout_rebuilder.h for when they are called):
//   ILayoutElement     tells its sizes: min, preferred and flexible per axis. The widths are
//                      asked after CalculateLayoutInputHorizontal, the heights after
//                      CalculateLayoutInputVertical; children are asked before their parents.
//   ILayoutController  sets sizes and positions: SetLayoutHorizontal, then (after every element
//                      recomputed its heights) SetLayoutVertical; parents before children.
//   ILayoutGroup       a controller that places its children (layout groups).
//   ILayoutSelfController  a controller that sizes its own rect (content size fitter); it runs
//                      before the other controllers of its object.
//   ILayoutIgnorer     an element its parent's layout group leaves alone.
// A negative size means "no opinion" (see LayoutUtility).

namespace Engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const = 0;
  virtual float PreferredWidth() const = 0;
  virtual float FlexibleWidth() const = 0;
  virtual float MinHeight() const = 0;
  virtual float PreferredHeight() const = 0;
  virtual float FlexibleHeight() const = 0;
  // When several elements of one object answer, the highest priority with an opinion wins.
  virtual int LayoutPriority() const { return 0; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController {};

class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool IgnoreLayout() const = 0;
};

}  // namespace Engine
