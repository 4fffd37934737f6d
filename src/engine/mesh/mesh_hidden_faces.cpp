#include "engine/mesh/mesh_hidden_faces.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

namespace Engine {

namespace {

struct Plane {
  Vector3 normal;  // outward, unit length
  float offset = 0.0f;
};

// The faces of a closed part, for telling whether a point lies inside it.
struct Enclosure {
  Vector3 low{0.0f};
  Vector3 high{0.0f};
  std::vector<Plane> planes;

  bool Holds(Vector3 point, float margin) const {
    if (glm::any(glm::lessThan(point, low)) || glm::any(glm::greaterThan(point, high))) return false;
    for (const Plane& plane : planes)
      if (glm::dot(plane.normal, point) - plane.offset > -margin) return false;
    return true;
  }
};

// Bit patterns of a position, with -0 read as 0: corners at one point are one corner.
std::uint64_t PositionKey(Vector3 position, std::uint32_t& z) {
  const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value == 0.0f ? 0.0f : value); };
  z = bits(position.z);
  return (static_cast<std::uint64_t>(bits(position.x)) << 32) | bits(position.y);
}

// Corner ids by position: a lathe repeats its pole once per segment, and a hard edge has a
// vertex on each side, yet the surface is joined there.
std::vector<std::uint32_t> CornerIds(const MeshGeometry& geometry) {
  std::map<std::pair<std::uint64_t, std::uint32_t>, std::uint32_t> ids;
  std::vector<std::uint32_t> corner(geometry.positions.size());
  for (std::size_t i = 0; i < geometry.positions.size(); ++i) {
    std::uint32_t z = 0;
    const std::uint64_t xy = PositionKey(geometry.positions[i], z);
    corner[i] = ids.try_emplace({xy, z}, static_cast<std::uint32_t>(ids.size())).first->second;
  }
  return corner;
}

// Closed: every edge between two corners runs once each way, over two triangles that face
// apart. Anything else (an open rim, a fold, an edge shared by three) encloses no region.
bool IsClosed(const MeshGeometry& geometry) {
  if (geometry.TriangleCount() < 4) return false;
  const std::vector<std::uint32_t> corner = CornerIds(geometry);
  std::unordered_map<std::uint64_t, int> edges;
  const auto key = [](std::uint32_t from, std::uint32_t to) {
    return (static_cast<std::uint64_t>(from) << 32) | to;
  };
  for (std::size_t i = 0; i + 2 < geometry.triangles.size(); i += 3) {
    const std::uint32_t a = corner[geometry.triangles[i]];
    const std::uint32_t b = corner[geometry.triangles[i + 1]];
    const std::uint32_t c = corner[geometry.triangles[i + 2]];
    if (a == b || b == c || c == a) return false;
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}})
      if (++edges[key(from, to)] > 1) return false;
  }
  for (const auto& [edge, count] : edges)
    if (!edges.contains(key(static_cast<std::uint32_t>(edge), static_cast<std::uint32_t>(edge >> 32))))
      return false;
  return true;
}

std::optional<Enclosure> EnclosureOf(const MeshGeometry& geometry) {
  if (!IsClosed(geometry)) return std::nullopt;
  Enclosure enclosure;
  enclosure.low = enclosure.high = geometry.positions.front();
  for (const Vector3& position : geometry.positions) {
    enclosure.low = glm::min(enclosure.low, position);
    enclosure.high = glm::max(enclosure.high, position);
  }
  for (std::size_t i = 0; i + 2 < geometry.triangles.size(); i += 3) {
    const Vector3 a = geometry.positions[geometry.triangles[i]];
    const Vector3 b = geometry.positions[geometry.triangles[i + 1]];
    const Vector3 c = geometry.positions[geometry.triangles[i + 2]];
    // Fronts are clockwise, so this cross product points out of the part (engine/mesh/mesh.h).
    const Vector3 normal = glm::normalize(glm::cross(b - a, c - a));
    enclosure.planes.push_back({normal, glm::dot(normal, a)});
  }
  return enclosure;
}

bool Overlap(const Enclosure& enclosure, const MeshGeometry& geometry) {
  for (const Vector3& position : geometry.positions)
    if (glm::all(glm::greaterThanEqual(position, enclosure.low)) &&
        glm::all(glm::lessThanEqual(position, enclosure.high)))
      return true;
  return false;
}

}  // namespace

void DropHiddenTriangles(std::vector<MeshGeometry>& parts, float margin) {
  std::vector<std::optional<Enclosure>> enclosures;
  enclosures.reserve(parts.size());
  for (const MeshGeometry& part : parts)
    enclosures.push_back(EnclosureOf(part));

  // Judged against every part as built before any is trimmed: a face that hides another stays
  // drawn unless something else hides it in turn, and then that something is in front of both.
  std::vector<std::vector<bool>> hidden(parts.size());
  for (std::size_t index = 0; index < parts.size(); ++index) {
    const MeshGeometry& part = parts[index];
    std::vector<bool> inside(part.positions.size());
    std::vector<bool>& dropped = hidden[index];
    dropped.assign(part.triangles.size() / 3, false);
    for (std::size_t other = 0; other < parts.size(); ++other) {
      if (other == index || !enclosures[other] || !Overlap(*enclosures[other], part)) continue;
      for (std::size_t i = 0; i < part.positions.size(); ++i)
        inside[i] = enclosures[other]->Holds(part.positions[i], margin);
      for (std::size_t t = 0; t < dropped.size(); ++t)
        dropped[t] = dropped[t] || (inside[part.triangles[3 * t]] && inside[part.triangles[3 * t + 1]] &&
                                    inside[part.triangles[3 * t + 2]]);
    }
  }
  for (std::size_t index = 0; index < parts.size(); ++index) {
    std::vector<std::uint32_t>& triangles = parts[index].triangles;
    std::vector<std::uint32_t> kept;
    kept.reserve(triangles.size());
    for (std::size_t t = 0; t * 3 < triangles.size(); ++t)
      if (!hidden[index][t])
        kept.insert(kept.end(), triangles.begin() + 3 * t, triangles.begin() + 3 * t + 3);
    triangles = std::move(kept);
  }
}

}  // namespace Engine
