#pragma once
// UIMod: a stack that opens templates by resource path, through the current language's folder
// first (LResources). UIModOf<T> is the stack kept in T::Ins, such as the menu's ModMenu.
//
//   UIGroup* home = ModMenu::Ins()->Cover({"UI/MainBoard"}, false, {});
//   ModMenu::Ins()->Overlay({"UI/AlphaBGBlock", "UI/GameWinDialog"}, {std::any(stars)});
//
// Every name is resolved before anything changes: a name without a template is logged and the
// call answers null with the stack as it was, so the next Back still closes what the player sees.

#include <string>
#include <string_view>
#include <vector>

#include "ui/stack/ui_stack.h"

namespace TavUI {

class UIMod : public UIStack {
 public:
  // destroyBefore is passed on as false: covered pages are always kept.
  virtual UIGroup* Cover(const std::vector<std::string>& names, bool destroyBefore, const UIArgs& args);
  virtual UIGroup* Overlay(const std::vector<std::string>& names, const UIArgs& args);
  // Pool only: no group, no page, no stack callbacks. Null (logged) without a template.
  virtual Engine::SceneObject* Spawn(std::string_view name);

  // Null when no template has that path.
  static const Engine::SceneObject* GetPrefab(std::string_view name);

  using UIPool::Spawn;
  using UIStack::Cover;
  using UIStack::Overlay;

 private:
  // False (logged) when some name has no template; found then holds nothing useful.
  static bool Resolve(const std::vector<std::string>& names, Templates& found);
};

template <typename T>
class UIModOf : public UIMod {
 public:
  static T* Ins() { return ins_; }

 protected:
  void Awake() override {
    UIMod::Awake();
    ins_ = static_cast<T*>(this);
  }
  // A stale stack destroyed after its successor woke must not clear the successor.
  void OnDestroy() override {
    if (ins_ == static_cast<T*>(this)) ins_ = nullptr;
  }

 private:
  static inline T* ins_ = nullptr;
};

}  // namespace TavUI
