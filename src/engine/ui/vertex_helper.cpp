/*
 * Builds and rewrites the vertex and index lists of one UI mesh. Triangles given by index go
 * through AddTriangle, which checks them against the vertices present at that moment, so vertices
 * have to be added first. A modifier expands the mesh with GetUIVertexStream, edits the list and
 * puts it back with ReplaceWithTriangleStream; FillMesh copies the result out.
 */
#include "engine/ui/vertex_helper.h"

#include "engine/log.h"

namespace Engine {

// Copies the indices unchecked, so the mesh has to keep UiMesh's rule that each one is below the
// vertex count.
VertexHelper::VertexHelper(const UiMesh& mesh) : vertices_(mesh.vertices), indices_(mesh.indices) {}

void VertexHelper::Clear() {
  vertices_.clear();
  indices_.clear();
}

void VertexHelper::AddVert(const UIVertex& vertex) {
  vertices_.push_back(vertex);
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv0) {
  UIVertex vertex;
  vertex.position = position;
  vertex.color = color;
  vertex.uv0 = uv0;
  vertices_.push_back(vertex);
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv0, Vector2 uv1, Vector3 normal,
                           Vector4 tangent) {
  // The braces follow UIVertex's member order, not the order of the parameters.
  vertices_.push_back(UIVertex{position, normal, tangent, color, uv0, uv1});
}

void VertexHelper::AddTriangle(int index0, int index1, int index2) {
  const int count = CurrentVertCount();
  // All three are checked before one is stored, so a rejected triangle leaves no stray index: with
  // 4 vertices, (2, 3, 4) is dropped whole.
  for (const int index : {index0, index1, index2}) {
    if (index < 0 || index >= count) {
      Log::Error("[UI] VertexHelper: triangle ({}, {}, {}) names a vertex outside 0..{}; dropped", index0,
                 index1, index2, count - 1);
      return;
    }
  }
  indices_.push_back(static_cast<std::uint32_t>(index0));
  indices_.push_back(static_cast<std::uint32_t>(index1));
  indices_.push_back(static_cast<std::uint32_t>(index2));
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
  // Taken before the vertices go in: with 6 already present, the quad becomes 6-7-8 and 8-9-6.
  const int first = CurrentVertCount();
  for (const UIVertex& vertex : quad)
    vertices_.push_back(vertex);
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices) {
  const int first = CurrentVertCount();
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  if (indices.size() % 3 != 0)
    Log::Error("[UI] VertexHelper: {} indices is no whole number of triangles; the rest is dropped",
               indices.size());
  // Seven indices make triangles at 0 and 3, and the seventh is ignored. Writing size() - 2
  // instead would wrap around on an empty list.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
  }
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  if (stream.size() % 3 != 0) {
    Log::Error("[UI] VertexHelper: a triangle stream of {} vertices ends in a partial triangle; dropped",
               stream.size());
  }
  // A stream of 8 gives 6, so the last two vertices aren't stored either.
  const std::size_t whole = stream.size() - stream.size() % 3;
  const int first = CurrentVertCount();
  vertices_.insert(vertices_.end(), stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(whole));
  for (std::size_t i = 0; i < whole; ++i)
    indices_.push_back(static_cast<std::uint32_t>(first) + static_cast<std::uint32_t>(i));
}

void VertexHelper::PopulateUIVertex(UIVertex& out, int index) const {
  if (index < 0 || index >= CurrentVertCount()) {
    Log::Error("[UI] VertexHelper: no vertex {} (there are {})", index, CurrentVertCount());
    return;
  }
  out = vertices_[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
  if (index < 0 || index >= CurrentVertCount()) {
    Log::Error("[UI] VertexHelper: no vertex {} to set (there are {})", index, CurrentVertCount());
    return;
  }
  vertices_[static_cast<std::size_t>(index)] = vertex;
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(indices_.size());
  // Shared vertices are repeated, so a quad's 4 vertices come out as 6, and a vertex no triangle
  // uses is left out.
  for (const std::uint32_t index : indices_)
    stream.push_back(vertices_[index]);
}

void VertexHelper::ReplaceWithTriangleStream(const std::vector<UIVertex>& stream) {
  // Empties vertices_ first, so stream must not be this helper's own Vertices().
  Clear();
  AddUIVertexTriangleStream(stream);
}

void VertexHelper::FillMesh(UiMesh& mesh) const {
  mesh.vertices = vertices_;
  mesh.indices = indices_;
}

}  // namespace Engine
