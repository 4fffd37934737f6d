#pragma once
// MatchObject: one tappable object of the board, on every object template
// ("MatchObjects/<MatchType name>") next to its Rigidbody and Collider. The game manager adds it
// at spawn when a template lacks it, with Type taken from the template's name.
//
// States (MatchState): Normal on the board, OnFly on its way to a slot (collider off, no input),
// Table settled in a slot, Gone while it shrinks away (collider off; it is already off the
// table). All motion runs as tweens keyed by the object's transform, so KillTweens stops them.
//
// Input (pointer events through the event system's physics raycaster), each ignored while the
// first touch is over the UI or the game manager is not Playing:
//   press    grows to 1.2 x its template scale, vibrates, plays "Audio/down";
//   drag     an object on the table turns (20 degrees a second about each axis);
//   release  a Normal object is handed to the table; a Table object turns back to its template
//            rotation; either, and a flying one, shrinks back to its template scale. A vanishing
//            object ignores the release: its shrink owns the scale, and it must never go back.

#include <functional>

#include "client/match_types.h"
#include "engine/events/pointer_handlers.h"
#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/tween/ease.h"
#include "game/match_type_field.h"

namespace Engine {
class Collider;
class Rigidbody;
}  // namespace Engine

namespace Game {

class MatchObject : public Engine::Behaviour,
                    public Engine::IPointerDownHandler,
                    public Engine::IPointerUpHandler,
                    public Engine::IDragHandler {
  ENGINE_COMPONENT(MatchObject)

 public:
  static void Describe(Engine::ComponentDescriptor<MatchObject>& d) {
    d.Field("Type", &MatchObject::Type, kMatchTypeFieldNames);
  }

  // --- Motion constants (seconds unless named otherwise) ---
  static constexpr float kPressScale = 1.2f;
  static constexpr float kPressSeconds = 0.1f;
  static constexpr float kFlySeconds = 0.5f;
  static constexpr float kSlotShiftSeconds = 0.2f;
  static constexpr float kVanishSeconds = 0.2f;
  static constexpr float kRevertMoveSeconds = 0.5f;
  static constexpr float kRevertGrowSeconds = 1.5f;
  static constexpr float kRevertTurnSeconds = 0.4f;
  // Height of the slots and of every drop point.
  static constexpr float kBoardHeight = 1.0f;
  // Degrees per second about each axis while a table object is dragged.
  static constexpr float kDragTurnSpeed = 20.0f;
  static constexpr Engine::Vector3 kDropForce{0.0f, 300.0f, 0.0f};
  static constexpr float kDropTorque = 150.0f;

  // The kind; set on the template (or by the game manager at spawn).
  MatchType Type = MatchType::Apple;

  MatchObject() = default;
  MatchObject(const MatchObject&) = default;

  // --- State ---
  MatchState State() const { return state_; }
  // Null when the template has none (logged when the object wakes).
  Engine::Rigidbody* Rig() const;
  Engine::Collider* Collider() const;
  // The template's local scale and rotation, taken when the object woke.
  Engine::Vector3 InitScale() const { return initScale_; }
  const Engine::Quaternion& InitQuaternion() const { return initQuaternion_; }
  // Where the last press was, in screen pixels.
  Engine::Vector3 DownScreenPos() const { return downScreenPos_; }

  // --- The game manager's bookkeeping ---
  // The object's place in the level's spawn order; -1 for an object not listed in a level.
  int SpawnIndex() const { return spawnIndex_; }
  void SetSpawnIndex(int index) { spawnIndex_ = index; }
  // Parked in the match pool (so it must not be returned twice).
  bool IsPooled() const { return pooled_; }
  void SetPooled(bool pooled) { pooled_ = pooled; }

  // --- On the board ---
  // The spawn drop: hidden, scale one, Normal, under parent (when given), placed at position,
  // dynamic with its collider on and speculative continuous collision, shown, then pushed up
  // (kDropForce) and turned by kDropTorque about torqueAxis.
  void SpawnDrop(Engine::Vector3 position, Engine::Vector3 torqueAxis, Engine::SceneObject* parent);
  // The reposition prop's re-drop: at a random anchor of a random spawn space (height 1), scale
  // one, dynamic, collider on, shown, pushed up.
  void RePos();
  // Tweens killed, Normal, kinematic, back to the pool.
  void ResetMatch();

  // --- On the table ---
  // OnFly, kinematic, collider off, template scale, tweens killed; turns to no rotation and flies
  // to the slot (kFlySeconds); on landing OnTable() then onDone.
  void MoveToTable(int tableIndex, std::function<void()> onDone);
  // Table, collider on.
  void OnTable();
  // Slides to another slot (kSlotShiftSeconds).
  void ChangeTablePos(int tableIndex);
  // Gone, tweens killed, collider off; shrinks to nothing (kVanishSeconds), then kinematic and
  // back to the pool.
  void Disappear();

  // --- Props ---
  // Only for an object on the table (else false): back to a random spawn-space anchor as Normal
  // (kinematic, collider off while it flies); then it grows to 1.2 x its template scale with an
  // elastic ease, and once turned back to its template rotation (kRevertTurnSeconds) it is
  // dynamic with its collider on. It keeps the 1.2 scale until it flies to the table again.
  bool RevertMatch();
  // Only for a Normal object (else false): hands it to the table; false when the table refused.
  bool ForceAddToTable();

  // --- The home page's falling demo ---
  // Kinematic, on the layer "Demo", falls 20..29 units over 3..5 seconds (both whole numbers
  // drawn from random), then DemoHide.
  void DemoShow(Engine::Random& random);
  // Dynamic, on the layer "Match", back to the pool.
  void DemoHide();

  // --- Pointer events ---
  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;

 protected:
  // Normal; takes the rigid body, the collider and the template placement.
  void Awake() override;

 private:
  bool AcceptsInput() const;
  void KillTweens();
  void SetKinematic(bool kinematic) const;
  void SetColliderOn(bool on) const;
  void ReturnToPool();
  // The tweens, or (without a tween manager) the end value at once and then done.
  void TweenPosition(Engine::Vector3 end, float seconds, std::function<void()> done = {});
  void TweenWorldRotation(const Engine::Quaternion& end, float seconds, std::function<void()> done = {});
  void TweenLocalRotation(const Engine::Quaternion& end, float seconds, std::function<void()> done = {});
  void TweenScale(Engine::Vector3 end, float seconds, Engine::Ease ease = Engine::Ease::OutQuad,
                  std::function<void()> done = {});

  MatchState state_ = MatchState::Normal;
  Engine::Handle<Engine::Rigidbody> rigidbody_;
  Engine::Handle<Engine::Collider> collider_;
  Engine::Vector3 downScreenPos_{0.0f};
  Engine::Vector3 initPos_{0.0f};
  Engine::Vector3 initScale_{1.0f};
  Engine::Quaternion initQuaternion_{1.0f, 0.0f, 0.0f, 0.0f};
  int spawnIndex_ = -1;
  bool pooled_ = false;
};

}  // namespace Game
