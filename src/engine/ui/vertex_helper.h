#pragma once
// VertexHelper: the builder a graphic fills in OnPopulateMesh and mesh modifiers rewrite before
// the mesh is drawn. It holds vertices and triangle indices; indices refer to vertices added
// earlier. Triangles may wind either way: UI draws with no back-face culling.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_vertex.h"

namespace Engine {

class VertexHelper {
 public:
  VertexHelper() = default;
  // Starts from an existing mesh (its vertices and triangles).
  explicit VertexHelper(const UiMesh& mesh);

  // Drops every vertex and index; keeps the storage for the next rebuild.
  void Clear();
  int CurrentVertCount() const { return static_cast<int>(vertices_.size()); }
  int CurrentIndexCount() const { return static_cast<int>(indices_.size()); }

  // --- Adding ---
  void AddVert(const UIVertex& vertex);
  void AddVert(Vector3 position, Color32 color, Vector2 uv0);
  void AddVert(Vector3 position, Color32 color, Vector2 uv0, Vector2 uv1, Vector3 normal, Vector4 tangent);
  // A triangle of three vertex indices. An index outside 0..CurrentVertCount()-1 is logged and
  // the triangle dropped, so a faulty modifier cannot make the renderer read past the vertices.
  void AddTriangle(int index0, int index1, int index2);
  // Four vertices in the order bottom-left, top-left, top-right, bottom-right, as the triangles
  // 0-1-2 and 2-3-0 of that quad.
  void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
  // Vertices plus indices into them (relative to the first of the added vertices).
  void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);
  // A plain triangle list, three vertices per triangle (a trailing partial triangle is logged and
  // dropped).
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

  // --- Reading and rewriting ---
  // An index outside the vertices is logged: Populate leaves out untouched, Set does nothing.
  void PopulateUIVertex(UIVertex& out, int index) const;
  void SetUIVertex(const UIVertex& vertex, int index);
  // The triangles expanded into a list of three vertices each (replaces stream's contents). With
  // ReplaceWithTriangleStream this is how modifiers that cut or bend triangles work.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;
  // Clear, then AddUIVertexTriangleStream.
  void ReplaceWithTriangleStream(const std::vector<UIVertex>& stream);

  const std::vector<UIVertex>& Vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }

  // --- Output ---
  // Writes the vertices and triangles into mesh (replacing what it held).
  void FillMesh(UiMesh& mesh) const;

 private:
  std::vector<UIVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace Engine
