#pragma once
// UIStack: pages of groups of opened templates. Cover hides the top page and opens a new one,
// Overlay opens a group (a dimmer and a dialog, say) over the top page, Back closes the top group
// and BackTo closes groups until a given one is on top. Every opened instance is told of its life
// through IUIStackBehaviour, in the order documented in docs/ui.md, and gets its own canvas,
// sorted CanvasSortOffset apart above the stack's canvas.
//
//   UIGroup* home = stack->Cover({homeTemplate}, false, {});
//   stack->Overlay({dimmer, dialog}, {std::any(12)});
//   stack->BackTo(home, true);
//
// Exceptions from the callbacks are not caught here: they reach the caller of Cover or Overlay.

#include <memory>
#include <vector>

#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/ui/canvas.h"
#include "ui/stack/ui_behaviour.h"
#include "ui/stack/ui_pool.h"

namespace TavUI {

class UIStack;

// One opened instance.
struct UIItem {
  const Engine::SceneObject* prefab = nullptr;
  Engine::Handle<Engine::SceneObject> Instance;
  // Null when the stack gives no canvas per object.
  Engine::Handle<Engine::Canvas> InstanceCanvas;
  // The root object's stack behaviours when the item was made, in component order.
  std::vector<Engine::Handle<IUIStackBehaviour>> UiStackBehaviours;
};

// The instances opened together by one call.
struct UIGroup {
  std::vector<UIItem> items;
  // The "Group" container; null when the stack creates none.
  Engine::Handle<Engine::SceneObject> gameObject;
  UIStack* Stack = nullptr;
};

// Bottom group first.
using UIPage = std::vector<std::unique_ptr<UIGroup>>;

class UIStack : public UIPool {
 public:
  using Templates = std::vector<const Engine::SceneObject*>;

  UIStack() = default;
  // A copy takes the settings and starts with no pages.
  UIStack(const UIStack& other)
      : UIPool(other),
        CreateGroupGameObject(other.CreateGroupGameObject),
        CreateCanvasPerObject(other.CreateCanvasPerObject),
        CanvasSortOffset(other.CanvasSortOffset) {}
  UIStack& operator=(const UIStack&) = delete;

  bool CreateGroupGameObject = true;
  bool CreateCanvasPerObject = true;
  int CanvasSortOffset = 20;
  Engine::Handle<Engine::Canvas> ThisCanvas;
  // Bottom page first; the last one is shown.
  std::vector<UIPage> Pages;

  // The returned group lives until it is closed; keep it only to pass to BackTo.
  UIGroup* Cover(const Templates& templates, bool destroyBefore, const UIArgs& args);
  UIGroup* Overlay(const Templates& templates, const UIArgs& args);
  void Back(bool destroy);
  // A group that is not in the stack closes everything.
  void BackTo(const UIGroup* group, bool destroy);
  void UpdateCanvasOrder();

 protected:
  void Awake() override;
  // Called at the end of every group's creation.
  virtual void OnUIGroupCreated(UIGroup& /*uiGroup*/) {}

 private:
  std::unique_ptr<UIGroup> CreateGroup(const Templates& templates);
  void ReleaseGroup(UIGroup& group, bool destroy);
  // Takes the top page's last group off and closes it.
  void CloseTopGroup(bool destroy);
  static void SetPageActive(const UIPage& page, bool active);
};

}  // namespace TavUI
