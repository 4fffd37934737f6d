#pragma once
// FocusItem: an element the remote can focus. It registers under its FocusRoot two frames after it
// is enabled (so the focus is not chosen while a screen's items are still arriving), finds its
// neighbour in a direction by a weighted search, turns OK into a click on its object and keeps
// the first-focus mark that makes it preferred when the focus is chosen afresh.

#include <optional>
#include <string>

#include "engine/math/math.h"
#include "engine/object/component_registry.h"
#include "engine/templates/template_event.h"
#include "engine/time/routine.h"
#include "ui/focus/focus_root.h"

namespace TavPlugin::Focus {

class FocusItem : public Engine::Behaviour {
  ENGINE_COMPONENT(FocusItem)

 public:
  static void Describe(Engine::ComponentDescriptor<FocusItem>& d);

  bool ForceFirstFocus = false;
  bool FirstFocus = false;
  // Mirrors FirstFocus into the manager's memory, so the preference outlives the item.
  bool TraceFirstFocus = false;
  Engine::Handle<FocusRoot> Root;
  // The rect whose centre is the item's position; its own when none is set.
  Engine::Handle<Engine::SceneObject> Target;
  Engine::Vector2 OffsetPos{0.0f};
  // Where the finger points instead, while that object is itself active.
  Engine::Handle<Engine::SceneObject> ForceFocusPos;
  bool IsShowEffect = true;
  bool UseLerpEffect = true;
  bool IgnoreAlpha = false;
  float DisWeight = 1.0f;
  float AngleWeight = 1.0f;
  float RootWeight = 0.0f;
  float Dot = 0.2f;
  bool DisableLeft = false;
  Engine::Handle<FocusItem> Left;
  bool DisableRight = false;
  Engine::Handle<FocusItem> Right;
  bool DisableUp = false;
  Engine::Handle<FocusItem> Up;
  bool DisableDown = false;
  Engine::Handle<FocusItem> Down;
  Engine::PersistentEvent OnLoseFocus;
  Engine::PersistentEvent OnGetFocus;

  // The item that takes the focus when dir is pressed: itself when it cannot move.
  virtual FocusItem* Get(FocusDirType dir, const FocusItemList* list);
  // The best candidate in direction dir (a unit vector), or null.
  virtual FocusItem* Search(Engine::Vector3 dir, const FocusItemList& list);
  // Whether the item can take the focus now.
  virtual bool IsActive() const;
  void SetIsActive(bool active) { isActive_ = active; }
  virtual Engine::Vector3 GetFocusPos(bool ignorePos) const;

  virtual void OnFocused();
  virtual void OnLostFocuse();
  virtual void OnPointerDown() {}
  virtual void OnPointerUp();
  // OK went up too soon after the last delivered release, so it clicks nothing; a press that is
  // under way ends here.
  virtual void OnPointerCancel() {}
  virtual void DoPointerClick();
  virtual void FindRoot();

  void HoldFirst();
  void ReleaseFirst();
  // The key in the first-focus memory: the names of the root, grandparent, parent and the item.
  std::string EncodeString() const;
  // Whether the item waits to register.
  bool IsRegistering() const { return registering_; }

  FocusItem() = default;
  FocusItem(const FocusItem& other);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The weight the search gives a candidate that lies almost exactly in the direction and close.
  static float WeightByDot(float dot) { return dot > 0.9f ? 1000.0f : 1000.0f * dot; }
  // Unit vector of a direction; none for a value outside the four.
  static std::optional<Engine::Vector3> DirVector(FocusDirType dir);
  static FocusItem* ExplicitNeighbour(const FocusItem& item, FocusDirType dir);
  static bool IsBarred(const FocusItem& item, FocusDirType dir);
  // The position the search compares, with the error for a candidate at the same point.
  struct Offset {
    Engine::Vector3 v;
    float length;
  };
  static std::optional<Offset> CandidateOffset(const FocusItem& self, const FocusItem& candidate);

 private:
  Engine::Routine RegisterAfterFrames();
  void StartRegistration();
  void EndRegistrationWait();

  bool isActive_ = true;
  bool registering_ = false;
  Engine::RoutineHandle registration_;
  int sceneLoadedListener_ = 0;
};

// Delivers a click to every click handler of object, as a tap would.
void DeliverClick(Engine::SceneObject& object);

}  // namespace TavPlugin::Focus
