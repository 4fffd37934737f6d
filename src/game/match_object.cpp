/*
 * Carries one match object between board, table and pool, keeping its state, body, collider and
 * tweens in step. A tap on a Normal object is handed to the manager; MoveToTable flies it to a
 * slot and OnTable marks the landing, after which Disappear sends it to the pool or RevertMatch
 * takes it back to the board. Both flights run kinematic with the collider off, so neither physics
 * nor a tap interferes. Tween callbacks hold a handle to the object, because it may be destroyed
 * before they run.
 */
#include "game/match_object.h"

#include <utility>

#include "engine/engine_services.h"
#include "engine/events/event_system.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layer_mask.h"
#include "engine/time/time.h"
#include "engine/tween/tween_shortcuts.h"
#include "game/game_manager.h"
#include "game/game_root.h"
#include "game/spawn_space.h"
#include "game/table.h"

namespace Game {

namespace {

// Null when no engine services are current; the tween helpers then jump straight to their end
// values.
Engine::TweenManager* CurrentTweens() {
  Engine::EngineServices* services = Engine::EngineServices::Current();
  return services != nullptr ? &services->Tweens() : nullptr;
}

void SetLayerByName(Engine::SceneObject& object, std::string_view layerName) {
  const int layer = Engine::LayerMask::NameToLayer(layerName);
  if (layer < 0) {
    Engine::Log::Error("[MatchObject] No layer \"{}\"; '{}' keeps layer {}", layerName, object.Name(),
                       object.Layer());
    return;
  }
  object.SetLayer(layer);
}

// A random spawn-space anchor at the board height; above where the object is when the board has
// no spawn space.
Engine::Vector3 RandomDropPoint(const MatchObject& matchObject) {
  const GameRoot* root = GameRoot::Ins();
  const SpawnSpace* space = root != nullptr ? root->GetRandomSpawnSpace() : nullptr;
  if (space != nullptr) return space->GetRandomPos();
  Engine::Log::Warning("[MatchObject] No spawn space to drop '{}' into; it stays above its place",
                       matchObject.Name());
  const Engine::Vector3 position = matchObject.GetTransform().Position();
  return {position.x, MatchObject::kBoardHeight, position.z};
}

// Tweens of a pooled object die quietly once it is destroyed.
Engine::TweenAlive AliveWhile(const Engine::SceneObject& object) {
  return [handle = object.GetHandle()] { return handle.Get() != nullptr; };
}

}  // namespace

// --- Life cycle ---

void MatchObject::Awake() {
  state_ = MatchState::Normal;
  rigidbody_ = Engine::Handle<Engine::Rigidbody>(GetComponent<Engine::Rigidbody>());
  collider_ = Engine::Handle<Engine::Collider>(GetComponent<Engine::Collider>());
  // A missing part is logged but not fatal, since the code below tests Rig() and Collider() for
  // null before using them.
  if (!rigidbody_ || !collider_) {
    Engine::Log::Error("[MatchObject] '{}' lacks a {}; it cannot fall or be tapped as it should", Name(),
                       !rigidbody_ ? "Rigidbody" : "Collider");
  }
  const Engine::Transform& transform = GetTransform();
  // The scale and rotation kept here are what later tweens return to: initScale_ after a press,
  // initQuaternion_ after a turn on the table or a revert.
  initPos_ = transform.Position();
  initScale_ = transform.LocalScale();
  initQuaternion_ = transform.LocalRotation();
}

Engine::Rigidbody* MatchObject::Rig() const {
  return rigidbody_.Get();
}

Engine::Collider* MatchObject::Collider() const {
  return collider_.Get();
}

// --- On the board ---

void MatchObject::SpawnDrop(Engine::Vector3 position, Engine::Vector3 torqueAxis,
                            Engine::SceneObject* parent) {
  Engine::SceneObject& object = GetSceneObject();
  // Hidden while it is set up, so it enters the world already placed and with its collider on.
  object.SetActive(false);
  Engine::Transform& transform = GetTransform();
  transform.SetLocalScale(Engine::kVector3One);
  state_ = MatchState::Normal;
  if (parent != nullptr) object.SetParent(parent, true);
  // Kinematic during the placement, then dynamic to fall. The second call also matters for reused
  // objects: ResetMatch and Disappear leave the body kinematic, and Disappear leaves the collider
  // off.
  SetKinematic(true);
  transform.SetPosition(position);
  SetKinematic(false);
  SetColliderOn(true);
  if (Engine::Rigidbody* body = Rig()) {
    // Speculative continuous detection looks ahead along the motion, so a fast fall is less likely
    // to pass through a thin collider.
    body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousSpeculative);
  }
  object.SetActive(true);
  // Forces reach only a body in the world, so they come after the activation.
  if (Engine::Rigidbody* body = Rig()) {
    body->AddForce(kDropForce);
    body->AddTorque(torqueAxis * kDropTorque);
  }
}

