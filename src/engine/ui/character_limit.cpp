#include "engine/ui/character_limit.h"

#include <algorithm>

#include "engine/ui/text.h"

namespace Engine {

void CharacterLimit::Describe(ComponentDescriptor<CharacterLimit>& d) {
  d.Property("maxCharacters", &CharacterLimit::SetMaxCharacters);
}

void CharacterLimit::SetMaxCharacters(int count) {
  count = std::max(-1, count);
  if (count == maxCharacters_) return;
  maxCharacters_ = count;
  RefreshGraphic();
}

void CharacterLimit::ModifyMesh(VertexHelper& mesh) {
  const int vertexCount = mesh.CurrentVertCount();
  if (maxCharacters_ < 0 || vertexCount % 4 != 0) return;
  // The text's own quad count tells how long one block is; without a text (or when the mesh is
  // no whole number of its blocks) the mesh is one block.
  int blockQuads = vertexCount / 4;
  if (const Text* text = GetComponent<Text>()) {
    const int glyphs = text->VisibleGlyphCount();
    if (glyphs > 0 && (vertexCount / 4) % glyphs == 0) blockQuads = glyphs;
  }
  if (blockQuads == 0 || maxCharacters_ >= blockQuads) return;

  const MeshSnapshot original = Snapshot(mesh);
  // Old vertex index to new, -1 for dropped vertices; triangles keep only when all three stay.
  std::vector<int> remap(original.vertices.size(), -1);
  MeshSnapshot kept;
  for (std::size_t vertex = 0; vertex < original.vertices.size(); ++vertex) {
    const int quadInBlock = static_cast<int>(vertex / 4) % blockQuads;
    if (quadInBlock < maxCharacters_) {
      remap[vertex] = static_cast<int>(kept.vertices.size());
      kept.vertices.push_back(original.vertices[vertex]);
    }
  }
  for (std::size_t i = 0; i + 2 < original.indices.size(); i += 3) {
    const int a = remap[static_cast<std::size_t>(original.indices[i])];
    const int b = remap[static_cast<std::size_t>(original.indices[i + 1])];
    const int c = remap[static_cast<std::size_t>(original.indices[i + 2])];
    if (a < 0 || b < 0 || c < 0) continue;
    kept.indices.insert(kept.indices.end(), {a, b, c});
  }
  mesh.Clear();
  AppendOriginal(mesh, kept);
}

}  // namespace Engine
