#pragma once
// Mesh: triangles over a list of vertices with optional per-vertex normals, colours and texture
// coordinates, settable from code. Meshes are shared between renderers through shared_ptr.
//
// Winding: a triangle's front is the side from which its corners run clockwise, so its normal is
// cross(b - a, c - a) (left-handed coordinates). The renderer culls back faces unless the
// material is double-sided.
//
// Every change bumps Version(), which tells the renderer to upload the mesh again. Setting the
// vertices recomputes the bounds; attribute arrays whose length differs from the vertex count
// are ignored when drawing (a missing colour reads as white, a missing normal as zero).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/math.h"

namespace Engine {

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string name) : name_(std::move(name)) {}
  // A copy is a new mesh (its own Id) with the same data.
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // --- Data ---
  const std::vector<Vector3>& Vertices() const { return vertices_; }
  // Keeps the triangles only while they stay inside the new vertex count (logged otherwise).
  void SetVertices(std::vector<Vector3> vertices);
  const std::vector<Vector3>& Normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals);
  const std::vector<Color32>& Colors() const { return colors_; }
  void SetColors(std::vector<Color32> colors);
  void SetColors(const std::vector<Color>& colors);
  const std::vector<Vector2>& Uv() const { return uv_; }
  void SetUv(std::vector<Vector2> uv);
  // Three indices a triangle. Refused with an error line (the old triangles stay) when the count
  // is no multiple of three or an index reaches past the vertices.
  const std::vector<std::uint32_t>& Triangles() const { return triangles_; }
  void SetTriangles(std::vector<std::uint32_t> triangles);
  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  int TriangleCount() const { return static_cast<int>(triangles_.size() / 3); }
  // Drops every vertex, attribute and triangle.
  void Clear();

  // --- Derived data ---
  // Smooth normals: each vertex gets the area-weighted sum of the normals of its triangles.
  // Vertices at the same place stay separate (split vertices keep hard edges).
  void RecalculateNormals();
  void RecalculateBounds();
  // The box around the vertices (zero size at the origin for an empty mesh).
  const Bounds& GetBounds() const { return bounds_; }

  // --- Detail levels ---
  // Coarser stand-ins for when the mesh covers few pixels, finest first: a level serves while the
  // mesh's bounds half-diagonal (GetBounds().extents' length) spans at most maxPixels on screen.
  // BuildMesh makes them from a description's segment counts. Any change to the mesh's data
  // drops them (they would show the old shape), and a copy has none.
  struct DetailLevel {
    float maxPixels = 0.0f;
    std::shared_ptr<Mesh> mesh;
  };
  void SetDetailLevels(std::vector<DetailLevel> levels);
  const std::vector<DetailLevel>& DetailLevels() const { return detailLevels_; }
  // The coarsest level that serves when the bounds' half-diagonal spans `pixels` on screen; null
  // when none does (draw this mesh).
  std::shared_ptr<Mesh> DetailForPixels(float pixels) const;

  // --- Change tracking ---
  // Unique to this mesh object; never reused.
  std::uint64_t Id() const { return id_; }
  // Grows with every change.
  std::uint64_t Version() const { return version_; }
  // For code that changed data through other means (none today); bumps the version.
  void MarkModified() { Changed(); }

 private:
  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Color32> colors_;
  std::vector<Vector2> uv_;
  std::vector<std::uint32_t> triangles_;
  Bounds bounds_;
  std::uint64_t id_ = NextId();
  std::uint64_t version_ = 1;

  std::vector<DetailLevel> detailLevels_;

  void Changed();
  static std::uint64_t NextId();
};

}  // namespace Engine
