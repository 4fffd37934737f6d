#pragma once
// Focus inside scroll views: FocusScrollViewItem glides a scroll view's content until its cell is
// inside the visible window, FocusScrollViewFix corrects cell edges inside a nested layout, and
// FocusScrollViewButton is the focus item of such a cell, with a search that prefers the cell's
// neighbours in the same list.
//
// The window is the scroll view's own rect; the content's local position is taken relative to a
// view whose pivot matches the content's, as scroll lists are set up.

#include "engine/math/math.h"
#include "engine/object/component_registry.h"
#include "engine/ui/scroll_rect.h"
#include "ui/focus/focus_item.h"

namespace TavPlugin::Focus {

// Edges of a rect in its parent's coordinates, from its local position, size and pivot.
struct RectEdges {
  float left, right, top, bottom;
  static RectEdges Of(const Engine::SceneObject& object);
};

class FocusScrollViewFix final : public Engine::Behaviour {
  ENGINE_COMPONENT(FocusScrollViewFix)

 public:
  static void Describe(Engine::ComponentDescriptor<FocusScrollViewFix>& d) {
    d.Field("mRect", &FocusScrollViewFix::mRect);
  }
  Engine::Handle<Engine::SceneObject> mRect;

  float LeftX() const;
  float RightX() const;
  float TopY() const;
  float BottomY() const;

 protected:
  void Awake() override;

 private:
  RectEdges Edges() const;
};

class FocusScrollViewItem final : public Engine::Behaviour {
  ENGINE_COMPONENT(FocusScrollViewItem)

 public:
  static void Describe(Engine::ComponentDescriptor<FocusScrollViewItem>& d);

  Engine::Handle<Engine::SceneObject> mRect;
  Engine::Handle<Engine::SceneObject> mViewRect;
  Engine::Handle<Engine::ScrollRect> mView;
  Engine::Handle<FocusScrollViewFix> mViewFix;
  float offsetX = 0.0f;
  float offsetY = 0.0f;

  // The cell's edges in the content's coordinates.
  float LeftX() const;
  float RightX() const;
  float TopY() const;
  float BottomY() const;

  // Computes where the content must go for the cell to be seen, and starts gliding there.
  void UpdatePos();
  bool IsCanMove() const { return isCanMove_; }
  void SetIsCanMove(bool move) { isCanMove_ = move; }
  Engine::Vector3 Target() const { return target_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  RectEdges Edges() const;

  Engine::Vector3 target_{0.0f};
  bool isCanMove_ = false;
};

class FocusScrollViewButton final : public FocusItem {
  ENGINE_COMPONENT(FocusScrollViewButton)

 public:
  static void Describe(Engine::ComponentDescriptor<FocusScrollViewButton>& d) {
    d.Inherit<FocusItem>().Field("mItem", &FocusScrollViewButton::mItem);
  }
  Engine::Handle<FocusScrollViewItem> mItem;

  void OnFocused() override;
  void OnLostFocuse() override;
  FocusItem* Search(Engine::Vector3 dir, const FocusItemList& list) override;

 protected:
  void Start() override;
};

}  // namespace TavPlugin::Focus
