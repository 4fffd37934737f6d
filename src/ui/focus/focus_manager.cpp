/*
 * Holds the one current focus item, the groups of items it can move between, and the key targets,
 * and routes the input listener's events to them. Items join and leave groups through Register and
 * UnRegister, which ask for a refresh; a frame later that sets needUpdate_, and LateUpdate then
 * chooses the focus once. Arrow keys skip this and ask the current item for its neighbour. Both
 * paths end in Focus, which swaps the item and runs the callbacks. Register and UnRegister do
 * nothing until SetEnable has switched the manager on.
 */
#include "ui/focus/focus_manager.h"

#include <algorithm>
#include <array>

#include "engine/input/input.h"
#include "engine/object/scene_object.h"
#include "engine/runtime.h"
#include "engine/time/waits.h"
#include "ui/focus/focus_finger.h"
#include "ui/focus/focus_input_listener.h"
#include "ui/focus/focus_item.h"
#include "ui/focus/focus_key_targets.h"

namespace TavPlugin::Focus {

namespace {
Engine::Handle<FocusManager>& Instance() {
  static Engine::Handle<FocusManager> instance;
  return instance;
}

void AppendItems(FocusItemList& out, const FocusContainer& container) {
  out.insert(out.end(), container.Items.begin(), container.Items.end());
}
}  // namespace

FocusManager& FocusManager::Ins() {
  if (FocusManager* manager = Instance().Get()) return *manager;
  Engine::SceneObject* object = Engine::SceneObject::Create("FocusManager(AUTO)");
  Engine::DontDestroyOnLoad(object);
  FocusManager* manager = object->AddComponent<FocusManager>();
  // The instance is stored before the listener is added, so a call to Ins during that step finds
  // this manager instead of creating another.
  Instance() = Engine::Handle<FocusManager>(manager);
  object->AddComponent<FocusInputListener>();
  return *manager;
}

FocusManager* FocusManager::Existing() {
  return Instance().Get();
}

void FocusManager::SetIns(FocusManager* manager) {
  Instance() = Engine::Handle<FocusManager>(manager);
}

void FocusManager::Awake() {
  // The first manager to wake claims the instance; a later one does not replace it.
  if (Instance() == nullptr) Instance() = Engine::Handle<FocusManager>(this);
}

void FocusManager::OnDestroy() {
  // Destroying a manager that is not the instance leaves the real one in place.
  if (Instance() == Engine::Handle<FocusManager>(this)) Instance() = Engine::Handle<FocusManager>();
}

void FocusManager::SetEnable(bool enable) {
  // Only the change from off to on initialises; enabling twice does not reset the focus state
  // again.
  if (enable && !enable_) Initialise();
  enable_ = enable;
}

void FocusManager::Initialise() {
  OnLoseFocus();
  ClickEnable = true;
  CanUpdate = true;
  // Once per manager: switching off and on again must not make every key act twice.
  if (initialised_) return;
  initialised_ = true;
  FocusInputListener* listener = FocusInputListener::Ins();
  if (listener == nullptr) listener = GetSceneObject().AddComponent<FocusInputListener>();
  const Engine::Handle<FocusManager> self(this);
  // Handlers stay attached for good, so each one checks at call time that the manager still exists
  // and is enabled.
  auto withSelf = [self](auto step) {
    return [self, step] {
      if (FocusManager* manager = self.Get(); manager != nullptr && manager->enable_) step(*manager);
    };
  };
  listener->OnPointerDown.Add(withSelf([](FocusManager& m) {
    if (FocusItem* item = m.CurrentFocusItem()) item->OnPointerDown();
  }));
  listener->OnPointerUp.Add(withSelf([](FocusManager& m) {
    if (FocusItem* item = m.CurrentFocusItem()) item->OnPointerUp();
  }));
  listener->OnPointerUpDropped.Add(withSelf([](FocusManager& m) {
    if (FocusItem* item = m.CurrentFocusItem()) item->OnPointerCancel();
  }));
  listener->OnBackDown.Add(withSelf([](FocusManager& m) { m.OnBackDown(); }));
  listener->OnBackUp.Add(withSelf([](FocusManager& m) { m.OnBackUp(); }));
  listener->OnMenu.Add(withSelf([](FocusManager& m) {
    if (!m.MenuItems.empty()) {
      if (FocusMenuItem* item = m.MenuItems.back().Get()) item->OnMenu();
    }
  }));
  listener->OnHome.Add(withSelf([](FocusManager& m) {
    if (!m.HomeItems.empty()) {
      if (FocusHomeItem* item = m.HomeItems.back().Get()) item->OnHome();
    }
  }));
  listener->OnLeft.Add(withSelf([](FocusManager& m) { m.Move(FocusDirType::Left); }));
  listener->OnRight.Add(withSelf([](FocusManager& m) { m.Move(FocusDirType::Right); }));
  listener->OnUp.Add(withSelf([](FocusManager& m) { m.Move(FocusDirType::Up); }));
  listener->OnDown.Add(withSelf([](FocusManager& m) { m.Move(FocusDirType::Down); }));
  OnGetFocus = [](FocusItem* item) {
    if (FocusFinger* finger = FocusFinger::Ins()) finger->SetData(item);
  };
}

void FocusManager::Move(FocusDirType dir) {
  FocusItem* current = CurrentFocusItem();
  if (current == nullptr) {
    // With nothing focused, an arrow moves nowhere; it only lets LateUpdate choose a focus,
    // provided CanUpdate is set.
    needUpdate_ = CanUpdate;
    return;
  }
  const std::optional<FocusItemList> candidates = CurrentFocusItems();
  // The list is a named local so that the pointer stays valid throughout Get. No matching group is
  // passed as null, not as an empty list.
  Focus(current->Get(dir, candidates ? &*candidates : nullptr));
}

FocusCancelItem* FocusManager::BackTarget() {
  if (CancelItems.empty()) return nullptr;
  FocusCancelItem* cancel = CancelItems.back().Get();
  // Any listed shield restricts Back to the top group: the latest cancel item counts only if its
  // Root matches, and no older cancel item is tried instead.
  if (!ShieldCancelItems.empty()) {
    const FocusContainer* container = LastFocusContainer();
    if (container == nullptr || cancel == nullptr || container->Root != cancel->Root) return nullptr;
  }
  return cancel;
}

// Back is one more back control: it takes the press when it went down untaken, so a dimmer's
// or a close button's own key handling never closes a second group for the same press.
void FocusManager::OnBackDown() {
  ownsBackPress_ = false;
  FocusCancelItem* cancel = BackTarget();
  if (cancel == nullptr) return;
  static constexpr std::array<Engine::KeyCode, 4> kBackKeys = {
      Engine::KeyCode::Escape, Engine::KeyCode::Pause, Engine::KeyCode::JoystickButton11,
      Engine::KeyCode::JoystickButton1};
  // There is no early exit, so when several of these keys go down together all of them are taken.
  for (const Engine::KeyCode key : kBackKeys) {
    if (Engine::Input::TakeKeyDown(key)) ownsBackPress_ = true;
  }
  if (ownsBackPress_) cancel->OnBackDown();
}

void FocusManager::OnBackUp() {
  if (!ownsBackPress_) return;
  ownsBackPress_ = false;
  // The target is looked up again, since the lists may have changed while the key was held; the
  // click goes to whichever target is valid at release.
  if (FocusCancelItem* cancel = BackTarget()) cancel->OnBackUp();
}

void FocusManager::Register(FocusRoot* root, FocusItem* item, const std::function<void()>& onDone) {
  if (!enable_) return;
  const Engine::Handle<FocusRoot> rootHandle(root);
  auto container = std::find_if(Containers.begin(), Containers.end(),
                                [&](const FocusContainer& c) { return c.Root == rootHandle; });
  // Groups are keyed by root, and a null root is a key too, so items without a root share one
  // group.
  if (container == Containers.end()) {
    Containers.push_back(FocusContainer{rootHandle, {}});
    container = std::prev(Containers.end());
  }
  const Engine::Handle<FocusItem> itemHandle(item);
  if (item != nullptr &&
      std::find(container->Items.begin(), container->Items.end(), itemHandle) == container->Items.end())
    container->Items.push_back(itemHandle);
  if (onDone) onDone();
  RequestRefresh();
}

void FocusManager::UnRegister(FocusRoot* root, FocusItem* item) {
  if (!enable_) return;
  const Engine::Handle<FocusRoot> rootHandle(root);
  const auto container = std::find_if(Containers.begin(), Containers.end(),
                                      [&](const FocusContainer& c) { return c.Root == rootHandle; });
  if (container != Containers.end()) {
    if (item != nullptr) std::erase(container->Items, Engine::Handle<FocusItem>(item));
    // An emptied group is dropped at once, so it cannot stay on as the top group.
    if (container->Items.empty()) Containers.erase(container);
  }
  RequestRefresh();
}

void FocusManager::RequestRefresh() {
  if (GetSceneObject().ActiveInHierarchy()) StartRoutine(RefreshNextFrame());
}

Engine::Routine FocusManager::RefreshNextFrame() {
  co_await Engine::NextFrame();
  // Several requests in one frame end in the same flag, so they cost one choice of focus.
  // CanUpdate is read after the wait, not when the refresh was requested.
  needUpdate_ = CanUpdate;
}

FocusItem* FocusManager::CurrentFocusItem() const {
  return current_.Get();
}

void FocusManager::Focus(FocusItem* item) {
  const Engine::Handle<FocusItem> next(item);
  if (next == current_) return;
  // The old item is told while it is still current; current_ changes before OnFocused, so a
  // callback there already sees the new item.
  if (FocusItem* old = current_.Get()) old->OnLostFocuse();
  current_ = next;
  if (item != nullptr) item->OnFocused();
  if (item == nullptr) {
    OnLoseFocus();
  } else {
    OnGetFocus(item);
  }
}

void FocusManager::FocusDelayed(FocusItem* item) {
  StartRoutine(FocusAfterFrames(Engine::Handle<FocusItem>(item)));
}

Engine::Routine FocusManager::FocusAfterFrames(Engine::Handle<FocusItem> item) {
  co_await Engine::WaitFrames(4);
  FocusItem* current = CurrentFocusItem();
  FocusItem* target = item.Get();
  // If the focus moved to another root during the wait, it stays there. With no current item the
  // target gets the focus, and a target that was destroyed clears it.
  if (current == nullptr || target == nullptr || current->Root == target->Root) Focus(target);
}

void FocusManager::AddFirstFocus(const std::string& key) {
  if (!ContainsFirstFocus(key)) FirstFocusItems.push_back(key);
}

void FocusManager::RemoveFirstFocus(const std::string& key) {
  std::erase(FirstFocusItems, key);
}

bool FocusManager::ContainsFirstFocus(const std::string& key) const {
  return std::find(FirstFocusItems.begin(), FirstFocusItems.end(), key) != FirstFocusItems.end();
}

std::optional<FocusItemList> FocusManager::CurrentFocusItems() const {
  const FocusItem* current = CurrentFocusItem();
  if (current == nullptr) return std::nullopt;
  const FocusRoot* root = current->Root.Get();
  FocusItemList items;
  bool matched = false;
  for (const FocusContainer& container : Containers) {
    const FocusRoot* other = container.Root.Get();
    // A non-zero RootLayer joins groups: from a root on layer 2, groups on layers 2, 0 and 2 offer
    // the items of the first and third. On layer 0, or without a root, only the item's own group
    // counts.
    const bool same = root != nullptr && root->RootLayer != 0
                          ? other != nullptr && other->RootLayer == root->RootLayer
                          : container.Root == current->Root;
    if (!same) continue;
    matched = true;
    AppendItems(items, container);
  }
  if (!matched) return std::nullopt;
  return items;
}

FocusContainer* FocusManager::LastFocusContainer() {
  for (auto it = Containers.begin(); it != Containers.end();) {
    // Destroyed items are pruned first, so a group with nothing left alive cannot win below.
    std::erase_if(it->Items, [](const Engine::Handle<FocusItem>& item) { return item == nullptr; });
    it = it->Items.empty() ? Containers.erase(it) : std::next(it);
  }
  FocusContainer* best = nullptr;
  for (FocusContainer& container : Containers) {
    const int level = container.Root != nullptr ? container.Root->PriorityLevel : 0;
    // Ties go to the later group: priorities 0, 5, 5, 1 pick the third. A missing root counts as
    // 0.
    if (best == nullptr || level >= (best->Root != nullptr ? best->Root->PriorityLevel : 0))
      best = &container;
  }
  return best;
}

std::optional<FocusItemList> FocusManager::LastFocusItems() {
  const FocusContainer* last = LastFocusContainer();
  if (last == nullptr) return std::nullopt;
  const FocusRoot* root = last->Root.Get();
  // A priority above 0 keeps a group to itself even when it shares a layer; otherwise groups on
  // the same non-zero layer are merged.
  if (root == nullptr || root->RootLayer == 0 || root->PriorityLevel > 0) return last->Items;
  FocusItemList items;
  for (const FocusContainer& container : Containers) {
    if (container.Root != nullptr && container.Root->RootLayer == root->RootLayer)
      AppendItems(items, container);
  }
  return items;
}

void FocusManager::LateUpdate() {
  if (!needUpdate_) return;
  // Cleared before choosing, so a request raised by a focus callback survives for the next
  // LateUpdate.
  needUpdate_ = false;
  ChooseFocus();
}

void FocusManager::ChooseFocus() {
  FocusItem* next = nullptr;
  const std::optional<FocusItemList> items = Containers.empty() ? std::nullopt : LastFocusItems();
  if (items && !items->empty()) {
    // Order of choice: an active item that forces the focus, then the current item if still
    // listed, then an active item marked by key or flag, then the front of the list. Keeping the
    // current item ahead of the marked ones stops each refresh from pulling the focus back to the
    // starting item.
    for (const Engine::Handle<FocusItem>& handle : *items) {
      FocusItem* item = handle.Get();
      if (item != nullptr && item->IsActive() && item->ForceFirstFocus) {
        next = item;
        break;
      }
    }
    if (next == nullptr && current_ != nullptr &&
        std::find(items->begin(), items->end(), current_) != items->end())
      next = current_.Get();
    if (next == nullptr) {
      for (const Engine::Handle<FocusItem>& handle : *items) {
        FocusItem* item = handle.Get();
        if (item == nullptr || !item->IsActive()) continue;
        if (ContainsFirstFocus(item->EncodeString()) || item->FirstFocus) {
          next = item;
          break;
        }
      }
    }
    if (next == nullptr) next = items->front().Get();
  }
  // Set before Focus, so OnFocused already sees the flag off.
  if (next != nullptr) next->UseLerpEffect = false;
  Focus(next);
}

}  // namespace TavPlugin::Focus
