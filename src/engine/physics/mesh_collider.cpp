/*
 * Turns a point list or a mesh into the convex shape that Bullet collides with. The setters store
 * the source, drop the cached hull and call ShapeChanged. CreateShape asks HullPoints for the
 * points, which picks the source, reduces large sets and keeps the result in hull_ until the
 * source changes. The cache holds unscaled local points, so a new scale needs a new shape but no
 * new hull.
 */
#include "engine/physics/mesh_collider.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/physics/bullet.h"

namespace Engine {

namespace {

// Above this many points a hull is reduced: contact and ray cost grow with the point count.
constexpr std::size_t kMaximumHullPoints = 64;

std::vector<Vector3> ReducedHull(const std::vector<Vector3>& points) {
  // Small sets pass through as they are, interior points included: 64 points come back unchanged,
  // 65 are reduced.
  if (points.size() <= kMaximumHullPoints) return points;
  btConvexHullShape full;
  for (const Vector3& point : points)
    full.addPoint(detail::ToBullet(point), false);
  full.recalcLocalAabb();
  btShapeHull hull(&full);
  hull.buildHull(full.getMargin());
  std::vector<Vector3> reduced;
  reduced.reserve(static_cast<std::size_t>(hull.numVertices()));
  for (int i = 0; i < hull.numVertices(); ++i)
    reduced.push_back(detail::FromBullet(hull.getVertexPointer()[i]));
  return reduced;
}

}  // namespace

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  hullSource_ = 0;
  ShapeChanged();
}

void MeshCollider::SetPoints(std::vector<Vector3> points) {
  points_ = std::move(points);
  // Every point list shares the cache key 1, so without this reset a second list would keep the
  // first one's hull.
  hullSource_ = 0;
  ShapeChanged();
}

const std::vector<Vector3>& MeshCollider::HullPoints() const {
  if (!points_.empty()) {
    if (hullSource_ != 1) {
      hull_ = ReducedHull(points_);
      hullSource_ = 1;  // mesh ids start far above 1
    }
    return hull_;
  }
  const Mesh* mesh = mesh_.get();
  if (mesh == nullptr) {
    if (const auto* filter = GetComponent<MeshFilter>()) mesh = filter->SharedMesh().get();
  }
  if (mesh == nullptr) {
    hull_.clear();
    hullSource_ = 0;
    return hull_;
  }
  // Comparing the version as well gives a mesh edited in place a fresh hull the next time a shape
  // is built.
  if (hullSource_ != mesh->Id() + 1 || hullVersion_ != mesh->Version()) {
    hull_ = ReducedHull(mesh->Vertices());
    hullSource_ = mesh->Id() + 1;
    hullVersion_ = mesh->Version();
  }
  return hull_;
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vector3 scale) const {
  const std::vector<Vector3>& points = HullPoints();
  if (points.empty()) {
    Log::Warning("[Physics] MeshCollider on '{}' has no mesh or points; it collides as a point", Name());
    return std::make_unique<btSphereShape>(1e-4f);
  }
  std::vector<btScalar> coordinates;
  coordinates.reserve(points.size() * 3);
  for (const Vector3& point : points) {
    coordinates.push_back(point.x);
    coordinates.push_back(point.y);
    coordinates.push_back(point.z);
  }
  auto shape = std::make_unique<btConvexHullShape>(coordinates.data(), static_cast<int>(points.size()),
                                                   static_cast<int>(3 * sizeof(btScalar)));
  shape->setLocalScaling(detail::ToBullet(scale));
  // The margin lies outside the points: keep it small against the hull's size.
  btVector3 min;
  btVector3 max;
  shape->getAabb(btTransform::getIdentity(), min, max);
  const btVector3 extent = max - min;
  // A smallest extent of 0.5 gives a margin of 0.01; from 2 upwards the cap of 0.04 holds.
  shape->setMargin(std::clamp(0.02f * std::min({extent.x(), extent.y(), extent.z()}), 1e-4f, 0.04f));
  return shape;
}

}  // namespace Engine
