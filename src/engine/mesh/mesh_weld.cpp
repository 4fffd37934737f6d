/*
 * Walks the triangle list once, numbering each distinct vertex the first time a triangle uses it
 * and rewriting the indices to those numbers. A hash map keyed on the vertex's bits finds equal
 * vertices, and a table per old index spares repeated indices the hashing. The result is built
 * aside and moved over the arguments at the end, because the loop reads them throughout.
 */
#include "engine/mesh/mesh_weld.h"

#include <array>
#include <bit>
#include <cstdint>
#include <unordered_map>

namespace Engine {

namespace {

// The bits of a vertex: position, normal, colour; -0 is read as 0, which draws the same.
using VertexKey = std::array<std::uint32_t, 7>;

// Comparing bits makes equality exact: normals that differ in their last bit stay two vertices.
VertexKey KeyOf(Vector3 position, Vector3 normal, Color32 color) {
  const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value == 0.0f ? 0.0f : value); };
  return {bits(position.x),
          bits(position.y),
          bits(position.z),
          bits(normal.x),
          bits(normal.y),
          bits(normal.z),
          (static_cast<std::uint32_t>(color.r) << 24) | (static_cast<std::uint32_t>(color.g) << 16) |
              (static_cast<std::uint32_t>(color.b) << 8) | color.a};
}

struct KeyHash {
  std::size_t operator()(const VertexKey& key) const {
    std::uint64_t hash = 1469598103934665603ull;
    for (const std::uint32_t word : key)
      hash = (hash ^ word) * 1099511628211ull;
    return static_cast<std::size_t>(hash);
  }
};

}  // namespace

void WeldVertices(MeshGeometry& geometry, std::vector<Color32>& colors) {
  // Padded or cut to one colour per vertex, so that colors[index] below stays in range for every
  // valid index.
  if (colors.size() != geometry.positions.size()) colors.resize(geometry.positions.size(), Color32{});
  MeshGeometry welded;
  std::vector<Color32> weldedColors;
  std::unordered_map<VertexKey, std::uint32_t, KeyHash> found;
  // UINT32_MAX marks an old index not met yet.
  std::vector<std::uint32_t> remap(geometry.positions.size(), UINT32_MAX);
  welded.triangles.reserve(geometry.triangles.size());
  for (const std::uint32_t index : geometry.triangles) {
    if (remap[index] == UINT32_MAX) {
      const Vector3 position = geometry.positions[index];
      const Vector3 normal = geometry.normals[index];
      // The size is read before anything is added, so it is the number the next AddVertex gives.
      // If vertex 3 repeats vertex 0, the indices 0 1 2, 2 1 3 become 0 1 2, 2 1 0.
      const auto [entry, added] = found.try_emplace(KeyOf(position, normal, colors[index]),
                                                    static_cast<std::uint32_t>(welded.positions.size()));
      if (added) {
        welded.AddVertex(position, normal);
        weldedColors.push_back(colors[index]);
      }
      remap[index] = entry->second;
    }
    welded.triangles.push_back(remap[index]);
  }
  geometry = std::move(welded);
  colors = std::move(weldedColors);
}

}  // namespace Engine
