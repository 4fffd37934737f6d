#include "engine/physics/physics_body.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_simulation.h"

namespace Engine::detail {

namespace {

// A shrink tween ends at scale zero; Bullet shapes degenerate there (zero volume, NaN inertia),
// so every axis keeps at least this much.
constexpr float kMinimumScale = 1e-4f;
// Sleep goes by where a body is, not by how fast it moves in one step. Bullet's own test (every
// body of an island under a speed for two seconds at once) never passes on a heap: its bodies
// touch as one island, and every few steps one of them jolts for a step as a contact settles,
// which starts that body's two seconds over. A body rests instead once, for kRestSeconds, it
// stays within kRestDistance and kRestAngle of where that time began; the window then moves on,
// so a jolt that comes back does not count, and creep slower than the tolerance per window
// counts as rest. Bullet still decides for whole islands: they sleep when all their bodies rest.
constexpr float kRestDistance = 0.02f;  // metres
constexpr float kRestAngle = 0.05f;     // radians, about 3 degrees
constexpr float kRestSeconds = 0.5f;
// Round bodies meet no other resistance to rolling: without these a ball rolls on across the
// floor, or turns in place on a heap, for many seconds (rolling and spinning friction, in metres
// of lever arm, Bullet's measure, against the other side's friction).
constexpr float kRollingFriction = 0.05f;
constexpr float kSpinningFriction = 0.05f;
// Slow motion (under these speeds) loses this share of its velocity each step, so that a heap's
// last creep dies out in a few steps rather than over seconds.
constexpr float kSlowLinearSpeed = 0.05f;  // m/s
constexpr float kSlowAngularSpeed = 0.1f;  // rad/s
constexpr float kSlowMotionKept = 0.5f;
// How far beyond its bounds an entry that leaves or moves wakes dynamic bodies: contacts reach
// across small gaps, and a body resting on it may hover that little above it.
constexpr float kWakeReach = 0.05f;

Vector3 SafeScale(Vector3 scale) {
  return {std::max(std::abs(scale.x), kMinimumScale), std::max(std::abs(scale.y), kMinimumScale),
          std::max(std::abs(scale.z), kMinimumScale)};
}

// Drag as game code gives it (v /= 1 + drag * dt each step) in Bullet's form (v *= (1 - d)^dt).
float BulletDamping(float drag, float stepSeconds) {
  if (drag <= 0.0f || stepSeconds <= 0.0f) return 0.0f;
  const float perStep = 1.0f / (1.0f + drag * stepSeconds);
  return std::clamp(1.0f - std::pow(perStep, 1.0f / stepSeconds), 0.0f, 1.0f);
}

btTransform PoseOf(const Transform& transform) {
  return btTransform(ToBullet(transform.Rotation()), ToBullet(transform.Position()));
}

}  // namespace

PhysicsBody::PhysicsBody(PhysicsWorld& world, SceneObject& object) : world_(world), object_(object) {}

PhysicsBody::~PhysicsBody() {
  RemoveFromWorld();
}

btCollisionObject* PhysicsBody::CollisionObject() const {
  if (rigid_) return rigid_.get();
  return static_.get();
}

bool PhysicsBody::IsDynamic() const {
  return rigid_ && !rigid_->isKinematicObject();
}

void PhysicsBody::RemoveFromWorld() {
  if (!inWorld_) return;
  WakeNeighbours();
  auto& world = world_.Sim().world;
  if (rigid_) {
    world.removeRigidBody(rigid_.get());
  } else if (static_) {
    world.removeCollisionObject(static_.get());
  }
  inWorld_ = false;
}

void PhysicsBody::AddToWorld() {
  if (inWorld_) return;
  syncedLayer_ = object_.Layer();
  const int group = static_cast<int>(1u << syncedLayer_);
  const int mask = static_cast<int>(world_.CollisionMask(syncedLayer_));
  auto& world = world_.Sim().world;
  if (rigid_) {
    world.addRigidBody(rigid_.get(), group, mask);
  } else if (static_) {
    world.addCollisionObject(static_.get(), group, mask);
  } else {
    return;
  }
  inWorld_ = true;
}

void PhysicsBody::Reinsert() {
  RemoveFromWorld();
  AddToWorld();
}

void PhysicsBody::BuildShape() {
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::unique_ptr<btCompoundShape> compound;
  btCollisionShape* root = nullptr;
  const Vector3 lossy = object_.GetTransform().LossyScale();
  const Vector3 scale = SafeScale(lossy);
  bool offset = false;
  for (Collider* collider : colliders_) {
    shapes.push_back(collider->CreateShape(scale));
    if (collider->ShapeCenter() != kVector3Zero) offset = true;
  }
  if (shapes.size() == 1 && !offset) {
    root = shapes.front().get();
  } else if (!shapes.empty()) {
    // Several colliders, or one off centre: a compound keeps each in place and tells the ray
    // casts which child was hit.
    compound = std::make_unique<btCompoundShape>(true, static_cast<int>(shapes.size()));
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      const Vector3 center = colliders_[i]->ShapeCenter() * lossy;
      compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(center)), shapes[i].get());
    }
    root = compound.get();
  } else {
    if (!empty_) empty_ = std::make_unique<btEmptyShape>();
    root = empty_.get();
  }
  if (btCollisionObject* object = CollisionObject()) object->setCollisionShape(root);
  // Only now may the old shapes go: the collision object pointed at them until the line above.
  shapes_ = std::move(shapes);
  compound_ = std::move(compound);
  rootShape_ = root;
  syncedScale_ = lossy;
}

