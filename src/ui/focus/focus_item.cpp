/*
 * Registers an item with the FocusManager after a short wait, picks the item that a direction
 * leads to, and turns an OK release into a click. Enabling the item or loading a scene starts the
 * wait, which holds the manager's CanUpdate at false; whichever way the wait ends, CanUpdate has
 * to be given back. Get asks in turn for a bar, an explicit neighbour and a weighted search. A
 * click sets the first-focus mark and a move away clears it, with a copy kept in the manager for
 * items that trace it.
 */
#include "ui/focus/focus_item.h"

#include <cmath>

#include "engine/events/event_system.h"
#include "engine/events/event_system_dispatch.h"
#include "engine/events/pointer_handlers.h"
#include "engine/log.h"
#include "engine/object/rect_transform.h"
#include "engine/runtime.h"
#include "engine/time/waits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui/focus/focus_manager.h"
#include "ui/helpers/grey_out.h"

namespace TavPlugin::Focus {

void FocusItem::Describe(Engine::ComponentDescriptor<FocusItem>& d) {
  d.Field("ForceFirstFocus", &FocusItem::ForceFirstFocus)
      .Field("FirstFocus", &FocusItem::FirstFocus)
      .Field("TraceFirstFocus", &FocusItem::TraceFirstFocus)
      .Field("Root", &FocusItem::Root)
      .Field("Target", &FocusItem::Target)
      .Field("OffsetPos", &FocusItem::OffsetPos)
      .Field("ForceFocusPos", &FocusItem::ForceFocusPos)
      .Field("IsShowEffect", &FocusItem::IsShowEffect)
      .Field("UseLerpEffect", &FocusItem::UseLerpEffect)
      .Field("IgnoreAlpha", &FocusItem::IgnoreAlpha)
      .Field("DisWeight", &FocusItem::DisWeight)
      .Field("AngleWeight", &FocusItem::AngleWeight)
      .Field("RootWeight", &FocusItem::RootWeight)
      .Field("Dot", &FocusItem::Dot)
      .Field("DisableLeft", &FocusItem::DisableLeft)
      .Field("Left", &FocusItem::Left)
      .Field("DisableRight", &FocusItem::DisableRight)
      .Field("Right", &FocusItem::Right)
      .Field("DisableUp", &FocusItem::DisableUp)
      .Field("Up", &FocusItem::Up)
      .Field("DisableDown", &FocusItem::DisableDown)
      .Field("Down", &FocusItem::Down)
      .Field("OnLoseFocus", &FocusItem::OnLoseFocus)
      .Field("OnGetFocus", &FocusItem::OnGetFocus)
      .Method("DoPointerClick", &FocusItem::DoPointerClick);
}

// A copy is a new item: it has not registered, and listens to scene loads on its own.
FocusItem::FocusItem(const FocusItem& other) : Engine::Behaviour(other) {
  ForceFirstFocus = other.ForceFirstFocus;
  FirstFocus = other.FirstFocus;
  TraceFirstFocus = other.TraceFirstFocus;
  Root = other.Root;
  Target = other.Target;
  OffsetPos = other.OffsetPos;
  ForceFocusPos = other.ForceFocusPos;
  IsShowEffect = other.IsShowEffect;
  UseLerpEffect = other.UseLerpEffect;
  IgnoreAlpha = other.IgnoreAlpha;
  DisWeight = other.DisWeight;
  AngleWeight = other.AngleWeight;
  RootWeight = other.RootWeight;
  Dot = other.Dot;
  DisableLeft = other.DisableLeft;
  Left = other.Left;
  DisableRight = other.DisableRight;
  Right = other.Right;
  DisableUp = other.DisableUp;
  Up = other.Up;
  DisableDown = other.DisableDown;
  Down = other.Down;
  OnLoseFocus = other.OnLoseFocus;
  OnGetFocus = other.OnGetFocus;
  // The switch set by SetIsActive is carried over, but the registration state and listener id keep
  // their defaults: with a shared id, destroying the copy would remove the original's listener. A
  // new public setting has to be added to this list by hand.
  isActive_ = other.isActive_;
}

void FocusItem::Awake() {
  if (Target == nullptr) Target = GetSceneObject().GetHandle();
  if (Engine::Runtime* runtime = Engine::Runtime::Current()) {
    // The callback holds a handle instead of this, and tests it, because a scene can load when the
    // item is already gone.
    const Engine::Handle<FocusItem> self(this);
    sceneLoadedListener_ = runtime->AddSceneLoadedListener([self](Engine::Scene&) {
      FocusItem* item = self.Get();
      if (item != nullptr && item->IsActive()) item->StartRegistration();
    });
  }
}

void FocusItem::OnEnable() {
  StartRegistration();
}

void FocusItem::StartRegistration() {
  // Stops a wait already under way, so enabling followed by a scene load gives one registration,
  // two frames after the later of them.
  if (registration_) StopRoutine(registration_);
  registration_ = StartRoutine(RegisterAfterFrames());
}

Engine::Routine FocusItem::RegisterAfterFrames() {
  registering_ = true;
  FocusManager::Ins().CanUpdate = false;
  co_await Engine::WaitFrames(2);
  registering_ = false;
  // Cleared by the routine itself, so that neither StartRegistration nor EndRegistrationWait later
  // tries to stop a routine that has moved past its wait.
  registration_ = {};
  FindRoot();
  FocusManager& manager = FocusManager::Ins();
  // This exit never reaches Register, so it must give CanUpdate back itself. The item stays
  // unregistered until it is enabled again or another scene loads.
  if (Root == nullptr) {
    Engine::Log::Error("[Focus] '{}' has no FocusRoot among its parents: not registered", Name());
    manager.CanUpdate = true;
    co_return;
  }
  manager.Register(Root.Get(), this, [] { FocusManager::Ins().CanUpdate = true; });
}

// A registration cut short never reaches its onDone, which would leave the manager refusing
// every later refresh and the focus frozen on whatever it held (a dialog already closed).
void FocusItem::EndRegistrationWait() {
  if (registration_) StopRoutine(registration_);
  registration_ = {};
  // An item that is not waiting leaves CanUpdate alone, since the value may then belong to another
  // item's wait. This also makes a second call, from OnDestroy after OnDisable, harmless.
  if (!registering_) return;
  registering_ = false;
  if (FocusManager* manager = FocusManager::Existing()) manager->CanUpdate = true;
}

void FocusItem::OnDisable() {
  EndRegistrationWait();
  // Also runs when the wait was cut short, so UnRegister can be handed an item that never
  // registered and a null root.
  if (FocusManager* manager = FocusManager::Existing()) manager->UnRegister(Root.Get(), this);
}

void FocusItem::OnDestroy() {
  EndRegistrationWait();
  if (sceneLoadedListener_ != 0) {
    if (Engine::Runtime* runtime = Engine::Runtime::Current())
      runtime->RemoveSceneLoadedListener(sceneLoadedListener_);
    sceneLoadedListener_ = 0;
  }
}

void FocusItem::FindRoot() {
  if (Root == nullptr) Root = Engine::Handle<FocusRoot>(GetComponentInParent<FocusRoot>(true));
}

// Only the item's own Image and CanvasGroup are asked; a faded group on a parent does not count.
// IgnoreAlpha lifts both alpha tests but not the raycast and grey ones, and an object without an
// Image passes those.
bool FocusItem::IsActive() const {
  const Engine::SceneObject& object = GetSceneObject();
  if (const auto* image = object.GetComponent<Engine::Image>()) {
    if (!image->RaycastTarget() || TavUI::GreyOut::IsGrey(*image)) return false;
    if (!IgnoreAlpha && image->GetColor().a <= 0.0f) return false;
  }
  if (!IgnoreAlpha) {
    if (const auto* group = object.GetComponent<Engine::CanvasGroup>();
        group != nullptr && group->Alpha() <= 0.0f)
      return false;
  }
  return object.ActiveInHierarchy() && Enabled() && isActive_;
}

std::optional<Engine::Vector3> FocusItem::DirVector(FocusDirType dir) {
  switch (dir) {
    case FocusDirType::Left:
      return Engine::Vector3(-1.0f, 0.0f, 0.0f);
    case FocusDirType::Right:
      return Engine::Vector3(1.0f, 0.0f, 0.0f);
    case FocusDirType::Up:
      return Engine::Vector3(0.0f, 1.0f, 0.0f);
    case FocusDirType::Down:
      return Engine::Vector3(0.0f, -1.0f, 0.0f);
  }
  return std::nullopt;
}

bool FocusItem::IsBarred(const FocusItem& item, FocusDirType dir) {
  switch (dir) {
    case FocusDirType::Left:
      return item.DisableLeft;
    case FocusDirType::Right:
      return item.DisableRight;
    case FocusDirType::Up:
      return item.DisableUp;
    case FocusDirType::Down:
      return item.DisableDown;
  }
  return false;
}

FocusItem* FocusItem::ExplicitNeighbour(const FocusItem& item, FocusDirType dir) {
  switch (dir) {
    case FocusDirType::Left:
      return item.Left.Get();
    case FocusDirType::Right:
      return item.Right.Get();
    case FocusDirType::Up:
      return item.Up.Get();
    case FocusDirType::Down:
      return item.Down.Get();
  }
  return nullptr;
}

FocusItem* FocusItem::Get(FocusDirType dir, const FocusItemList* list) {
  if (list == nullptr) return this;
  const std::optional<Engine::Vector3> vector = DirVector(dir);
  // Without a usable direction the item stays but loses its mark, whereas a null list or a bar
  // leaves the mark as it was.
  if (!vector) {
    ReleaseFirst();
    return this;
  }
  if (IsBarred(*this, dir)) return this;
  if (FocusItem* neighbour = ExplicitNeighbour(*this, dir); neighbour != nullptr && neighbour->IsActive()) {
    ReleaseFirst();
    return neighbour;
  }
  FocusItem* found = Search(*vector, *list);
  ReleaseFirst();
  // The mark is already gone even if nothing was found and the item keeps the focus.
  return found != nullptr ? found : this;
}

std::optional<FocusItem::Offset> FocusItem::CandidateOffset(const FocusItem& self,
                                                            const FocusItem& candidate) {
  // Passing true leaves ForceFocusPos out, so moving the finger elsewhere does not change which
  // item is nearest.
  const Engine::Vector3 v = candidate.GetFocusPos(true) - self.GetFocusPos(true);
  const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // Tested before any direction: the direction of a zero offset is not a number.
  if (length == 0.0f) {
    Engine::Log::Error("[Focus] 找到完全重合的点，跳过{}", candidate.Name());
    return std::nullopt;
  }
  return Offset{v, length};
}

// A candidate scores DisWeight / distance + dot * AngleWeight, plus RootWeight when it shares this
// item's root. The weights are those of the searching item. With the defaults, a candidate 200
// units straight ahead scores 0.005 + 1 = 1.005 and one at (100, 100) about 0.714.
FocusItem* FocusItem::Search(Engine::Vector3 dir, const FocusItemList& list) {
  FocusItem* best = nullptr;
  float bestScore = 0.0f;
  const Engine::SceneObject* parent = GetSceneObject().Parent();
  for (const Engine::Handle<FocusItem>& handle : list) {
    FocusItem* candidate = handle.Get();
    if (candidate == nullptr || candidate == this || !candidate->IsActive()) continue;
    const std::optional<Offset> offset = CandidateOffset(*this, *candidate);
    if (!offset) continue;
    const Engine::Vector3 unit = offset->v / offset->length;
    const float dot = dir.x * unit.x + dir.y * unit.y + dir.z * unit.z;
    // dot is the cosine of the angle off the arrow, so the default 0.2 admits candidates up to
    // about 78 degrees away.
    if (dot <= Dot) continue;
    const float w = DisWeight / offset->length;
    float score = w + dot * AngleWeight;
    // The bonus needs an angle under about 8 degrees and, with DisWeight 1, a distance below about
    // 0.91, and goes only to siblings and children of this item. Two items without a parent count
    // as siblings.
    if (dot > 0.99f && w > 1.1f) {
      const Engine::SceneObject* candidateParent = candidate->GetSceneObject().Parent();
      if (candidateParent == parent || candidateParent == &GetSceneObject()) score += 1500.0f;
    }
    if (candidate->Root == Root) score += RootWeight;
    // The strict comparison keeps the earlier of two equal candidates, so list order matters. A
    // score of zero or less, possible with changed weights, never wins.
    if (score > bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  return best;
}

Engine::Vector3 FocusItem::GetFocusPos(bool ignorePos) const {
  const Engine::SceneObject* object = Target.Get();
  if (const Engine::SceneObject* force = ForceFocusPos.Get();
      !ignorePos && force != nullptr && force->ActiveSelf())
    object = force;
  if (object == nullptr) object = &GetSceneObject();
  Engine::Vector3 position = object->GetTransform().Position();
  if (const Engine::RectTransform* rect = object->GetRectTransform()) {
    // Averaging opposite corners gives the centre wherever the pivot is: (0, 0) and (200, 100)
    // give (100, 50). OffsetPos is then added, for a forced object too.
    const auto corners = rect->GetWorldCorners();
    position = (corners[0] + corners[2]) * 0.5f;
  }
  position.x += OffsetPos.x;
  position.y += OffsetPos.y;
  return position;
}

void FocusItem::OnFocused() {
  if (FocusManager::Ins().ClickEnable) OnGetFocus.Invoke();
  if (Engine::EventSystem* events = Engine::EventSystem::Current()) events->SetSelectedObject(nullptr);
}

void FocusItem::OnLostFocuse() {
  if (FocusManager::Ins().ClickEnable) OnLoseFocus.Invoke();
}

void FocusItem::OnPointerUp() {
  DoPointerClick();
}

// Only the click depends on IsShowEffect and ClickEnable; refreshes are allowed again and the mark
// is set either way.
void FocusItem::DoPointerClick() {
  FocusManager& manager = FocusManager::Ins();
  if (IsShowEffect && manager.ClickEnable) DeliverClick(GetSceneObject());
  manager.CanUpdate = true;
  HoldFirst();
}

// ReleaseFirst works the key out anew, so the names and parents must not change in between, or it
// would look for another entry.
void FocusItem::HoldFirst() {
  FirstFocus = true;
  if (TraceFirstFocus) FocusManager::Ins().AddFirstFocus(EncodeString());
}

void FocusItem::ReleaseFirst() {
  FirstFocus = false;
  if (TraceFirstFocus) FocusManager::Ins().RemoveFirstFocus(EncodeString());
}

// An item "A" directly under a top-level root "Page" gets "PagePageA", as the root is its parent
// too. Siblings need different names to keep separate marks.
std::string FocusItem::EncodeString() const {
  std::string key;
  if (const FocusRoot* root = Root.Get()) key += root->Name();
  const Engine::SceneObject* parent = GetSceneObject().Parent();
  const Engine::SceneObject* grandparent = parent != nullptr ? parent->Parent() : nullptr;
  if (grandparent != nullptr) key += grandparent->Name();
  if (parent != nullptr) key += parent->Name();
  key += Name();
  return key;
}

void DeliverClick(Engine::SceneObject& object) {
  Engine::PointerEventData data;
  Engine::ExecuteEvent<Engine::IPointerClickHandler>(&object, data,
                                                     &Engine::IPointerClickHandler::OnPointerClick);
}

}  // namespace TavPlugin::Focus
