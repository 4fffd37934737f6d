/*
 * Lets an effect copy a graphic's mesh and add it back shifted and recoloured. An effect takes a
 * snapshot first, then appends copies and the original from it, so later copies do not include
 * earlier ones. Refreshing only marks the graphic's vertices as dirty; the mesh is not rebuilt
 * here.
 */
#include "engine/ui/text_mesh_effect.h"

#include "engine/ui/graphic.h"

namespace Engine {

Graphic* TextMeshEffect::TargetGraphic() const {
  return GetComponent<Graphic>();
}

void TextMeshEffect::RefreshGraphic() const {
  if (Graphic* graphic = TargetGraphic()) graphic->SetVerticesDirty();
}

TextMeshEffect::MeshSnapshot TextMeshEffect::Snapshot(const VertexHelper& mesh) {
  MeshSnapshot snapshot;
  snapshot.vertices = mesh.Vertices();
  snapshot.indices.reserve(mesh.Indices().size());
  for (std::uint32_t index : mesh.Indices())
    snapshot.indices.push_back(static_cast<int>(index));
  return snapshot;
}

void TextMeshEffect::AppendCopy(VertexHelper& mesh, const MeshSnapshot& source, Vector2 offset, Color color,
                                bool useGraphicAlpha) {
  std::vector<UIVertex> copy = source.vertices;
  const Color32 effect = Color32::FromColor(color);
  for (UIVertex& vertex : copy) {
    vertex.position.x += offset.x;
    vertex.position.y += offset.y;
    Color32 shaded = effect;
    if (useGraphicAlpha) {
      // Adding 127 before dividing rounds to the nearest value. Two alphas of 128 give (16384 +
      // 127) / 255 = 64.
      shaded.a = static_cast<std::uint8_t>(
          (static_cast<int>(effect.a) * static_cast<int>(vertex.color.a) + 127) / 255);
    }
    vertex.color = shaded;
  }
  mesh.AddUIVertexStream(copy, source.indices);
}

void TextMeshEffect::AppendOriginal(VertexHelper& mesh, const MeshSnapshot& source) {
  mesh.AddUIVertexStream(source.vertices, source.indices);
}

}  // namespace Engine