bool PhysicsBody::Rebuild() {
  colliders_.clear();
  for (Collider* collider : object_.GetComponents<Collider>()) {
    if (collider->world_ == &world_) colliders_.push_back(collider);
  }
  Rigidbody* body = nullptr;
  for (Rigidbody* candidate : object_.GetComponents<Rigidbody>()) {
    if (candidate->world_ == &world_) {
      body = candidate;
      break;
    }
  }
  if (rigidbody_ != nullptr && rigidbody_ != body && rigidbody_->body_ == this) rigidbody_->body_ = nullptr;
  rigidbody_ = body;
  if (colliders_.empty() && body == nullptr) return false;

  RemoveFromWorld();
  const Transform& transform = object_.GetTransform();
  if (body != nullptr) {
    static_.reset();
    if (!rigid_) {
      btRigidBody::btRigidBodyConstructionInfo info(body->mass_, nullptr, nullptr);
      // No speed counts as calm to Bullet: TrackRest tells it which bodies rest.
      info.m_linearSleepingThreshold = 0.0f;
      info.m_angularSleepingThreshold = 0.0f;
      info.m_rollingFriction = kRollingFriction;
      info.m_spinningFriction = kSpinningFriction;
      info.m_additionalDamping = true;
      info.m_additionalDampingFactor = kSlowMotionKept;
      info.m_additionalLinearDampingThresholdSqr = kSlowLinearSpeed * kSlowLinearSpeed;
      info.m_additionalAngularDampingThresholdSqr = kSlowAngularSpeed * kSlowAngularSpeed;
      rigid_ = std::make_unique<btRigidBody>(info);
      rigid_->setUserPointer(this);
    }
    body->body_ = this;
  } else {
    rigid_.reset();
    if (!static_) {
      static_ = std::make_unique<btCollisionObject>();
      static_->setCollisionFlags(static_->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
      // Never awake, as Bullet keeps its own static bodies: a pair is tested only while one side
      // is awake, and an awake floor would have every sleeping body on it tested every step.
      static_->forceActivationState(ISLAND_SLEEPING);
      static_->setUserPointer(this);
    }
  }
  BuildShape();
  const btTransform pose = PoseOf(transform);
  CollisionObject()->setWorldTransform(pose);
  CollisionObject()->setInterpolationWorldTransform(pose);
  syncedMatrix_ = transform.LocalToWorldMatrix();
  if (rigid_) {
    ApplyBodySettings();  // adds to the world
  } else {
    AddToWorld();
  }
  return true;
}

void PhysicsBody::ApplyBodySettings() {
  if (!rigid_ || rigidbody_ == nullptr) return;
  const Rigidbody& body = *rigidbody_;
  RemoveFromWorld();
  int flags = rigid_->getCollisionFlags();
  if (body.isKinematic_) {
    rigid_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid_->setMassProps(0.0f, btVector3(0, 0, 0));
    // Awake only while moved (BeforeStep); Bullet wakes whatever an awake kinematic body touches.
    rigid_->forceActivationState(ACTIVE_TAG);
  } else {
    rigid_->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    btVector3 inertia(0, 0, 0);
    if (rootShape_ != empty_.get()) rootShape_->calculateLocalInertia(body.mass_, inertia);
    rigid_->setMassProps(body.mass_, inertia);
    rigid_->forceActivationState(ACTIVE_TAG);
    rigid_->setDeactivationTime(0.0f);
    RestartRest();
  }
  rigid_->updateInertiaTensor();
  rigid_->setAngularFactor(body.freezeRotation_ ? 0.0f : 1.0f);
  if (body.freezeRotation_) rigid_->setAngularVelocity(btVector3(0, 0, 0));
  if (body.useGravity_) {
    rigid_->setFlags(rigid_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  } else {
    rigid_->setFlags(rigid_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid_->setGravity(btVector3(0, 0, 0));
  }
  SetDampingFor(world_.LastStepSeconds());
  if (body.collisionDetection_ != CollisionDetectionMode::Discrete && rootShape_ != empty_.get()) {
    // Sweep a sphere well inside the shape whenever a step moves the body by more than that.
    btVector3 min;
    btVector3 max;
    rootShape_->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 half = (max - min) * 0.5f;
    const float smallest = std::min({half.x(), half.y(), half.z()});
    rigid_->setCcdMotionThreshold(smallest * 0.5f);
    rigid_->setCcdSweptSphereRadius(smallest * 0.8f);
  } else {
    rigid_->setCcdMotionThreshold(0.0f);
    rigid_->setCcdSweptSphereRadius(0.0f);
  }
  AddToWorld();  // sets world gravity on bodies that use it
}

void PhysicsBody::SetDampingFor(float stepSeconds) {
  if (!rigid_ || rigidbody_ == nullptr) return;
  rigid_->setDamping(BulletDamping(rigidbody_->drag_, stepSeconds),
                     BulletDamping(rigidbody_->angularDrag_, stepSeconds));
}

void PhysicsBody::Stop() {
  if (!rigid_) return;
  rigid_->setLinearVelocity(btVector3(0, 0, 0));
  rigid_->setAngularVelocity(btVector3(0, 0, 0));
  rigid_->setInterpolationLinearVelocity(btVector3(0, 0, 0));
  rigid_->setInterpolationAngularVelocity(btVector3(0, 0, 0));
}

void PhysicsBody::SyncFromTransform() {
  btCollisionObject* object = CollisionObject();
  if (object == nullptr) return;
  if (object_.Layer() != syncedLayer_) Reinsert();
  const Transform& transform = object_.GetTransform();
  const Matrix4& matrix = transform.LocalToWorldMatrix();
  if (std::memcmp(&matrix, &syncedMatrix_, sizeof(Matrix4)) == 0) return;
  syncedMatrix_ = matrix;
  movedSinceStep_ = true;
  // Whatever rested on or against it where it was.
  WakeNeighbours();
  if (transform.LossyScale() != syncedScale_) {
    BuildShape();
    // Pairs cache per-shape collision algorithms; they must not outlive the old shapes.
    if (inWorld_) {
      world_.Sim().broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object->getBroadphaseHandle(),
                                                                             &world_.Sim().dispatcher);
    }
    if (IsDynamic()) {
      btVector3 inertia(0, 0, 0);
      if (rootShape_ != empty_.get()) rootShape_->calculateLocalInertia(rigidbody_->mass_, inertia);
      rigid_->setMassProps(rigidbody_->mass_, inertia);
      rigid_->updateInertiaTensor();
    }
  }
  const btTransform pose = PoseOf(transform);
  object->setWorldTransform(pose);
  if (IsDynamic()) {
    // Code put a dynamic body somewhere: it starts there from rest.
    object->setInterpolationWorldTransform(pose);
    Stop();
    Wake();
  } else if (!rigid_) {
    object->setInterpolationWorldTransform(pose);
  }
  // A kinematic body keeps its previous interpolation pose: Bullet derives its velocity from the
  // difference, which is what lets it push dynamic bodies along.
  if (inWorld_) {
    world_.Sim().world.updateSingleAabb(object);
    WakeNeighbours();  // and whatever it now reaches
  }
}

void PhysicsBody::BeforeStep() {
  btCollisionObject* object = CollisionObject();
  if (object == nullptr) return;
  if (rigid_ && rigid_->isKinematicObject()) {
    if (movedSinceStep_) {
      rigid_->activate(true);
    } else if (rigid_->isActive()) {
      // Standing still: no velocity left from its last move, and asleep, so that Bullet neither
      // pushes with it nor keeps what it touches awake.
      Stop();
      rigid_->setInterpolationWorldTransform(rigid_->getWorldTransform());
      rigid_->forceActivationState(ISLAND_SLEEPING);
    }
  }
  movedSinceStep_ = false;
  activeBeforeStep_ = object->isActive();
}

void PhysicsBody::WriteToTransform() {
  if (!IsDynamic() || !inWorld_) return;
  // A body that fell asleep in this step still moved in it.
  if (!rigid_->isActive() && !activeBeforeStep_) return;
  const btTransform& pose = rigid_->getWorldTransform();
  Transform& transform = object_.GetTransform();
  transform.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
  // What the transform reports back, not what was written: parents and normalisation round it,
  // and the next sync must not mistake that rounding for code moving the object.
  syncedMatrix_ = transform.LocalToWorldMatrix();
}

void PhysicsBody::TrackRest(float stepSeconds) {
  if (!IsDynamic() || !inWorld_) return;
  if (!rigid_->isActive()) {
    sleptLastStep_ = true;
    return;
  }
  const btTransform& pose = rigid_->getWorldTransform();
  if (sleptLastStep_) {
    // Bullet woke its island: something reached it, so its rest starts over.
    sleptLastStep_ = false;
    RestartRest();
    return;
  }
  const bool moved = (pose.getOrigin() - restAnchor_.getOrigin()).length2() > kRestDistance * kRestDistance ||
                     pose.getRotation().angleShortestPath(restAnchor_.getRotation()) > kRestAngle;
  if (moved) {
    RestartRest();
    return;
  }
  restSeconds_ += stepSeconds;
  anchorSeconds_ += stepSeconds;
  if (anchorSeconds_ >= kRestSeconds) {
    // The window moves on: creep slower than the tolerance per window counts as rest.
    restAnchor_ = pose;
    anchorSeconds_ = 0.0f;
  }
  // Bullet puts an island to sleep in its next step when all of its bodies want to; its own
  // speed test turns the others back to active after every step.
  if (restSeconds_ >= kRestSeconds) rigid_->setActivationState(WANTS_DEACTIVATION);
}

void PhysicsBody::RestartRest() {
  if (!rigid_) return;
  restAnchor_ = rigid_->getWorldTransform();
  restSeconds_ = 0.0f;
  anchorSeconds_ = 0.0f;
  sleptLastStep_ = false;
}

void PhysicsBody::Wake() {
  if (!IsDynamic()) return;
  rigid_->activate(true);
  RestartRest();
}

namespace {

class WakeCallback final : public btBroadphaseAabbCallback {
 public:
  explicit WakeCallback(const btCollisionObject* self) : self_(self) {}

  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == self_ || object->isStaticOrKinematicObject()) return true;
    if (auto* body = static_cast<PhysicsBody*>(object->getUserPointer())) body->Wake();
    return true;
  }

 private:
  const btCollisionObject* self_;
};

}  // namespace

