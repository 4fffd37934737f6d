/*
 * Each setter stores its value and asks for a refresh only if the value differs, and ModifyMesh
 * builds the layered mesh from the stored values.
 */
#include "engine/ui/bevel.h"

#include <algorithm>

#include "engine/ui/shadow.h"

namespace Engine {

void Bevel::Describe(ComponentDescriptor<Bevel>& d) {
  d.Property("highlightColor", &Bevel::SetHighlightColor)
      .Property("shadowColor", &Bevel::SetShadowColor)
      .Property("bevelDistance", &Bevel::SetBevelDistance)
      .Property("useGraphicAlpha", &Bevel::SetUseGraphicAlpha);
}

void Bevel::SetHighlightColor(Color color) {
  if (color == highlightColor_) return;
  highlightColor_ = color;
  RefreshGraphic();
}

void Bevel::SetShadowColor(Color color) {
  if (color == shadowColor_) return;
  shadowColor_ = color;
  RefreshGraphic();
}

void Bevel::SetBevelDistance(Vector2 distance) {
  // Negative distances would swap light and shade; the colours are there for that.
  distance.x = std::clamp(distance.x, 0.0f, Shadow::kMaxEffectDistance);
  // Clamping comes before the comparison, so asking twice for a distance above the limit refreshes
  // only once.
  distance.y = std::clamp(distance.y, 0.0f, Shadow::kMaxEffectDistance);
  if (distance == bevelDistance_) return;
  bevelDistance_ = distance;
  RefreshGraphic();
}

void Bevel::SetUseGraphicAlpha(bool use) {
  if (use == useGraphicAlpha_) return;
  useGraphicAlpha_ = use;
  RefreshGraphic();
}

// The snapshot has to be taken before Clear, which empties the source of all three layers. The
// original goes in last so that it is drawn over both copies.
void Bevel::ModifyMesh(VertexHelper& mesh) {
  const MeshSnapshot original = Snapshot(mesh);
  mesh.Clear();
  AppendCopy(mesh, original, {-bevelDistance_.x, bevelDistance_.y}, highlightColor_, useGraphicAlpha_);
  AppendCopy(mesh, original, {bevelDistance_.x, -bevelDistance_.y}, shadowColor_, useGraphicAlpha_);
  AppendOriginal(mesh, original);
}

}  // namespace Engine