void MatchObject::RePos() {
  // Drops an object that is already Normal once more: state_ is left alone, and unlike SpawnDrop
  // there is no torque. Activation comes before the force here too, because the object may have
  // been waiting hidden.
  const Engine::Vector3 target = RandomDropPoint(*this);
  GetTransform().SetLocalScale(Engine::kVector3One);
  SetKinematic(true);
  GetTransform().SetPosition(target);
  SetKinematic(false);
  SetColliderOn(true);
  GetSceneObject().SetActive(true);
  if (Engine::Rigidbody* body = Rig()) body->AddForce(kDropForce);
}

void MatchObject::ResetMatch() {
  // A tween left running would go on moving the object after it is back in the pool.
  KillTweens();
  state_ = MatchState::Normal;
  SetKinematic(true);
  ReturnToPool();
}

// --- On the table ---

void MatchObject::MoveToTable(int tableIndex, std::function<void()> onDone) {
  state_ = MatchState::OnFly;
  SetKinematic(true);
  SetColliderOn(false);
  // A press may still be growing the object. Writing the scale and killing the tweens makes it fly
  // at initScale_, and the kill must come before the flight's own tweens start or it would end
  // them too.
  GetTransform().SetLocalScale(initScale_);
  KillTweens();
  const Table* table = Table::Ins();
  std::optional<Engine::Vector3> slot = table != nullptr ? table->SlotPosition(tableIndex) : std::nullopt;
  if (!slot) {
    if (table == nullptr)
      Engine::Log::Error("[MatchObject] No table in the scene; '{}' lands where it is", Name());
    // With no slot the object flies to where it already is, so OnTable and onDone still run and a
    // caller waiting for the landing is not left hanging.
    slot = GetTransform().Position();
  }
  TweenWorldRotation(Engine::kQuaternionIdentity, kFlySeconds);
  const Engine::Handle<MatchObject> self(this);
  // OnTable comes first, so onDone finds the object in state Table.
  TweenPosition(*slot, kFlySeconds, [self, onDone = std::move(onDone)] {
    if (MatchObject* landed = self.Get()) landed->OnTable();
    if (onDone) onDone();
  });
}

void MatchObject::OnTable() {
  state_ = MatchState::Table;
  // Tappable again so it can be pressed and turned; the body stays kinematic, which holds it in
  // its slot.
  SetColliderOn(true);
}

void MatchObject::ChangeTablePos(int tableIndex) {
  const Table* table = Table::Ins();
  if (table == nullptr) return;
  if (const std::optional<Engine::Vector3> slot = table->SlotPosition(tableIndex)) {
    // Neither state_ nor the collider changes, so the object can be pressed while it slides to its
    // new slot.
    TweenPosition(*slot, kSlotShiftSeconds);
  }
}

void MatchObject::Disappear() {
  // Set before the shrinking starts: the pointer handlers ignore a Gone object, and RevertMatch
  // and ForceAddToTable refuse it.
  state_ = MatchState::Gone;
  KillTweens();
  // Off the table already: no ray cast may find it, so no release can send it anywhere.
  SetColliderOn(false);
  const Engine::Handle<MatchObject> self(this);
  // The object reaches the pool at scale zero; SpawnDrop and RePos set the scale to 1 when it is
  // used again.
  TweenScale(Engine::kVector3Zero, kVanishSeconds, Engine::Ease::OutQuad, [self] {
    if (MatchObject* gone = self.Get()) {
      gone->SetKinematic(true);
      gone->ReturnToPool();
    }
  });
}

