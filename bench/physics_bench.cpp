// 300 dynamic bodies (spheres, boxes, convex hulls) dropped into a walled box and left to settle,
// with ray casts every frame: once through the engine (components, transforms, the frame loop)
// and once on a bare Bullet world holding the same bodies. The difference is what the engine adds
// on top of Bullet's own work; it should stay under a quarter of it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/runtime.h"

namespace {

using Engine::Vector3;

constexpr int kBodies = 300;
constexpr int kFrames = 400;  // 8 s: the pile has settled well before the end
constexpr int kRaysPerFrame = 8;
// Both worlds advance by this much a frame; 400 frames of 0.02 s make the 8 s.
constexpr float kStep = 0.02f;

// Layout casts i % 3 to this type, so the values must stay 0 to 2; a fourth kind needs a new
// divisor there and a branch in both worlds.
enum class Kind { Sphere, Box, Hull };

struct Spawn {
  Kind kind;
  Vector3 position;
};

// Three layers of 10 by 10, the kinds taking turns. Body 237 is column 7, row 3, level 2: a sphere
// at (2.8, 3.4, -1.7). The spacing of 1.1 across and 1.2 up exceeds the bodies' size of about 1,
// so none start out overlapping, and each layer is shifted by 0.05 so that bodies do not stand
// exactly above one another.
std::vector<Spawn> Layout() {
  std::vector<Spawn> spawns;
  for (int i = 0; i < kBodies; ++i) {
    const int column = i % 10;
    const int row = (i / 10) % 10;
    const int level = i / 100;
    spawns.push_back({static_cast<Kind>(i % 3),
                      {-5.0f + column * 1.1f + 0.05f * level, 1.0f + level * 1.2f, -5.0f + row * 1.1f}});
  }
  return spawns;
}

std::vector<Vector3> HullPoints() {
  // An icosahedron of radius 0.5.
  const float t = 0.5f * (1.0f + 2.2360679f) / 2.0f / 0.9510565f * 0.5f;
  // Half an edge, about 0.263. t is this times the golden ratio, about 0.425, so each corner lies
  // sqrt(0.263² + 0.425²) = 0.5 from the centre.
  const float u = 0.5f / 0.9510565f * 0.5f;
  return {{-u, t, 0},  {u, t, 0},  {-u, -t, 0}, {u, -t, 0}, {0, -u, t},  {0, u, t},
          {0, -u, -t}, {0, u, -t}, {t, 0, -u},  {t, 0, u},  {-t, 0, -u}, {-t, 0, u}};
}

// The size is the full width, height and depth; BareBullet halves it, because Bullet's boxes take
// half extents.
struct WallSpec {
  Vector3 position;
  Vector3 size;
};
// The floor's top is at y = 0 and the walls' inner faces are at 6 and -6, up to y = 10. The top is
// open, so rays from above can enter.
const WallSpec kWalls[] = {{{0, -0.5f, 0}, {14, 1, 14}},
                           {{-6.5f, 5, 0}, {1, 10, 14}},
                           {{6.5f, 5, 0}, {1, 10, 14}},
                           {{0, 5, -6.5f}, {14, 10, 1}},
                           {{0, 5, 6.5f}, {14, 10, 1}}};

// Straight down from y = 20, at a point that depends only on the frame and index, so both worlds
// cast the same rays. Frame 13, index 2 gives x = -4.5 + 27 % 10 = 2.5 and z = -4.5 + 41 % 10 =
// -3.5. At a length of 50 a ray reaches the floor even when it meets no body.
Engine::Ray RayOfFrame(int frame, int index) {
  const float x = -4.5f + static_cast<float>((frame + index * 7) % 10);
  const float z = -4.5f + static_cast<float>((frame * 3 + index) % 10);
  return {{x, 20.0f, z}, {0, -1, 0}};
}

// Seconds the frame loop took in the latest iteration of each benchmark, for the comparison main
// prints. Zero means that the benchmark did not run.
double g_engineSeconds = 0;
double g_bulletSeconds = 0;

void EngineWorld(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto runtime = std::make_unique<Engine::Runtime>();
    // Walls get a collider but no Rigidbody, the counterpart of the plain btCollisionObject in
    // BareBullet.
    for (const WallSpec& wall : kWalls) {
      Engine::SceneObject* object = runtime->CreateObject("Wall");
      object->GetTransform().SetPosition(wall.position);
      object->AddComponent<Engine::BoxCollider>(wall.size);
    }
    const auto hull = HullPoints();
    for (const Spawn& spawn : Layout()) {
      Engine::SceneObject* object = runtime->CreateObject("Body");
      object->GetTransform().SetPosition(spawn.position);
      if (spawn.kind == Kind::Sphere) object->AddComponent<Engine::SphereCollider>();
      // The full size of 0.9 matches the half extents of 0.45 in BareBullet. Sizes changed in one
      // world must be changed in the other, or the two piles differ.
      if (spawn.kind == Kind::Box) object->AddComponent<Engine::BoxCollider>(Vector3{0.9f});
      if (spawn.kind == Kind::Hull) object->AddComponent<Engine::MeshCollider>(hull);
      object->AddComponent<Engine::Rigidbody>();
    }
    state.ResumeTiming();
    // A clock of its own around the frames alone, kept apart from the benchmark's time. Each
    // iteration overwrites the result, so ms_per_frame is the last iteration's and not a mean.
    const auto start = std::chrono::steady_clock::now();
    int hits = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      runtime->Step(kStep);
      for (int ray = 0; ray < kRaysPerFrame; ++ray)
        hits += Engine::Physics::Raycast(RayOfFrame(frame, ray), 50.0f).has_value() ? 1 : 0;
    }
    g_engineSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(hits);
    state.PauseTiming();
    // Torn down while timing is paused, so that destroying the objects is not counted.
    runtime.reset();
    state.ResumeTiming();
  }
  state.counters["ms_per_frame"] = g_engineSeconds * 1000.0 / kFrames;
}

