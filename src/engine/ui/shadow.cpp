/*
 * Keeps the shadow's settings and rebuilds the mesh from them; a setter refreshes the graphic only
 * when its stored value changes.
 */
#include "engine/ui/shadow.h"

#include <algorithm>

namespace Engine {

void Shadow::Describe(ComponentDescriptor<Shadow>& d) {
  d.Property("effectColor", &Shadow::SetEffectColor)
      .Property("effectDistance", &Shadow::SetEffectDistance)
      .Property("useGraphicAlpha", &Shadow::SetUseGraphicAlpha);
}

void Shadow::SetEffectColor(Color color) {
  if (color == effectColor_) return;
  effectColor_ = color;
  RefreshGraphic();
}

void Shadow::SetEffectDistance(Vector2 distance) {
  // Clamping precedes the comparison: with (600, 0) stored, a request for (700, 0) is no change
  // and causes no refresh.
  distance.x = std::clamp(distance.x, -kMaxEffectDistance, kMaxEffectDistance);
  distance.y = std::clamp(distance.y, -kMaxEffectDistance, kMaxEffectDistance);
  if (distance == effectDistance_) return;
  effectDistance_ = distance;
  RefreshGraphic();
}

void Shadow::SetUseGraphicAlpha(bool use) {
  if (use == useGraphicAlpha_) return;
  useGraphicAlpha_ = use;
  RefreshGraphic();
}

void Shadow::ModifyMesh(VertexHelper& mesh) {
  // Taken before Clear, which would lose the vertices; the copy is then appended first so that the
  // original draws over it.
  const MeshSnapshot original = Snapshot(mesh);
  mesh.Clear();
  AppendCopy(mesh, original, EffectDistance(), EffectColor(), UseGraphicAlpha());
  AppendOriginal(mesh, original);
}

}  // namespace Engine
