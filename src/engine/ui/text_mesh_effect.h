#pragma once
// TextMeshEffect: the base of the mesh effects that decorate texts (Shadow, Outline, Bevel,
// TextDepth, Gradient, OverlayTexture, CharacterLimit). They work on any graphic's mesh, but
// are made for texts, whose meshes are one quad per visible glyph.
//
// Effects that add copies of the mesh append them in blocks, the copies first and the original
// last, so the original draws on top and each block holds the glyph quads in the same order.
// CharacterLimit relies on that to cut every block alike.
//
// Switching an effect on or off, or changing a setting, rebuilds the graphic on its object.

#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/ui_vertex.h"
#include "engine/ui/vertex_helper.h"

namespace Engine {

class Graphic;

class TextMeshEffect : public Behaviour, public IMeshModifier {
 public:
  // The graphic this effect changes (the one on its object); null when there is none.
  Graphic* TargetGraphic() const;

 protected:
  TextMeshEffect() = default;
  TextMeshEffect(const TextMeshEffect&) = default;

  void OnEnable() override { RefreshGraphic(); }
  void OnDisable() override { RefreshGraphic(); }
  // Asks the graphic to rebuild its mesh; quiet when there is none yet (while a template is read).
  void RefreshGraphic() const;

  // The mesh a copying effect starts from.
  struct MeshSnapshot {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;
  };
  static MeshSnapshot Snapshot(const VertexHelper& mesh);
  // Appends the snapshot shifted by offset, every vertex coloured `color`; with useGraphicAlpha
  // the copy's alpha is color's alpha times the vertex's own, so copies fade with the text.
  static void AppendCopy(VertexHelper& mesh, const MeshSnapshot& source, Vector2 offset, Color color,
                         bool useGraphicAlpha);
  // Appends the snapshot as it is.
  static void AppendOriginal(VertexHelper& mesh, const MeshSnapshot& source);
};

}  // namespace Engine
