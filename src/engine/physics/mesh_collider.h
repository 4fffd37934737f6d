#pragma once
// MeshCollider: the convex hull of a mesh's vertices (or of a point list), scaled with the
// object. Always convex: hollow and concave meshes collide as their hull, which is what moving
// bodies need and what keeps contacts cheap.
//
// The mesh is the one set here, else the object's MeshFilter mesh when the collider enters the
// world. The hull is taken when the shape is built (entering the world, scale or source change);
// later edits of the mesh's vertices need SetSharedMesh again. Large meshes are reduced to a hull
// of at most a few dozen points.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/mesh/mesh.h"
#include "engine/mesh/mesh_field.h"
#include "engine/object/component_registry.h"
#include "engine/physics/collider.h"

namespace Engine {

class MeshCollider : public Collider {
  ENGINE_COMPONENT(MeshCollider)

 public:
  // In a template, "mesh" is a mesh file's path or an inline description (engine/mesh/mesh_field.h);
  // with neither the collider takes the MeshFilter's mesh, the usual case.
  static void Describe(ComponentDescriptor<MeshCollider>& d) {
    d.Property("mesh", &MeshCollider::SetSharedMesh).Property("points", &MeshCollider::SetPoints);
  }

  MeshCollider() = default;
  explicit MeshCollider(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}
  explicit MeshCollider(std::vector<Vector3> points) : points_(std::move(points)) {}
  MeshCollider(const MeshCollider&) = default;

  // Null: the object's MeshFilter's mesh.
  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  // Local points whose hull is the shape; takes precedence over any mesh while not empty.
  const std::vector<Vector3>& Points() const { return points_; }
  void SetPoints(std::vector<Vector3> points);

 private:
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
  Vector3 ShapeCenter() const override { return kVector3Zero; }
  // The hull's points of the current source, reduced once per source.
  const std::vector<Vector3>& HullPoints() const;

  std::shared_ptr<Mesh> mesh_;
  std::vector<Vector3> points_;
  mutable std::vector<Vector3> hull_;
  mutable std::uint64_t hullSource_ = 0;  // mesh id and version the hull was made from, 0: none
  mutable std::uint64_t hullVersion_ = 0;
};

}  // namespace Engine
