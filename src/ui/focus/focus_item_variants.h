#pragma once
// Focus items that change one step of FocusItem: several explicit neighbours a direction, items
// left out of a direction's search, press and hold, a text field that keys cannot edit while it
// merely holds the focus, and a guide's item that reports the focus whatever the click switch.

#include <string>
#include <vector>

#include "engine/time/delayed_calls.h"
#include "engine/ui/input_field.h"
#include "ui/focus/focus_item.h"

namespace TavPlugin::Focus {

// Per direction a list of neighbours; the first active one wins before the search.
class FocusItemMulti final : public FocusItem {
  ENGINE_COMPONENT(FocusItemMulti)

 public:
  static void Describe(Engine::ComponentDescriptor<FocusItemMulti>& d);
  FocusItem* Get(FocusDirType dir, const FocusItemList* list) override;

  FocusItemList Lefts, Rights, Ups, Downs;
};

// Per direction the items the search leaves out.
class FocusItemWithExcept final : public FocusItem {
  ENGINE_COMPONENT(FocusItemWithExcept)

 public:
  static void Describe(Engine::ComponentDescriptor<FocusItemWithExcept>& d);
  FocusItem* Get(FocusDirType dir, const FocusItemList* list) override;
  // The elements of l that are not in r, in order (a copy of l when r is null).
  static FocusItemList Except(const FocusItemList& l, const FocusItemList* r);

  FocusItemList LeftExcept, RightExcept, UpExcept, DownExcept;
};

// Press and hold: a short press clicks once on release; held, it clicks first after
// needWaitforSec and then perSec times a second, and not again on release. Losing the focus, or
// an OK release the listener dropped, ends the press without a click.
class FocusItemPress final : public FocusItem {
  ENGINE_COMPONENT(FocusItemPress)

 public:
  static void Describe(Engine::ComponentDescriptor<FocusItemPress>& d);
  FocusItemPress() = default;
  FocusItemPress(const FocusItemPress& other);

  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerCancel() override;
  void OnLostFocuse() override;
  bool IsRepeating() const { return isInvoking_; }

  float needWaitforSec = 0.3f;
  int perSec = 15;

 private:
  void OnDown();
  void CancelRepeat();

  bool isDown_ = false;
  bool isInvoking_ = false;
  bool isLoseFocus_ = false;
  Engine::InvokeId repeat_;
};

// A text field that the remote's keys cannot change while it merely holds the focus: only once the
// field is being edited does its text count.
class FocusInputItem final : public FocusItem {
  ENGINE_COMPONENT(FocusInputItem)

 public:
  static void Describe(Engine::ComponentDescriptor<FocusInputItem>& d);
  void OnFocused() override;
  void OnLostFocuse() override;

  Engine::Handle<Engine::InputField> inputItem;

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::string strInput_;
  bool isFocused_ = false;
};

// The guide's item: reports getting the focus even while clicks are switched off.
class FocusGuideItem final : public FocusItem {
  ENGINE_COMPONENT(FocusGuideItem)

 public:
  static void Describe(Engine::ComponentDescriptor<FocusGuideItem>& d) { d.Inherit<FocusItem>(); }
  void OnFocused() override;
};

}  // namespace TavPlugin::Focus
