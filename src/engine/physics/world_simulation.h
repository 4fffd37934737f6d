#pragma once
// The Bullet objects behind one PhysicsWorld. Private to the physics module.

#include "engine/physics/bullet.h"
#include "engine/physics/physics_world.h"

namespace Engine {

// Pairs are made only between layers that collide, and never between two bodies that cannot
// move each other (static or kinematic on both sides): those would only cost narrow-phase time.
class LayerPairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
    if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0) return false;
    if ((proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) return false;
    const auto* object0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* object1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    return !(object0->isStaticOrKinematicObject() && object1->isStaticOrKinematicObject());
  }
};

struct PhysicsWorld::Bullet {
  Bullet() {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Static colliders only move when code moves them, and the sync updates their bounds then.
    world.setForceUpdateAllAabbs(false);
    // Friction along two directions fixed per contact, kept from step to step, instead of one
    // that follows each step's sliding velocity: a resting heap is held by friction that points
    // the same way every step, where the default turns with every jolt and lets the heap creep.
    world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS |
                                          SOLVER_ENABLE_FRICTION_DIRECTION_CACHING |
                                          SOLVER_DISABLE_VELOCITY_DEPENDENT_FRICTION_DIRECTION;
  }

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  LayerPairFilter filter;
};

}  // namespace Engine