// --- Props ---

bool MatchObject::RevertMatch() {
  // Refuses an object still in flight, whose landing callback would otherwise put it back into
  // state Table.
  if (state_ != MatchState::Table) return false;
  const Engine::Vector3 target = RandomDropPoint(*this);
  state_ = MatchState::Normal;
  SetKinematic(true);
  SetColliderOn(false);
  // A slot shift or a press still running would pull against the way back.
  KillTweens();
  const Engine::Handle<MatchObject> self(this);
  // Growth is chained to the end of the move. It ends larger than on the table: a template scale
  // of 1 becomes 1.2.
  TweenPosition(target, kRevertMoveSeconds, [self] {
    if (MatchObject* back = self.Get()) {
      back->TweenScale(back->initScale_ * kPressScale, kRevertGrowSeconds, Engine::Ease::OutElastic);
    }
  });
  // The end of the turn, not of the move or the growth, makes the object tappable and lets it
  // fall.
  TweenLocalRotation(initQuaternion_, kRevertTurnSeconds, [self] {
    if (MatchObject* back = self.Get()) {
      back->SetColliderOn(true);
      back->SetKinematic(false);
    }
  });
  return true;
}

bool MatchObject::ForceAddToTable() {
  // Takes the same way to the table as a tap but skips the input checks. An object that is flying,
  // on the table or gone is refused, so it cannot be added twice.
  if (state_ != MatchState::Normal) return false;
  GameManager* manager = GameManager::Ins();
  return manager != nullptr && manager->AddMatch2Table(*this);
}

// --- Demo ---

void MatchObject::DemoShow(Engine::Random& random) {
  SetKinematic(true);
  SetLayerByName(GetSceneObject(), "Demo");
  const int fall = random.Range(20, 30);
  const int seconds = random.Range(3, 6);
  // A fall of 24 over 4 seconds takes an object from y 30 to y 6. The body is kinematic, so the
  // tween alone sets the pace.
  const Engine::Vector3 end =
      GetTransform().Position() - Engine::Vector3{0.0f, static_cast<float>(fall), 0.0f};
  const Engine::Handle<MatchObject> self(this);
  TweenPosition(end, static_cast<float>(seconds), [self] {
    if (MatchObject* shown = self.Get()) shown->DemoHide();
  });
}

void MatchObject::DemoHide() {
  // Undoes what DemoShow changed before pooling, so the next use starts with a dynamic body on the
  // \"Match\" layer.
  SetKinematic(false);
  SetLayerByName(GetSceneObject(), "Match");
  ReturnToPool();
}

// --- Pointer events ---

bool MatchObject::AcceptsInput() const {
  // A pointer over something the event system claims, such as UI, must not reach the board behind
  // it. Without an event system this test is skipped.
  if (const Engine::EventSystem* events = Engine::EventSystem::Current();
      events != nullptr && events->IsPointerOverGameObject(0)) {
    return false;
  }
  const GameManager* manager = GameManager::Ins();
  return manager != nullptr && manager->State() == GameState::Playing;
}

void MatchObject::OnPointerDown(Engine::PointerEventData& eventData) {
  if (!AcceptsInput() || state_ == MatchState::Gone) return;
  downScreenPos_ = Engine::Vector3{eventData.position.x, eventData.position.y, 0.0f};
  TweenScale(initScale_ * kPressScale, kPressSeconds);
  if (const GameManager* manager = GameManager::Ins()) {
    manager->Vibrate(10, 1);
    manager->PlaySfx("Audio/down");
  }
}

void MatchObject::OnPointerUp(Engine::PointerEventData& /*eventData*/) {
  if (!AcceptsInput()) return;
  // Goes by the state at release, not at press: an object sent to the table in between is not sent
  // a second time.
  switch (state_) {
    case MatchState::Gone:
      return;
    case MatchState::Table:
      // Undoes whatever turning OnDrag did while the object was held.
      TweenLocalRotation(initQuaternion_, kPressSeconds);
      break;
    case MatchState::Normal:
      if (GameManager* manager = GameManager::Ins()) manager->AddMatch2Table(*this);
      break;
    case MatchState::OnDrag:
    case MatchState::OnFly:
      break;
  }
  // If the manager refused the object, this takes back the growth of the press; if MoveToTable has
  // run, the scale already has this value.
  TweenScale(initScale_, kPressSeconds);
}

