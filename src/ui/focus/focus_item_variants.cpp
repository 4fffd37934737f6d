/*
 * Varies how a focus item picks its neighbour, turns a press into clicks, or reacts to gaining the
 * focus. In a move, the manager calls Get with the candidate list, and the item returned becomes
 * the new focus; returning this keeps the focus where it is. Key presses reach the press item as
 * down, up or cancel, and its flags carry the state of one press between those calls, the repeat
 * timer and the loss of focus. The text field item instead polls in Update while it has the focus.
 */
#include "ui/focus/focus_item_variants.h"

#include <algorithm>

#include "engine/events/event_system.h"
#include "ui/focus/focus_manager.h"

namespace TavPlugin::Focus {

namespace {
const FocusItemList& ForDir(FocusDirType dir, const FocusItemList& left, const FocusItemList& right,
                            const FocusItemList& up, const FocusItemList& down) {
  switch (dir) {
    case FocusDirType::Left:
      return left;
    case FocusDirType::Right:
      return right;
    case FocusDirType::Up:
      return up;
    case FocusDirType::Down:
      break;
  }
  // Down shares this return with any value outside the enum, so callers check IsKnownDir first.
  return down;
}
bool IsKnownDir(FocusDirType dir) {
  return static_cast<int>(dir) >= 0 && static_cast<int>(dir) <= 3;
}
}  // namespace

void FocusItemMulti::Describe(Engine::ComponentDescriptor<FocusItemMulti>& d) {
  d.Inherit<FocusItem>()
      .Field("Lefts", &FocusItemMulti::Lefts)
      .Field("Rights", &FocusItemMulti::Rights)
      .Field("Ups", &FocusItemMulti::Ups)
      .Field("Downs", &FocusItemMulti::Downs);
}

FocusItem* FocusItemMulti::Get(FocusDirType dir, const FocusItemList* list) {
  if (list == nullptr) return this;
  if (!IsKnownDir(dir)) return FocusItem::Get(dir, list);
  if (IsBarred(*this, dir)) return this;
  // An inactive explicit neighbour does not end the lookup; the direction's list and then the
  // search still get their turn.
  if (FocusItem* neighbour = ExplicitNeighbour(*this, dir); neighbour != nullptr && neighbour->IsActive()) {
    ReleaseFirst();
    return neighbour;
  }
  const FocusItemList& entries = ForDir(dir, Lefts, Rights, Ups, Downs);
  if (!entries.empty()) {
    ReleaseFirst();
    for (const Engine::Handle<FocusItem>& entry : entries) {
      if (FocusItem* item = entry.Get(); item != nullptr && item->IsActive()) return item;
    }
  }
  // DirVector's result is dereferenced unchecked, which relies on the IsKnownDir test above.
  FocusItem* found = Search(*DirVector(dir), *list);
  ReleaseFirst();
  return found != nullptr ? found : this;
}

void FocusItemWithExcept::Describe(Engine::ComponentDescriptor<FocusItemWithExcept>& d) {
  d.Inherit<FocusItem>()
      .Field("LeftExcept", &FocusItemWithExcept::LeftExcept)
      .Field("RightExcept", &FocusItemWithExcept::RightExcept)
      .Field("UpExcept", &FocusItemWithExcept::UpExcept)
      .Field("DownExcept", &FocusItemWithExcept::DownExcept);
}

FocusItemList FocusItemWithExcept::Except(const FocusItemList& l, const FocusItemList* r) {
  if (r == nullptr) return l;
  FocusItemList out;
  for (const Engine::Handle<FocusItem>& item : l) {
    // Every occurrence of an excluded item goes: [A, B, C, B] without [B] gives [A, C].
    if (std::find(r->begin(), r->end(), item) == r->end()) out.push_back(item);
  }
  return out;
}

FocusItem* FocusItemWithExcept::Get(FocusDirType dir, const FocusItemList* list) {
  if (list == nullptr || !IsKnownDir(dir)) return FocusItem::Get(dir, list);
  // The filtered list is a local that lives just for the base call; the caller's list stays
  // unchanged.
  const FocusItemList candidates = Except(*list, &ForDir(dir, LeftExcept, RightExcept, UpExcept, DownExcept));
  return FocusItem::Get(dir, &candidates);
}

void FocusItemPress::Describe(Engine::ComponentDescriptor<FocusItemPress>& d) {
  d.Inherit<FocusItem>()
      .Field("needWaitforSec", &FocusItemPress::needWaitforSec)
      .Field("perSec", &FocusItemPress::perSec);
}

// Copies the settings but not the press state, so a copy starts idle and never holds the other
// item's repeat id.
FocusItemPress::FocusItemPress(const FocusItemPress& other)
    : FocusItem(other), needWaitforSec(other.needWaitforSec), perSec(other.perSec) {}

void FocusItemPress::CancelRepeat() {
  if (repeat_) CancelInvoke(repeat_);
  repeat_ = {};
}

void FocusItemPress::OnPointerDown() {
  if (!IsShowEffect || !FocusManager::Ins().ClickEnable) return;
  isInvoking_ = false;
  isLoseFocus_ = false;
  isDown_ = false;
  CancelRepeat();
  const Engine::Handle<FocusItemPress> self(this);
  // The lower bound of 1 avoids dividing by zero: perSec 15 gives about 0.067 s between clicks,
  // while 0 or a negative value gives one second.
  const float interval = 1.0f / static_cast<float>(std::max(perSec, 1));
  repeat_ = InvokeRepeating(
      [self] {
        if (FocusItemPress* item = self.Get()) item->OnDown();
      },
      needWaitforSec, interval);
  isInvoking_ = true;
}

void FocusItemPress::OnDown() {
  // Stops a late tick, and also the click OnPointerUp would make, once the focus was lost during
  // the press. The flag stays set until the next OnPointerDown.
  if (isLoseFocus_) return;
  isInvoking_ = true;
  DeliverClick(GetSceneObject());
  isDown_ = true;
  FocusManager::Ins().CanUpdate = true;
  HoldFirst();
}

void FocusItemPress::OnPointerUp() {
  if (!IsShowEffect || !FocusManager::Ins().ClickEnable) return;
  CancelRepeat();
  // isDown_ is still false if no repeat has fired: with a 0.3 s wait, a release at 0.1 s clicks
  // here, one at 0.4 s does not.
  if (!isDown_) OnDown();
  isDown_ = false;
  isInvoking_ = false;
}

// The release was dropped as too soon: without this the repeat would run on with no key held.
void FocusItemPress::OnPointerCancel() {
  CancelRepeat();
  isDown_ = false;
  isInvoking_ = false;
}

void FocusItemPress::OnLostFocuse() {
  // Read before the callback, so a handler that changes ClickEnable cannot alter whether the press
  // is ended below.
  const bool clickEnable = FocusManager::Ins().ClickEnable;
  if (clickEnable) OnLoseFocus.Invoke();
  if (!clickEnable) return;
  CancelRepeat();
  isDown_ = false;
  isInvoking_ = false;
  isLoseFocus_ = true;
}

void FocusInputItem::Describe(Engine::ComponentDescriptor<FocusInputItem>& d) {
  d.Inherit<FocusItem>().Field("inputItem", &FocusInputItem::inputItem);
}

void FocusInputItem::Awake() {
  FocusItem::Awake();
  if (inputItem == nullptr)
    inputItem = Engine::Handle<Engine::InputField>(GetComponent<Engine::InputField>());
}

void FocusInputItem::OnFocused() {
  FocusItem::OnFocused();
  isFocused_ = true;
  if (const Engine::InputField* field = inputItem.Get()) strInput_ = field->GetText();
}

void FocusInputItem::OnLostFocuse() {
  FocusItem::OnLostFocuse();
  isFocused_ = false;
}

void FocusInputItem::Update() {
  if (!isFocused_) return;
  Engine::InputField* field = inputItem.Get();
  if (field == nullptr) return;
  if (field->IsFocused()) {
    strInput_ = field->GetText();
  } else if (field->GetText() != strInput_) {
    field->SetTextWithoutNotify(strInput_);
  }
}

void FocusGuideItem::OnFocused() {
  OnGetFocus.Invoke();
  if (Engine::EventSystem* events = Engine::EventSystem::Current()) events->SetSelectedObject(nullptr);
}

}  // namespace TavPlugin::Focus