// The same bodies on Bullet alone, set up as the engine sets them up (shapes, margins, sleep
// thresholds, single fixed steps).
void BareBullet(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // The world keeps pointers to these four, so they are declared before it and destroyed after
    // it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(btVector3(0, -9.81f, 0));
    // By default Bullet recomputes the bounding box of every object at each step; this limits it
    // to active ones, which matters once the pile sleeps.
    world.setForceUpdateAllAabbs(false);
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    for (const WallSpec& wall : kWalls) {
      auto box = std::make_unique<btBoxShape>(Engine::detail::ToBullet(wall.size * 0.5f));
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(box.get());
      object->setWorldTransform(
          btTransform(btQuaternion::getIdentity(), Engine::detail::ToBullet(wall.position)));
      world.addCollisionObject(object.get());
      // Bullet holds raw pointers to shapes and objects. Moving the unique_ptr into the vector
      // leaves the object itself where it is, so those pointers stay valid.
      shapes.push_back(std::move(box));
      objects.push_back(std::move(object));
    }
    const auto hull = HullPoints();
    for (const Spawn& spawn : Layout()) {
      std::unique_ptr<btCollisionShape> shape;
      if (spawn.kind == Kind::Sphere) shape = std::make_unique<btSphereShape>(0.5f);
      if (spawn.kind == Kind::Box) {
        shape = std::make_unique<btBoxShape>(btVector3(0.45f, 0.45f, 0.45f));
        // A box keeps its outer size whatever its margin, while the margin of a hull, below, is
        // added outside its points.
        shape->setMargin(0.04f);
      }
      if (spawn.kind == Kind::Hull) {
        auto convex = std::make_unique<btConvexHullShape>();
        for (const Vector3& point : hull)
          convex->addPoint(Engine::detail::ToBullet(point), false);
        // The points were added without updating the bounds, so they are computed here once. This
        // has to come before the inertia below, which is derived from them.
        convex->recalcLocalAabb();
        convex->setMargin(0.016f);
        shape = std::move(convex);
      }
      btVector3 inertia(0, 0, 0);
      shape->calculateLocalInertia(1.0f, inertia);
      btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape.get(), inertia);
      // Bullet's defaults are 0.8 and 1.0, so bodies must be much slower here before they may
      // sleep. If these values part from the engine's, the piles fall asleep at different times
      // and the difference no longer shows the engine's own cost.
      info.m_linearSleepingThreshold = 0.1f;
      info.m_angularSleepingThreshold = 0.15f;
      info.m_angularDamping = 0.0488f;
      auto body = std::make_unique<btRigidBody>(info);
      body->setWorldTransform(
          btTransform(btQuaternion::getIdentity(), Engine::detail::ToBullet(spawn.position)));
      world.addRigidBody(body.get());
      shapes.push_back(std::move(shape));
      objects.push_back(std::move(body));
    }
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    int hits = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      // Zero substeps makes Bullet take exactly one step of the given length, with no time carried
      // over between frames.
      world.stepSimulation(kStep, 0, kStep);
      for (int ray = 0; ray < kRaysPerFrame; ++ray) {
        const Engine::Ray r = RayOfFrame(frame, ray);
        const btVector3 from = Engine::detail::ToBullet(r.origin);
        const btVector3 to = Engine::detail::ToBullet(r.GetPoint(50.0f));
        // The callback keeps the closest hit found so far, so each ray needs a new one.
        btCollisionWorld::ClosestRayResultCallback callback(from, to);
        world.rayTest(from, to, callback);
        hits += callback.hasHit() ? 1 : 0;
      }
    }
    g_bulletSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(hits);
    // The objects are freed at the end of this pass, before the world, whose destructor still goes
    // through whatever it holds; they must be taken out first.
    state.PauseTiming();
    for (auto& object : objects)
      world.removeCollisionObject(object.get());
    state.ResumeTiming();
  }
  state.counters["ms_per_frame"] = g_bulletSeconds * 1000.0 / kFrames;
}

// Each iteration simulates the full 400 frames, so a fixed count of three is set instead of
// letting the library choose one.
BENCHMARK(BareBullet)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(EngineWorld)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Printed only when both benchmarks ran; a filter can leave one out, and Bullet's time is the
  // divisor. Bullet at 2.0 ms and the engine at 2.4 ms give an overhead of 20.0%.
  if (g_bulletSeconds > 0 && g_engineSeconds > 0) {
    std::printf(
        "Per frame (%d bodies, %d rays): Bullet alone %.3f ms, engine %.3f ms, engine overhead %.1f%%\n",
        kBodies, kRaysPerFrame, g_bulletSeconds * 1000.0 / kFrames, g_engineSeconds * 1000.0 / kFrames,
        100.0 * (g_engineSeconds - g_bulletSeconds) / g_bulletSeconds);
  }
  return 0;
}
