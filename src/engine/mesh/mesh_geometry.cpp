/*
 * Builds up triangle geometry: vertices are added first, triangles refer to them by the returned
 * index, and a whole shape can be copied in under a matrix.
 */
#include "engine/mesh/mesh_geometry.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace Engine {

std::uint32_t MeshGeometry::AddVertex(Vector3 position, Vector3 normal) {
  positions.push_back(position);
  normals.push_back(normal);
  return static_cast<std::uint32_t>(positions.size() - 1);
}

void MeshGeometry::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 outward) {
  const Vector3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
  // Relative to the edge lengths, so tiny shapes keep their triangles.
  const float scale = glm::length(positions[b] - positions[a]) * glm::length(positions[c] - positions[a]);
  // The cross product is as long as both edges multiplied by the sine of their angle, so this
  // tests that sine. Two equal corners give 0 <= 0 and are skipped too.
  if (glm::length(face) <= scale * 1e-6f) return;
  if (glm::dot(face, outward) < 0.0f) std::swap(b, c);
  triangles.insert(triangles.end(), {a, b, c});
}

void MeshGeometry::Append(const MeshGeometry& other, const Matrix4& placement) {
  // The indices in other count from 0: with 8 vertices already here, its 0 becomes 8.
  const auto base = static_cast<std::uint32_t>(positions.size());
  const glm::mat3 linear(placement);
  const glm::mat3 normalMatrix = glm::inverseTranspose(linear);
  for (std::size_t i = 0; i < other.positions.size(); ++i) {
    positions.push_back(Vector3(placement * Vector4(other.positions[i], 1.0f)));
    normals.push_back(Normalized(normalMatrix * other.normals[i]));
  }
  // A scale such as (-1, 1, 1) has a negative determinant.
  const bool mirrors = glm::determinant(linear) < 0.0f;
  for (std::size_t i = 0; i + 2 < other.triangles.size(); i += 3) {
    const std::uint32_t a = base + other.triangles[i];
    const std::uint32_t b = base + other.triangles[i + 1];
    const std::uint32_t c = base + other.triangles[i + 2];
    if (mirrors)
      triangles.insert(triangles.end(), {a, c, b});
    else
      triangles.insert(triangles.end(), {a, b, c});
  }
}

}  // namespace Engine
