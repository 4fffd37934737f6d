#pragma once
// MeshGeometry: positions, normals and triangles while a mesh is being assembled from shapes,
// before it becomes a Mesh. Triangles are added facing a given side, so generators never work out
// winding by hand.

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace Engine {

struct MeshGeometry {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;  // one per position, unit length
  std::vector<std::uint32_t> triangles;

  int VertexCount() const { return static_cast<int>(positions.size()); }
  int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }

  std::uint32_t AddVertex(Vector3 position, Vector3 normal);
  // Adds the triangle so that its front (clockwise corners, see engine/mesh/mesh.h) faces along
  // outward; a triangle with no area is skipped.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 outward);
  // Appends other placed by the matrix. Normals go through the inverse transpose and the
  // winding is turned back when the matrix mirrors.
  void Append(const MeshGeometry& other, const Matrix4& placement);
};

}  // namespace Engine
