#pragma once
// The world's entry for one scene object: its Bullet collision object (a rigid body when the
// object has a Rigidbody, a static object otherwise), the shapes of its enabled colliders, and
// the last transform it was synced with. Private to the physics module.

#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/bullet.h"

namespace Engine {

class Collider;
class PhysicsWorld;
class Rigidbody;
class SceneObject;

namespace detail {

class PhysicsBody {
 public:
  PhysicsBody(PhysicsWorld& world, SceneObject& object);
  // Leaves the Bullet world; never calls into the components, which may be gone.
  ~PhysicsBody();
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;

  SceneObject& Object() const { return object_; }
  // Rebuilds shape and collision object from the object's colliders and body in the world, at
  // the transform's pose. False when neither is left: the entry should go.
  bool Rebuild();
  // Re-reads the Rigidbody's settings (mass, kinematic, gravity, drag, detection mode).
  void ApplyBodySettings();
  // Re-enters the Bullet world so that the layer filters apply anew.
  void Reinsert();

  // Step 1 of a world step: takes transform changes made since the last sync.
  void SyncFromTransform();
  // Between step 1 and Bullet's step: a kinematic body is awake for exactly the steps in which
  // code moved it, so one standing still neither keeps its neighbours awake nor pushes them.
  void BeforeStep();
  // Step 3: writes a moving dynamic body's pose to its transform.
  void WriteToTransform();
  // After Bullet's step: follows how long a dynamic body has kept still, and tells Bullet once
  // it has kept still long enough to sleep.
  void TrackRest(float stepSeconds);
  // Wakes a dynamic body and starts its rest over: forces, velocity writes, WakeUp.
  void Wake();
  void Stop();
  void Teleport(Vector3 position, const Quaternion& rotation);
  void SetDampingFor(float stepSeconds);

  btRigidBody* Rigid() const { return rigid_.get(); }
  bool IsDynamic() const;
  // Whether a ray cast with this mask may hit the entry.
  bool AcceptsRay(std::uint32_t layerMask) const;
  // The collider behind a hit on child shape index (0 for a lone shape).
  Collider* ColliderAt(int childIndex) const;
  Rigidbody* Body() const { return rigidbody_; }

 private:
  btCollisionObject* CollisionObject() const;
  void BuildShape();
  void RemoveFromWorld();
  void AddToWorld();
  // Wakes every dynamic body whose bounds reach this entry's: it is about to leave, move or
  // change, and what rests on it must not stay hanging in the air.
  void WakeNeighbours() const;
  void RestartRest();

  PhysicsWorld& world_;
  SceneObject& object_;
  Rigidbody* rigidbody_ = nullptr;
  std::vector<Collider*> colliders_;  // in child-shape order
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btEmptyShape> empty_;
  btCollisionShape* rootShape_ = nullptr;
  std::unique_ptr<btRigidBody> rigid_;
  std::unique_ptr<btCollisionObject> static_;
  bool inWorld_ = false;
  bool activeBeforeStep_ = false;
  bool movedSinceStep_ = false;
  // Rest: the pose the body has stayed near since restSeconds_ ago.
  btTransform restAnchor_ = btTransform::getIdentity();
  float restSeconds_ = 0.0f;
  float anchorSeconds_ = 0.0f;
  bool sleptLastStep_ = false;
  int syncedLayer_ = 0;
  Matrix4 syncedMatrix_{1.0f};
  Vector3 syncedScale_{1.0f};
};

}  // namespace detail
}  // namespace Engine
