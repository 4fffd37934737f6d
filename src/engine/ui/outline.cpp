/*
 * Replaces the mesh with four shifted copies and then the original, which comes last so that it
 * draws over them.
 */
#include "engine/ui/outline.h"

namespace Engine {

void Outline::ModifyMesh(VertexHelper& mesh) {
  const MeshSnapshot original = Snapshot(mesh);
  const Vector2 distance = EffectDistance();
  mesh.Clear();
  for (const Vector2& direction : {Vector2{1, 1}, Vector2{1, -1}, Vector2{-1, 1}, Vector2{-1, -1}}) {
    AppendCopy(mesh, original, distance * direction, EffectColor(), UseGraphicAlpha());
  }
  AppendOriginal(mesh, original);
}

}  // namespace Engine