void MatchObject::OnDrag(Engine::PointerEventData& /*eventData*/) {
  if (!AcceptsInput() || state_ != MatchState::Table) return;
  // Turns by the same angle on all three axes. The amount follows the frame time, not how far or
  // which way the pointer moved.
  GetTransform().Rotate(Engine::kVector3One * (Engine::Time::DeltaTime() * kDragTurnSpeed));
}

// --- Helpers ---

void MatchObject::KillTweens() {
  // The helpers below all tween this one transform, so a single call stops movement, rotation and
  // scaling together.
  if (Engine::TweenManager* tweens = CurrentTweens()) tweens->Kill(&GetTransform());
}

void MatchObject::SetKinematic(bool kinematic) const {
  if (Engine::Rigidbody* body = Rig()) body->SetIsKinematic(kinematic);
}

void MatchObject::SetColliderOn(bool on) const {
  if (Engine::Collider* shape = Collider()) shape->SetEnabled(on);
}

void MatchObject::ReturnToPool() {
  if (GameManager* manager = GameManager::Ins()) {
    manager->DeSpawnMatchObject(GetSceneObject());
  } else {
    // Without a manager the object is just hidden. state_ keeps what the caller set, such as Gone
    // after Disappear, until SpawnDrop makes it Normal.
    GetSceneObject().SetActive(false);
  }
}

void MatchObject::TweenPosition(Engine::Vector3 end, float seconds, std::function<void()> done) {
  Engine::TweenManager* tweens = CurrentTweens();
  // Without tweens the end value and done apply at once, before the caller continues, so callers
  // set state, body and collider first. The other three helpers do the same.
  if (tweens == nullptr) {
    GetTransform().SetPosition(end);
    if (done) done();
    return;
  }
  Engine::TweenHandle tween =
      Engine::Tweens::Move(*tweens, GetTransform(), end, seconds, AliveWhile(GetSceneObject()));
  if (done) tween.OnComplete(std::move(done));
}

void MatchObject::TweenWorldRotation(const Engine::Quaternion& end, float seconds,
                                     std::function<void()> done) {
  // World rotation serves the flight to the table, so the object lands unrotated whatever its
  // parent; the local version below matches initQuaternion_, which was recorded as a local
  // rotation.
  Engine::TweenManager* tweens = CurrentTweens();
  if (tweens == nullptr) {
    GetTransform().SetRotation(end);
    if (done) done();
    return;
  }
  Engine::TweenHandle tween =
      Engine::Tweens::Rotate(*tweens, GetTransform(), end, seconds, AliveWhile(GetSceneObject()));
  if (done) tween.OnComplete(std::move(done));
}

void MatchObject::TweenLocalRotation(const Engine::Quaternion& end, float seconds,
                                     std::function<void()> done) {
  Engine::TweenManager* tweens = CurrentTweens();
  if (tweens == nullptr) {
    GetTransform().SetLocalRotation(end);
    if (done) done();
    return;
  }
  Engine::TweenHandle tween =
      Engine::Tweens::LocalRotate(*tweens, GetTransform(), end, seconds, AliveWhile(GetSceneObject()));
  if (done) tween.OnComplete(std::move(done));
}

void MatchObject::TweenScale(Engine::Vector3 end, float seconds, Engine::Ease ease,
                             std::function<void()> done) {
  Engine::TweenManager* tweens = CurrentTweens();
  if (tweens == nullptr) {
    GetTransform().SetLocalScale(end);
    if (done) done();
    return;
  }
  Engine::TweenHandle tween =
      Engine::Tweens::Scale(*tweens, GetTransform(), end, seconds, AliveWhile(GetSceneObject()));
  // Scaling is the one tween here whose ease the caller chooses; the others keep the tween
  // library's default.
  tween.SetEase(ease);
  if (done) tween.OnComplete(std::move(done));
}

}  // namespace Game