void PhysicsBody::WakeNeighbours() const {
  const btCollisionObject* object = CollisionObject();
  if (!inWorld_ || object == nullptr || object->getBroadphaseHandle() == nullptr) return;
  const btBroadphaseProxy& proxy = *object->getBroadphaseHandle();
  const btVector3 reach(kWakeReach, kWakeReach, kWakeReach);
  WakeCallback callback(object);
  world_.Sim().broadphase.aabbTest(proxy.m_aabbMin - reach, proxy.m_aabbMax + reach, callback);
}

void PhysicsBody::Teleport(Vector3 position, const Quaternion& rotation) {
  Transform& transform = object_.GetTransform();
  transform.SetPositionAndRotation(position, rotation);
  SyncFromTransform();
  // Also when the transform already stood there: teleporting always stops the body, and a
  // kinematic one must not take the jump for a velocity that would fling what it touches.
  Stop();
  if (btCollisionObject* object = CollisionObject()) {
    object->setInterpolationWorldTransform(object->getWorldTransform());
  }
}

bool PhysicsBody::AcceptsRay(std::uint32_t layerMask) const {
  return !colliders_.empty() && (layerMask & (1u << object_.Layer())) != 0;
}

Collider* PhysicsBody::ColliderAt(int childIndex) const {
  if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= colliders_.size()) {
    return colliders_.empty() ? nullptr : colliders_.front();
  }
  return colliders_[static_cast<std::size_t>(childIndex)];
}

}  // namespace Engine::detail
