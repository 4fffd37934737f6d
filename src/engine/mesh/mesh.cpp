/*
 * Holds mesh geometry and keeps its derived data in step with it. The setters that change geometry
 * end in Changed, which raises the version and drops the detail levels. Vertices come before
 * triangles, because SetTriangles checks indices against the vertices present at that moment;
 * normals and detail levels come after both.
 */
#include "engine/mesh/mesh.h"

#include <algorithm>
#include <atomic>

#include "engine/log.h"

namespace Engine {

std::uint64_t Mesh::NextId() {
  // Atomic, so meshes created on different threads get different ids; numbering starts at 1.
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

// The version and detail levels are not in this list, so the copy doesn't take over the source's
// coarser meshes.
Mesh::Mesh(const Mesh& other)
    : name_(other.name_),
      vertices_(other.vertices_),
      normals_(other.normals_),
      colors_(other.colors_),
      uv_(other.uv_),
      triangles_(other.triangles_),
      bounds_(other.bounds_) {}

void Mesh::Changed() {
  ++version_;
  // A coarser copy of the old data would show the old shape from afar.
  detailLevels_.clear();
}

// Doesn't call Changed, which would clear the levels just stored. Any later geometry change
// discards them, so set them last.
void Mesh::SetDetailLevels(std::vector<DetailLevel> levels) {
  detailLevels_ = std::move(levels);
}

std::shared_ptr<Mesh> Mesh::DetailForPixels(float pixels) const {
  std::shared_ptr<Mesh> chosen;
  // Levels must be ordered by falling maxPixels. With 200, 100 and 50, a size of 80 passes the
  // first two and stops at the third, choosing the 100 level; a size of 300 stops at once and
  // returns null.
  for (const DetailLevel& level : detailLevels_) {
    if (pixels > level.maxPixels) break;
    chosen = level.mesh;
  }
  return chosen;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  const auto count = static_cast<std::uint32_t>(vertices_.size());
  if (std::any_of(triangles_.begin(), triangles_.end(),
                  [count](std::uint32_t index) { return index >= count; })) {
    // Shrinking a mesh under its triangles would leave indices into nothing.
    Log::Warning("[Mesh] '{}': {} vertices leave triangles out of range; the triangles are dropped", name_,
                 vertices_.size());
    triangles_.clear();
  }
  RecalculateBounds();
  Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  normals_ = std::move(normals);
  Changed();
}

void Mesh::SetColors(std::vector<Color32> colors) {
  colors_ = std::move(colors);
  Changed();
}

void Mesh::SetColors(const std::vector<Color>& colors) {
  std::vector<Color32> bytes;
  bytes.reserve(colors.size());
  for (const Color& color : colors)
    bytes.push_back(Color32::FromColor(color));
  // The move selects the byte overload, which stores the colours and calls Changed once.
  SetColors(std::move(bytes));
}

void Mesh::SetUv(std::vector<Vector2> uv) {
  uv_ = std::move(uv);
  Changed();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
  // Both checks run before anything is stored, so rejected indices leave the old triangles,
  // version and detail levels as they were.
  if (triangles.size() % 3 != 0) {
    Log::Error("[Mesh] '{}': {} triangle indices are no multiple of 3; triangles not set", name_,
               triangles.size());
    return;
  }
  const auto count = static_cast<std::uint32_t>(vertices_.size());
  const auto outside = std::find_if(triangles.begin(), triangles.end(),
                                    [count](std::uint32_t index) { return index >= count; });
  if (outside != triangles.end()) {
    Log::Error("[Mesh] '{}': triangle index {} references past the {} vertices; triangles not set", name_,
               *outside, count);
    return;
  }
  triangles_ = std::move(triangles);
  Changed();
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  colors_.clear();
  uv_.clear();
  triangles_.clear();
  bounds_ = {};
  Changed();
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> normals(vertices_.size(), Vector3(0.0f));
  for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    const std::uint32_t a = triangles_[i];
    const std::uint32_t b = triangles_[i + 1];
    const std::uint32_t c = triangles_[i + 2];
    // Unnormalised: its length is twice the area, which weights large faces more.
    const Vector3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  // Normalized keeps a zero sum at zero, so a vertex used by no triangle gets a zero normal, not
  // NaNs.
  for (Vector3& normal : normals)
    normal = Normalized(normal);
  SetNormals(std::move(normals));
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  // Starts from a real vertex: starting from zero would stretch a mesh spanning x = 5 to 7 into 0
  // to 7.
  Vector3 low = vertices_.front();
  Vector3 high = vertices_.front();
  for (const Vector3& vertex : vertices_) {
    low = glm::min(low, vertex);
    high = glm::max(high, vertex);
  }
  bounds_ = Bounds::FromMinMax(low, high);
}

}  // namespace Engine
