#include "ui/stack/ui_stack.h"

#include "engine/log.h"
#include "engine/object/rect_transform.h"
#include "engine/runtime.h"
#include "engine/ui/graphic_raycaster.h"

namespace TavUI {
namespace {

template <typename Send>
void SendToGroup(const UIGroup& group, Send&& send) {
  for (const UIItem& item : group.items) {
    if (!item.Instance) continue;  // destroyed behind the stack's back
    for (const Engine::Handle<IUIStackBehaviour>& handle : item.UiStackBehaviours) {
      if (IUIStackBehaviour* behaviour = handle.Get()) send(*behaviour);
    }
  }
}

template <typename Send>
void SendToPage(const UIPage& page, Send&& send) {
  for (const std::unique_ptr<UIGroup>& group : page)
    SendToGroup(*group, send);
}

void EnterStack(const UIGroup& group, const UIArgs& args) {
  SendToGroup(group, [&](IUIStackBehaviour& b) {
    b.OnUIShow(args);
    b.DispatchShowArgs(args);
  });
}

template <typename T>
T* GetOrAdd(Engine::SceneObject& object) {
  if (T* found = object.GetComponent<T>()) return found;
  return object.AddComponent<T>();
}

}  // namespace

void UIStack::Awake() {
  UIPool::Awake();
  ThisCanvas = Engine::Handle<Engine::Canvas>(GetSceneObject().GetComponent<Engine::Canvas>());
}

std::unique_ptr<UIGroup> UIStack::CreateGroup(const Templates& templates) {
  auto group = std::make_unique<UIGroup>();
  group->Stack = this;
  Engine::SceneObject* container = nullptr;
  if (CreateGroupGameObject) {
    container = Engine::SceneObject::Create("Group", Engine::TransformKind::Rect);
    Engine::RectTransform* rect = container->GetRectTransform();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
    container->SetParent(&GetSceneObject(), false);
    group->gameObject = container->GetHandle();
  }
  for (const Engine::SceneObject* prefab : templates) {
    Engine::SceneObject* instance = Spawn(*prefab);
    if (instance == nullptr) continue;
    if (container != nullptr) instance->SetParent(container, true);
    UIItem item;
    item.prefab = prefab;
    item.Instance = instance->GetHandle();
    if (CreateCanvasPerObject) {
      item.InstanceCanvas = Engine::Handle<Engine::Canvas>(GetOrAdd<Engine::Canvas>(*instance));
      GetOrAdd<Engine::GraphicRaycaster>(*instance);
    }
    for (IUIStackBehaviour* behaviour : instance->GetComponents<IUIStackBehaviour>())
      item.UiStackBehaviours.emplace_back(behaviour);
    group->items.push_back(std::move(item));
  }
  OnUIGroupCreated(*group);
  return group;
}

void UIStack::ReleaseGroup(UIGroup& group, bool destroy) {
  for (const UIItem& item : group.items)
    Despawn(item.Instance.Get(), destroy);
  if (Engine::SceneObject* container = group.gameObject.Get()) Engine::Destroy(container);
}

void UIStack::SetPageActive(const UIPage& page, bool active) {
  for (const std::unique_ptr<UIGroup>& group : page) {
    for (const UIItem& item : group->items) {
      if (Engine::SceneObject* instance = item.Instance.Get()) instance->SetActive(active);
    }
  }
}

UIGroup* UIStack::Cover(const Templates& templates, bool /*destroyBefore*/, const UIArgs& args) {
  // The covered page is kept whatever destroyBefore says: every caller passes false.
  if (!Pages.empty()) {
    SendToPage(Pages.back(), [](IUIStackBehaviour& b) { b.OnUIPause(true); });
    SetPageActive(Pages.back(), false);
  }
  Pages.emplace_back();
  Pages.back().push_back(CreateGroup(templates));
  UIGroup* group = Pages.back().back().get();
  UpdateCanvasOrder();
  EnterStack(*group, args);
  return group;
}

UIGroup* UIStack::Overlay(const Templates& templates, const UIArgs& args) {
  if (Pages.empty()) Pages.emplace_back();
  UIPage& page = Pages.back();
  if (!page.empty()) SendToGroup(*page.back(), [](IUIStackBehaviour& b) { b.OnUIPause(false); });
  page.push_back(CreateGroup(templates));
  UIGroup* group = page.back().get();
  UpdateCanvasOrder();
  EnterStack(*group, args);
  return group;
}

void UIStack::CloseTopGroup(bool destroy) {
  UIPage& page = Pages.back();
  std::unique_ptr<UIGroup> group = std::move(page.back());
  page.pop_back();
  SendToGroup(*group, [](IUIStackBehaviour& b) { b.OnUIClose(); });
  ReleaseGroup(*group, destroy);
}

void UIStack::Back(bool destroy) {
  if (Pages.empty()) {
    Engine::Log::Error("没有任何界面可以回退");
    return;
  }
  if (Pages.back().empty()) {
    // Only an Overlay that opened nothing leaves a page without groups.
    Pages.pop_back();
  } else {
    CloseTopGroup(destroy);
    if (!Pages.back().empty()) {
      SendToGroup(*Pages.back().back(), [](IUIStackBehaviour& b) { b.OnUIResume(false); });
      UpdateCanvasOrder();
      return;
    }
    Pages.pop_back();
  }
  if (Pages.empty()) return;
  SetPageActive(Pages.back(), true);
  SendToPage(Pages.back(), [](IUIStackBehaviour& b) { b.OnUIResume(true); });
  UpdateCanvasOrder();
}

void UIStack::BackTo(const UIGroup* group, bool destroy) {
  if (Pages.empty()) {
    Engine::Log::Error("fail");
    return;
  }
  bool pageChanged = false;
  bool removedOnPage = false;
  while (Pages.back().empty() || Pages.back().back().get() != group) {
    if (!Pages.back().empty()) {
      CloseTopGroup(destroy);
      removedOnPage = true;
    }
    if (Pages.back().empty()) {
      Pages.pop_back();
      if (Pages.empty()) return;
      pageChanged = true;
      removedOnPage = false;
    }
  }
  if (pageChanged) {
    SetPageActive(Pages.back(), true);
    SendToPage(Pages.back(), [](IUIStackBehaviour& b) { b.OnUIResume(true); });
  }
  if (removedOnPage) SendToGroup(*Pages.back().back(), [](IUIStackBehaviour& b) { b.OnUIResume(false); });
  UpdateCanvasOrder();
}

void UIStack::UpdateCanvasOrder() {
  if (!CreateCanvasPerObject || Pages.empty()) return;
  const Engine::Canvas* own = ThisCanvas.Get();
  const int baseOrder = own != nullptr ? own->SortingOrder() : 0;
  int slot = 0;
  for (const std::unique_ptr<UIGroup>& group : Pages.back()) {
    for (const UIItem& item : group->items) {
      Engine::SceneObject* instance = item.Instance.Get();
      Engine::Canvas* canvas = item.InstanceCanvas.Get();
      if (instance == nullptr || canvas == nullptr || !instance->ActiveSelf()) continue;
      canvas->SetOverrideSorting(true);
      if (own != nullptr) canvas->SetSortingLayerName(own->SortingLayerName());
      canvas->SetSortingOrder(baseOrder + CanvasSortOffset * slot);
      ++slot;
    }
  }
}

}  // namespace TavUI
