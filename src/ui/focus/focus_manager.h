#pragma once
// FocusManager: lets a TV remote, a keyboard or a game pad drive the touch UI. Focusable items
// register under their FocusRoot; the group whose root has the highest priority owns the focus,
// the arrows move it to the best neighbour, OK clicks the focused item and Back, Menu and Home
// click the last target registered for them.
//
// The manager starts switched off: registration does nothing and no key reaches an item, so the
// game stays a plain touch UI whatever focus components its templates carry. Switching it on
// (the game's --focus option) hooks the keys of FocusInputListener once; switching it off and on
// again does not hook them a second time.
//
// Back with focus on is one more back control: it acts only on a press no other control has taken
// and takes it, so one press still closes one thing.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/component_registry.h"
#include "engine/time/routine.h"
#include "ui/focus/focus_root.h"

namespace TavPlugin::Focus {

class FocusCancelItem;
class FocusShieldCancelItem;
class FocusMenuItem;
class FocusHomeItem;

class FocusManager final : public Engine::Behaviour {
  ENGINE_COMPONENT(FocusManager)

 public:
  static void Describe(Engine::ComponentDescriptor<FocusManager>&) {}

  // The instance; the first use without one makes "FocusManager(AUTO)", kept across scene loads,
  // with the manager and a FocusInputListener.
  static FocusManager& Ins();
  // The instance, or null, without making one.
  static FocusManager* Existing();
  static void SetIns(FocusManager* manager);

  // Called when the focus goes to nothing.
  std::function<void()> OnLoseFocus = [] {};
  // Called with the newly focused item; switching on replaces it by the one that moves the finger.
  std::function<void(FocusItem*)> OnGetFocus = [](FocusItem*) {};

  // The targets of Back, Menu and Home in the order they were enabled; the last one acts.
  std::vector<Engine::Handle<FocusCancelItem>> CancelItems;
  std::vector<Engine::Handle<FocusShieldCancelItem>> ShieldCancelItems;
  std::vector<Engine::Handle<FocusMenuItem>> MenuItems;
  std::vector<Engine::Handle<FocusHomeItem>> HomeItems;
  // Encode strings of items that take the focus when it is chosen afresh; no duplicates.
  std::vector<std::string> FirstFocusItems;
  // In order of creation.
  std::vector<FocusContainer> Containers;

  // Items deliver clicks and their focus callbacks only while set.
  bool ClickEnable = false;
  // While clear, requests to choose the focus afresh are dropped (items arriving).
  bool CanUpdate = false;

  bool Enable() const { return enable_; }
  void SetEnable(bool enable);

  FocusItem* CurrentFocusItem() const;
  // Whether the focus is to be chosen afresh at this frame's late update.
  bool NeedsUpdate() const { return needUpdate_; }

  // Both do nothing while the manager is off (and onDone is then not called).
  void Register(FocusRoot* root, FocusItem* item, const std::function<void()>& onDone);
  void UnRegister(FocusRoot* root, FocusItem* item);

  void Focus(FocusItem* item);
  // Four frames later, unless the focus has moved to another group meanwhile.
  void FocusDelayed(FocusItem* item);

  void AddFirstFocus(const std::string& key);
  void RemoveFirstFocus(const std::string& key);
  bool ContainsFirstFocus(const std::string& key) const;

  // The candidates of a move from the current item (its root's layer, or its root alone); none
  // without a current item or a matching container.
  std::optional<FocusItemList> CurrentFocusItems() const;
  // Prunes destroyed items and empty containers, then gives the container of the highest priority
  // (the later one among equals); null when there is none.
  FocusContainer* LastFocusContainer();
  std::optional<FocusItemList> LastFocusItems();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void Initialise();
  void Move(FocusDirType dir);
  // The cancel item Back would reach now; null when none would act.
  FocusCancelItem* BackTarget();
  void OnBackDown();
  void OnBackUp();
  void RequestRefresh();
  Engine::Routine RefreshNextFrame();
  Engine::Routine FocusAfterFrames(Engine::Handle<FocusItem> item);
  void ChooseFocus();

  bool enable_ = false;
  bool initialised_ = false;
  bool needUpdate_ = false;
  // This Back press went down untaken and the manager took it: its release is the manager's.
  bool ownsBackPress_ = false;
  Engine::Handle<FocusItem> current_;
};

}  // namespace TavPlugin::Focus
